#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/sql/param.h"

struct pg_conn;
struct pg_result;

namespace quelt::sql {

class Query;

// A result handed back by Database::Execute; frees itself.
using ResultPtr = std::shared_ptr<pg_result>;

// One connection to the server under a database name ("Data_Base").
// It either adopts an open connection handle from the host (and never closes
// what it did not open) or opens its own from its parameter list, with
// keyword arrays, never a concatenated connection string.
//
// A lost connection (the server restarted, the session was ended) is found
// by the statement that fails on it, which raises ConnectionError. A
// database that reconnects (SetReconnects) then replaces it at its next
// statement: a connection of its own, opened with the lost one's
// parameters, prepared by AfterConnect and given the kept session settings
// again. Statements prepared on the lost connection are prepared again;
// open datasets keep their rows. A transaction open at the loss is gone
// with it: until its owner rolls it back every statement and Commit raise
// ConnectionError, so no part of it ever runs on the new session.
class Database {
public:
    explicit Database(QString databaseName = QStringLiteral("Data_Base"));
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& DatabaseName() const { return name_; }

    // The database of that name (letter case not significant) that was
    // created first and still exists,
    // as statements name "Data_Base"; throws SqlError when there is none.
    static Database& ByName(const QString& name);
    // The module's shared connection ("Data_Base") that every screen and
    // shared routine uses; throws SqlError when the module has none.
    static Database& Shared();
    static Database* Find(const QString& name);

    // Parameter list: lines "NAME=VALUE". It may only be replaced while the
    // connection is closed.
    const QStringList& Params() const { return params_; }
    void SetParams(const QStringList& lines);
    // Value of a parameter, name compared without letter case; empty when absent.
    QString ParamValue(const QString& name) const;

    // Adopting a host's handle.
    void AttachHandle(pg_conn* handle);
    void DetachHandle();
    pg_conn* Handle() const { return conn_; }
    bool OwnsConnection() const { return owns_; }

    // Opening a connection of our own from the parameter list (see
    // ConnectionParameters); runs AfterConnect once connected.
    void Open();
    void Close();
    bool Connected() const;
    // The server asked for the password when this connection was opened
    // (false for trust or peer authentication).
    bool UsedPassword() const;
    std::function<void(Database&)> AfterConnect;

    // Keyword/value pairs for opening another connection to the same server
    // as this one: every connection option of the adopted or open connection
    // (also a lost one), such as host, port, database, user, password,
    // service, password file and TLS settings. Parameter lines may override
    // only keywords that tune how it waits (connection_keywords.h), never
    // where it goes, as whom or how secured. Values may hold a password.
    std::vector<std::pair<QString, QString>> ConnectionParameters() const;
    // Opens this database as another connection like `other`.
    void OpenLike(const Database& other);
    void OpenWith(const std::vector<std::pair<QString, QString>>& keywords);

    // Surviving a lost connection (see the class comment). Off unless set.
    void SetReconnects(bool on) { reconnects_ = on; }
    bool Reconnects() const { return reconnects_; }
    // A connection was attached or opened and is gone.
    bool Lost() const;
    // Losses found on this object so far, and connections that replaced a
    // lost one. State a caller keeps in the session (rows of
    // QUELT.CLAUSULA_IN, settings it set itself) is gone after a
    // replacement: compare Reconnections() with the value seen when that
    // state was built, and build it again when it changed.
    quint64 Losses() const { return losses_; }
    quint64 Reconnections() const { return reconnections_; }

    enum class ConnectionCheck {
        Alive,        // the connection works
        Reconnected,  // it was lost and a new one replaced it
    };
    // For work that needs nothing from earlier statements of the session:
    // reads what the server sent meanwhile, without a round trip, so that a
    // session the server ended is found before any statement is sent, and
    // replaces a lost connection whether or not the database reconnects by
    // itself. Throws ConnectionError when the server cannot be reached
    // (08001), when nothing was ever connected, or while a transaction of
    // the lost session waits for its owner's rollback.
    ConnectionCheck ReconnectIfLost();

    // A custom setting of the session (such as the session's company,
    // "pkg_quelt.empresa") that a connection replacing a lost one gets
    // again, after AfterConnect. Only remembered: the caller sets it.
    void KeepSessionSetting(const QString& name, const QString& value);
    void ForgetSessionSettings() { keptSettings_.clear(); }
    const std::vector<std::pair<QString, QString>>& KeptSessionSettings() const { return keptSettings_; }

    // Transactions. Code of the module uses sql::Transaction
    // (transaction.h), which rolls back on every way out; these are its
    // building blocks.
    // StartTransaction refuses to nest (SqlError 25001). `also`: statements
    // of the caller's own text ("; SET LOCAL ...") sent with the BEGIN in
    // one round trip; when they fail the transaction is rolled back and the
    // error thrown.
    void StartTransaction();
    void StartTransaction(const QString& also);
    // Openings (BEGIN or SAVEPOINT, with their SET LOCAL) of scopes begun
    // with Transaction::Begin::WithFirstStatement that no statement has
    // carried to the server yet: the next statement sends them ahead of
    // itself in its own round trip.
    bool HasPendingOpening() const { return !pending_.empty(); }
    // Commits the open transaction; does nothing when none is open. Never
    // reports success it cannot know: a transaction the server already
    // aborted is rolled back and raises AbortedTransactionError (25P02); a
    // lost connection, or one whose state is unknown, raises
    // ConnectionError (08006) because the work may not have been kept.
    void Commit();
    // Rolls the open transaction back; does nothing when none is open or
    // the connection is lost (the server discarded the transaction then).
    void Rollback();
    // True inside a transaction, also one that failed or that was lost with
    // the connection and waits for its owner's rollback; false otherwise.
    bool InTransaction() const;
    // Inside a transaction that an error aborted or that was lost: every
    // statement but a rollback fails until its owner rolls it back.
    bool TransactionFailed() const;

