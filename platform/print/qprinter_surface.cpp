/*
 * Draws one text on one page through Qt, either on a named printer or into a PDF file, and
 * registers that drawing as the spooler's text surface. PrintTextOnCurrentPrinter later calls it
 * with the current printer's name; nothing is opened at installation.
 */
#include "platform/print/qprinter_surface.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QThread>

#include "platform/print/print_error.h"
#include "platform/print/spooler.h"

namespace quelt::print {
namespace {

void drawText(const QString& printerName, const QString& text, const QString& outputPdf)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!outputPdf.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(outputPdf);
    } else {
        // A label never goes to whatever printer the system calls its
        // default: with no current printer, or one Qt does not know (it
        // would fall back to another), nothing is printed.
        if (printerName.isEmpty())
            throw PrintError(PrintStage::Open, QStringLiteral("no printer is current"));
        printer.setPrinterName(printerName);
        // setPrinterName returns nothing, so the name is read back to learn whether Qt accepted
        // it.
        if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName() != printerName)
            throw PrintError(PrintStage::Open, QStringLiteral("printer %1 is not installed").arg(printerName));
    }
    printer.setDocName(QStringLiteral("Spooler Document Name"));
    QPainter painter;
    if (!painter.begin(&printer))
        throw PrintError(PrintStage::Open, QStringLiteral("cannot open printer %1").arg(printer.printerName()));
    painter.setFont(QFont(QStringLiteral("Monospace"), 10));
    // The viewport is the page's drawing area in device pixels. Lines too wide for it break even
    // inside a word, and no second page is started.
    const QRect area = painter.viewport();
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, text);
    // end is called here because the painter's destructor would drop its result.
    if (!painter.end())
        throw PrintError(PrintStage::Close, QStringLiteral("cannot finish the page on %1").arg(printer.printerName()));
}

} // namespace

void InstallQPrinterSurface(const QString& outputPdf)
{
    // The lambda keeps its own copy of outputPdf, since it is called after this function has
    // returned.
    SetTextSurface([outputPdf](const QString& printerName, const QString& text) {
        drawText(printerName, text, outputPdf);
    });
}

} // namespace quelt::print
