#include "screens/station/core/busca_produto.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace quelt::station {
namespace {

QString colunas()
{
    return QStringLiteral("P.FORMA_MOVIMENTACAO, P.SEQUENCIAL_PRODUTO, P.DESCRICAO, TRIM(P.CODIGO_PRODUTO) AS CODIGO_PRODUTO, "
                          "P.TARA_CARRETILHA, P.TARA_GANCHEIRA, P.APURACAO_QUANTIDADE_EXPEDIDA, P.TARA_BALANCIM");
}

QString conjunto(const QString& condicao)
{
    return QStringLiteral("SELECT ") + colunas() + QStringLiteral("\n  FROM QUELT_VEN.PRODUTO P\n WHERE ") + condicao;
}

// Products of some order of the current plan.
QString condicaoOrdens()
{
    return QStringLiteral("EXISTS (SELECT 1 FROM QUELT_PCP.ORDEM_PRODUCAO OP\n"
                          "               WHERE OP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND OP.ID_TABELA_PCP = :ID_TABELA_PCP)");
}

// Raw materials of the order's family.
QString condicaoFamilia()
{
    return QStringLiteral("EXISTS (SELECT 1 FROM QUELT_PCP.FAMILIA_MATERIA_PRIMA F\n"
                          "               WHERE F.ID_FAMILIA = :ID_FAMILIA AND F.CODIGO_MATERIAL = P.CODIGO_MATERIAL)");
}

// The current order's own product, as an order of the plan.
QString condicaoProdutoOrdem()
{
    return QStringLiteral("EXISTS (SELECT 1 FROM QUELT_PCP.ORDEM_PRODUCAO OP\n"
                          "               WHERE OP.ID_TABELA_PCP = :ID_TABELA_PCP AND OP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
                          "                 AND P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)");
}

// Products made of exactly one component that is a product of the plan.
QString condicaoComposto()
{
    return QStringLiteral("COALESCE(P.ROMANEIO_COMPOSICAO, 0) = 0\n"
                          "   AND (SELECT COUNT(*) FROM QUELT_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO) = 1\n"
                          "   AND EXISTS (SELECT 1 FROM QUELT_VEN.COMPOSICAO C\n"
                          "                 JOIN QUELT_PCP.ORDEM_PRODUCAO OP ON OP.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO\n"
                          "                WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND OP.ID_TABELA_PCP = :ID_TABELA_PCP)");
}

// Substitute materials of the technical sheets of the plan's items whose
// item material is the current order's product.
QString condicaoSubstituto()
{
    return QStringLiteral("EXISTS (SELECT 1 FROM QUELT_PCP.ITEM_TABELA_PCP IT\n"
                          "          JOIN QUELT_VEN.PRODUTO PI ON PI.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
                          "          JOIN QUELT_PCP.FICHA_TECNICA_ITEM FTI ON FTI.ID_FICHA_TECNICA = PI.ID_FICHA_TECNICA\n"
                          "                                                AND FTI.ALTERACAO_PRODUCAO = 1\n"
                          "          JOIN QUELT_PCP.FICHA_TECNICA_ITEM_SUB FTS ON FTS.ID_FICHA_TECNICA_ITEM = FTI.ID_FICHA_TECNICA_ITEM\n"
                          "          JOIN QUELT_VEN.PRODUTO MP ON MP.CODIGO_MATERIAL = FTI.CODIGO_MATERIAL\n"
                          "         WHERE IT.ID_TABELA_PCP = :ID_TABELA_PCP AND MP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"
                          "           AND FTS.CODIGO_MATERIAL = P.CODIGO_MATERIAL)");
}

QStringList conjuntos(const RegraBuscaProduto& r)
{
    QStringList sets;
    const QString e = QStringLiteral("\n   AND ");
    if (r.versaoControleEstoque == 2) {
        sets << conjunto(condicaoOrdens());
        if (r.reclassificaProdutos)
            sets << conjunto(condicaoComposto());
        return sets;
    }
    if (r.utilizaRendimento == 1 && r.ordemTemFamilia) {
        sets << conjunto(r.exigeMateriaPrimaOP == 1 ? condicaoFamilia() + e + condicaoProdutoOrdem() : condicaoFamilia());
        if (r.reclassificaProdutos)
            sets << conjunto(condicaoComposto());
        if (r.exigeMateriaPrimaOP == 1 && r.permiteSubstituto)
            sets << conjunto(condicaoSubstituto());
        return sets;
    }
    if (r.exigeMateriaPrimaOP == 1) {
        sets << conjunto(condicaoProdutoOrdem());
        if (r.reclassificaProdutos)
            sets << conjunto(condicaoComposto());
        if (r.permiteSubstituto)
            sets << conjunto(condicaoSubstituto() + e + condicaoFamilia());
        return sets;
    }
    sets << conjunto(QStringLiteral("TRUE"));
    return sets;
}

QString numero(double valor)
{
    // Ids are whole numbers; anything else is written with its decimals.
    if (!std::isfinite(valor))
        return QStringLiteral("NULL");
    if (valor == std::floor(valor) && std::fabs(valor) < 1e15)
        return QString::number(qint64(valor));
    return QString::number(valor, 'f', 6);
}

} // namespace

QString sqlBuscaProduto(bool filtroPesquisa, const RegraBuscaProduto& regra)
{
    const QString externas = filtroPesquisa
        ? QStringLiteral("TMP.CODIGO_PRODUTO AS \"Código\", TMP.DESCRICAO AS \"Descrição\"")
        : QStringLiteral("TMP.FORMA_MOVIMENTACAO, TMP.SEQUENCIAL_PRODUTO, TMP.DESCRICAO, TMP.CODIGO_PRODUTO, "
                         "TMP.TARA_CARRETILHA, TMP.TARA_GANCHEIRA, TMP.APURACAO_QUANTIDADE_EXPEDIDA, TMP.TARA_BALANCIM");
    return QStringLiteral("/*SQLBUSCAPRODUTO*/\nSELECT DISTINCT ") + externas + QStringLiteral("\n  FROM (") +
           conjuntos(regra).join(QStringLiteral("\nUNION ALL\n")) + QStringLiteral(") TMP");
}

QString EscreveNumeros(QString texto, const std::vector<std::pair<QString, double>>& numeros)
{
    for (const auto& [nome, valor] : numeros)
        texto.replace(QRegularExpression(QLatin1Char(':') + QRegularExpression::escape(nome) + QStringLiteral("\\b"),
                                         QRegularExpression::CaseInsensitiveOption),
                      numero(valor));
    return texto;
}

QString sqlBuscaProdutoPesquisa(const RegraBuscaProduto& regra, qint64 idTabelaPcp, qint64 sequencialProduto,
                                qint64 idFamilia)
{
    return EscreveNumeros(sqlBuscaProduto(true, regra), {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp},
                                                         {QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto},
                                                         {QStringLiteral("ID_FAMILIA"), idFamilia}});
}

} // namespace quelt::station
