// A connection whose session ends (a server restart, an administrator, a
// network cut): what is replaced, what is kept, and what is never done.

#include <map>

#include "platform/sql/transaction.h"
#include "tests/sql/sql_fixture.h"

using namespace quelt::sql;

namespace {

// A connection of the test's own that reconnects like the module's.
class ReconnectTest : public SqlTest {
protected:
    void SetUp() override
    {
        conn.AfterConnect = [this](Database& d) {
            ++afterConnect;
            d.ExecuteDirect(QStringLiteral("SET ROLE quelt_user"));
        };
        conn.OpenWith(scratch.keywords());
        conn.SetReconnects(true);
    }
    QString value(const QString& sql)
    {
        Query q(conn);
        q.SetSQL(sql);
        q.Open();
        return q.Fields(0).AsString();
    }
    int sessionRows()
    {
        return scalar(QStringLiteral("select count(*) from quelt.quelt_session where name = 'lost work'")).toInt();
    }
    Database conn{QStringLiteral("Reconnecting")};
    int afterConnect = 0;
};

} // namespace

// The lost connection's own options, also those the host chose for TLS,
// reach every connection opened like it; parameter lines may tune how long
// it waits, never where it goes, as whom, or how it is secured.
TEST_F(SqlTest, AnotherConnectionGetsEveryOptionOfTheAdoptedOne)
{
    auto keywords = scratch.keywords();
    keywords.emplace_back(QStringLiteral("sslmode"), QStringLiteral("disable"));
    keywords.emplace_back(QStringLiteral("sslrootcert"), QStringLiteral("/etc/quelt/raiz.crt"));
    keywords.emplace_back(QStringLiteral("connect_timeout"), QStringLiteral("7"));
    Database host(QStringLiteral("Host"));
    host.OpenWith(keywords);
    Database adopter(QStringLiteral("Adopter"));
    adopter.SetParams({QStringLiteral("LANGUAGE=2"), QStringLiteral("CONNECT_TIMEOUT=9"), QStringLiteral("host=127.0.0.2"),
                       QStringLiteral("PORT=1"), QStringLiteral("dbname=outra"), QStringLiteral("USER NAME=intruso"),
                       QStringLiteral("password=de-outro"), QStringLiteral("sslmode=require"),
                       QStringLiteral("options=-c role=outro")});
    adopter.AttachHandle(host.Handle());

    Database worker(QStringLiteral("Worker"));
    worker.OpenLike(adopter);
    for (const Database* d : {&adopter, &worker}) {
        std::map<QString, QString> options;
        for (const auto& [k, v] : d->ConnectionParameters())
            options[k] = v;
        EXPECT_EQ(options[QStringLiteral("sslmode")], QStringLiteral("disable"));
        EXPECT_EQ(options[QStringLiteral("sslrootcert")], QStringLiteral("/etc/quelt/raiz.crt"));
        EXPECT_EQ(options[QStringLiteral("connect_timeout")], QStringLiteral("9"));  // the parameter lines win
        EXPECT_EQ(options[QStringLiteral("dbname")], scratch.name());
        EXPECT_EQ(options.count(QStringLiteral("language")), 0u);  // not a connection option
        EXPECT_NE(options[QStringLiteral("host")], QStringLiteral("127.0.0.2"));
        EXPECT_NE(options[QStringLiteral("port")], QStringLiteral("1"));
        EXPECT_NE(options[QStringLiteral("user")], QStringLiteral("intruso"));
        EXPECT_NE(options[QStringLiteral("password")], QStringLiteral("de-outro"));
        EXPECT_NE(options[QStringLiteral("options")], QStringLiteral("-c role=outro"));
    }
}

