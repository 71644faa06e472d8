// The data-access layer against raw libpq on the same statements: a
// one-row select by key and a 1,000-row select, opened and read whole.

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <memory>

#include "bench/support/bench_database.h"
#include "bench/support/bench_main.h"
#include "platform/sql/query.h"

namespace {

// The raw loops read these columns by position, so the order is fixed: 1 is descricao, 2 is peso,
// 3 is quando. Both statements must keep it.
const char* kOneRow = "select id, descricao, peso, quando from bench_rows where id = $1";
const char* kManyRows = "select id, descricao, peso, quando from bench_rows order by id";

// Opened on the first call and shared by the four benchmarks. OpenOwnDatabase registers its drop
// before the reset registered here, and steps run last first, so the connection closes before its
// database is dropped. The pointer is null after that reset.
quelt::sql::Database& database()
{
    static std::unique_ptr<quelt::sql::Database> db = [] {
        auto d = quelt::bench::OpenOwnDatabase(QStringLiteral("sql_bench"), QStringLiteral("Bench"));
        quelt::bench::AtEnd([] { db.reset(); });
        // Row g weighs g * 1.125 and is stamped g minutes past midnight: row 8 holds 9.000 and
        // 00:08. The ids run from 1 to 1000 without gaps, which the key loops count on.
        d->ExecuteDirect(QStringLiteral(
            "create table bench_rows (id integer primary key, descricao varchar(60),"
            " peso numeric(12,3), quando timestamp(0));"
            "insert into bench_rows select g, 'Dianteiro bovino ' || g, g * 1.125, timestamp '2026-12-15' + g * interval '1 minute'"
            " from generate_series(1, 1000) g;"
            "analyze bench_rows"));
        return d;
    }();
    return *db;
}

void QueryOneRow(benchmark::State& state)
{
    quelt::sql::Query q(database());
    q.SetSQL(QStringLiteral("select id, descricao, peso, quando from bench_rows where id = :id"));
    int id = 0;
    for (auto _ : state) {
        // Keys cycle through the table: id 0 asks for row 1, id 999 for row 1000, id 1000 for row
        // 1 again, so each open finds one row.
        q.ParamByName(QStringLiteral("id")).SetAsInteger(1 + (id++ % 1000));
        q.Open();
        benchmark::DoNotOptimize(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
        benchmark::DoNotOptimize(q.FieldByName(QStringLiteral("PESO")).AsFloat());
        benchmark::DoNotOptimize(q.FieldByName(QStringLiteral("QUANDO")).AsDateTime());
        q.Close();
    }
}

void RawOneRow(benchmark::State& state)
{
    PGconn* conn = database().Handle();
    int id = 0;
    for (auto _ : state) {
        const std::string key = std::to_string(1 + (id++ % 1000));
        const char* values[] = {key.c_str()};
        const Oid types[] = {20};
        // Null lengths and formats and the final 0 keep the parameter and the result in text, so
        // the values are converted below, before PQclear frees the memory they point into.
        PGresult* r = PQexecParams(conn, kOneRow, 1, types, values, nullptr, nullptr, 0);
        benchmark::DoNotOptimize(QString::fromUtf8(PQgetvalue(r, 0, 1)));
        benchmark::DoNotOptimize(std::strtod(PQgetvalue(r, 0, 2), nullptr));
        benchmark::DoNotOptimize(QDateTime::fromString(QString::fromLatin1(PQgetvalue(r, 0, 3)), Qt::ISODate));
        PQclear(r);
    }
}

void QueryManyRows(benchmark::State& state)
{
    quelt::sql::Query q(database());
    q.SetSQL(QString::fromLatin1(kManyRows));
    for (auto _ : state) {
        q.Open();
        // Looked up once per open, so the row loop pays for reading values and not for finding
        // fields by name.
        quelt::sql::Field& descricao = q.FieldByName(QStringLiteral("DESCRICAO"));
        quelt::sql::Field& peso = q.FieldByName(QStringLiteral("PESO"));
        double total = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            benchmark::DoNotOptimize(descricao.AsString());
            total += peso.AsFloat();
        }
        benchmark::DoNotOptimize(total);
        q.Close();
    }
}

void RawManyRows(benchmark::State& state)
{
    PGconn* conn = database().Handle();
    for (auto _ : state) {
        PGresult* r = PQexec(conn, kManyRows);
        double total = 0;
        for (int i = 0, n = PQntuples(r); i < n; ++i) {
            benchmark::DoNotOptimize(QString::fromUtf8(PQgetvalue(r, i, 1)));
            total += std::strtod(PQgetvalue(r, i, 2), nullptr);
        }
        benchmark::DoNotOptimize(total);
        PQclear(r);
    }
}

BENCHMARK(QueryOneRow);
BENCHMARK(RawOneRow);
BENCHMARK(QueryManyRows);
BENCHMARK(RawManyRows);

// Runs during static initialization, before main prints anything. The names must match the
// registered benchmarks exactly, or the ratio is left out.
const bool registered = [] {
    quelt::bench::RegisterRatio("Query / raw libpq, one-row select", "QueryOneRow", "RawOneRow", 1.20);
    quelt::bench::RegisterRatio("Query / raw libpq, 1,000-row select", "QueryManyRows", "RawManyRows", 1.50);
    return true;
}();

} // namespace
