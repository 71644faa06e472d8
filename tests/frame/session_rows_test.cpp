// The host's session rows against an operator who plants rows for a pid
// the victim's backend will have: "*BDE*host" and "*BDE*port" naming a
// server the attacker runs. A second cluster stands in for that server and
// must receive no connection, neither from the connections the module
// opens like the host's (the label worker's) nor from the one that replaces
// the host's lost session.
#include <QThread>
#include <gtest/gtest.h>

#include "frame/data_module_library.h"
#include "frame/module_lifecycle.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "tests/reconnect/private_cluster.h"
#include "tests/support/operator_roles.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scratch_database.h"

using namespace quelt;

namespace {

QString value(sql::Database& db, const QString& sql)
{
    sql::Query q(db);
    q.SetSQL(sql);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

// TCP connections the server accepted since `from` (its log, with
// log_connections on).
int connectionsFromLoopback(const test::PrivateCluster& cluster, qsizetype from)
{
    return int(cluster.serverLog().mid(from).count(QStringLiteral("connection received: host=127.0.0.1")));
}

class PlantedSessionRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        attacker.start();
        sql::Database admin(QStringLiteral("AttackerAdmin"));
        admin.OpenWith(attacker.keywords());
        admin.ExecuteDirect(QStringLiteral("ALTER SYSTEM SET log_connections = on"));
        admin.ExecuteDirect(QStringLiteral("SELECT pg_reload_conf()"));
        admin.Close();
        // The server logs connections once a new session sees the setting.
        for (int i = 0; i < 200; ++i) {
            sql::Database probe(QStringLiteral("Probe"));
            probe.OpenWith(attacker.keywords());
            if (value(probe, QStringLiteral("SELECT current_setting('log_connections')")) == QLatin1String("on"))
                break;
            QThread::msleep(25);
        }
        logStart = attacker.serverLog().size();
    }
    void TearDown() override
    {
        frame::ModuleLibExit();
        host.Close();
        roles.reset();
        attacker.remove();
    }

    test::PrivateCluster attacker;
    test::ScratchDatabase scratch;
    std::unique_ptr<test::OperatorRoles> roles = std::make_unique<test::OperatorRoles>(scratch.db());
    sql::Database host{QStringLiteral("Host")};
    qsizetype logStart = 0;
};

} // namespace

TEST_F(PlantedSessionRows, NeverSendTheModulesConnectionsToAnotherServer)
{
    const QString maria = roles->operador(QStringLiteral("maria"), QStringLiteral("senha-da-maria"));
    // The victim's host session: over TCP, proving maria's password.
    host.OpenWith({{QStringLiteral("host"), QStringLiteral("127.0.0.1")},
                   {QStringLiteral("port"), qEnvironmentVariable("PGPORT")},
                   {QStringLiteral("dbname"), scratch.name()},
                   {QStringLiteral("user"), maria},
                   {QStringLiteral("password"), QStringLiteral("senha-da-maria")}});
    const QString pid = value(host, QStringLiteral("SELECT pg_backend_pid()"));
    // What an ended session of the attacker left for this pid (the
    // superuser stands in for it: it may name the pid).
    scratch.exec(QStringLiteral("INSERT INTO quelt.quelt_session (name, n_value, c_value, id_sessao) VALUES "
                                "('*BDE*host', 1, '127.0.0.1', %1), ('*BDE*port', 2, '%2', %1),"
                                " ('*BDE*dbname', 3, 'quelt', %1), ('*BDE*sslmode', 4, 'disable', %1)")
                     .arg(pid, attacker.port()));
    // The host's own row, then DBSync.
    host.ExecuteDirect(QStringLiteral(
        "INSERT INTO quelt.quelt_session (name, n_value, c_value) VALUES ('*BDE*LANGUAGE', 1, '2')"));
    frame::ModuleDBSync(host.Handle());
    sql::Database& shared = frame::DataModule_Library->Database1;
    EXPECT_EQ(shared.Params(), QStringList{QStringLiteral("LANGUAGE=2")});

    // A connection of the module's own, opened like the host's.
    sql::Database worker(QStringLiteral("Worker"));
    EXPECT_NO_THROW(worker.OpenLike(shared));
    if (worker.Connected())
        EXPECT_EQ(value(worker, QStringLiteral("SELECT current_database() || '|' || session_user")),
                  scratch.name() + QStringLiteral("|") + maria);

    // The host's session ends; the module's next connection replaces it.
    scratch.terminate(host);
    EXPECT_THROW(value(shared, QStringLiteral("SELECT 1")), sql::ConnectionError);
    EXPECT_EQ(value(shared, QStringLiteral("SELECT current_database() || '|' || session_user")),
              scratch.name() + QStringLiteral("|") + maria);

    EXPECT_EQ(connectionsFromLoopback(attacker, logStart), 0) << attacker.serverLog().mid(logStart).toStdString();
}
