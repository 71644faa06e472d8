#include "bench/support/bench_database.h"

#include <cstdlib>
#include <unistd.h>

#include "bench/support/bench_main.h"
#include "platform/sql/database.h"

namespace quelt::bench {

QString BenchDatabaseName()
{
    const char* name = std::getenv("QUELT_BENCH_DATABASE");
    return QString::fromUtf8(name ? name : "quelt_bench");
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
    // Our own names: the base comes from the bench script's environment.
    Maintenance(QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE \"%2\"").arg(name, BenchDatabaseName()));
    // FORCE: the program's connections are still open when the run ends.
    AtEnd([name] { Maintenance(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(name)); });
    auto db = std::make_unique<sql::Database>(connection);
    db->OpenWith({{QStringLiteral("dbname"), name}});
    return db;
}

} // namespace quelt::bench
