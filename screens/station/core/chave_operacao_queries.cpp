#include "screens/station/core/chave_operacao_queries.h"

namespace quelt::station {

// Binds: :CHAVE (the key as text), :OPERACAO.
QString ChaveOperacaoQueries::RegistraOperacao()
{
    return QStringLiteral(R"(/*CHAVE OPERACAO*/
SELECT QUELT.REGISTRA_OPERACAO(CAST(:CHAVE AS UUID), :OPERACAO) AS REGISTRADA)");
}

// Binds: :CHAVE.
QString ChaveOperacaoQueries::OperacaoRegistrada()
{
    return QStringLiteral(R"(/*CONSULTA CHAVE OPERACAO*/
SELECT QUELT.OPERACAO_REGISTRADA(CAST(:CHAVE AS UUID)) AS REGISTRADA)");
}

} // namespace quelt::station
