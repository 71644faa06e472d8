#pragma once

#include <functional>

namespace quelt::sql {
class Database;
}

namespace quelt::labels {

// The role a layout's stored query runs under: it may read the schema
// family and nothing else (db/schema/150_layout_reader.sql).
inline constexpr const char* kPapelLeituraLayout = "quelt_layout_reader";

// Runs what reads a layout's stored query with read-only rights. A layout's
// SQL is stored code that anyone allowed to edit layouts can change, so it
// never runs with the rights of whoever prints: inside a savepoint (or a
// transaction of its own when none is open) the role becomes
// quelt_layout_reader with SET LOCAL ROLE, the reads run, and everything is
// rolled back to where it was, so whatever the query did is undone and the
// caller's role and settings come back. Rows already fetched stay with the
// caller's datasets. An error of the reads is rethrown after the rollback.
void ComDireitosDeLeitura(sql::Database& db, const std::function<void()>& leitura);

} // namespace quelt::labels
