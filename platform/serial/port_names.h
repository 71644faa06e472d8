#pragma once

#include <QString>
#include <QStringList>

namespace quelt::serial {

// Device path of a configured serial port name:
// - "COM1".."COM99" (names kept from Windows terminals) -> /dev/ttyS0..;
// - a bare name ("ttyUSB0") -> /dev/ttyUSB0;
// - a path is kept.
// Names are stored upper-cased in the terminal tables, so when the path does
// not exist as written each part of it is matched without letter case
// ("/DEV/TTYUSB0" -> "/dev/ttyUSB0"), as long as the match is unique.
QString SerialPortPath(const QString& name);

// Whether the path leads (through links) to a character device: only such
// paths are opened as ports, never a file a misconfigured name points at.
bool IsCharacterDevice(const QString& path);

// The machine's serial ports, by device path, in name order.
QStringList MachineSerialPorts();

// Whether two port names reach the same device (links resolved).
bool SamePort(const QString& a, const QString& b);

} // namespace quelt::serial
