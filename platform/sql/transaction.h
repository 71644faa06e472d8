#pragma once

#include <QString>
#include <QtGlobal>

namespace quelt::sql {

class Database;

// A transaction as a scope: the constructor begins it, Commit() keeps its
// work, and leaving the scope in any other way (an exception, an early
// return) rolls it back.
//
//     sql::Transaction tx(db);
//     q.ExecSQL();
//     tx.Commit();
//
// Inside a transaction already open on the connection (the scan flow holds
// one for a whole hook rack or pallet and each unit's confirmation runs in
// it) the object is a savepoint of that transaction: Commit() releases the
// savepoint, so the work joins the outer transaction and is kept only when
// that one commits; leaving the scope without Commit() rolls back to the
// savepoint, undoing this scope's work only and leaving the outer
// transaction usable. The outer owner decides the fate of the whole.
// A connection whose transaction has already failed refuses a nested one
// (AbortedTransactionError): only its owner can roll it back.
//
// A transaction lost with its connection (the server restarted, the
// session was ended) is never reported kept: Commit() raises
// ConnectionError, and so does a nested scope begun before the owner rolled
// it back; rolling back is then a no-op that succeeds (the server discarded
// the work). Commit() also refuses when the database changed connection
// since this scope began.
//
// The destructor never throws: a rollback that fails (most often because the
// connection is gone, which discards the transaction anyway) is swallowed,
// so the error that is unwinding the scope is the one the caller sees.
// Objects nest strictly (the inner one ends first); they are tied to one
// connection on one thread.
class Transaction {
public:
    // When the BEGIN (or SAVEPOINT) reaches the server: at once, or ahead of
    // the scope's first statement in that statement's round trip. A scope
    // left before any statement sends nothing at all. The connection is
    // checked at once either way (without a round trip), so a loss found
    // before the first statement fails it, never a new session.
    enum class Begin { Now, WithFirstStatement };

    explicit Transaction(Database& db);
    // The same, with a SET LOCAL of the caller's own text (never input)
    // sent in the one round trip of the BEGIN or SAVEPOINT, so it holds for
    // this scope's work and ends with it. When it fails, nothing of this
    // scope is left open and the error is thrown.
    Transaction(Database& db, const QString& setLocal);
    Transaction(Database& db, const QString& setLocal, Begin begin);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Keeps the work (COMMIT, or RELEASE of the savepoint). Throws SqlError
    // when that fails (see Database::Commit); the work is then not kept
    // and the object is finished either way. Commit() once only.
    void Commit();
    // Undoes the work now; throws when the rollback itself fails.
    void Rollback();

    // This object is a savepoint inside a transaction it does not own.
    bool Nested() const { return savepoint_ > 0; }
    bool Finished() const { return finished_; }

private:
    // Inside an open transaction: the number of this scope's savepoint; a
    // failed transaction refuses a nested scope.
    int nextSavepoint();
    void requireOpen() const;
    void rollbackToSavepoint();

    void requireSameConnection(const char* statement) const;

    Database& db_;
    quint64 generation_ = 0;  // the connection it began on
    int savepoint_ = 0;  // 0 = owns the transaction; else the savepoint number
    bool finished_ = false;
};

} // namespace quelt::sql
