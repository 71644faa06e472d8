#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace quelt::serial {

// A scale or reader connection as the screens see it: something that can be
// opened and closed and delivers the strings the device sends, whether it is
// a serial port with a packet framer or a TCP client. Station code connects
// to packetReceived and does not care which it is.
class DeviceLink : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~DeviceLink() override = default;

    virtual bool isOpen() const = 0;
    virtual void close() = 0;
    // Sends bytes to the device (read commands, feedback); false when closed.
    virtual bool write(const QByteArray& data) = 0;
    // Where the link goes, for messages ("ttyUSB0", "10.0.0.5:4001").
    virtual QString description() const = 0;

signals:
    // One string from the device: a framed packet, or what one TCP read gave.
    void packetReceived(const QByteArray& packet);
};

} // namespace quelt::serial
