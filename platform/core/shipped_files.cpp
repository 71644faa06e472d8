#include "platform/core/shipped_files.h"

#include <dlfcn.h>
#include <link.h>

#include <QDir>
#include <QFileInfo>

namespace quelt {

QString RunningBinaryFolder()
{
    Dl_info info{};
    link_map* map = nullptr;
    if (dladdr1(reinterpret_cast<void*>(&RunningBinaryFolder), &info, reinterpret_cast<void**>(&map),
                RTLD_DL_LINKMAP) != 0
        && map && map->l_name && map->l_name[0] != '\0')
        return QFileInfo(QString::fromLocal8Bit(map->l_name)).canonicalPath();
    // Code in the program itself: the loader names it only as it was
    // invoked (a bare name found on PATH, a relative path), the kernel by
    // its real place.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
}

QString InstalledDataFolder(const QString& binaryFolder, const QString& subfolder)
{
    if (binaryFolder.isEmpty())
        return {};
    for (const char* relative : {QUELT_DATA_FROM_BINDIR, QUELT_DATA_FROM_MODULEDIR}) {
        const QString candidate = QDir(binaryFolder).filePath(QLatin1String(relative) + QLatin1Char('/') + subfolder);
        if (QFileInfo(candidate).isDir())
            return QDir::cleanPath(candidate);
    }
    return {};
}

QString InstalledDataFolder(const QString& subfolder)
{
    return InstalledDataFolder(RunningBinaryFolder(), subfolder);
}

} // namespace quelt
