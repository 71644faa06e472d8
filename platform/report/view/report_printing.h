#pragma once

#include "platform/report/report_document.h"

class QPrinter;
class QWidget;

namespace quelt::report {

// Prints the document's pages on a printer (which may be set to write a
// PDF file). False when printing could not start.
bool printDocument(const ReportDocument& document, QPrinter& printer);

// Asks for the printer in the print dialog (printing to a file allowed,
// PDF by default) and prints. False when the operator cancelled.
bool printWithDialog(const ReportDocument& document, QWidget* parent = nullptr);

} // namespace quelt::report
