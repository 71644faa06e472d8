/*
 * Starts socat with two link paths in a temporary directory and waits until both links exist or
 * about ten seconds (400 x 25 ms) have passed, so a caller checks ready() before using them.
 * collect() starts a thread that appends what it reads to a buffer; received() copies that buffer
 * under the same mutex, and waitForCount() polls through received().
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace quelt::test {

// Two pseudo-terminals joined by socat: what is written to `a` arrives at
// `b`. With collect(), a thread keeps reading `b` into received().
class PtyPair {
public:
    PtyPair()
    {
        a = dir.filePath(QStringLiteral("ttyA"));
        b = dir.filePath(QStringLiteral("ttyB"));
        socat.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=") + a,
                                              QStringLiteral("pty,raw,echo=0,link=") + b});
        for (int i = 0; i < 400 && !(QFile::exists(a) && QFile::exists(b)); ++i)
            QThread::msleep(25);
    }
    ~PtyPair()
    {
        // The order matters: the reader notices the flag after at most one 50 ms poll, is joined,
        // and only then is the descriptor it polls closed.
        stop_ = true;
        if (reader_.joinable())
            reader_.join();
        if (fd_ >= 0)
            ::close(fd_);
        socat.kill();
        socat.waitForFinished();
    }
    bool ready() const { return QFile::exists(a) && QFile::exists(b); }

    void collect()
    {
        // Call this once per object, as assigning a new std::thread over one still running ends
        // the process.
        fd_ = ::open(b.toLocal8Bit().constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
        reader_ = std::thread([this] {
            char buf[4096];
            while (!stop_) {
                pollfd p{fd_, POLLIN, 0};
                if (::poll(&p, 1, 50) <= 0)
                    continue;
                const ssize_t n = ::read(fd_, buf, sizeof buf);
                if (n > 0) {
                    std::lock_guard lock(mutex_);
                    data_.append(buf, n);
                }
            }
        });
    }
    QByteArray received() const
    {
        std::lock_guard lock(mutex_);
        return data_;
    }
    // Waits until `count` occurrences of `text` arrived (false after ~20 s).
    bool waitForCount(const QByteArray& text, int count) const
    {
        for (int i = 0; i < 400; ++i) {
            // Counts over everything received since collect(), so text that arrived before this
            // call counts too.
            if (received().count(text) >= count)
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    QTemporaryDir dir;
    QProcess socat;
    QString a, b;

private:
    int fd_ = -1;
    std::atomic<bool> stop_{false};
    std::thread reader_;
    mutable std::mutex mutex_;
    QByteArray data_;
};

} // namespace quelt::test
