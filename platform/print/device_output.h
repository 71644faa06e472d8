#pragma once

#include <QByteArray>
#include <QString>

namespace quelt::print {

// The device an operator's port name stands for. The Windows names kept in
// terminal settings and typed in the port dialogs map, in this one table, to
// Linux devices: "LPT1".."LPT4" -> /dev/lp0../dev/lp3 and "COM1".."COM4" ->
// /dev/ttyS0../dev/ttyS3 (letter case and a trailing ":" ignored). Any other
// text is a path (a device, a pseudo-terminal, a file) and is returned as is.
QString DevicePathFor(const QString& porta);

// Writes all the bytes to a device or file, creating or truncating a plain
// file. Short writes are continued, interrupted calls retried; a failure to
// open, to write everything or to close throws PrintError with that stage.
void WriteToDevice(const QString& porta, const QByteArray& bytes);

// The same in steps, for callers that report each stage themselves.
class DeviceWriter {
public:
    DeviceWriter() = default;
    ~DeviceWriter();
    DeviceWriter(const DeviceWriter&) = delete;
    DeviceWriter& operator=(const DeviceWriter&) = delete;

    void Open(const QString& porta);   // PrintStage::Open
    void Write(const QByteArray& bytes);  // PrintStage::Write
    void Close();                      // PrintStage::Close; no-op when not open
    bool IsOpen() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    QString path_;
};

} // namespace quelt::print
