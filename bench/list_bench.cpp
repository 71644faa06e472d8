// One refresh of the production entry list for one line and day (the order
// list and the day at a glance over the orders it listed), on years
// of a plant's data (QUELT_BENCH_LIST_YEARS, ten unless set: 20 M
// weighings and 511 k orders) and on a tenth of them: the cost must follow
// the day's orders, not the size of the weighing table. Each size is
// generated into a database of its own. Goals: at most 5 ms on the whole,
// at most 1.5 times the tenth.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "bench/support/bench_database.h"
#include "bench/support/bench_main.h"
#include "platform/sql/query.h"
#include "screens/production/dados_resumo_dia.h"
#include "screens/production/pesagem_desossa_queries.h"
#include "screens/production/resumo_dia.h"

namespace {

using quelt::sql::Database;
using quelt::sql::Query;

// Years of data the whole takes; a smoke run takes a week.
double anos()
{
    static const double a = [] {
        if (quelt::bench::Smoke())
            return 0.02;
        const char* v = std::getenv("QUELT_BENCH_LIST_YEARS");
        const double x = v ? std::strtod(v, nullptr) : 0;
        return x > 0 ? x : 10.0;
    }();
    return a;
}

// The database of a variant, generated on first use (a minute a year).
Database& variant(const QString& suffix, double scale)
{
    static std::map<QString, std::unique_ptr<Database>> open;
    auto& slot = open[suffix];
    if (slot)
        return *slot;
    std::fprintf(stderr, "# generating %s (%.2f years)...\n", qPrintable(suffix), scale);
    QElapsedTimer relogio;
    relogio.start();
    slot = quelt::bench::OpenOwnDatabase(QStringLiteral("list_bench_") + suffix, QStringLiteral("List_") + suffix);
    quelt::bench::AtEnd([&slot] { slot.reset(); });
    QFile script(QStringLiteral(QUELT_SOURCE_DIR "/bench/data/year_of_production.sql"));
    if (!script.open(QIODevice::ReadOnly))
        throw std::runtime_error("generator script not found");
    Query setScale(*slot);
    setScale.SetSQL(QStringLiteral("select set_config('bench.scale', :s, false)"));
    setScale.ParamByName(QStringLiteral("s")).SetAsString(QString::number(scale));
    setScale.Open();
    slot->ExecuteDirect(QString::fromUtf8(script.readAll()));
    Query tamanho(*slot);
    tamanho.SetSQL(QStringLiteral("select (select count(*) from quelt_pec.pesagem_desossa),"
                                  " (select count(*) from quelt_pcp.ordem_producao)"));
    tamanho.Open();
    std::printf("# %s: %lld weighings, %lld orders, generated in %.0f s\n", qPrintable(suffix),
                tamanho.Fields(0).AsInteger(), tamanho.Fields(1).AsInteger(), double(relogio.elapsed()) / 1000.0);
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

void ListRefresh(benchmark::State& state, const char* suffix, double fraction)
{
    Database& db = variant(QString::fromLatin1(suffix), anos() * fraction);
    printPlan(db, QString::fromLatin1(suffix));
    Query q(db);
    bindRefresh(q);
    q.Prepare();  // as the list does: refreshed all day, planned once
    Query resumo(db);
    resumo.SetSQL(quelt::production::PesagemDesossaQueries::ResumoDia());
    resumo.ParamByName(QStringLiteral("ID_LOCAL_PRODUCAO")).SetAsInteger(0);
    resumo.Prepare();
    const QDateTime agora = QDateTime::currentDateTime();
    qint64 rows = 0;
    for (auto _ : state) {
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            benchmark::DoNotOptimize(q.FieldByName(QStringLiteral("PESADAS")).AsFloat());
        rows = q.RecordCount();
        // The day at a glance over the orders listed, as the list reads it.
        auto ordens = quelt::production::OrdensDaLista(q);
        resumo.ParamByName(QStringLiteral("ORDENS")).SetAsString(quelt::production::ArrayDeOrdens(ordens));
        resumo.Open();
        auto linhas = quelt::production::LeLinhasResumoDia(resumo);
        resumo.Close();
        const quelt::production::ResumoDia dia(std::move(ordens), std::move(linhas.minutos),
                                               std::move(linhas.consumo), agora);
        benchmark::DoNotOptimize(dia.QuilosPorHora().size());
        q.Close();
    }
    state.counters["orders"] = double(rows);
}

BENCHMARK_CAPTURE(ListRefresh, tenth, "tenth", 0.1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ListRefresh, whole, "whole", 1.0)->Unit(benchmark::kMillisecond);

const bool registered = [] {
    quelt::bench::RegisterRatio("list refresh, whole / tenth of the data", "ListRefresh/whole", "ListRefresh/tenth", 1.5);
    quelt::bench::RegisterGoal("list refresh on the whole: ms", "ListRefresh/whole", "", 5);
    return true;
}();

} // namespace
