#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSerialPort>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <memory>

namespace quelt::test {

// Runs the event loop until the condition holds or the time is up (a bound
// against hanging, not a measurement).
inline bool waitUntil(const std::function<bool()>& condition, int limitMs = 5000)
{
    QDeadlineTimer deadline(limitMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// A pair of connected pseudo-terminals made by socat: the module opens one
// end, the test (or a simulator) the other.
class PtyPair {
public:
    explicit PtyPair(const QString& dir, const QString& name)
        : moduleSide_(dir + QLatin1Char('/') + name), otherSide_(moduleSide_ + QStringLiteral(".peer"))
    {
        socat_.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=") + moduleSide_,
                                               QStringLiteral("pty,raw,echo=0,link=") + otherSide_});
        socat_.waitForStarted();
        waitUntil([this] { return QFileInfo::exists(moduleSide_) && QFileInfo::exists(otherSide_); });
    }
    ~PtyPair()
    {
        socat_.terminate();
        socat_.waitForFinished(3000);
    }
    const QString& moduleSide() const { return moduleSide_; }
    const QString& otherSide() const { return otherSide_; }

private:
    QString moduleSide_;
    QString otherSide_;
    QProcess socat_;
};

// Writes to the far end of a pty pair, as a device would.
class PtyPeer {
public:
    explicit PtyPeer(const QString& device)
    {
        port_.setPortName(device);
        ok_ = port_.open(QIODevice::ReadWrite);
    }
    bool ok() const { return ok_; }
    void send(const QByteArray& data)
    {
        port_.write(data);
        port_.waitForBytesWritten(1000);
    }
    // Everything the module side wrote so far.
    QByteArray received()
    {
        port_.waitForReadyRead(10);
        received_ += port_.readAll();
        return received_;
    }

private:
    QSerialPort port_;
    bool ok_ = false;
    QByteArray received_;
};

// The scale simulator of tools/, started with the given arguments; ready()
// is what it announced ("pty /path", "tcp 40123").
class ScaleSimulator {
public:
    explicit ScaleSimulator(const QStringList& arguments)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(QUELT_SCALE_SIMULATOR), arguments);
        process_.waitForStarted();
        waitUntil([this] {
            output_ += process_.readAllStandardOutput();
            return output_.contains('\n') || process_.state() == QProcess::NotRunning;
        });
        const QByteArray line = output_.left(output_.indexOf('\n'));
        if (line.startsWith("ready "))
            ready_ = QString::fromUtf8(line.mid(6));
    }
    ~ScaleSimulator()
    {
        process_.terminate();
        process_.waitForFinished(3000);
    }
    const QString& ready() const { return ready_; }
    QString endpoint() const { return ready_.section(QLatin1Char(' '), 1); }
    // Sends a command line to the simulator ("12.5", "unstable").
    void command(const QString& line) { process_.write((line + QLatin1Char('\n')).toUtf8()); }

private:
    QProcess process_;
    QByteArray output_;
    QString ready_;
};

} // namespace quelt::test
