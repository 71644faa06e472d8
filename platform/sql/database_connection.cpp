// Opening connections, the parameters another connection needs to reach
// the same server, and the replacement of a lost connection.

#include "platform/sql/database.h"
#include "platform/sql/connection_keywords.h"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <set>

#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"

namespace quelt::sql {
namespace {

void quietNotices(void*, const char*) {}

const std::set<QString>& libpqKeywords()
{
    static const std::set<QString> keywords = [] {
        std::set<QString> k;
        if (PQconninfoOption* options = PQconndefaults()) {
            for (PQconninfoOption* o = options; o->keyword; ++o)
                k.insert(QString::fromLatin1(o->keyword));
            PQconninfoFree(options);
        }
        return k;
    }();
    return keywords;
}

using Keywords = std::vector<std::pair<QString, QString>>;

void put(Keywords& keywords, const QString& key, const QString& value)
{
    if (value.isEmpty())
        return;
    auto it = std::find_if(keywords.begin(), keywords.end(), [&](const auto& kv) { return kv.first == key; });
    if (it == keywords.end())
        keywords.emplace_back(key, value);
    else
        it->second = value;
}

bool has(const Keywords& keywords, const char* key)
{
    return std::any_of(keywords.begin(), keywords.end(), [key](const auto& kv) { return kv.first == QLatin1String(key); });
}

// How long the operator waits for a server that does not answer while the
// module replaces a lost connection, unless the parameters say otherwise.
const QString kReconnectTimeoutSeconds = QStringLiteral("10");

} // namespace

std::vector<std::pair<QString, QString>> Database::ConnectionParameters() const
{
    Keywords result;
    if (conn_) {
        // Every option the connection was opened with, defaults and
        // environment included: service, password file and TLS settings
        // reach the new connection as they reached this one.
        if (PQconninfoOption* options = PQconninfo(conn_)) {
            for (PQconninfoOption* o = options; o->keyword; ++o)
                if (o->val)
                    put(result, QString::fromUtf8(o->keyword), QString::fromUtf8(o->val));
            PQconninfoFree(options);
        }
        // The password the server was given, also when it came from the
        // password file.
        if (const char* password = PQpass(conn_))
            put(result, QStringLiteral("password"), QString::fromUtf8(password));
    }
    // The lines come from the session table: they may make a connection
    // wait longer or shorter, never send it (and the password with it) to
    // another server, user or TLS setting.
    for (const QString& line : params_) {
        const int eq = int(line.indexOf(QLatin1Char('=')));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed().toLower();
        if (IsConnectionTuning(key))
            put(result, key, line.mid(eq + 1));
    }
    return result;
}

bool IsConnectionKeyword(const QString& name)
{
    const QString key = name.trimmed().toLower();
    return key == QLatin1String("user name") || libpqKeywords().count(key) > 0;
}

bool IsConnectionTuning(const QString& name)
{
    static const std::set<QString> tuning = {QStringLiteral("connect_timeout"),    QStringLiteral("keepalives"),
                                             QStringLiteral("keepalives_idle"),    QStringLiteral("keepalives_interval"),
                                             QStringLiteral("keepalives_count"),   QStringLiteral("tcp_user_timeout")};
    return tuning.count(name.trimmed().toLower()) > 0;
}

bool Database::UsedPassword() const
{
    return conn_ && PQconnectionUsedPassword(conn_) == 1;
}

void Database::Open()
{
    if (Connected())
        return;
    OpenWith(ConnectionParameters());
}

void Database::OpenLike(const Database& other)
{
    Close();
    params_ = other.params_;
    AfterConnect = other.AfterConnect;
    OpenWith(other.ConnectionParameters());
}

pg_conn* Database::openConnection(const std::vector<std::pair<QString, QString>>& keywords)
{
    std::vector<QByteArray> storage;
    storage.reserve(keywords.size() * 2 + 2);
    std::vector<const char*> keys;
    std::vector<const char*> values;
    for (const auto& [k, v] : keywords) {
        storage.push_back(k.toUtf8());
        keys.push_back(storage.back().constData());
        storage.push_back(v.toUtf8());
        values.push_back(storage.back().constData());
    }
    // Last, so that it names this module whatever the adopted session said.
    storage.push_back(QByteArrayLiteral("application_name"));
    keys.push_back(storage.back().constData());
    storage.push_back(QByteArrayLiteral("quelt-pesagem-desossa"));
    values.push_back(storage.back().constData());
    keys.push_back(nullptr);
    values.push_back(nullptr);

    PGconn* conn = PQconnectdbParams(keys.data(), values.data(), 0);
    // The keyword values may hold a password: wipe our copies.
    for (QByteArray& b : storage)
        b.fill('\0');
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        SqlError::raise(message, QStringLiteral("08001"));  // sqlclient_unable_to_establish_sqlconnection
    }
    PQsetNoticeProcessor(conn, quietNotices, nullptr);
    return conn;
}

