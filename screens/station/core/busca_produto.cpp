/*
 * Pairs the product rule and the current ids with their bind names, passing the values on
 * unchecked.
 */
#include "screens/station/core/busca_produto.h"

namespace quelt::station {

sql::BoundValues ValoresBuscaProduto(const RegraBuscaProduto& regra, qint64 idTabelaPcp, qint64 sequencialProduto,
                                     qint64 idFamilia)
{
    // These names must match the statements' parameters. The first three settings travel as
    // integers, the next three as booleans and the ids as 64-bit numbers.
    return {{QStringLiteral("VERSAO_CONTROLE_ESTOQUE"), regra.versaoControleEstoque},
            {QStringLiteral("UTILIZA_RENDIMENTO"), regra.utilizaRendimento},
            {QStringLiteral("EXIGE_MATERIA_PRIMA_OP"), regra.exigeMateriaPrimaOP},
            {QStringLiteral("ORDEM_TEM_FAMILIA"), regra.ordemTemFamilia},
            {QStringLiteral("RECLASSIFICA"), regra.reclassificaProdutos},
            {QStringLiteral("PERMITE_SUBSTITUTO"), regra.permiteSubstituto},
            {QStringLiteral("ID_TABELA_PCP"), idTabelaPcp},
            {QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto},
            {QStringLiteral("ID_FAMILIA"), idFamilia}};
}

} // namespace quelt::station
