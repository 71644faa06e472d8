/*
 * Runs a serial port whose incoming bytes become packets. open() resolves the configured name,
 * refuses a device this process already holds, applies the settings and records the device in a
 * set shared by all links; close() takes it out again. Arriving data goes from onReadyRead through
 * the framer to packetReceived, except while readRaw waits for bytes and claims them for itself.
 * The settings can be saved as readable names and loaded back, with unusable values leaving the
 * current ones in place.
 */
#include "platform/serial/serial_link.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QSet>
#include <QSettings>

#include "platform/serial/port_names.h"

namespace quelt::serial {
namespace {

// Devices held open by ports of this process (canonical paths).
QSet<QString>& openDevices()
{
    static QSet<QString> devices;
    return devices;
}

QString canonical(const QString& path)
{
    // A path that does not resolve is kept as written, so the result is never empty for a
    // non-empty path.
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? path : c;
}

QString parityName(QSerialPort::Parity p)
{
    switch (p) {
    case QSerialPort::EvenParity: return QStringLiteral("Even");
    case QSerialPort::OddParity: return QStringLiteral("Odd");
    case QSerialPort::MarkParity: return QStringLiteral("Mark");
    case QSerialPort::SpaceParity: return QStringLiteral("Space");
    default: return QStringLiteral("None");
    }
}

// An unknown or missing name gives the fallback. loadSettings passes the current value, so a bad
// entry changes nothing; the stop bits and flow control readers work the same way.
QSerialPort::Parity parityFromName(const QString& s, QSerialPort::Parity fallback)
{
    if (s == QLatin1String("None")) return QSerialPort::NoParity;
    if (s == QLatin1String("Even")) return QSerialPort::EvenParity;
    if (s == QLatin1String("Odd")) return QSerialPort::OddParity;
    if (s == QLatin1String("Mark")) return QSerialPort::MarkParity;
    if (s == QLatin1String("Space")) return QSerialPort::SpaceParity;
    return fallback;
}

QString stopName(QSerialPort::StopBits b)
{
    switch (b) {
    case QSerialPort::OneAndHalfStop: return QStringLiteral("1.5");
    case QSerialPort::TwoStop: return QStringLiteral("2");
    default: return QStringLiteral("1");
    }
}

QSerialPort::StopBits stopFromName(const QString& s, QSerialPort::StopBits fallback)
{
    if (s == QLatin1String("1")) return QSerialPort::OneStop;
    if (s == QLatin1String("1.5")) return QSerialPort::OneAndHalfStop;
    if (s == QLatin1String("2")) return QSerialPort::TwoStop;
    return fallback;
}

QString flowName(QSerialPort::FlowControl f)
{
    switch (f) {
    case QSerialPort::HardwareControl: return QStringLiteral("Hardware");
    case QSerialPort::SoftwareControl: return QStringLiteral("Software");
    default: return QStringLiteral("None");
    }
}

QSerialPort::FlowControl flowFromName(const QString& s, QSerialPort::FlowControl fallback)
{
    if (s == QLatin1String("None")) return QSerialPort::NoFlowControl;
    if (s == QLatin1String("Hardware")) return QSerialPort::HardwareControl;
    if (s == QLatin1String("Software")) return QSerialPort::SoftwareControl;
    return fallback;
}

} // namespace

SerialLink::SerialLink(const QString& componentName, QObject* parent) : DeviceLink(parent)
{
    setObjectName(componentName);
    connect(&port_, &QSerialPort::readyRead, this, &SerialLink::onReadyRead);
}

SerialLink::~SerialLink()
{
    // Without this the device would stay in the shared set and later opens in this process would
    // be refused.
    close();
}

bool SerialLink::isOpenInProcess(const QString& portName)
{
    const QString path = SerialPortPath(portName);
    return !path.isEmpty() && openDevices().contains(canonical(path));
}

// A device path is shown as the system spells it (a terminal's settings may
// hold it in capitals); a COM name as it was configured.
QString SerialLink::description() const
{
    return portName_.contains(QLatin1Char('/')) ? SerialPortPath(portName_) : portName_;
}

bool SerialLink::open()
{
    // Closing first releases this link's own entry in the shared set; otherwise reopening the same
    // port would be reported as already open.
    close();
    error_.clear();
    const QString path = SerialPortPath(portName_);
    if (path.isEmpty()) {
        error_ = tr("Porta serial não informada.");
        return false;
    }
    if (!IsCharacterDevice(path)) {
        error_ = tr("%1 não é um dispositivo serial.").arg(portName_);
        return false;
    }
    if (isOpenInProcess(path)) {
        error_ = tr("A porta %1 já está aberta.").arg(portName_);
        return false;
    }
    port_.setPortName(path);
    port_.setBaudRate(baudRate_);
    port_.setDataBits(dataBits_);
    // Linux has no separate 1.5 stop bits setting: the UART gives 1.5 with
    // the two-stop-bits flag at 5 data bits, and two otherwise.
    port_.setStopBits(stopBits_ == QSerialPort::OneAndHalfStop ? QSerialPort::TwoStop : stopBits_);
    port_.setParity(parity_);
    port_.setFlowControl(flowControl_);
    if (!port_.open(QIODevice::ReadWrite)) {
        error_ = port_.errorString();
        return false;
    }
    // Recorded only after a successful open, so a failed attempt leaves nothing for close() to
    // remove. The resolved path is stored because the link it came from may be gone or point
    // elsewhere by the time the port closes.
    openPath_ = canonical(path);
    openDevices().insert(openPath_);
    framer_.clear();
    return true;
}

void SerialLink::close()
{
    if (port_.isOpen())
        port_.close();
    if (!openPath_.isEmpty()) {
        openDevices().remove(openPath_);
        openPath_.clear();
    }
    framer_.clear();
}

bool SerialLink::isOpen() const
{
    return port_.isOpen();
}

bool SerialLink::write(const QByteArray& data)
{
    if (!port_.isOpen())
        return false;
    // True means the port accepted all the bytes for sending, not that the device has received
    // them.
    const bool ok = port_.write(data) == data.size();
    port_.flush();
    return ok;
}

void SerialLink::clearBuffers()
{
    if (port_.isOpen()) {
        port_.clear(QSerialPort::AllDirections);
        port_.readAll();  // what Qt had already read from the device
    }
    framer_.clear();
}

QByteArray SerialLink::readRaw(int maxBytes, int waitMs)
{
    if (!port_.isOpen())
        return {};
    // Bytes already waiting are returned at once, without using waitMs. Otherwise the wait ends at
    // the first arrival or at the timeout, so the result can be shorter than maxBytes, or empty.
    if (port_.bytesAvailable() == 0) {
        // onReadyRead was connected in the constructor and so runs before the slot that ends the
        // wait; without the flag it would drain the port and leave nothing for the read below.
        directRead_ = true;  // what arrives now is for this read, not the framer
        if (QCoreApplication::instance()) {
            // Wait with the event loop running, so the screen keeps painting.
            QEventLoop wait;
            QTimer::singleShot(waitMs, &wait, &QEventLoop::quit);
            connect(&port_, &QSerialPort::readyRead, &wait, &QEventLoop::quit);
            // Key presses and clicks are held back until the wait is over, so they cannot start
            // another action in the middle of this read.
            wait.exec(QEventLoop::ExcludeUserInputEvents);
        } else {
            port_.waitForReadyRead(waitMs);
        }
        directRead_ = false;
    }
    return port_.read(maxBytes);
}

void SerialLink::onReadyRead()
{
    if (directRead_)
        return;
    const QByteArray data = port_.readAll();
    // One read may complete several packets or none. The list is finished before the first signal,
    // so a slot that closes the port or clears the framer does not change the packets still to be
    // emitted.
    for (const QByteArray& packet : framer_.feed(data))
        emit packetReceived(packet);
}

bool SerialLink::storeSettings(const QString& iniPath) const
{
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(objectName());
    ini.setValue(QStringLiteral("Port"), portName_);
    ini.setValue(QStringLiteral("BaudRate"), baudRate_);
    ini.setValue(QStringLiteral("DataBits"), int(dataBits_));
    ini.setValue(QStringLiteral("StopBits"), stopName(stopBits_));
    ini.setValue(QStringLiteral("Parity"), parityName(parity_));
    ini.setValue(QStringLiteral("FlowControl"), flowName(flowControl_));
    ini.endGroup();
    // Writing now, rather than when the object is destroyed, lets status() report a failed write.
    ini.sync();
    return ini.status() == QSettings::NoError;
}

bool SerialLink::loadSettings(const QString& iniPath)
{
    // QSettings treats a missing file as empty and reports no error, so its absence has to be
    // checked here.
    if (!QFileInfo::exists(iniPath))
        return false;
    QSettings ini(iniPath, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return false;
    ini.beginGroup(objectName());
    if (ini.contains(QStringLiteral("Port")))
        portName_ = ini.value(QStringLiteral("Port")).toString();
    bool ok = false;
    const int rate = ini.value(QStringLiteral("BaudRate")).toInt(&ok);
    if (ok && rate > 0)
        baudRate_ = rate;
    const int bits = ini.value(QStringLiteral("DataBits")).toInt(&ok);
    // A stored 9 or a text that is not a number keeps the present data bits.
    if (ok && bits >= 5 && bits <= 8)
        dataBits_ = QSerialPort::DataBits(bits);
    stopBits_ = stopFromName(ini.value(QStringLiteral("StopBits")).toString(), stopBits_);
    parity_ = parityFromName(ini.value(QStringLiteral("Parity")).toString(), parity_);
    flowControl_ = flowFromName(ini.value(QStringLiteral("FlowControl")).toString(), flowControl_);
    ini.endGroup();
    return true;
}

} // namespace quelt::serial
