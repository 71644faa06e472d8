#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace quelt::sql {

// Connection strings typed on a command line ("host=... dbname=..." or a
// postgresql:// URI). Any local user can read a process's command line, so
// a password there is refused: it comes from PGPASSWORD, the password file
// (~/.pgpass or PGPASSFILE) or a service file (PGSERVICE) instead, which
// libpq reads by itself. No message ever repeats the text, which may hold
// a secret.
enum class ConninfoCheck {
    Valid,
    Malformed,     // libpq cannot read it
    HoldsPassword, // it names a password (keyword or URI)
};

struct CommandLineConninfo {
    ConninfoCheck check = ConninfoCheck::Valid;
    // Keyword/value pairs to open the connection with (Database::OpenWith,
    // or PQconnectdbParams without expanding dbname). Empty unless Valid.
    std::vector<std::pair<QString, QString>> keywords;
    // One line for the user when not Valid; never quotes the text.
    QString message;
};

CommandLineConninfo ReadCommandLineConninfo(const QString& conninfo);

} // namespace quelt::sql
