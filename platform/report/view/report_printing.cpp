/*
 * Sends a finished document to a printer, either one the caller has set up or one chosen in the
 * print dialog. Both ways end in printDocument, which sets paper and margins itself before
 * drawing.
 */
#include "platform/report/view/report_printing.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/ui/dialog_service.h"

namespace quelt::report {

bool printDocument(const ReportDocument& document, QPrinter& printer)
{
    // The document carries its own margins: draw on the whole paper.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(document.setup.paperMm, QPageSize::Millimeter));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    // A document name set by the caller is kept.
    if (printer.docName().isEmpty())
        printer.setDocName(document.title);
    return renderDocument(document, printer);
}

PrintOutcome printWithDialog(const ReportDocument& document, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document.title);
    // Set before the dialog opens so that it starts from the document's paper; printDocument sets
    // it again, overriding a size chosen there.
    printer.setPageSize(QPageSize(document.setup.paperMm, QPageSize::Millimeter));
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    // Rendering draws every page, so no range is offered.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (ui::DialogService::instance().exec(dialog) != QDialog::Accepted)
        return PrintOutcome::Cancelled;
    return printDocument(document, printer) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

} // namespace quelt::report
