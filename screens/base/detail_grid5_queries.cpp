/*
 * Holds the one-row query for the session's three prohibition flags; COALESCE turns a NULL flag
 * into 0, which does not forbid.
 */
#include "screens/base/detail_grid5_queries.h"

namespace quelt::screens {

QString DetailGridQueries::Proibicoes()
{
    return QStringLiteral(R"(/*PROIBICOES DA SESSAO*/
SELECT COALESCE(PKG_QUELT.GET_NO_INSERT(), 0) AS NO_INSERT,
       COALESCE(PKG_QUELT.GET_NO_UPDATE(), 0) AS NO_UPDATE,
       COALESCE(PKG_QUELT.GET_NO_DELETE(), 0) AS NO_DELETE)");
}

} // namespace quelt::screens
