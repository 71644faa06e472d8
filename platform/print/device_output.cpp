#include "platform/print/device_output.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <csignal>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include <QFile>
#include <QRegularExpression>
#include <QSettings>

#include "platform/print/print_error.h"

namespace quelt::print {
namespace {

using namespace std::chrono;

QString systemError(const QString& what, const QString& path, int error)
{
    return QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(error)));
}

std::atomic<long long> deadlineOverrideMs{0};

milliseconds configuredDeadline()
{
    static const milliseconds configured = [] {
        const QSettings settings(QStringLiteral("Quelt"), QStringLiteral("PesagemDesossa"));
        bool ok = false;
        const double seconds = settings.value(QStringLiteral("Impressora/PrazoEscritaSegundos")).toDouble(&ok);
        return ok && seconds > 0 ? milliseconds(qint64(seconds * 1000)) : milliseconds(5000);
    }();
    return configured;
}

// A write to a pipe whose reader has gone raises SIGPIPE, whose default
// action ends the process (the host with it). The signal is held back for
// this thread during the write and, when the write raised it, taken before
// the thread's mask is restored; the write itself then fails with EPIPE.
// Nothing changes for the rest of the process.
ssize_t writeWithoutSigpipe(int fd, const char* data, size_t size)
{
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigset_t pending;
    sigemptyset(&pending);
    // One already pending is someone else's: it stays, and ours merges with it.
    const bool alreadyPending = ::sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
    sigset_t previous;
    const bool held = !alreadyPending && ::pthread_sigmask(SIG_BLOCK, &pipe, &previous) == 0;
    const ssize_t n = ::write(fd, data, size);
    const int error = errno;
    if (held) {
        if (n < 0 && error == EPIPE) {
            const timespec now{0, 0};
            while (::sigtimedwait(&pipe, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    }
    errno = error;
    return n;
}

PrintError timeout(const QString& path, const char* what)
{
    return PrintError(PrintStage::Timeout, QStringLiteral("%1: the device did not %2 in time").arg(path, QLatin1String(what)));
}

} // namespace

DeviceTarget DeviceFor(const QString& porta)
{
    static const QRegularExpression alias(QStringLiteral("^(LPT|COM)([0-9]{1,3}):?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = alias.match(porta.trimmed());
    if (!m.hasMatch())
        return {porta, false, porta.startsWith(QLatin1String("/dev/"))};
    const int index = m.captured(2).toInt() - 1;
    if (index < 0)  // no such device: opening the name as it is fails
        return {porta.trimmed(), true, true};
    return {m.captured(1).toUpper() == QLatin1String("LPT") ? QStringLiteral("/dev/lp%1").arg(index)
                                                            : QStringLiteral("/dev/ttyS%1").arg(index),
            true, true};
}

QString DevicePathFor(const QString& porta)
{
    return DeviceFor(porta).path;
}

milliseconds WriteDeadline()
{
    const long long overridden = deadlineOverrideMs;
    return overridden > 0 ? milliseconds(overridden) : configuredDeadline();
}

void SetWriteDeadline(milliseconds deadline)
{
    deadlineOverrideMs = deadline.count();
}

DeviceWriter::~DeviceWriter()
{
    if (fd_ >= 0)
        discardAndClose();
}

int DeviceWriter::remainingMs() const
{
    const auto left = duration_cast<milliseconds>(deadline_ - steady_clock::now()).count();
    return left > 0 ? int(std::min<long long>(left, 60 * 60 * 1000)) : 0;
}

void DeviceWriter::discardAndClose() noexcept
{
    // A terminal would hold close() until its queue drains, which a stuck
    // device never does: what it did not take is dropped.
    if (terminal_)
        ::tcflush(fd_, TCOFLUSH);
    ::close(fd_);
    fd_ = -1;
}

namespace {

constexpr int kOpenFlags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// One attempt at opening a file destination (not a device). Returns the
// descriptor, or -1 with errno set; a refusal that is no system error
// throws.
int openFileDestination(const QByteArray& name, const QString& path)
{
    // A new file is ours: created here, never through a link.
    int fd = ::open(name.constData(), kOpenFlags | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EEXIST)
        return fd;
    fd = ::open(name.constData(), kOpenFlags | O_NOFOLLOW);
    bool throughLink = false;
    if (fd < 0 && errno == ELOOP) {
        // A link: followed only when it is the user's own and leads to a
        // device or a FIFO (socat and udev make such links).
        struct stat link {};
        if (::lstat(name.constData(), &link) != 0)
            return -1;
        if (!S_ISLNK(link.st_mode) || link.st_uid != ::geteuid())
            throw PrintError(PrintStage::Open, QStringLiteral("open %1: a link of another user").arg(path));
        fd = ::open(name.constData(), kOpenFlags);
        throughLink = true;
    }
    if (fd < 0)
        return -1;
    struct stat st {};
    QString refused;
    if (::fstat(fd, &st) != 0)
        refused = systemError(QStringLiteral("stat"), path, errno);
    else if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))
        return fd;
    else if (throughLink)
        refused = QStringLiteral("open %1: a link to something that is not a device").arg(path);
    else if (!S_ISREG(st.st_mode))
        refused = QStringLiteral("open %1: not a file, a FIFO or a device").arg(path);
    else if (st.st_uid != ::geteuid())
        refused = QStringLiteral("open %1: a file of another user").arg(path);
    else if (st.st_nlink != 1)
        refused = QStringLiteral("open %1: a file with other names").arg(path);
    else if (::ftruncate(fd, 0) == 0)
        return fd;
    else
        refused = systemError(QStringLiteral("truncate"), path, errno);
    ::close(fd);
    throw PrintError(PrintStage::Open, refused);
}

} // namespace

void DeviceWriter::Open(const QString& porta)
{
    if (fd_ >= 0)
        discardAndClose();
    deadline_ = steady_clock::now() + WriteDeadline();
    const DeviceTarget target = DeviceFor(porta);
    path_ = target.path;
    const QByteArray name = QFile::encodeName(path_);
    // Non-blocking, so that a device that never takes data cannot hold the
    // print lock (or the screen) forever; a device is never created.
    int fd;
    for (;;) {
        fd = target.device ? ::open(name.constData(), kOpenFlags) : openFileDestination(name, path_);
        if (fd >= 0)
            break;
        if (errno == EINTR)
            continue;
        // A FIFO without a reader (ENXIO) may get one before the deadline.
        if (errno != ENXIO)
            throw PrintError(PrintStage::Open, systemError(QStringLiteral("open"), path_, errno));
        if (remainingMs() == 0)
            throw timeout(path_, "open");
        std::this_thread::sleep_for(milliseconds(std::min(50, remainingMs())));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || (target.device && !S_ISCHR(st.st_mode))) {
        ::close(fd);
        throw PrintError(PrintStage::Open, QStringLiteral("open %1: not a character device").arg(path_));
    }
    fd_ = fd;
    terminal_ = ::isatty(fd) == 1;
}

void DeviceWriter::Write(const QByteArray& bytes)
{
    if (fd_ < 0)
        throw PrintError(PrintStage::Write, QStringLiteral("write %1: not open").arg(path_));
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = writeWithoutSigpipe(fd_, data, size_t(left));
        if (n > 0) {
            data += n;
            left -= n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            throw PrintError(PrintStage::Write, systemError(QStringLiteral("write"), path_, errno));
        if (n == 0)  // nothing taken and no error: the device is gone
            throw PrintError(PrintStage::Write, QStringLiteral("write %1: device accepted no data").arg(path_));
        pollfd p{fd_, POLLOUT, 0};
        const int ready = ::poll(&p, 1, remainingMs());
        if (ready < 0 && errno != EINTR)
            throw PrintError(PrintStage::Write, systemError(QStringLiteral("poll"), path_, errno));
        if (ready == 0) {
            discardAndClose();
            throw timeout(path_, "take the data");
        }
        if (ready > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL)) && !(p.revents & POLLOUT))
            throw PrintError(PrintStage::Write, QStringLiteral("write %1: the device hung up").arg(path_));
    }
}

void DeviceWriter::Close()
{
    if (fd_ < 0)
        return;
    if (terminal_) {
        // The label counts as sent once the terminal has passed it on.
        for (;;) {
            int queued = 0;
            if (::ioctl(fd_, TIOCOUTQ, &queued) != 0 || queued <= 0)
                break;
            if (remainingMs() == 0) {
                discardAndClose();
                throw timeout(path_, "take the data");
            }
            std::this_thread::sleep_for(milliseconds(std::min(10, remainingMs())));
        }
    }
    const int fd = fd_;
    fd_ = -1;
    // close() is not retried on EINTR on Linux: the descriptor is gone either way.
    if (::close(fd) != 0 && errno != EINTR)
        throw PrintError(PrintStage::Close, systemError(QStringLiteral("close"), path_, errno));
}

void WriteToDevice(const QString& porta, const QByteArray& bytes)
{
    DeviceWriter writer;
    writer.Open(porta);
    writer.Write(bytes);
    writer.Close();
}

} // namespace quelt::print
