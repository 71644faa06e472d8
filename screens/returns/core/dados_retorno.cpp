/*
 * Data access for the returns screens. One long-lived query, Q_PesagemRetorno, holds the returns
 * of the order last opened, while each lookup builds its own short-lived query, binds its
 * parameters, opens it and copies the result out. Lookups therefore leave the open returns
 * untouched, and a missing row comes back as an empty optional or false.
 */
#include "screens/returns/core/dados_retorno.h"

#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "screens/returns/core/retorno_queries.h"

namespace quelt::returns {
namespace {

// Despite its name, this only creates the query and sets its text; the caller binds the parameters
// and calls Open.
std::unique_ptr<sql::Query> abre(sql::Database& db, const QString& texto)
{
    auto q = std::make_unique<sql::Query>(db);
    q->SetSQL(texto);
    return q;
}

} // namespace

// The returns query is prepared here but not opened; AbreRetornos supplies its order. db is kept
// as a pointer, so it must outlive this object.
DadosRetorno::DadosRetorno(sql::Database& db) : db_(&db)
{
    Q_PesagemRetorno = abre(db, RetornoQueries::PesagemRetorno());
    Q_PesagemRetorno->SetDisplayFormat(QStringLiteral("PESO_RETORNO"), QStringLiteral("##,###,##0.000"));
    Q_PesagemRetorno->SetDisplayFormat(QStringLiteral("QTDE_PECAS_RETORNO"), QStringLiteral("##,###,##0"));
    Q_PesagemRetorno->SetDisplayFormat(QStringLiteral("PESO"), QStringLiteral("##,###,##0.000"));
    Q_PesagemRetorno->SetDisplayFormat(QStringLiteral("QUANTIDADE"), QStringLiteral("##,###,##0"));
    Q_PesagemRetorno->SetDisplayFormat(QStringLiteral("DATA_PRODUCAO"), QStringLiteral("dd/mm/yyyy"));
    Q_PesagemRetorno->SetDisplayFormat(QStringLiteral("DATA_VALIDADE"), QStringLiteral("dd/mm/yyyy"));
}

DadosRetorno::~DadosRetorno() = default;

// Closes first so that the new order number takes effect on reopening. ordemDosRetornos_ is set
// last: if Open throws, it still names the previous order.
void DadosRetorno::AbreRetornos(qint64 idOrdemProducao)
{
    Q_PesagemRetorno->Close();
    Q_PesagemRetorno->ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).SetAsInteger(idOrdemProducao);
    Q_PesagemRetorno->Open();
    ordemDosRetornos_ = idOrdemProducao;
}

// Reads the first row only and gives nothing when the box is not found for that order.
std::optional<CaixaLida> DadosRetorno::LeCaixa(const QString& numeroCaixa, qint64 idOrdemProducao) const
{
    auto q = abre(*db_, RetornoQueries::DadosEtiqueta());
    q->ParamByName(QStringLiteral("NUMERO_CAIXA")).SetAsString(numeroCaixa);
    q->ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).SetAsInteger(idOrdemProducao);
    q->Open();
    if (q->IsEmpty())
        return std::nullopt;
    auto campo = [&q](const char* nome) { return q->FieldByName(QLatin1String(nome)).Value(); };
    CaixaLida c;
    // Numbers go through double and are rounded to an integer, so a null field becomes 0.
    c.idLoteEntrada = std::llround(campo("ID_LOTE_ENTRADA").toDouble());
    c.sequencialProduto = std::llround(campo("SEQUENCIAL_PRODUTO").toDouble());
    c.codigoProduto = campo("CODIGO_PRODUTO").toString().trimmed();
    c.descricao = campo("DESCRICAO").toString();
    // These fields are handed over as raw values, without a numeric conversion that would turn
    // null into 0.
    c.idItemRecepcaoProduto = campo("ID_ITEM_RECEPCAO_PRODUTO");
    c.idLayoutExp = campo("ID_LAYOUT_EXP");
    c.idIdioma = campo("ID_IDIOMA");
    c.idIdiomaPcp = campo("ID_IDIOMA_PCP");
    c.descricaoLinha = campo("DESCRICAO_LINHA").toString();
    c.dataProgramacao = campo("DATA_PROGRAMACAO");
    c.dataProducao = campo("DATA_PRODUCAO");
    c.dataValidade = campo("DATA_VALIDADE");
    c.pesoDesossa = station::Gramas::DeQuilos(campo("PESO_DESOSSA").toDouble());
    c.idTabelaPcpProducao = std::llround(campo("ID_TABELA_PCP_PRODUCAO").toDouble());
    return c;
}

