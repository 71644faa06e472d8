#include "platform/sql/transaction.h"

#include "platform/sql/database.h"
#include "platform/sql/sql_error.h"

namespace quelt::sql {
namespace {

QString savepointName(int number)
{
    return QStringLiteral("quelt_savepoint_%1").arg(number);
}

} // namespace

Transaction::Transaction(Database& db) : db_(db)
{
    if (!db_.InTransaction()) {
        db_.StartTransaction();
        return;
    }
    if (db_.TransactionFailed())
        SqlError::raise(QStringLiteral("The transaction had failed; it must be rolled back before more work"),
                        QStringLiteral("25P02"), QStringLiteral("SAVEPOINT"));
    const int number = db_.savepoints_ + 1;
    db_.ExecuteDirect(QStringLiteral("SAVEPOINT %1").arg(savepointName(number)));
    db_.savepoints_ = number;
    savepoint_ = number;
}

Transaction::~Transaction()
{
    if (finished_)
        return;
    try {
        Rollback();
    } catch (...) {
        // Deliberately swallowed: the exception unwinding this scope (or the
        // caller's next statement) reports the real failure; a failing
        // rollback here almost always means a lost connection, whose
        // transaction the server has discarded already.
    }
}

void Transaction::requireOpen() const
{
    if (finished_)
        throw SqlError(QStringLiteral("The transaction was already committed or rolled back"));
}

void Transaction::Commit()
{
    requireOpen();
    finished_ = true;
    if (!Nested()) {
        try {
            db_.Commit();
        } catch (...) {
            // A failed COMMIT normally ends the transaction on the server;
            // make sure nothing of it stays open on this connection.
            try {
                db_.Rollback();
            } catch (...) {
                // The commit's failure is the one to report.
            }
            throw;
        }
        return;
    }
    db_.savepoints_ = savepoint_ - 1;
    if (db_.TransactionFailed()) {
        // Undo this scope's failed work so the outer transaction can go on
        // or be rolled back by its owner, and say that nothing was kept.
        rollbackToSavepoint();
        SqlError::raise(QStringLiteral("The transaction had failed and was rolled back"), QStringLiteral("25P02"),
                        QStringLiteral("RELEASE SAVEPOINT"));
    }
    db_.ExecuteDirect(QStringLiteral("RELEASE SAVEPOINT %1").arg(savepointName(savepoint_)));
}

void Transaction::Rollback()
{
    requireOpen();
    finished_ = true;
    if (!Nested()) {
        db_.Rollback();
        return;
    }
    db_.savepoints_ = savepoint_ - 1;
    rollbackToSavepoint();
}

void Transaction::rollbackToSavepoint()
{
    if (!db_.InTransaction())
        return;  // connection lost: the server discarded everything
    const QString name = savepointName(savepoint_);
    db_.ExecuteDirect(QStringLiteral("ROLLBACK TO SAVEPOINT %1; RELEASE SAVEPOINT %1").arg(name));
}

} // namespace quelt::sql
