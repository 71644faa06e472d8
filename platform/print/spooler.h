#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace quelt::print {

// The process's current printer: the spooler queue the last raw job went
// to, which the text surface ("TSPRN"/"PRN") prints on. Empty = none: the
// text surface then prints nothing (never on the spooler's default queue).
QString CurrentPrinterName();
void SetCurrentPrinterName(const QString& name);

// Queues of the spooler (CUPS, reached as libcups is configured: CUPS_SERVER,
// client.conf), in the spooler's order.
QStringList InstalledPrinters();

// Sends the bytes as one raw job ("RAW" format, document name given) to the
// first queue whose upper-cased name contains nameContains upper-cased. The
// queue chosen becomes the current printer. Returns the job id. Throws
// PrintError (PrintStage::Spooler) when no queue matches (never falling back
// to another printer) or the spooler refuses or fails the job at any step; a
// job created before the failure is cancelled.
int SendRawJob(const QString& nameContains, const QByteArray& bytes,
               const QString& documentName = QStringLiteral("Spooler Document Name"));

// Drawing one text on the current printer (the desktop surface of "TSPRN" and
// "PRN"). The module installs the Qt printing implementation at load
// (platform/print/qprinter_surface.h); without one, printing there fails.
using TextSurface = std::function<void(const QString& printerName, const QString& text)>;
void SetTextSurface(TextSurface surface);
// Throws PrintError (PrintStage::Surface) when no surface is installed or it fails.
void PrintTextOnCurrentPrinter(const QString& text);

} // namespace quelt::print
