#pragma once

#include <QString>
#include <stdexcept>

namespace quelt::sql {

// What a database failure means to its caller, decided once from its
// SQLSTATE (see SqlError::kindOf).
enum class ErrorKind {
    Connection,          // 08xxx, 57P01-57P03: the session is gone or was never there
    UndefinedObject,     // 42P01, 42703, 42704, 42883: a table, column, object or routine is missing
    Integrity,           // 23xxx: a key, reference or check refused the row
    AbortedTransaction,  // 25P02: an earlier statement failed; only a rollback helps
    Serialization,       // 40xxx: serialization failure or deadlock; the work may be retried
    Other,
};

// Every database failure surfaces as this exception: the server's message,
// its SQLSTATE (empty for failures found on the client side, such as a
// missing parameter) and the first line of the statement that failed.
// Failures of the kinds above are thrown as the subclasses below, so a
// caller catches exactly what it handles and lets the rest go on:
//
//     try { ... } catch (const sql::IntegrityError&) { /* already there */ }
//
// Throw with SqlError::raise, which picks the class from the SQLSTATE.
class SqlError : public std::runtime_error {
public:
    SqlError(const QString& message, const QString& sqlState = {}, const QString& statement = {});

    const QString& message() const { return message_; }
    const QString& sqlState() const { return sqlState_; }
    const QString& statement() const { return statement_; }
    ErrorKind kind() const { return kindOf(sqlState_); }

    static ErrorKind kindOf(const QString& sqlState);
    // Throws the class that matches the SQLSTATE's kind.
    [[noreturn]] static void raise(const QString& message, const QString& sqlState = {},
                                   const QString& statement = {});

    // First non-blank line of a statement text, trimmed.
    static QString firstLine(const QString& sql);

private:
    QString message_;
    QString sqlState_;
    QString statement_;
};

class ConnectionError : public SqlError {
public:
    using SqlError::SqlError;
};

class UndefinedObjectError : public SqlError {
public:
    using SqlError::SqlError;
};

class IntegrityError : public SqlError {
public:
    using SqlError::SqlError;
};

class AbortedTransactionError : public SqlError {
public:
    using SqlError::SqlError;
};

class SerializationError : public SqlError {
public:
    using SqlError::SqlError;
};

} // namespace quelt::sql
