#pragma once

#include <QString>

// The files shipped beside the programs (sounds, Qt's own translations).
// An installed package keeps them in its data folder (share/quelt), which
// is found from where the running binary lies, so a package unpacked under
// another root works as well as one installed under /usr; a build tree
// keeps them where the build wrote them, which the caller knows.
namespace quelt {

// The folder of the file that holds the running code: the loadable module
// for code linked into it, else the program.
QString RunningBinaryFolder();

// The data subfolder (such as "sounds") of an installation whose binary
// lies in `binaryFolder`, a program folder (bin) or the module folder
// (lib/<multiarch>/quelt); empty when that folder holds no such subfolder.
QString InstalledDataFolder(const QString& binaryFolder, const QString& subfolder);

// The same for the running binary.
QString InstalledDataFolder(const QString& subfolder);

} // namespace quelt
