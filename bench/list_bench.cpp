// One refresh of the production entry list for one line and day, on a
// year of a plant's data and on a tenth of it: the cost must follow the
// day's orders, not the size of the weighing table.

#include <benchmark/benchmark.h>

#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "bench/support/bench_database.h"
#include "bench/support/bench_main.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "screens/production/pesagem_desossa_queries.h"

namespace {

using quelt::sql::Database;
using quelt::sql::Query;

using quelt::bench::BenchDatabaseName;
using quelt::bench::Maintenance;

// The database of a variant, generated on first use (a minute for the year).
Database& variant(const QString& suffix, double scale)
{
    static std::map<QString, std::unique_ptr<Database>> open;
    auto& slot = open[suffix];
    if (slot)
        return *slot;
    const QString name = BenchDatabaseName() + QLatin1Char('_') + suffix;
    slot = std::make_unique<Database>(name);
    try {
        slot->OpenWith({{QStringLiteral("dbname"), name}});
    } catch (const quelt::sql::SqlError&) {
        std::fprintf(stderr, "# generating %s (scale %.1f)...\n", qPrintable(name), scale);
        // Our own names: the base comes from the bench script's environment.
        Maintenance(QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE \"%2\"").arg(name, BenchDatabaseName()));
        slot->OpenWith({{QStringLiteral("dbname"), name}});
        QFile script(QStringLiteral(QUELT_SOURCE_DIR "/bench/data/year_of_production.sql"));
        if (!script.open(QIODevice::ReadOnly))
            throw std::runtime_error("generator script not found");
        Query setScale(*slot);
        setScale.SetSQL(QStringLiteral("select set_config('bench.scale', :s, false)"));
        setScale.ParamByName(QStringLiteral("s")).SetAsString(QString::number(scale));
        setScale.Open();
        slot->ExecuteDirect(QString::fromUtf8(script.readAll()));
    }
    return *slot;
}

void bindRefresh(Query& q)
{
    q.SetSQL(quelt::production::PesagemDesossaQueries::PesagemDesossa());
    q.ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).SetAsFloat(1);
    q.ParamByName(QStringLiteral("DATA_DESOSSA")).SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    q.ParamByName(QStringLiteral("ID_LOCAL_PRODUCAO")).SetAsInteger(0);
    q.ParamByName(QStringLiteral("TERMINAL")).SetAsString(QStringLiteral("BENCH"));
    q.ParamByName(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL")).SetAsInteger(0);
    q.ParamByName(QStringLiteral("ID_PROCESSO")).SetAsFloat(0);
    q.ParamByName(QStringLiteral("FILTRA_SITUACAO")).SetAsInteger(0);
    for (const char* status : {"PROGRAMADA", "ATIVA", "DESATIVADA"})
        q.ParamByName(QString::fromLatin1(status)).SetAsString(QStringLiteral("X"));
}

void printPlan(Database& db, const QString& label)
{
    static std::map<QString, bool> shown;
    if (shown[label])
        return;
    shown[label] = true;
    Query plan(db);
    bindRefresh(plan);
    plan.SQL().prepend(QStringLiteral("EXPLAIN (ANALYZE, COSTS OFF, TIMING OFF, SUMMARY OFF)"));
    plan.Open();
    std::printf("# plan of the list query on the %s data:\n", qPrintable(label));
    for (plan.First(); !plan.Eof(); plan.Next())
        std::printf("#   %s\n", qPrintable(plan.Fields(0).AsString()));
}

void ListRefresh(benchmark::State& state, const char* suffix, double scale)
{
    Database& db = variant(QString::fromLatin1(suffix), scale);
    printPlan(db, QString::fromLatin1(suffix));
    Query q(db);
    bindRefresh(q);
    q.Prepare();  // as the list does: refreshed all day, planned once
    qint64 rows = 0;
    for (auto _ : state) {
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            benchmark::DoNotOptimize(q.FieldByName(QStringLiteral("PESADAS")).AsFloat());
        rows = q.RecordCount();
        q.Close();
    }
    state.counters["orders"] = double(rows);
}

BENCHMARK_CAPTURE(ListRefresh, tenth, "tenth", 0.1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ListRefresh, year, "year", 1.0)->Unit(benchmark::kMillisecond);

const bool registered = [] {
    quelt::bench::RegisterRatio("list refresh, year / tenth of the data", "ListRefresh/year", "ListRefresh/tenth", 1.5);
    return true;
}();

} // namespace
