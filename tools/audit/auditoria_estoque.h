#pragma once

#include <QString>
#include <vector>

namespace quelt::sql {
class Database;
}

namespace quelt::tools {

// One violation the conservation audit found: its rule, the ids involved
// (the first the row the rule is about) and a line that names them.
struct Violacao {
    QString regra;
    std::vector<qint64> ids;
    QString detalhe;
};

// Runs the conservation audit of the stock (quelt.auditoria_estoque) on
// `db`, read-only, in one snapshot. Empty means every unit adds up. Throws
// SqlError when the database cannot answer (the function missing included).
std::vector<Violacao> AuditaEstoque(sql::Database& db);

// The audit as text: one line per violation ("rule: detail [ids]"), then a
// last line with the count ("audit: clean" when there is none).
QString TextoAuditoria(const std::vector<Violacao>& violacoes);

// The audit as one JSON line:
// {"violations":N,"items":[{"rule":"...","ids":[...],"detail":"..."}]}.
QString JsonAuditoria(const std::vector<Violacao>& violacoes);

} // namespace quelt::tools
