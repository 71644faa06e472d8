#include "platform/sql/database.h"

#include <libpq-fe.h>

#include <algorithm>
#include <mutex>

#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/statement_text.h"

namespace quelt::sql {
namespace {

unsigned oidFor(ParamType type)
{
    switch (type) {
    case ParamType::Integer: return 20;   // int8
    case ParamType::Float: return 1700;   // numeric
    case ParamType::DateTime: return 1114; // timestamp
    case ParamType::Date: return 1082;    // date
    case ParamType::Blob: return 17;      // bytea
    case ParamType::Text:
    case ParamType::Unknown: break;
    }
    return 0;  // let the server infer it from where it stands
}

// Throws the failure of a statement (a null result means libpq could not
// even build one). A failure that leaves the connection gone is a
// connection error whatever the server said last: whether the statement
// took effect can no longer be known, and no later statement will run.
[[noreturn]] void raiseFrom(PGconn* conn, const PGresult* result, const QString& sql)
{
    const QString statement = SqlError::firstLine(sql);
    QString message;
    QString state;
    if (result) {
        const char* primary = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
        const char* detail = PQresultErrorField(result, PG_DIAG_MESSAGE_DETAIL);
        const char* sqlState = PQresultErrorField(result, PG_DIAG_SQLSTATE);
        message = primary ? QString::fromUtf8(primary) : QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
        if (detail)
            message += QLatin1Char('\n') + QString::fromUtf8(detail);
        if (sqlState)
            state = QString::fromLatin1(sqlState);
    }
    if (message.isEmpty())
        message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    if (PQstatus(conn) != CONNECTION_OK && SqlError::kindOf(state) != ErrorKind::Connection)
        state = QStringLiteral("08006");  // connection_failure
    SqlError::raise(message, state, statement);
}

} // namespace

namespace {

std::mutex registryMutex;
std::vector<Database*>& registry()
{
    static std::vector<Database*> databases;
    return databases;
}

} // namespace

Database::Database(QString databaseName) : name_(std::move(databaseName))
{
    std::lock_guard lock(registryMutex);
    registry().push_back(this);
}

Database* Database::Find(const QString& name)
{
    std::lock_guard lock(registryMutex);
    for (Database* d : registry())
        if (d->name_.compare(name, Qt::CaseInsensitive) == 0)
            return d;
    return nullptr;
}

Database& Database::Shared()
{
    return ByName(QStringLiteral("Data_Base"));
}

Database& Database::ByName(const QString& name)
{
    if (Database* d = Find(name))
        return *d;
    throw SqlError(QStringLiteral("Database %1 not found").arg(name));
}

Database::~Database()
{
    {
        std::lock_guard lock(registryMutex);
        auto& r = registry();
        r.erase(std::remove(r.begin(), r.end(), this), r.end());
    }
    Close();
    for (Query* q : datasets_)
        q->db_ = nullptr;
}

void Database::SetParams(const QStringList& lines)
{
    if (Connected())
        throw SqlError(QStringLiteral("Cannot change the parameters of an open connection"));
    params_ = lines;
}

QString Database::ParamValue(const QString& name) const
{
    for (const QString& line : params_) {
        const int eq = int(line.indexOf(QLatin1Char('=')));
        if (eq >= 0 && line.left(eq).trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

void Database::AttachHandle(pg_conn* handle)
{
    if (owns_)
        Close();
    conn_ = handle;
    owns_ = false;
    ++generation_;
    forgetConnectionState();
}

void Database::DetachHandle()
{
    if (!owns_)
        conn_ = nullptr;
}

bool Database::Connected() const
{
    return conn_ != nullptr && PQstatus(conn_) == CONNECTION_OK;
}

void Database::Close()
{
    CloseDataSets();
    if (owns_ && conn_)
        PQfinish(conn_);
    conn_ = nullptr;
    owns_ = false;
    forgetConnectionState();
}

void Database::forgetConnectionState()
{
    lossNoted_ = false;
    transactionLost_ = false;
    savepoints_ = 0;
    lastTransactionStatus_ = PQTRANS_IDLE;
    pending_.clear();
}

void Database::CloseDataSets()
{
    const auto open = datasets_;
    for (Query* q : open)
        q->Close();
}

void Database::registerDataset(Query* d)
{
    datasets_.push_back(d);
}

void Database::unregisterDataset(Query* d)
{
    datasets_.erase(std::remove(datasets_.begin(), datasets_.end(), d), datasets_.end());
}

void Database::requireConnected(const QString& statement)
{
    if (!conn_)
        SqlError::raise(QStringLiteral("Database %1 is not connected").arg(name_), QStringLiteral("08003"),
                        SqlError::firstLine(statement));
    if (PQstatus(conn_) != CONNECTION_OK) {
        noteLoss();
        raiseLost(statement);
    }
    lastTransactionStatus_ = PQtransactionStatus(conn_);
}

void Database::requireUsable(const QString& statement)
{
    if (conn_ && PQstatus(conn_) != CONNECTION_OK) {
        noteLoss();
        if (reconnects_ && !transactionLost_)
            reconnect();
    }
    requireConnected(statement);
}

void Database::raiseLost(const QString& statement) const
{
    const QString message = transactionLost_
                                ? QStringLiteral("The connection of database %1 was lost; the server rolled back the "
                                                 "transaction in progress").arg(name_)
                                : QStringLiteral("The connection of database %1 was lost").arg(name_);
    SqlError::raise(message, QStringLiteral("08006"), SqlError::firstLine(statement));
}

void Database::noteLoss()
{
    if (lossNoted_)
        return;
    lossNoted_ = true;
    ++losses_;
    // The server rolls back what the session had open; its owner must learn
    // that before anything runs on a new session.
    // A BEGIN still waiting to be sent is a transaction too: its owner
    // must not see its work land on a new session.
    transactionLost_ = lastTransactionStatus_ == PQTRANS_INTRANS || lastTransactionStatus_ == PQTRANS_INERROR ||
                       lastTransactionStatus_ == PQTRANS_ACTIVE || pendingBegin();
    pending_.clear();
}

bool Database::Lost() const
{
    return conn_ && PQstatus(conn_) != CONNECTION_OK;
}

bool Database::InTransaction() const
{
    if (transactionLost_ || pendingBegin())
        return true;
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK)
        return false;
    const PGTransactionStatusType status = PQtransactionStatus(conn_);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

bool Database::TransactionFailed() const
{
    return transactionLost_ || (conn_ && PQtransactionStatus(conn_) == PQTRANS_INERROR);
}

void Database::StartTransaction()
{
    StartTransaction(QString());
}

void Database::StartTransaction(const QString& also)
{
    if (transactionLost_)
        raiseLost(QStringLiteral("BEGIN"));
    requireUsable(QStringLiteral("BEGIN"));
    if (InTransaction())
        throw SqlError(QStringLiteral("Transaction already active"), QStringLiteral("25001"), QStringLiteral("BEGIN"));
    try {
        ExecuteDirect(QStringLiteral("BEGIN") + also);
    } catch (...) {
        // BEGIN may stand with what followed it failed: nothing stays open.
        if (!also.isEmpty() && Connected() && InTransaction()) {
            try {
                Rollback();
            } catch (...) {
                // Deliberately swallowed: the error in flight tells the failure.
            }
        }
        throw;
    }
}

void Database::Commit()
{
    if (transactionLost_) {
        // The transaction ended with the session; its work was not kept.
        raiseLost(QStringLiteral("COMMIT"));
    }
    if (pendingBegin() && PQtransactionStatus(conn_) == PQTRANS_IDLE) {
        pending_.clear();  // begun and never sent: nothing to commit
        return;
    }
    requireConnected(QStringLiteral("COMMIT"));
    switch (PQtransactionStatus(conn_)) {
    case PQTRANS_IDLE:
        return;  // nothing open: nothing to commit
    case PQTRANS_INERROR:
        // The server would turn COMMIT into ROLLBACK silently; say so.
        ExecuteDirect(QStringLiteral("ROLLBACK"));
        SqlError::raise(QStringLiteral("The transaction had failed and was rolled back"), QStringLiteral("25P02"),
                        QStringLiteral("COMMIT"));
    case PQTRANS_UNKNOWN:
        SqlError::raise(QStringLiteral("The connection of database %1 was lost").arg(name_), QStringLiteral("08006"),
                        QStringLiteral("COMMIT"));
    case PQTRANS_ACTIVE:
    case PQTRANS_INTRANS:
        break;
    }
    ExecuteDirect(QStringLiteral("COMMIT"));
}

void Database::Rollback()
{
    // Openings never sent need no undoing.
    pending_.clear();
    // On a lost connection the server has already discarded the
    // transaction: there is nothing left to undo.
    if (!transactionLost_ && conn_ && InTransaction()) {
        try {
            ExecuteDirect(QStringLiteral("ROLLBACK"));
        } catch (const ConnectionError&) {
            // Lost while rolling back: the server discarded the transaction
            // with the session, which is all a rollback asks. The loss is
            // counted, and the next statement finds it.
        }
    }
    transactionLost_ = false;
}

void Database::ExecuteDirect(const QString& sql)
{
    requireUsable(sql);
    // The simple protocol takes the pending openings ahead of the statement in one message.
    const QStringList openings = takePendingOpenings();
    const QByteArray text = (openings.isEmpty() ? sql : openings.join(QStringLiteral("; ")) + QStringLiteral("; ") + sql).toUtf8();
    checked(PQexec(conn_, text.constData()), sql);  // counts the round trip
}

namespace {

QString escaped(PGconn* conn, const QString& text, char* (*escape)(PGconn*, const char*, size_t))
{
    const QByteArray utf8 = text.toUtf8();
    char* out = escape(conn, utf8.constData(), size_t(utf8.size()));
    if (!out)
        throw SqlError(QString::fromUtf8(PQerrorMessage(conn)).trimmed(), QStringLiteral("22021"));
    QString result = QString::fromUtf8(out);
    PQfreemem(out);
    return result;
}

} // namespace

std::vector<std::pair<QString, QString>> Database::ParseConninfo(const QString& conninfo)
{
    char* error = nullptr;
    const QByteArray text = conninfo.toUtf8();
    PQconninfoOption* options = PQconninfoParse(text.constData(), &error);
    PQfreemem(error);  // it quotes the text, which may hold a password
    if (!options)
        throw SqlError(QStringLiteral("The connection string is not valid"));
    std::vector<std::pair<QString, QString>> result;
    for (PQconninfoOption* o = options; o->keyword; ++o)
        if (o->val && *o->val)
            result.emplace_back(QString::fromUtf8(o->keyword), QString::fromUtf8(o->val));
    PQconninfoFree(options);
    return result;
}

// Escaping needs the connection's encoding, not a working session: a lost
// connection still knows it, so quoting never stands in the way of the
// statement that will replace it.
QString Database::QuoteIdentifier(const QString& name) const
{
    if (!conn_)
        SqlError::raise(QStringLiteral("Database %1 is not connected").arg(name_), QStringLiteral("08003"));
    return escaped(conn_, name, PQescapeIdentifier);
}

QString Database::QuoteLiteral(const QString& text) const
{
    if (!conn_)
        SqlError::raise(QStringLiteral("Database %1 is not connected").arg(name_), QStringLiteral("08003"));
    return escaped(conn_, text, PQescapeLiteral);
}

ResultPtr Database::Execute(const QString& sql, const quelt::sql::Params& params)
{
    const ParsedStatement parsed = ParseStatement(sql);
    return executePrepared(parsed.serverText, parsed.paramNames, params, sql);
}

namespace {

// Parameter values laid out as libpq wants them.
struct BoundParams {
    std::vector<QByteArray> storage;
    std::vector<Oid> types;
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;

    BoundParams(const QStringList& names, const Params& params, const QString& sqlForErrors)
        : storage(names.size()), types(names.size(), 0), values(names.size(), nullptr),
          lengths(names.size(), 0), formats(names.size(), 0)
    {
        for (int i = 0; i < int(names.size()); ++i) {
            const Param* p = params.Find(names[i]);
            if (!p || !p->Assigned())
                throw SqlError(QStringLiteral("No value for parameter '%1'").arg(names[i]), QString(),
                               SqlError::firstLine(sqlForErrors));
            types[i] = oidFor(p->Type());
            if (!p->IsNull()) {
                storage[i] = p->ServerValue();
                // Text goes to the server as a C string: a NUL would cut the
                // value short without a word. PostgreSQL cannot store one in
                // text anyway, so say so.
                if (p->Type() != ParamType::Blob && storage[i].contains('\0'))
                    throw SqlError(QStringLiteral("The value of parameter '%1' contains a NUL character, which the "
                                                  "database cannot store").arg(names[i]),
                                   QStringLiteral("22021"), SqlError::firstLine(sqlForErrors));
                values[i] = storage[i].constData();
                lengths[i] = int(storage[i].size());
                formats[i] = p->Type() == ParamType::Blob ? 1 : 0;
            }
        }
    }
    int count() const { return int(types.size()); }
};

} // namespace

ResultPtr Database::checked(pg_result* r, const QString& sqlForErrors)
{
    ++roundTrips_;
    ResultPtr result(r, PQclear);
    const ExecStatusType status = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (PQstatus(conn_) == CONNECTION_OK)
        lastTransactionStatus_ = PQtransactionStatus(conn_);
    else
        noteLoss();
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        raiseFrom(conn_, r, sqlForErrors);
    return result;
}

ResultPtr Database::executePrepared(const std::string& text, const QStringList& names,
                                    const quelt::sql::Params& params, const QString& sqlForErrors)
{
    requireUsable(sqlForErrors);
    BoundParams bound(names, params, sqlForErrors);
    if (!pending_.empty())
        return pipelined(
            [&](pg_conn* c) {
                return PQsendQueryParams(c, text.c_str(), bound.count(), bound.types.data(), bound.values.data(),
                                         bound.lengths.data(), bound.formats.data(), 0);
            },
            sqlForErrors);
    return checked(PQexecParams(conn_, text.c_str(), bound.count(), bound.types.data(), bound.values.data(),
                                bound.lengths.data(), bound.formats.data(), 0),
                   sqlForErrors);
}

std::vector<unsigned> Database::parameterTypes(const QStringList& names, const quelt::sql::Params& params) const
{
    std::vector<unsigned> types;
    for (const QString& name : names) {
        const Param* p = params.Find(name);
        types.push_back(p ? oidFor(p->Type()) : 0);
    }
    return types;
}

void Database::prepareStatement(const std::string& name, const std::string& text, const std::vector<unsigned>& types,
                                const QString& sqlForErrors)
{
    requireUsable(sqlForErrors);
    sendPendingOpenings();
    const std::vector<Oid> oids(types.begin(), types.end());
    checked(PQprepare(conn_, name.c_str(), text.c_str(), int(oids.size()), oids.data()), sqlForErrors);
}

ResultPtr Database::executeStatement(const std::string& name, const QStringList& names,
                                     const quelt::sql::Params& params, const QString& sqlForErrors)
{
    requireUsable(sqlForErrors);
    BoundParams bound(names, params, sqlForErrors);
    if (!pending_.empty())
        return pipelined(
            [&](pg_conn* c) {
                return PQsendQueryPrepared(c, name.c_str(), bound.count(), bound.values.data(), bound.lengths.data(),
                                           bound.formats.data(), 0);
            },
            sqlForErrors);
    return checked(PQexecPrepared(conn_, name.c_str(), bound.count(), bound.values.data(), bound.lengths.data(),
                                  bound.formats.data(), 0),
                   sqlForErrors);
}

ResultPtr Database::describeStatement(const std::string& text, const std::vector<unsigned>& types,
                                     const QString& sqlForErrors)
{
    requireUsable(sqlForErrors);
    sendPendingOpenings();
    const std::vector<Oid> oids(types.begin(), types.end());
    checked(PQprepare(conn_, "", text.c_str(), int(oids.size()), oids.data()), sqlForErrors);
    return checked(PQdescribePrepared(conn_, ""), sqlForErrors);
}

QStringList Database::takePendingOpenings()
{
    QStringList statements;
    for (const PendingOpening& o : pending_)
        statements << o.statements;
    pending_.clear();
    return statements;
}

bool Database::dropPendingOpening(int savepoint)
{
    if (pending_.empty() || pending_.back().savepoint != savepoint)
        return false;
    pending_.pop_back();
    return true;
}

void Database::sendPendingOpenings()
{
    if (pending_.empty())
        return;
    const QStringList openings = takePendingOpenings();
    const QString sql = openings.join(QStringLiteral("; "));
    checked(PQexec(conn_, sql.toUtf8().constData()), sql);
}

ResultPtr Database::pipelined(const std::function<int(pg_conn*)>& send, const QString& sqlForErrors)
{
    const QStringList openings = takePendingOpenings();
    ++roundTrips_;
    bool sent = PQenterPipelineMode(conn_) == 1;
    for (const QString& s : openings)
        sent = sent && PQsendQueryParams(conn_, s.toUtf8().constData(), 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
    sent = sent && send(conn_) == 1;
    sent = sent && PQpipelineSync(conn_) == 1;
    // One result for each opening and one for the statement (each followed
    // by a null), then the sync's.
    std::vector<ResultPtr> results;
    if (sent) {
        for (int i = 0; i <= int(openings.size()); ++i) {
            PGresult* r = PQgetResult(conn_);
            if (!r)
                break;
            results.emplace_back(r, PQclear);
            if (PQresultStatus(r) == PGRES_FATAL_ERROR && PQstatus(conn_) != CONNECTION_OK)
                break;
            while (PGresult* rest = PQgetResult(conn_))
                PQclear(rest);
        }
        if (PQstatus(conn_) == CONNECTION_OK) {
            while (PGresult* r = PQgetResult(conn_)) {
                const bool sync = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
                PQclear(r);
                if (sync)
                    break;
            }
        }
    }
    if (PQstatus(conn_) == CONNECTION_OK)
        PQexitPipelineMode(conn_);
    if (PQstatus(conn_) == CONNECTION_OK)
        lastTransactionStatus_ = PQtransactionStatus(conn_);
    else
        noteLoss();
    // The first failure is the one to tell: what came after it never ran.
    for (int i = 0; i < int(results.size()); ++i) {
        const ExecStatusType status = PQresultStatus(results[size_t(i)].get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            raiseFrom(conn_, results[size_t(i)].get(), i < int(openings.size()) ? openings[i] : sqlForErrors);
    }
    if (!sent || results.size() != size_t(openings.size()) + 1)
        raiseFrom(conn_, nullptr, sqlForErrors);
    return results.back();
}

void Database::releaseStatement(const std::string& name) noexcept
{
    // Outside a failed transaction only; otherwise it lives until the session ends.
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK || PQtransactionStatus(conn_) == PQTRANS_INERROR)
        return;
    const std::string sql = "DEALLOCATE " + name;
    PQclear(PQexec(conn_, sql.c_str()));
}

} // namespace quelt::sql