    // Datasets opened on this connection.
    const std::vector<Query*>& DataSets() const { return datasets_; }
    void CloseDataSets();

    // Runs one statement with named parameters (":NAME"). Failures throw
    // SqlError of the class its SQLSTATE names (sql_error.h); a failure that
    // loses the connection is always a ConnectionError.
    ResultPtr Execute(const QString& sql, const quelt::sql::Params& params = {});
    // Runs a statement that takes no parameters and whose text is sent as is.
    void ExecuteDirect(const QString& sql);

    // Text made safe to stand in a statement, escaped by libpq for this
    // connection's encoding: a double-quoted identifier (exact letter case)
    // and a single-quoted string literal. Throws SqlError when not connected
    // or when the text cannot be escaped (invalid encoding).
    QString QuoteIdentifier(const QString& name) const;
    QString QuoteLiteral(const QString& text) const;

    // Statements sent to the server on this object so far (benchmarks count
    // the round trips of a job with it).
    quint64 RoundTrips() const { return roundTrips_; }

    // Keyword/value pairs of a libpq connection string ("host=... dbname=..."
    // or a postgresql:// URI), for OpenWith; throws SqlError when invalid,
    // without repeating the text. Text from a command line goes through
    // ReadCommandLineConninfo (command_line_conninfo.h) instead.
    static std::vector<std::pair<QString, QString>> ParseConninfo(const QString& conninfo);

private:
    friend class Query;
    friend class Transaction;
    void registerDataset(Query* d);
    void unregisterDataset(Query* d);
    // Before a statement: raises when nothing is connected; replaces a lost
    // connection when this database reconnects and no transaction was lost
    // with it, and raises ConnectionError otherwise.
    void requireUsable(const QString& statement);
    // The same without replacing anything (COMMIT, escaping).
    void requireConnected(const QString& statement);
    [[noreturn]] void raiseLost(const QString& statement) const;
    // A statement found the connection gone: counts the loss once and
    // remembers whether a transaction went with it.
    void noteLoss();
    // Opens a connection with those keywords; raises 08001 on failure.
    static pg_conn* openConnection(const std::vector<std::pair<QString, QString>>& keywords);
    // Replaces the lost connection (see the class comment).
    void reconnect();
    void reapplySessionSettings(const std::vector<std::pair<QString, QString>>& settings);
    void forgetConnectionState();
    ResultPtr executePrepared(const std::string& text, const QStringList& names,
                              const quelt::sql::Params& params, const QString& sqlForErrors);
    // Named server-side statements (Query::Prepare).
    std::vector<unsigned> parameterTypes(const QStringList& names, const quelt::sql::Params& params) const;
    void prepareStatement(const std::string& name, const std::string& text, const std::vector<unsigned>& types,
                          const QString& sqlForErrors);
    ResultPtr executeStatement(const std::string& name, const QStringList& names,
                               const quelt::sql::Params& params, const QString& sqlForErrors);
    void releaseStatement(const std::string& name) noexcept;
    // Prepares the text as the unnamed statement and describes it (Query::Describe).
    ResultPtr describeStatement(const std::string& text, const std::vector<unsigned>& types,
                                const QString& sqlForErrors);
    ResultPtr checked(pg_result* result, const QString& sqlForErrors);
    // A statement sent after the pending openings, in one round trip
    // (libpq's pipeline mode): `send` queues the statement itself.
    ResultPtr pipelined(const std::function<int(pg_conn*)>& send, const QString& sqlForErrors);
    // Sends the pending openings alone (before a statement that cannot be
    // pipelined, such as a prepare).
    void sendPendingOpenings();
    QStringList takePendingOpenings();
    // Pending openings: the savepoint number (0 for the BEGIN) and its statements.
    struct PendingOpening {
        int savepoint = 0;
        QStringList statements;
    };
    void deferOpening(int savepoint, QStringList statements) { pending_.push_back({savepoint, std::move(statements)}); }
    // Forgets the opening of that scope when it was never sent (true then).
    bool dropPendingOpening(int savepoint);
    bool pendingBegin() const { return !pending_.empty() && pending_.front().savepoint == 0; }
    // Changes whenever another connection is attached or opened, which
    // forgets the statements prepared on the previous one.
    quint64 generation() const { return generation_; }

    QString name_;
    QStringList params_;
    pg_conn* conn_ = nullptr;
    bool owns_ = false;
    quint64 generation_ = 0;
    quint64 roundTrips_ = 0;
    std::vector<Query*> datasets_;
    int savepoints_ = 0;  // savepoints open under nested Transaction objects
    bool reconnects_ = false;
    quint64 losses_ = 0;
    quint64 reconnections_ = 0;
    bool lossNoted_ = false;        // the current connection's loss was counted
    bool transactionLost_ = false;  // a transaction went with it; waits for a rollback
    int lastTransactionStatus_ = 0; // as libpq last knew it (it forgets once the connection is lost)
    std::vector<std::pair<QString, QString>> keptSettings_;
    std::vector<PendingOpening> pending_;
};

} // namespace quelt::sql
