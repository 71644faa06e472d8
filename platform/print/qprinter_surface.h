#pragma once

#include <QString>

namespace quelt::print {

// Installs the Qt printing surface for "TSPRN"/"PRN": one text drawn with
// QPainter on a QPrinter for the current printer. No current printer, or
// one that is not installed, is a failure (PrintStage::Open): the system's
// default printer is never used in its place. With outputPdf set, pages go
// to that PDF file instead (tests and printer-less set-ups). Needs a
// QGuiApplication.
void InstallQPrinterSurface(const QString& outputPdf = {});

} // namespace quelt::print
