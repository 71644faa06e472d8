#include "platform/print/device_output.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <QRegularExpression>

#include "platform/print/print_error.h"

namespace quelt::print {
namespace {

QString systemError(const QString& what, const QString& path, int error)
{
    return QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

QString DevicePathFor(const QString& porta)
{
    static const QRegularExpression alias(QStringLiteral("^(LPT|COM)([1-4]):?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = alias.match(porta.trimmed());
    if (!m.hasMatch())
        return porta;
    const int index = m.captured(2).toInt() - 1;
    return m.captured(1).toUpper() == QLatin1String("LPT") ? QStringLiteral("/dev/lp%1").arg(index)
                                                           : QStringLiteral("/dev/ttyS%1").arg(index);
}

DeviceWriter::~DeviceWriter()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void DeviceWriter::Open(const QString& porta)
{
    Close();
    path_ = DevicePathFor(porta);
    const QByteArray name = path_.toLocal8Bit();
    int fd;
    do
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw PrintError(PrintStage::Open, systemError(QStringLiteral("open"), path_, errno));
    fd_ = fd;
}

void DeviceWriter::Write(const QByteArray& bytes)
{
    if (fd_ < 0)
        throw PrintError(PrintStage::Write, QStringLiteral("write %1: not open").arg(path_));
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw PrintError(PrintStage::Write, systemError(QStringLiteral("write"), path_, errno));
        }
        if (n == 0)  // nothing taken and no error: the device is gone
            throw PrintError(PrintStage::Write, QStringLiteral("write %1: device accepted no data").arg(path_));
        data += n;
        left -= n;
    }
}

void DeviceWriter::Close()
{
    if (fd_ < 0)
        return;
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
