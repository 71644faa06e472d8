#pragma once

#include <QString>
#include <stdexcept>

namespace quelt::sql {

// Every database failure surfaces as this exception: the server's message,
// its SQLSTATE (empty for client-side failures such as a lost connection)
// and the first line of the statement that failed.
class SqlError : public std::runtime_error {
public:
    SqlError(const QString& message, const QString& sqlState = {}, const QString& statement = {});

    const QString& message() const { return message_; }
    const QString& sqlState() const { return sqlState_; }
    const QString& statement() const { return statement_; }

    // First non-blank line of a statement text, trimmed.
    static QString firstLine(const QString& sql);

private:
    QString message_;
    QString sqlState_;
    QString statement_;
};

} // namespace quelt::sql
