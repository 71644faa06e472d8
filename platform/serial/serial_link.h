#pragma once

#include <QSerialPort>
#include <QString>

#include "platform/serial/device_link.h"
#include "platform/serial/packet_framer.h"

namespace quelt::serial {

// A serial port component: settings (port name, speed, data bits, stop bits,
// parity, flow control), open/close, buffer discard, settings kept in an INI
// file under the component's objectName, and a packet framer that turns the
// bytes read into packets.
class SerialLink : public DeviceLink {
    Q_OBJECT
public:
    explicit SerialLink(const QString& componentName = QStringLiteral("ComPort"), QObject* parent = nullptr);
    ~SerialLink() override;

    // Settings; they take effect at the next open.
    QString portName() const { return portName_; }
    void setPortName(const QString& name) { portName_ = name; }
    qint32 baudRate() const { return baudRate_; }
    void setBaudRate(qint32 rate) { baudRate_ = rate; }
    QSerialPort::DataBits dataBits() const { return dataBits_; }
    void setDataBits(QSerialPort::DataBits bits) { dataBits_ = bits; }
    QSerialPort::StopBits stopBits() const { return stopBits_; }
    void setStopBits(QSerialPort::StopBits bits) { stopBits_ = bits; }
    QSerialPort::Parity parity() const { return parity_; }
    void setParity(QSerialPort::Parity parity) { parity_ = parity; }
    QSerialPort::FlowControl flowControl() const { return flowControl_; }
    void setFlowControl(QSerialPort::FlowControl flow) { flowControl_ = flow; }

    // Opens the device the port name leads to (see SerialPortPath). False
    // when it does not exist, is in use (in this process too) or refuses the
    // settings; errorString() says why.
    bool open();
    void close() override;
    bool isOpen() const override;
    bool write(const QByteArray& data) override;
    QString description() const override;
    QString errorString() const { return error_; }

    // Discards what the port and the framer hold, both directions.
    void clearBuffers();

    // Reads what the port delivers within waitMs, at most maxBytes, without
    // the framer (used to probe a port for a talking scale).
    QByteArray readRaw(int maxBytes, int waitMs);

    // Settings stored in / loaded from an INI file, group = objectName.
    // Both return false on failure; a missing group loads nothing.
    bool storeSettings(const QString& iniPath) const;
    bool loadSettings(const QString& iniPath);

    PacketFramer& framer() { return framer_; }
    void setFraming(const PacketFramer::Settings& settings) { framer_.setSettings(settings); }

    // True when a port of this process holds that device open.
    static bool isOpenInProcess(const QString& portName);

private:
    void onReadyRead();

    QSerialPort port_;
    PacketFramer framer_;
    QString portName_;
    QString openPath_;  // canonical device path while open
    qint32 baudRate_ = 9600;
    QSerialPort::DataBits dataBits_ = QSerialPort::Data8;
    QSerialPort::StopBits stopBits_ = QSerialPort::OneStop;
    QSerialPort::Parity parity_ = QSerialPort::NoParity;
    QSerialPort::FlowControl flowControl_ = QSerialPort::NoFlowControl;
    QString error_;
    bool directRead_ = false;
};

} // namespace quelt::serial
