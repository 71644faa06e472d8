#pragma once

#include "platform/report/report_document.h"

class QPrinter;
class QWidget;

namespace quelt::report {

// Prints the document's pages on a printer (which may be set to write a
// PDF file). False when printing could not start.
bool printDocument(const ReportDocument& document, QPrinter& printer);

// What asking for a printer and printing did.
enum class PrintOutcome { Printed, Cancelled, Failed };

// Asks for the printer in the print dialog (printing to a file allowed,
// PDF by default) and prints. Failed when the printer (or file) could not
// take the document: callers tell the operator, never as if it printed.
PrintOutcome printWithDialog(const ReportDocument& document, QWidget* parent = nullptr);

} // namespace quelt::report
