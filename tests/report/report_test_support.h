#pragma once

#include <QString>
#include <QStringList>

#include "platform/report/report_document.h"

namespace quelt::test {

// The text pdftotext reads from a PDF file, one entry per line in reading
// order, with runs of blanks squeezed to one.
QStringList pdfLines(const QString& pdfFile);

// Writes the document to a temporary PDF and reads its lines back.
QStringList pdfLines(const report::ReportDocument& document);

// Number of pages of a PDF file.
int pdfPageCount(const QString& pdfFile);

// The texts of the items of every page of a generated document, in order
// (page numbers not substituted).
QStringList documentTexts(const report::ReportDocument& document);

} // namespace quelt::test
