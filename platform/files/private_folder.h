#pragma once

#include <QByteArray>
#include <QString>

namespace quelt::files {

// The user's own temporary folder. On Windows the temporary folder belongs
// to the user; on Linux /tmp is shared by everyone, so this is
// $XDG_RUNTIME_DIR when it is private, else "<QDir::tempPath()>/quelt-<uid>",
// created when missing. A folder counts as private only when it is a real
// directory (not a link), owned by the effective user and closed to group
// and others (mode 0700); anything else throws AppError naming the folder,
// never a fallback to a shared place.
QString PrivateTempFolder();

// A folder of that name inside PrivateTempFolder(), created 0700 when
// missing and checked the same way. Returned without a trailing separator.
QString PrivateSubfolder(const QString& name);

// What creating a file exclusively did.
enum class ExclusiveCreate { Created, AlreadyExists, Failed };

// Creates a new file (mode 0600) and writes the bytes, never through a link
// and never over an existing file or link. *error gets the system's reason
// for Failed.
ExclusiveCreate CreateFileExclusively(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Reads a whole file without following a link at its last component.
// False (with the reason) when it cannot be opened or read; *bytes then
// holds what was read before the failure.
enum class ReadStage { Opened, Read };
bool ReadFileNoFollow(const QString& path, QByteArray* bytes, ReadStage* failedAt, QString* error = nullptr);

} // namespace quelt::files
