/*
 * Shares one standard error stream among the tools and turns bad usage into exit status 2.
 */
#include "tools/common/command_line.h"

#include <QCommandLineParser>

namespace quelt::tools {

QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

int usage(const QCommandLineParser& parser, const QString& problem)
{
    err() << problem << "\n\n" << parser.helpText();
    err().flush();
    return 2;
}

} // namespace quelt::tools
