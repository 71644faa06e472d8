/*
 * Sorts database failures into exception classes by SQLSTATE, so that callers can catch one kind
 * and let others pass. raise() asks kindOf() for the kind and throws the matching subclass, or
 * plain SqlError when none fits. The constructor keeps message, state and statement separately,
 * and joins them through describe() into the text that what() returns.
 */
#include "platform/sql/sql_error.h"

#include <QStringList>

namespace quelt::sql {
namespace {

std::string describe(const QString& message, const QString& sqlState, const QString& statement)
{
    QString text = message;
    // Each suffix is filled in before it is appended, so a %1 inside the message is not taken for
    // a placeholder.
    if (!sqlState.isEmpty())
        text += QStringLiteral(" [SQLSTATE %1]").arg(sqlState);
    if (!statement.isEmpty())
        text += QStringLiteral(" in: %1").arg(statement);
    return text.toStdString();
}

} // namespace

SqlError::SqlError(const QString& message, const QString& sqlState, const QString& statement)
    : std::runtime_error(describe(message, sqlState, statement)),
      message_(message),
      sqlState_(sqlState),
      statement_(statement)
{
}

ErrorKind SqlError::kindOf(const QString& sqlState)
{
    const QStringView state(sqlState);
    // The server ending the session (administrator or crash shutdown, or
    // refusing it while starting) loses the connection just as a network
    // failure does.
    if (state.startsWith(u"08") || state == u"57P01" || state == u"57P02" || state == u"57P03")
        return ErrorKind::Connection;
    if (state == u"42P01" || state == u"42703" || state == u"42704" || state == u"42883")
        return ErrorKind::UndefinedObject;
    if (state.startsWith(u"23"))
        return ErrorKind::Integrity;
    if (state == u"25P02")
        return ErrorKind::AbortedTransaction;
    if (state.startsWith(u"40"))
        return ErrorKind::Serialization;
    // An empty state, as client-side failures carry, matches no test above and ends here.
    return ErrorKind::Other;
}

void SqlError::raise(const QString& message, const QString& sqlState, const QString& statement)
{
    switch (kindOf(sqlState)) {
    // Each class is thrown by name because a handler matches the type in the throw expression.
    case ErrorKind::Connection: throw ConnectionError(message, sqlState, statement);
    case ErrorKind::UndefinedObject: throw UndefinedObjectError(message, sqlState, statement);
    case ErrorKind::Integrity: throw IntegrityError(message, sqlState, statement);
    case ErrorKind::AbortedTransaction: throw AbortedTransactionError(message, sqlState, statement);
    case ErrorKind::Serialization: throw SerializationError(message, sqlState, statement);
    case ErrorKind::Other: break;
    }
    throw SqlError(message, sqlState, statement);
}

QString SqlError::firstLine(const QString& sql)
{
    // "\n  SELECT 1\n  FROM t" gives "SELECT 1"; a text of blank lines gives an empty string.
    for (const QString& line : sql.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return {};
}

} // namespace quelt::sql
