/*
 * Gives printing tests a scheduler and a printer of their own. A queue added to the scheduler
 * sends its jobs to the sink's port, where a background thread gathers the bytes for the test to
 * inspect. The scheduler is reached through the process-wide CUPS_SERVER variable, so two
 * instances with overlapping lifetimes would redirect each other's clients. The sink must outlive
 * the jobs sent to it, since a queue stores only its port number.
 */
#include "tests/support/private_cups.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quelt::test {

TcpSink::TcpSink()
{
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Zero-initialised, so the port is 0 and bind lets the kernel pick a free one; getsockname
    // below reads back which.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listenFd_, 8);
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] {
        while (!stop_) {
            pollfd p{listenFd_, POLLIN, 0};
            // The 100 ms timeout lets the loop look at stop_ again even when nobody connects.
            if (::poll(&p, 1, 100) <= 0)
                continue;
            const int fd = ::accept(listenFd_, nullptr, nullptr);
            if (fd < 0)
                continue;
            char buf[4096];
            // Reads until the peer closes or an error occurs. Connections are served one after
            // another, and their bytes are appended to the same buffer without a separator.
            for (;;) {
                const ssize_t n = ::read(fd, buf, sizeof buf);
                if (n <= 0)
                    break;
                std::lock_guard lock(mutex_);
                data_.append(buf, n);
            }
            ::close(fd);
        }
    });
}

TcpSink::~TcpSink()
{
    stop_ = true;
    // Joined before the close, so the thread never polls a descriptor that has been closed.
    thread_.join();
    ::close(listenFd_);
}

QByteArray TcpSink::received() const
{
    std::lock_guard lock(mutex_);
    return data_;
}

bool TcpSink::waitFor(const QByteArray& expected) const
{
    for (int i = 0; i < 400; ++i) {
        // Searches everything gathered so far, so a text split across two reads is still found.
        if (received().contains(expected))
            return true;
        QThread::msleep(50);
    }
    return false;
}

PrivateCups::PrivateCups()
{
    const QString d = dir_.path();
    previousServer_ = qgetenv("CUPS_SERVER");
    for (const char* sub : {"spool", "tmp", "cache", "state", "log", "ppd"})
        QDir(d).mkpath(QString::fromLatin1(sub));
    // QTemporaryDir creates the folder for its owner alone; mode 0755 lets processes the scheduler
    // runs under another account enter it.
    QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                 QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    QFile conf(d + QStringLiteral("/cupsd.conf"));
    conf.open(QIODevice::WriteOnly);
    conf.write(QStringLiteral("Listen %1/cups.sock\nLogLevel warn\nBrowsing No\nWebInterface No\n"
                              "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                              "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                              "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                   .arg(d)
                   .toUtf8());
    conf.close();
    QFile files(d + QStringLiteral("/cups-files.conf"));
    files.open(QIODevice::WriteOnly);
    files.write(QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                               "StateDir %1/state\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                               "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                               "SystemGroup root\n")
                    .arg(d)
                    .toUtf8());
    files.close();

    const QString socket = d + QStringLiteral("/cups.sock");
    // Set before the start and the first lpstat, because child processes inherit the environment
    // as it is when they are launched.
    qputenv("CUPS_SERVER", socket.toUtf8());
    // With -f the scheduler stays in the foreground, so pid_ is the process the destructor must
    // signal and not a parent that has already exited.
    QProcess::startDetached(QStringLiteral("/usr/sbin/cupsd"),
                            {QStringLiteral("-f"), QStringLiteral("-c"), d + QStringLiteral("/cupsd.conf"),
                             QStringLiteral("-s"), d + QStringLiteral("/cups-files.conf")},
                            d, &pid_);
    if (pid_ <= 0) {
        error_ = QStringLiteral("cupsd did not start");
        return;
    }
    // Ready when the scheduler answers.
    for (int i = 0; i < 200; ++i) {
        if (QFile::exists(socket) && run(QStringLiteral("lpstat"), {QStringLiteral("-r")}))
            return;
        QThread::msleep(50);
    }
    // pid_ stays set here, so running() is still true and the destructor still stops the process;
    // error() tells the difference.
    error_ = QStringLiteral("cupsd did not answer");
}

PrivateCups::~PrivateCups()
{
    if (pid_ > 0) {
        ::kill(pid_t(pid_), SIGTERM);
        // Signal 0 only asks whether the process exists. The wait ends after about 2 s (100 times
        // 20 ms) at the latest, before dir_ is removed with the other members.
        for (int i = 0; i < 100 && ::kill(pid_t(pid_), 0) == 0; ++i) {
            ::waitpid(pid_t(pid_), nullptr, WNOHANG);
            QThread::msleep(20);
        }
    }
    // A null value means the variable was unset before, so it is removed again instead of being
    // left empty.
    if (previousServer_.isNull())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", previousServer_);
}

bool PrivateCups::run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // A program that cannot be started also ends here, with nothing after the colon in the error
    // text.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        error_ = program + QStringLiteral(": ") + QString::fromLocal8Bit(p.readAllStandardError());
        return false;
    }
    return true;
}

bool PrivateCups::addRawQueue(const QString& name, const TcpSink& sink)
{
    // The -E must follow -p: there it enables the queue and makes it accept jobs, while ahead of
    // it the option would ask for encryption. No driver is named, so the data passes unfiltered.
    return run(QStringLiteral("/usr/sbin/lpadmin"),
               {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                QStringLiteral("socket://127.0.0.1:%1").arg(sink.port())});
}

bool PrivateCups::setDefault(const QString& name)
{
    return run(QStringLiteral("/usr/sbin/lpadmin"), {QStringLiteral("-d"), name});
}

bool PrivateCups::reject(const QString& name)
{
    return run(QStringLiteral("/usr/sbin/cupsreject"), {name});
}

} // namespace quelt::test
