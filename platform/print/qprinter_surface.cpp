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
    } else if (!printerName.isEmpty()) {
        printer.setPrinterName(printerName);
    }
    printer.setDocName(QStringLiteral("Spooler Document Name"));
    QPainter painter;
    if (!painter.begin(&printer))
        throw PrintError(PrintStage::Open, QStringLiteral("cannot open printer %1").arg(printer.printerName()));
    painter.setFont(QFont(QStringLiteral("Monospace"), 10));
    const QRect area = painter.viewport();
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, text);
    if (!painter.end())
        throw PrintError(PrintStage::Close, QStringLiteral("cannot finish the page on %1").arg(printer.printerName()));
}

} // namespace

void InstallQPrinterSurface(const QString& outputPdf)
{
    SetTextSurface([outputPdf](const QString& printerName, const QString& text) {
        drawText(printerName, text, outputPdf);
    });
}

} // namespace quelt::print
