#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <mutex>
#include <thread>

namespace quelt::test {

// Collects every byte sent to a loopback TCP port (the printer behind a raw
// queue: CUPS's socket backend delivers jobs to it).
class TcpSink {
public:
    TcpSink();
    ~TcpSink();
    int port() const { return port_; }
    QByteArray received() const;
    // Waits until the bytes received contain `expected` (false after ~20 s).
    bool waitFor(const QByteArray& expected) const;

private:
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    QByteArray data_;
    std::thread thread_;
};

// A CUPS scheduler of the test's own: cupsd started on a private socket with
// its own configuration folder; CUPS_SERVER points libcups at it.
class PrivateCups {
public:
    PrivateCups();
    ~PrivateCups();
    bool running() const { return pid_ > 0; }
    const QString& error() const { return error_; }
    // Adds a raw queue whose device is the TCP sink.
    bool addRawQueue(const QString& name, const TcpSink& sink);
    // Makes a queue the scheduler's default.
    bool setDefault(const QString& name);
    // Makes a queue refuse new jobs.
    bool reject(const QString& name);

private:
    bool run(const QString& program, const QStringList& args);
    QTemporaryDir dir_;
    qint64 pid_ = 0;
    QString error_;
    QByteArray previousServer_;
};

} // namespace quelt::test
