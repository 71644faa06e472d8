/*
 * Turns configured port names into device paths and answers questions about those paths.
 * SerialPortPath does the translation, falling back to a search without letter case when the path
 * does not exist; SamePort builds on it, so two spellings of one device compare equal.
 */
#include "platform/serial/port_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <sys/stat.h>

namespace quelt::serial {
namespace {

// Matches each part of an absolute path without letter case.
QString resolveIgnoringCase(const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = QStringLiteral("/");
    for (const QString& part : parts) {
        const QString exact = QDir(current).filePath(part);
        // exists() follows links and is false for a dangling one, so the link itself is checked
        // too.
        if (QFileInfo::exists(exact) || QFileInfo(exact).isSymLink()) {
            current = exact;
            continue;
        }
        // Device nodes are listed only with QDir::System.
        const QStringList entries = QDir(current).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        QString found;
        for (const QString& e : entries) {
            if (e.compare(part, Qt::CaseInsensitive) == 0) {
                if (!found.isEmpty())
                    return path;  // ambiguous: leave it as written
                found = e;
            }
        }
        if (found.isEmpty())
            return path;
        current = QDir(current).filePath(found);
    }
    return current;
}

} // namespace

QString SerialPortPath(const QString& name)
{
    const QString n = name.trimmed();
    if (n.isEmpty())
        return {};
    // COM3 becomes /dev/ttyS2. COM0 and COM100 do not match and are treated as bare names under
    // /dev.
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]?)$"), QRegularExpression::CaseInsensitiveOption);
    QString path;
    if (const auto m = com.match(n); m.hasMatch())
        path = QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1);
    else if (n.contains(QLatin1Char('/')))
        path = n;
    else
        path = QStringLiteral("/dev/") + n;
    if (!path.startsWith(QLatin1Char('/')) || QFileInfo::exists(path))
        return path;
    return resolveIgnoringCase(path);
}

bool IsCharacterDevice(const QString& path)
{
    // stat follows links, so a link to a device passes.
    struct stat st {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

QStringList MachineSerialPorts()
{
    QStringList ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports << info.systemLocation();
    ports.sort();
    return ports;
}

bool SamePort(const QString& a, const QString& b)
{
    const QString pa = SerialPortPath(a);
    const QString pb = SerialPortPath(b);
    if (pa.isEmpty() || pb.isEmpty())
        return pa == pb;
    // canonicalFilePath is empty for a path that does not exist; then only the translated paths
    // can be compared. Two empty names count as the same port.
    const QString ca = QFileInfo(pa).canonicalFilePath();
    const QString cb = QFileInfo(pb).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return pa == pb;
}

} // namespace quelt::serial
