/*
 * Supplies the stations' fixed PostgreSQL statements, with values left as named parameters.
 */
#include "tools/station_stress/posto_carga_queries.h"

namespace quelt::tools {

QString PostoCargaQueries::Sessao()
{
    return QStringLiteral(R"(/*SESSAO POSTO*/
SELECT PG_BACKEND_PID() AS PID, CURRENT_SETTING('port') AS PORTA)");
}

QString PostoCargaQueries::PesagemExiste()
{
    return QStringLiteral(R"(/*PESAGEM EXISTE*/
SELECT 1 AS EXISTE FROM QUELT_PEC.PESAGEM_DESOSSA WHERE ID_PESAGEM_DESOSSA = :ID)");
}

// PG_TERMINATE_BACKEND takes an integer, so the cast fits :PID to it whatever width was bound.
QString PostoCargaQueries::EncerraSessao()
{
    return QStringLiteral(R"(/*ENCERRA SESSAO*/
SELECT PG_TERMINATE_BACKEND(CAST(:PID AS INTEGER)) AS FEITO)");
}

} // namespace quelt::tools
