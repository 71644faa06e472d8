#include "platform/sql/sql_error.h"

#include <QStringList>

namespace quelt::sql {
namespace {

std::string describe(const QString& message, const QString& sqlState, const QString& statement)
{
    QString text = message;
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

QString SqlError::firstLine(const QString& sql)
{
    for (const QString& line : sql.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return {};
}

} // namespace quelt::sql
