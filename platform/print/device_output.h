#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>

namespace quelt::print {

// The device an operator's port name stands for. The Windows names kept in
// terminal settings and typed in the port dialogs map, in this one table, to
// Linux devices: "LPTn" -> /dev/lp(n-1) and "COMn" -> /dev/ttyS(n-1), n from
// 1 (letter case and a trailing ":" ignored); "LPT0" and "COM0" name no
// device. Any other text is a path: under /dev a device, elsewhere a
// file, a FIFO or a link to a device (a pseudo-terminal's).
struct DeviceTarget {
    QString path;
    bool alias = false;   // one of the Windows names
    bool device = false;  // a Windows name or a path under /dev: only an existing character device is opened
};
DeviceTarget DeviceFor(const QString& porta);
QString DevicePathFor(const QString& porta);

// How long one label (or graphics file) may take to reach a device: opening
// it (a FIFO waits for its reader), taking every byte and, for a terminal,
// draining its output queue. Read once from the setting
// "Impressora/PrazoEscritaSegundos" of QSettings("Quelt", "PesagemDesossa")
// (5 s when absent or not positive); SetWriteDeadline overrides it.
std::chrono::milliseconds WriteDeadline();
void SetWriteDeadline(std::chrono::milliseconds deadline);

// Writes all the bytes to a device or file within WriteDeadline(). A
// device (DeviceTarget::device) is only opened, never created, and must be
// a character device. Another path is created as a new file when it does
// not exist (never through a link); an existing one is written when it is a
// FIFO or a character device, reached directly or through a link of the
// user's own, or a plain file of the user's own with no other name, which
// is emptied first. A link to anything else, a link or a file of another
// owner are refused: nothing is written. Short writes are continued,
// interrupted calls retried; a failure to open, to write everything or to
// close throws PrintError with that stage, and a device that does not take
// the data in time PrintStage::Timeout (what it had not taken is discarded).
// A pipe whose reader goes away is a PrintStage::Write failure: it never
// raises SIGPIPE in the process.
void WriteToDevice(const QString& porta, const QByteArray& bytes);

// The same in steps, for callers that report each stage themselves. The
// deadline runs from Open.
class DeviceWriter {
public:
    DeviceWriter() = default;
    ~DeviceWriter();
    DeviceWriter(const DeviceWriter&) = delete;
    DeviceWriter& operator=(const DeviceWriter&) = delete;

    void Open(const QString& porta);      // PrintStage::Open or Timeout
    void Write(const QByteArray& bytes);  // PrintStage::Write or Timeout
    void Close();                         // PrintStage::Close or Timeout; no-op when not open
    bool IsOpen() const { return fd_ >= 0; }

private:
    int remainingMs() const;
    void discardAndClose() noexcept;

    int fd_ = -1;
    bool terminal_ = false;
    QString path_;
    std::chrono::steady_clock::time_point deadline_;
};

} // namespace quelt::print
