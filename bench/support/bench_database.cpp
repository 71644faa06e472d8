#include "bench/support/bench_database.h"

#include <cstdlib>
#include <unistd.h>

#include "bench/support/bench_main.h"
#include "platform/sql/database.h"

namespace quelt::bench {

QString BenchDatabaseName()
{
    // scripts/bench names its database; the test suite's smoke runs use its template.
    for (const char* variable : {"QUELT_BENCH_DATABASE", "QUELT_TEST_TEMPLATE"}) {
        const char* name = std::getenv(variable);
        if (name && *name)
            return QString::fromUtf8(name);
    }
    return QStringLiteral("quelt_bench");
}

void Maintenance(const QString& sql)
{
    sql::Database admin(QStringLiteral("BenchAdmin"));
    admin.OpenWith({{QStringLiteral("dbname"), QStringLiteral("postgres")}});
    admin.ExecuteDirect(sql);
}

std::unique_ptr<sql::Database> OpenOwnDatabase(const QString& prefix, const QString& connection)
{
    const QString name = QStringLiteral("%1_%2").arg(prefix).arg(::getpid());
    // Our own names: the base comes from the bench script's environment. A
    // database an ended run of the same pid left is not this run's.
    Maintenance(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(name));
    Maintenance(QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE \"%2\"").arg(name, BenchDatabaseName()));
    // FORCE: the program's connections are still open when the run ends.
    AtEnd([name] { Maintenance(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(name)); });
    auto db = std::make_unique<sql::Database>(connection);
    db->OpenWith({{QStringLiteral("dbname"), name}});
    return db;
}

} // namespace quelt::bench
