/*
 * Runs the schema loader again on a database that already has the schema, and checks which state
 * belongs to one session. The loader is a child process given the database name: its exit code and
 * output tell whether it worked, and queries afterwards tell what it left. The session tests read
 * through the connection that wrote, or through a second one under the same role.
 */
#include <QProcess>

#include "tests/sql/sql_fixture.h"

// The schema scripts run again on a database that has them, without error
// and without duplicating anything.
TEST_F(SqlTest, SchemaScriptsLoadTwice)
{
    // pg_class also lists indexes, views and sequences, so a second copy of one of those would
    // change the count too.
    const auto count = [this] {
        return scalar(QStringLiteral(
                          "select count(*) from pg_class c join pg_namespace n on n.oid = c.relnamespace"
                          " where n.nspname like 'quelt%'"))
            .toLongLong();
    };
    const qint64 before = count();
    // Without this floor an empty database would pass, with 0 relations before and 0 after.
    ASSERT_GT(before, 100);
    QProcess load;
    load.setProcessChannelMode(QProcess::MergedChannels);
    load.start(quelt::test::sourceDir() + QStringLiteral("/db/load"), {scratch.name()});
    // False on a timeout (120000 ms, two minutes) or a failed start. The test stops here, since an
    // exit code means something only once the process has ended.
    ASSERT_TRUE(load.waitForFinished(120000));
    EXPECT_EQ(load.exitCode(), 0) << load.readAll().toStdString();
    EXPECT_EQ(count(), before);
}

TEST_F(SqlTest, SessionCompanyIsASetting)
{
    // A company never set reads as null, not as 0.
    EXPECT_TRUE(scalar(QStringLiteral("select pkg_quelt.get_empresa()")).isNull());
    scratch.exec(QStringLiteral("select pkg_quelt.set_empresa(5)"));
    EXPECT_EQ(scalar(QStringLiteral("select pkg_quelt.get_empresa()")).toDouble(), 5.0);
}

namespace {

// A failed ASSERT returns from this helper only; the calling test goes on to its own checks.
void loadSchema(const QString& database)
{
    QProcess load;
    load.setProcessChannelMode(QProcess::MergedChannels);
    load.start(quelt::test::sourceDir() + QStringLiteral("/db/load"), {database});
    ASSERT_TRUE(load.waitForFinished(120000));
    ASSERT_EQ(load.exitCode(), 0) << load.readAll().toStdString();
}

} // namespace

// A database of an earlier version, whose list table was shared by every
// session, is brought to per-session lists by loading the scripts again.
TEST_F(SqlTest, SharedListTableOfEarlierVersionsBecomesPerSession)
{
    // The view goes first: the server refuses to drop a table that a view still reads. The row
    // (33, 7) is written without a session, as the shared table had no column for one.
    scratch.exec(QStringLiteral(
        "drop view quelt.clausula_in; drop table quelt.clausula_in_sessao;"
        "create table quelt.clausula_in (chave numeric, numero numeric, data timestamp(0), caracter varchar(4000));"
        "insert into quelt.clausula_in (chave, numero) values (33, 7)"));
    loadSchema(scratch.name());
    // relkind is 'v' for a view and 'r' for a plain table, so the old table no longer holds the
    // name.
    EXPECT_EQ(scalar(QStringLiteral("select relkind::text from pg_class where oid = 'quelt.clausula_in'::regclass"))
                  .toString(),
              QStringLiteral("v"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from quelt.clausula_in")).toInt(), 0);  // nobody's now
    // The old row is kept under session 0, which is no backend's pid, so the view above counts 0
    // while the table still has 1.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from quelt.clausula_in_sessao where id_sessao = 0")).toInt(), 1);
}

// Session rows hold the host's connection parameters: a session sees,
// changes and deletes only its own, under the module's role.
TEST_F(SqlTest, SessionRowsBelongToTheirSession)
{
    using quelt::sql::Database;
    using quelt::sql::Query;
    Database host(QStringLiteral("Host"));
    host.OpenWith(scratch.keywords());
    // Both connections take this role, so the checks below measure its rights and not those of the
    // login that opened them.
    host.ExecuteDirect(QStringLiteral("SET ROLE quelt_user"));
    host.ExecuteDirect(QStringLiteral("insert into quelt.quelt_session (name, n_value, c_value) "
                                      "values ('*BDE*PASSWORD', 1, 'segredo')"));
    const QString hostPid = [&] {
        Query q(host);
        q.SetSQL(QStringLiteral("select pg_backend_pid()"));
        q.Open();
        return q.Fields(0).AsString();
    }();

    Database other(QStringLiteral("Other"));
    other.OpenWith(scratch.keywords());
    other.ExecuteDirect(QStringLiteral("SET ROLE quelt_user"));
    auto otherCount = [&](const QString& sql) {
        Query q(other);
        q.SetSQL(sql);
        q.Open();
        return q.Fields(0).AsInteger();
    };
    EXPECT_EQ(otherCount(QStringLiteral("select count(*) from quelt.quelt_session")), 0);
    // Counting the RETURNING rows shows that the statement is allowed but reaches no row, which a
    // plain delete would not tell apart from success.
    EXPECT_EQ(otherCount(QStringLiteral("with d as (delete from quelt.quelt_session returning 1) select count(*) from d")), 0);
    EXPECT_EQ(otherCount(QStringLiteral("with u as (update quelt.quelt_session set c_value = 'x' returning 1) "
                                        "select count(*) from u")),
              0);
    // Naming the host's pid is an error, unlike the statements above, which merely match nothing.
    EXPECT_THROW(other.ExecuteDirect(QStringLiteral("insert into quelt.quelt_session (name, id_sessao) values ('*BDE*X', %1)")
                                         .arg(hostPid)),
                 quelt::sql::SqlError);

    Query mine(host);
    mine.SetSQL(QStringLiteral("select c_value from quelt.quelt_session"));
    mine.Open();
    // One row, still with its first value: neither the delete nor the update above touched it.
    ASSERT_EQ(mine.RecordCount(), 1);
    EXPECT_EQ(mine.Fields(0).AsString(), QStringLiteral("segredo"));
}
