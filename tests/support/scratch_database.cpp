/*
 * Clones a template into a new PostgreSQL database for each object and drops it in the destructor.
 * Both statements go through a separate connection to the postgres database, because a session
 * cannot drop the database it is connected to. The test's own connection opens lazily in db(),
 * which exec() also uses, while terminate() opens another one to end a given session.
 */
#include "tests/support/scratch_database.h"

#include <QCoreApplication>
#include <QDateTime>
#include <atomic>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/sql/query.h"

namespace quelt::test {
namespace {

std::vector<std::pair<QString, QString>> keywordsFor(const QString& dbname)
{
    return {{QStringLiteral("dbname"), dbname}};
}

void runOnMaintenance(const QString& sql)
{
    sql::Database admin(QStringLiteral("admin"));
    admin.OpenWith(keywordsFor(QStringLiteral("postgres")));
    admin.ExecuteDirect(sql);
}

} // namespace

QString templateName()
{
    const QByteArray name = qgetenv("QUELT_TEST_TEMPLATE");
    return name.isEmpty() ? QStringLiteral("quelt_template") : QString::fromUtf8(name);
}

QString sourceDir()
{
    return QStringLiteral(QUELT_SOURCE_DIR);
}

ScratchDatabase::ScratchDatabase()
{
    static std::atomic<int> counter{0};
    // Process id, clock and counter keep names apart between parallel test processes and within
    // one, such as t_4711_123456_0. Lower case and digits need no quoting in the SQL.
    name_ = QStringLiteral("t_%1_%2_%3")
                .arg(::getpid())
                .arg(QDateTime::currentMSecsSinceEpoch() % 1000000)
                .arg(counter++);
    // Names are ours and plain; the template name comes from the test script.
    runOnMaintenance(QStringLiteral("CREATE DATABASE %1 TEMPLATE \"%2\"").arg(name_, templateName()));
}

ScratchDatabase::~ScratchDatabase()
{
    // Our own connection goes first; FORCE then ends sessions that would otherwise make the drop
    // fail.
    db_.reset();
    // An exception leaving a destructor would end the whole test program, so it becomes a test
    // failure.
    try {
        runOnMaintenance(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
    } catch (const std::exception& e) {
        ADD_FAILURE() << "could not drop " << name_.toStdString() << ": " << e.what();
    }
}

std::vector<std::pair<QString, QString>> ScratchDatabase::keywords() const
{
    return keywordsFor(name_);
}

sql::Database& ScratchDatabase::db()
{
    if (!db_) {
        db_ = std::make_unique<sql::Database>();
        db_->OpenWith(keywords());
    }
    return *db_;
}

void ScratchDatabase::exec(const QString& sql)
{
    db().ExecuteDirect(sql);
}

void ScratchDatabase::terminate(sql::Database& victim)
{
    // Asked on the victim's own connection, since pg_backend_pid() names the session that runs it.
    sql::Query pid(victim);
    pid.SetSQL(QStringLiteral("SELECT pg_backend_pid()"));
    pid.Open();
    const qint64 backend = pid.Fields(0).AsInteger();
    pid.Close();
    sql::Database killer(QStringLiteral("Killer"));
    killer.OpenWith(keywords());
    sql::Query kill(killer);
    // The server waits up to 10000 ms for the backend to end and answers false on timeout.
    kill.SetSQL(QStringLiteral("SELECT pg_terminate_backend(:PID::int, 10000)"));
    kill.ParamByName(QStringLiteral("PID")).SetAsInteger(backend);
    kill.Open();
    EXPECT_TRUE(kill.Fields(0).AsBoolean()) << "backend " << backend << " did not end";
}

QString PrimeiroValor(sql::Database& db, const QString& sql)
{
    sql::Query q(db);
    q.SetSQL(sql);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

} // namespace quelt::test
