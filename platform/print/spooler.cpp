/*
 * Sends raw bytes to a CUPS queue and passes plain text to an installed drawing surface. The two
 * paths share the current printer name: SendRawJob sets it to the queue it picked, and
 * PrintTextOnCurrentPrinter hands it to the surface. SetTextSurface has to run before any text is
 * printed, or that call throws.
 */
#include "platform/print/spooler.h"

#include <cups/cups.h>

#include <mutex>

#include "platform/print/print_error.h"

namespace quelt::print {
namespace {

// Guards both variables below. It is not recursive, so code holding it must not call the accessors
// here.
std::mutex stateMutex;
QString currentPrinter;
TextSurface textSurface;

QString lastCupsError()
{
    return QString::fromUtf8(cupsLastErrorString());
}

// The spooler's queues; freed with the object.
class Destinations {
public:
    Destinations() { count_ = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests_); }
    ~Destinations() { cupsFreeDests(count_, dests_); }
    Destinations(const Destinations&) = delete;
    Destinations& operator=(const Destinations&) = delete;

    QStringList names() const
    {
        QStringList result;
        // An instance is a saved set of options for the same queue; skipping it lists each queue
        // name without its variants.
        for (int i = 0; i < count_; ++i)
            if (!dests_[i].instance)
                result << QString::fromUtf8(dests_[i].name);
        return result;
    }

private:
    cups_dest_t* dests_ = nullptr;
    int count_ = 0;
};

} // namespace

QString CurrentPrinterName()
{
    std::lock_guard lock(stateMutex);
    return currentPrinter;
}

void SetCurrentPrinterName(const QString& name)
{
    std::lock_guard lock(stateMutex);
    currentPrinter = name;
}

QStringList InstalledPrinters()
{
    return Destinations().names();
}

int SendRawJob(const QString& nameContains, const QByteArray& bytes, const QString& documentName)
{
    QString queue;
    {
        // Case is ignored and the first match in CUPS order wins: "zebra" finds "Lab_ZEBRA_2".
        const QString wanted = nameContains.toUpper();
        for (const QString& name : Destinations().names())
            if (name.toUpper().contains(wanted)) {
                queue = name;
                break;
            }
    }
    // A job meant for a label printer never goes to whatever else is the
    // default printer: no matching queue is a failure.
    if (queue.isEmpty())
        throw PrintError(PrintStage::Spooler, QStringLiteral("no printer queue matches \"%1\"").arg(nameContains));
    // Set before the job exists, so the queue stays current even when sending fails.
    SetCurrentPrinterName(queue);

    const QByteArray name = queue.toUtf8();
    const QByteArray title = documentName.toUtf8();
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), title.constData(), 0, nullptr);
    if (job == 0)
        throw PrintError(PrintStage::Spooler, QStringLiteral("%1: %2").arg(queue, lastCupsError()));
    // The job already exists in the queue, so each later failure cancels it. Callers pass the
    // error text in, which reads it before the cancel request can replace CUPS's last error.
    auto fail = [&](const QString& error) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
        return PrintError(PrintStage::Spooler, QStringLiteral("%1: %2").arg(queue, error));
    };
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, title.constData(), CUPS_FORMAT_RAW, 1)
        != HTTP_STATUS_CONTINUE)
        throw fail(lastCupsError());
    if (!bytes.isEmpty()
        && cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData(), size_t(bytes.size())) != HTTP_STATUS_CONTINUE) {
        // Saved first, because cupsFinishDocument sets the last error anew.
        const QString error = lastCupsError();
        cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData());
        throw fail(error);
    }
    // IPP status codes up to this one are forms of success; errors have higher values.
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw fail(lastCupsError());
    return job;
}

void SetTextSurface(TextSurface surface)
{
    std::lock_guard lock(stateMutex);
    textSurface = std::move(surface);
}

void PrintTextOnCurrentPrinter(const QString& text)
{
    // The surface is copied under the lock and called outside it. CurrentPrinterName takes the
    // same mutex and would deadlock, and a slow print would hold up other threads.
    TextSurface surface;
    {
        std::lock_guard lock(stateMutex);
        surface = textSurface;
    }
    if (!surface)
        throw PrintError(PrintStage::Surface, QStringLiteral("no printer surface is installed"));
    try {
        surface(CurrentPrinterName(), text);
    } catch (const PrintError&) {
        // PrintError is itself a std::exception, so this handler must come first to keep the stage
        // the surface reported.
        throw;
    } catch (const std::exception& e) {
        throw PrintError(PrintStage::Surface, QString::fromUtf8(e.what()));
    }
}

} // namespace quelt::print
