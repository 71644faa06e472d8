#pragma once

#include <QString>

namespace quelt::print {

// Installs the Qt printing surface for "TSPRN"/"PRN": one text drawn with
// QPainter on a QPrinter for the current printer (the default printer when
// none is current). With outputPdf set, pages go to that PDF file instead
// (tests and printer-less set-ups). Needs a QGuiApplication.
void InstallQPrinterSurface(const QString& outputPdf = {});

} // namespace quelt::print
