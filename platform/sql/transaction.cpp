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

Transaction::Transaction(Database& db) : Transaction(db, QString()) {}

int Transaction::nextSavepoint()
{
    generation_ = db_.generation();
    if (db_.TransactionFailed())
        SqlError::raise(QStringLiteral("The transaction had failed; it must be rolled back before more work"),
                        QStringLiteral("25P02"), QStringLiteral("SAVEPOINT"));
    return db_.savepoints_ + 1;
}

Transaction::Transaction(Database& db, const QString& setLocal) : Transaction(db, setLocal, Begin::Now) {}

Transaction::Transaction(Database& db, const QString& setLocal, Begin begin) : db_(db)
{
    if (begin == Begin::WithFirstStatement) {
        if (db_.transactionLost_)
            db_.raiseLost(QStringLiteral("SAVEPOINT"));
        QStringList setting;
        if (!setLocal.isEmpty())
            setting << setLocal;
        if (!db_.InTransaction()) {
            // A session the server ended while idle is found (and replaced,
            // when the database reconnects) now, as a BEGIN sent now would.
            if (db_.Reconnects())
                db_.ReconnectIfLost();
            else
                db_.requireUsable(QStringLiteral("BEGIN"));
            db_.deferOpening(0, QStringList{QStringLiteral("BEGIN")} + setting);
            generation_ = db_.generation();
            return;
        }
        const int number = nextSavepoint();
        db_.deferOpening(number, QStringList{QStringLiteral("SAVEPOINT %1").arg(savepointName(number))} + setting);
        db_.savepoints_ = number;
        savepoint_ = number;
        return;
    }
    if (db_.transactionLost_)
        db_.raiseLost(QStringLiteral("SAVEPOINT"));
    const QString also = setLocal.isEmpty() ? QString() : QStringLiteral("; ") + setLocal;
    if (!db_.InTransaction()) {
        db_.StartTransaction(also);
        generation_ = db_.generation();
        return;
    }
    const int number = nextSavepoint();
    try {
        db_.ExecuteDirect(QStringLiteral("SAVEPOINT %1").arg(savepointName(number)) + also);
    } catch (...) {
        // The savepoint may stand with the setting failed after it: undone,
        // so the outer transaction goes on as before this scope.
        if (!also.isEmpty() && db_.Connected() && db_.InTransaction()) {
            try {
                db_.ExecuteDirect(QStringLiteral("ROLLBACK TO SAVEPOINT %1; RELEASE SAVEPOINT %1").arg(savepointName(number)));
            } catch (...) {
                // Deliberately swallowed: the error in flight tells the failure.
            }
        }
        throw;
    }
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

void Transaction::requireSameConnection(const char* statement) const
{
    // The work went with a connection that another one replaced since.
    if (db_.generation() != generation_)
        SqlError::raise(QStringLiteral("The connection changed while the transaction was open; its work was not kept"),
                        QStringLiteral("08006"), QLatin1String(statement));
}

void Transaction::Commit()
{
    requireOpen();
    finished_ = true;
    if (db_.dropPendingOpening(savepoint_)) {
        // Never sent: there is nothing on the server to keep.
        if (Nested())
            db_.savepoints_ = savepoint_ - 1;
        return;
    }
    if (!Nested()) {
        requireSameConnection("COMMIT");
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
    requireSameConnection("RELEASE SAVEPOINT");
    if (db_.transactionLost_)
        db_.raiseLost(QStringLiteral("RELEASE SAVEPOINT"));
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
    if (db_.dropPendingOpening(savepoint_)) {
        if (Nested())
            db_.savepoints_ = savepoint_ - 1;
        return;
    }
    if (!Nested()) {
        // On a connection that replaced ours there is nothing of this
        // transaction to undo, and whatever is open there is someone else's.
        if (db_.generation() == generation_)
            db_.Rollback();
        return;
    }
    db_.savepoints_ = savepoint_ - 1;
    rollbackToSavepoint();
}

void Transaction::rollbackToSavepoint()
{
    // Connection lost or replaced: the server discarded everything.
    if (db_.transactionLost_ || !db_.InTransaction() || db_.generation() != generation_)
        return;
    const QString name = savepointName(savepoint_);
    try {
        db_.ExecuteDirect(QStringLiteral("ROLLBACK TO SAVEPOINT %1; RELEASE SAVEPOINT %1").arg(name));
    } catch (const ConnectionError&) {
        // Lost meanwhile: the same. The owner's commit reports the loss.
    }
}

} // namespace quelt::sql
