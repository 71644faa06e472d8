/*
 * Builds the one-row query that tells whether an operation key was recorded.
 */
#include "screens/station/core/chave_operacao_queries.h"

namespace quelt::station {

// Binds: :CHAVE.
QString ChaveOperacaoQueries::OperacaoRegistrada()
{
    return QStringLiteral(R"(/*CONSULTA CHAVE OPERACAO*/
SELECT QUELT.OPERACAO_REGISTRADA(CAST(:CHAVE AS UUID)) AS REGISTRADA)");
}

} // namespace quelt::station