// The first statement after the loss says so; the next runs on a new
// session prepared by AfterConnect with the kept settings, statements
// prepared on the old one are prepared again, and open datasets keep their rows.
TEST_F(ReconnectTest, TheNextStatementRunsOnANewSessionPreparedLikeTheLostOne)
{
    conn.ExecuteDirect(QStringLiteral("SELECT set_config('pkg_quelt.empresa', '5', false)"));
    conn.KeepSessionSetting(QStringLiteral("pkg_quelt.empresa"), QStringLiteral("5"));
    Query rows(conn);
    rows.SetSQL(QStringLiteral("SELECT generate_series(1, 3) AS n"));
    rows.Open();
    Query prepared(conn);
    prepared.SetSQL(QStringLiteral("SELECT :N::int + 1 AS v, pkg_quelt.get_empresa() AS empresa"));
    prepared.Prepare();
    prepared.ParamByName(QStringLiteral("N")).SetAsInteger(1);
    prepared.Open();
    EXPECT_EQ(prepared.Fields(0).AsInteger(), 2);
    prepared.Close();
    const QString pid = value(QStringLiteral("SELECT pg_backend_pid()"));

    scratch.terminate(conn);
    EXPECT_THROW(value(QStringLiteral("SELECT 1")), ConnectionError);
    EXPECT_TRUE(conn.Lost());
    EXPECT_EQ(conn.Losses(), 1u);
    EXPECT_EQ(conn.Reconnections(), 0u);
    // Quoting needs no session: it never stands before the statement that reconnects.
    EXPECT_EQ(conn.QuoteIdentifier(QStringLiteral("Coluna")), QStringLiteral("\"Coluna\""));

    prepared.ParamByName(QStringLiteral("N")).SetAsInteger(41);
    prepared.Open();
    EXPECT_EQ(prepared.Fields(0).AsInteger(), 42);
    EXPECT_EQ(prepared.Fields(1).AsInteger(), 5);
    EXPECT_FALSE(conn.Lost());
    EXPECT_EQ(conn.Reconnections(), 1u);
    EXPECT_EQ(afterConnect, 2);
    EXPECT_NE(value(QStringLiteral("SELECT pg_backend_pid()")), pid);
    EXPECT_EQ(value(QStringLiteral("SELECT current_user")), QStringLiteral("quelt_user"));
    ASSERT_TRUE(rows.Active());
    EXPECT_EQ(rows.RecordCount(), 3);
    rows.Last();
    EXPECT_EQ(rows.Fields(0).AsInteger(), 3);
}

// A transaction open at the loss went with it: nothing of it is kept, no
// part of it runs on a new session, and its commit says so. Once its owner
// rolled it back, work goes on.
TEST_F(ReconnectTest, ATransactionLostWithItsConnectionIsNeverKeptNorContinued)
{
    {
        Transaction tx(conn);
        conn.ExecuteDirect(QStringLiteral("INSERT INTO quelt.quelt_session (name) VALUES ('lost work')"));
        scratch.terminate(conn);
        EXPECT_THROW(conn.ExecuteDirect(QStringLiteral("INSERT INTO quelt.quelt_session (name) VALUES ('lost work')")),
                     ConnectionError);
        // Still the lost transaction's: refused, and nothing reconnects.
        EXPECT_TRUE(conn.InTransaction());
        EXPECT_TRUE(conn.TransactionFailed());
        EXPECT_THROW(conn.ExecuteDirect(QStringLiteral("INSERT INTO quelt.quelt_session (name) VALUES ('lost work')")),
                     ConnectionError);
        EXPECT_THROW(Transaction unit(conn), ConnectionError);
        EXPECT_THROW(conn.StartTransaction(), ConnectionError);
        EXPECT_EQ(conn.Reconnections(), 0u);
        EXPECT_THROW(tx.Commit(), ConnectionError);
    }
    EXPECT_FALSE(conn.InTransaction());
    EXPECT_EQ(sessionRows(), 0);

    // Found only by the commit: reported, never kept.
    {
        Transaction tx(conn);
        conn.ExecuteDirect(QStringLiteral("INSERT INTO quelt.quelt_session (name) VALUES ('lost work')"));
        scratch.terminate(conn);
        EXPECT_THROW(tx.Commit(), ConnectionError);
    }
    EXPECT_EQ(sessionRows(), 0);

    {
        Transaction tx(conn);
        conn.ExecuteDirect(QStringLiteral("INSERT INTO quelt.quelt_session (name) VALUES ('kept work')"));
        tx.Commit();
    }
    EXPECT_EQ(conn.Reconnections(), 2u);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from quelt.quelt_session where name = 'kept work'")).toInt(), 1);
}

// Work that needs nothing of the session's past finds a session the server
// ended without a failed statement, and without a round trip while alive.
TEST_F(SqlTest, ReconnectIfLostReplacesAnEndedSessionBeforeAnyStatement)
{
    Database conn(QStringLiteral("Own"));
    conn.OpenWith(scratch.keywords());
    const quint64 trips = conn.RoundTrips();
    EXPECT_EQ(conn.ReconnectIfLost(), Database::ConnectionCheck::Alive);
    EXPECT_EQ(conn.RoundTrips(), trips);

    scratch.terminate(conn);
    EXPECT_EQ(conn.ReconnectIfLost(), Database::ConnectionCheck::Reconnected);
    Query q(conn);
    q.SetSQL(QStringLiteral("SELECT 1"));
    EXPECT_NO_THROW(q.Open());

    // Without reconnecting by itself, a lost connection stays lost.
    scratch.terminate(conn);
    q.Close();
    EXPECT_THROW(q.Open(), ConnectionError);
    EXPECT_THROW(q.Open(), ConnectionError);

    // A transaction of the lost session waits for its owner.
    EXPECT_EQ(conn.ReconnectIfLost(), Database::ConnectionCheck::Reconnected);
    conn.StartTransaction();
    scratch.terminate(conn);
    EXPECT_THROW(conn.ReconnectIfLost(), ConnectionError);
    conn.Rollback();
    EXPECT_EQ(conn.ReconnectIfLost(), Database::ConnectionCheck::Reconnected);
}
