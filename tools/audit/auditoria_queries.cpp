#include "tools/audit/auditoria_queries.h"

namespace quelt::tools {

// One row per violation; the ids as a comma-separated list.
QString AuditoriaQueries::Auditoria()
{
    return QStringLiteral(R"(/*AUDITORIA ESTOQUE*/
SELECT A.REGRA, ARRAY_TO_STRING(A.IDS, ',') AS IDS, A.DETALHE
  FROM QUELT.AUDITORIA_ESTOQUE() A)");
}

} // namespace quelt::tools
