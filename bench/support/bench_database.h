#pragma once

#include <QString>
#include <memory>

namespace quelt::sql {
class Database;
}

namespace quelt::bench {

// The database scripts/bench loaded the schema into (QUELT_BENCH_DATABASE),
// else the test suite's template (QUELT_TEST_TEMPLATE). Benchmarks never
// write to it: each clones a database of its own (OpenOwnDatabase), so
// nothing one program leaves behind reaches the next.
QString BenchDatabaseName();

// Runs a statement on the server's maintenance database: databases are
// created and dropped from there.
void Maintenance(const QString& sql);

// A database of the program's own, cloned from the schema's and dropped
// once the benchmarks ran, with the connection `connection` open on it.
// `prefix` tells the programs' databases apart (one per prefix).
std::unique_ptr<sql::Database> OpenOwnDatabase(const QString& prefix, const QString& connection);

} // namespace quelt::bench
