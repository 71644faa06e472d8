/*
 * Finds or makes folders closed to everyone but the effective user, and creates and reads files
 * without following a link in the last path component. Both folder functions go through
 * ensurePrivate, which makes the folder and then lets whyNotPrivate judge what is really there; a
 * non-empty reason becomes an AppError. The two file functions do not throw AppError but report
 * through their return value and optional out parameters, and they do not check the folder that
 * holds the file.
 */
#include "platform/files/private_folder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "platform/core/app_error.h"

namespace quelt::files {
namespace {

// lupdate files a free function's tr() under its namespace: translate in that context.
QString tr(const char* text)
{
    return QCoreApplication::translate("quelt::files", text);
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why the folder is not private, or an empty text when it is.
QString whyNotPrivate(const QByteArray& path)
{
    // lstat describes a link itself; stat would follow it, and the link test below could never be
    // true.
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return systemReason(errno);
    if (S_ISLNK(st.st_mode))
        return tr("é um link");
    if (!S_ISDIR(st.st_mode))
        return tr("não é uma pasta");
    if (st.st_uid != ::geteuid())
        return tr("pertence a outro usuário");
    // The mask picks the group and other bits: 0700 & 077 is 0 and passes, 0750 & 077 is 050 and
    // is refused.
    if ((st.st_mode & 077) != 0)
        return tr("pode ser lida ou alterada por outros usuários");
    return {};
}

// Creates the folder 0700 when missing, then checks it.
QString ensurePrivate(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    // EEXIST says only that something has this name, perhaps a file or a link, so the check that
    // follows decides.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return systemReason(errno);
    return whyNotPrivate(path);
}

[[noreturn]] void refuse(const QString& folder, const QString& reason)
{
    throw AppError(tr("A pasta temporária \"%1\" não é privada deste usuário (%2).").arg(folder, reason));
}

} // namespace

QString PrivateTempFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A runtime folder that fails the check is passed over without an error; only the fallback
    // below can throw.
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && whyNotPrivate(QFile::encodeName(runtime)).isEmpty())
        return QDir::cleanPath(runtime);
    // The user id keeps users apart in a shared folder: id 1000 under /tmp gives /tmp/quelt-1000.
    const QString folder = QDir::cleanPath(QDir::tempPath()) + QStringLiteral("/quelt-%1").arg(::geteuid());
    const QString reason = ensurePrivate(folder);
    if (!reason.isEmpty())
        refuse(folder, reason);
    return folder;
}

QString PrivateSubfolder(const QString& name)
{
    // mkdir makes one level only, so PrivateTempFolder has to have the parent ready first.
    const QString folder = PrivateTempFolder() + QLatin1Char('/') + name;
    const QString reason = ensurePrivate(folder);
    if (!reason.isEmpty())
        refuse(folder, reason);
    return folder;
}

ExclusiveCreate CreateFileExclusively(const QString& path, const QByteArray& bytes, QString* error)
{
    const QByteArray name = QFile::encodeName(path);
    int fd;
    // O_EXCL joins the existence test and the creation in one step, so of two callers racing for a
    // path only one gets Created.
    do
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == EEXIST)
            return ExclusiveCreate::AlreadyExists;
        if (error)
            *error = systemReason(errno);
        return ExclusiveCreate::Failed;
    }
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    int failure = 0;
    while (left > 0) {
        // write may take fewer bytes than offered: if it takes 4 of 10, the next round offers the
        // remaining 6.
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A return of 0 sets no errno, so EIO keeps failure non-zero and the short file from
            // being reported as Created.
            failure = n < 0 ? errno : EIO;
            break;
        }
        data += n;
        left -= n;
    }
    // close can be the first to report a failed write. An earlier failure is kept, being nearer
    // the cause.
    if (::close(fd) != 0 && errno != EINTR && failure == 0)
        failure = errno;
    if (failure != 0) {
        // A partial label is worse than none: the caller counts it as not written.
        ::unlink(name.constData());
        if (error)
            *error = systemReason(failure);
        return ExclusiveCreate::Failed;
    }
    return ExclusiveCreate::Created;
}

bool ReadFileNoFollow(const QString& path, QByteArray* bytes, ReadStage* failedAt, QString* error)
{
    bytes->clear();
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do
        fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (failedAt)
            *failedAt = ReadStage::Opened;
        if (error)
            *error = systemReason(errno);
        return false;
    }
    char buffer[8192];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ok = false;
            if (failedAt)
                *failedAt = ReadStage::Read;
            if (error)
                *error = systemReason(errno);
            break;
        }
        // Zero means end of file, so an empty file succeeds with empty bytes.
        if (n == 0)
            break;
        bytes->append(buffer, n);
    }
    ::close(fd);
    return ok;
}

} // namespace quelt::files
