/*
 * Lets libpq split a typed connection string, so the keyword and URI forms meet the same checks.
 * The result starts out Valid and gathers the options that were given, until a password turns it
 * into a refusal.
 */
#include "platform/sql/command_line_conninfo.h"

#include <QCoreApplication>
#include <libpq-fe.h>

namespace quelt::sql {

CommandLineConninfo ReadCommandLineConninfo(const QString& conninfo)
{
    CommandLineConninfo result;
    QByteArray text = conninfo.toUtf8();
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(text.constData(), &error);
    // The parsed options are copies of their own, so the UTF-8 text can be wiped before they are
    // read.
    text.fill('\0');
    // libpq's own message quotes the part it could not read: never shown.
    PQfreemem(error);
    if (!options) {
        result.check = ConninfoCheck::Malformed;
        result.message = QCoreApplication::translate(
            "CommandLineConninfo",
            "The database connection string is not valid (it is not repeated here, since it may hold a password).");
        return result;
    }
    for (PQconninfoOption* o = options; o->keyword; ++o) {
        // Options left out have no value: "dbname=app password=" yields only dbname and stays
        // Valid.
        if (!o->val || !*o->val)
            continue;
        if (qstrcmp(o->keyword, "password") == 0) {
            result.check = ConninfoCheck::HoldsPassword;
            result.keywords.clear();
            result.message = QCoreApplication::translate(
                "CommandLineConninfo",
                "A password in a connection string on the command line is refused, since every local user can read "
                "it: set PGPASSWORD, or use a password file (~/.pgpass or PGPASSFILE) or a service file (PGSERVICE).");
            // Leaves the loop rather than the function, so the options are still freed below.
            break;
        }
        result.keywords.emplace_back(QString::fromUtf8(o->keyword), QString::fromUtf8(o->val));
    }
    PQconninfoFree(options);
    return result;
}

} // namespace quelt::sql