bool DadosRetorno::OrdemAtiva(qint64 idTabelaPcp) const
{
    auto q = abre(*db_, RetornoQueries::OrdemAtiva());
    q->ParamByName(QStringLiteral("ID_TABELA_PCP")).SetAsInteger(idTabelaPcp);
    q->Open();
    return !q->IsEmpty();
}

// The barcode length is the lookup key. No row and a row with a null digit count give the same
// empty result, so a caller cannot tell them apart.
std::optional<int> DadosRetorno::QtdDigitosNumeroCaixa(int comprimento) const
{
    auto q = abre(*db_, RetornoQueries::ParametoCodigoBarras());
    q->ParamByName(QStringLiteral("CAMPO_CHAVE")).SetAsInteger(comprimento);
    q->ParamByName(QStringLiteral("COLUNA_RELACIONADA")).SetAsString(QStringLiteral("NUMERO_CAIXA"));
    q->Open();
    if (q->IsEmpty() || q->FieldByName(QStringLiteral("QTD_DIGITOS")).IsNull())
        return std::nullopt;
    return q->FieldByName(QStringLiteral("QTD_DIGITOS")).AsInteger();
}

std::optional<ProdutoDaTabela> DadosRetorno::Produto(qint64 idTabelaPcp, const QString& codigo) const
{
    auto q = abre(*db_, RetornoQueries::ProdutoDaTabela());
    q->ParamByName(QStringLiteral("ID_TABELA_PCP")).SetAsInteger(idTabelaPcp);
    q->ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(codigo);
    q->Open();
    if (q->IsEmpty())
        return std::nullopt;
    // The values are positional and must follow the declaration order of ProdutoDaTabela. The code
    // comes from the row, not from the argument.
    return ProdutoDaTabela{q->FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString(),
                           q->FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                           q->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsInteger(),
                           q->FieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).AsInteger()};
}

// Looks through the rows until one holds 1 in its first column: 0, 0, 1 permits the second copy,
// while no rows at all refuse it.
bool DadosRetorno::PermiteSegundaVia(const QString& usuario) const
{
    auto q = abre(*db_, RetornoQueries::PermiteSegundaVia());
    q->ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario.trimmed());
    q->Open();
    for (q->First(); !q->Eof(); q->Next())
        if (q->Fields(0).AsInteger() == 1)
            return true;
    return false;
}

// Only the first row decides here, unlike in PermiteSegundaVia, and no row means no label. As a
// free function it serves callers that have a database but no DadosRetorno.
bool ImprimeEtiquetaProducao(sql::Database& db, const QString& codigoProduto)
{
    auto q = abre(db, RetornoQueries::ImprimeEtiquetaProducao());
    q->ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsString(codigoProduto);
    q->Open();
    return !q->IsEmpty() && q->Fields(0).AsInteger() == 1;
}

bool DadosRetorno::ImprimeEtiquetaProducao(const QString& codigoProduto) const
{
    // The namespace qualifier is needed: inside the class the unqualified name finds this
    // one-argument method and hides the free function.
    return returns::ImprimeEtiquetaProducao(*db_, codigoProduto);
}

} // namespace quelt::returns