void Database::OpenWith(const std::vector<std::pair<QString, QString>>& keywords)
{
    Close();
    conn_ = openConnection(keywords);
    owns_ = true;
    ++generation_;
    if (AfterConnect) {
        try {
            AfterConnect(*this);
        } catch (...) {
            Close();
            throw;
        }
    }
}

void Database::KeepSessionSetting(const QString& name, const QString& value)
{
    auto it = std::find_if(keptSettings_.begin(), keptSettings_.end(), [&](const auto& kv) { return kv.first == name; });
    if (it == keptSettings_.end())
        keptSettings_.emplace_back(name, value);
    else
        it->second = value;
}

void Database::reapplySessionSettings(const std::vector<std::pair<QString, QString>>& settings)
{
    for (const auto& [name, value] : settings) {
        quelt::sql::Params params;
        params.Add(QStringLiteral("NAME")).SetAsString(name);
        params.Add(QStringLiteral("VALUE")).SetAsString(value);
        Execute(QStringLiteral("SELECT set_config(:NAME, :VALUE, false)"), params);
        KeepSessionSetting(name, value);
    }
}

void Database::reconnect()
{
    // The lost connection still knows how it was opened; it stays until a
    // new one is ready, so a failed attempt can be repeated.
    Keywords keywords = ConnectionParameters();
    if (!has(keywords, "connect_timeout"))
        keywords.emplace_back(QStringLiteral("connect_timeout"), kReconnectTimeoutSeconds);
    PGconn* fresh = openConnection(keywords);
    for (auto& [k, v] : keywords)
        v.fill(QLatin1Char('\0'));

    PGconn* lost = conn_;
    const bool ownedLost = owns_;
    const std::vector<std::pair<QString, QString>> settings = keptSettings_;
    conn_ = fresh;
    owns_ = true;
    ++generation_;  // statements prepared on the lost connection are unknown here
    forgetConnectionState();
    try {
        if (AfterConnect)
            AfterConnect(*this);
        reapplySessionSettings(settings);
    } catch (...) {
        // Half a session is no session: keep the lost one and try again later.
        PQfinish(fresh);
        conn_ = lost;
        owns_ = ownedLost;
        ++generation_;
        keptSettings_ = settings;
        lossNoted_ = true;
        throw;
    }
    // A handle adopted from the host is the host's to close.
    if (ownedLost && lost)
        PQfinish(lost);
    ++reconnections_;
}

Database::ConnectionCheck Database::ReconnectIfLost()
{
    if (!conn_)
        SqlError::raise(QStringLiteral("Database %1 is not connected").arg(name_), QStringLiteral("08003"));
    // A server that ended the session said so and closed the socket: read
    // it, which tells libpq the connection is gone. Nothing is sent.
    for (int i = 0; i < 4 && PQstatus(conn_) == CONNECTION_OK; ++i) {
        pollfd pending{PQsocket(conn_), POLLIN, 0};
        if (::poll(&pending, 1, 0) <= 0 || !PQconsumeInput(conn_))
            break;
    }
    if (PQstatus(conn_) == CONNECTION_OK)
        return ConnectionCheck::Alive;
    noteLoss();
    if (transactionLost_)
        raiseLost(QString());
    reconnect();
    return ConnectionCheck::Reconnected;
}

} // namespace quelt::sql
