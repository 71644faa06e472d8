#pragma once

#include <QString>
#include <QTextStream>

class QCommandLineParser;

namespace quelt::tools {

// The program's standard error, for its messages and its reasons to fail.
QTextStream& err();

// Tells what is wrong with the command line and the help; the exit status
// of bad usage (2).
int usage(const QCommandLineParser& parser, const QString& problem);

} // namespace quelt::tools
