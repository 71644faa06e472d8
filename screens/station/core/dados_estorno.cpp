/*
 * Reads boxes, weighings and hook racks for the reversal and turns the database rows into plain
 * records. The label, weighing and rack summary lookups each build a query, bind their values,
 * open it and answer nothing when no row comes back. The rack's box list and the rack of a box are
 * delegated to DadosLeitura on the same connection. LeEtiquetasDaGancheira joins both sides: it
 * takes the rack's box numbers and looks each one up in the order. Between calls the class keeps
 * only the connection pointer.
 */
#include "screens/station/core/dados_estorno.h"

#include <QRegularExpression>

#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "screens/station/core/dados_leitura.h"
#include "screens/station/core/estorno_queries.h"
#include "screens/station/core/valores.h"

namespace quelt::station {
namespace {

using Q = EstornoQueries;

// A hook rack's id as the database keeps it: a whole number.
bool idNumerico(const QString& id)
{
    // At most 18 digits, so an id that passes fits a qint64, whose largest value has 19. An empty
    // text, a sign or a letter fails: "12A" and "-5" are refused.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,18}$"));
    return digitos.match(id).hasMatch();
}

// Shared by Etiqueta and EtiquetaDaPesagem, so both statements have to name their columns alike: a
// column renamed in one must be renamed in the other and here. It reads the row the query stands
// on without moving it, and the caller tests for an empty result first.
TEtiqueta registro(const sql::Query& q)
{
    TEtiqueta e;
    e.CodigoBarras = ValorTexto(q, QStringLiteral("ETIQUETA_RASTREABILIDADE"));
    e.flagProdutoComposto = int(ValorNumero(q, QStringLiteral("PRODUTO_COMPOSTO")));
    e.idLoteEntrada = ValorId(q, QStringLiteral("ID_LOTE_ENTRADA"));
    e.especieMovimento = ValorTexto(q, QStringLiteral("ESPECIE_MOVIMENTO"));
    e.numeroCaixa = ValorTexto(q, QStringLiteral("NUMERO_CAIXA"));
    e.tipoMovimento = ValorTexto(q, QStringLiteral("TIPO_MOVIMENTO"));
    e.peso = Gramas::DeQuilos(ValorNumero(q, QStringLiteral("PESO")));
    e.idParametroLote = ValorId(q, QStringLiteral("ID_PARAMETRO_LOTE"));
    e.quantidade = ValorNumero(q, QStringLiteral("QUANTIDADE"));
    e.idLinhaProducao = ValorId(q, QStringLiteral("ID_LINHA_PRODUCAO"));
    e.codigoAlmoxarifado = ValorId(q, QStringLiteral("CODIGO_ALMOXARIFADO"));
    e.sequencialProduto = ValorId(q, QStringLiteral("SEQUENCIAL_PRODUTO"));
    e.flagDesossa = int(ValorNumero(q, QStringLiteral("DESOSSA")));
    e.idQuarteio = ValorId(q, QStringLiteral("ID_QUARTEIO"));
    e.idPesagemDesossa = ValorId(q, QStringLiteral("ID_PESAGEM_DESOSSA"));
    e.codigoProduto = ValorTexto(q, QStringLiteral("CODIGO_PRODUTO"));
    e.descricaoProduto = ValorTexto(q, QStringLiteral("DESCRICAO_PRODUTO"));
    e.numeroLote = ValorTexto(q, QStringLiteral("NUMERO_LOTE"));
    e.dataProducao = Data(Valor(q, QStringLiteral("DATA_PRODUCAO")));
    e.pesoBruto = Gramas::DeQuilos(ValorNumero(q, QStringLiteral("PESO_BRUTO")));
    e.taraTotal = Gramas::DeQuilos(ValorNumero(q, QStringLiteral("TARA_TOTAL")));
    return e;
}

} // namespace

// Keeps a pointer and does not own the connection, which must outlive this object.
DadosEstorno::DadosEstorno(sql::Database& db) : db_(&db)
{
}

std::optional<TEtiqueta> DadosEstorno::Etiqueta(TipoChaveEtiqueta tipo, const QString& chave, qint64 idOrdemProducao)
{
    sql::Query q(*db_);
    q.SetSQL(Q::Etiqueta());
    // Both kinds of key travel in the same ETIQUETA parameter, and this letter tells the statement
    // which one it got. Any kind other than Rastreabilidade goes as "C", so a kind added to the
    // enum needs its own letter here.
    q.ParamByName(QStringLiteral("TIPO_ETIQUETA"))
        .SetAsString(tipo == TipoChaveEtiqueta::Rastreabilidade ? QStringLiteral("R") : QStringLiteral("C"));
    q.ParamByName(QStringLiteral("ETIQUETA")).SetAsString(chave);
    q.ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).SetAsInteger(idOrdemProducao);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    q.First();
    return registro(q);
}

// The weighing's id alone is the key, so no order is bound. UltimoPeso gives an id that fits here.
std::optional<TEtiqueta> DadosEstorno::EtiquetaDaPesagem(qint64 idPesagemDesossa)
{
    sql::Query q(*db_);
    q.SetSQL(Q::EtiquetaPesagem());
    q.ParamByName(QStringLiteral("ID_PESAGEM_DESOSSA")).SetAsInteger(idPesagemDesossa);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return registro(q);
}

std::optional<UltimaPesagem> DadosEstorno::UltimoPeso(qint64 idOrdemProducao, qint64 idLocalProducao)
{
    sql::Query q(*db_);
    q.SetSQL(Q::UltimoPeso());
    q.ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).SetAsInteger(idOrdemProducao);
    q.ParamByName(QStringLiteral("ID_LOCAL_PRODUCAO")).SetAsInteger(idLocalProducao);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    UltimaPesagem u;
    u.idPesagemDesossa = ValorId(q, QStringLiteral("ID_PESAGEM_DESOSSA"));
    u.numero = ValorNumero(q, QStringLiteral("NUMERO"));
    u.etiquetaRastreabilidade = ValorTexto(q, QStringLiteral("ETIQUETA_RASTREABILIDADE"));
    return u;
}

// The reading's statements: a rack's boxes are read one way for both.
std::optional<QString> DadosEstorno::VerificaEtqGancheira(const QString& numeroCaixa)
{
    // A blank number is answered without a query. The search uses the trimmed text, so " 123 "
    // looks for "123"; GancheiraDaCaixa itself binds the number just as it gets it.
    if (numeroCaixa.trimmed().isEmpty())
        return std::nullopt;
    return DadosLeitura(*db_).GancheiraDaCaixa(numeroCaixa.trimmed());
}

QStringList DadosEstorno::EtiquetasGancheira(const QString& idGancheira)
{
    return DadosLeitura(*db_).EtiquetasGancheira(idGancheira);
}

std::optional<ResumoGancheira> DadosEstorno::EtiquetaGancheira(const QString& idGancheira)
{
    // Tested before the query is built, so a text that is no number gets the same answer as an
    // unknown rack and is never bound.
    if (!idNumerico(idGancheira))
        return std::nullopt;
    sql::Query q(*db_);
    q.SetSQL(Q::EtiquetaGancheira());
    q.ParamByName(QStringLiteral("ETIQUETA_GANCHEIRA")).SetAsString(idGancheira);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    q.First();
    ResumoGancheira g;
    g.idGancheira = ValorTexto(q, QStringLiteral("ID_GANCHEIRA"));
    g.codigoProduto = ValorTexto(q, QStringLiteral("CODIGO_PRODUTO"));
    g.descricaoProduto = ValorTexto(q, QStringLiteral("DESCRICAO"));
    g.dataCriacao = Data(Valor(q, QStringLiteral("DATA_CRIACAO")));
    g.quantidade = ValorNumero(q, QStringLiteral("QUANTIDADE"));
    g.pesoBruto = Gramas::DeQuilos(ValorNumero(q, QStringLiteral("PESO_BRUTO")));
    g.taraTotal = Gramas::DeQuilos(ValorNumero(q, QStringLiteral("TARA_TOTAL")));
    g.pesoLiquido = Gramas::DeQuilos(ValorNumero(q, QStringLiteral("PESO_LIQUIDO")));
    return g;
}

// Stops at the first box the order does not give back. With boxes 10, 11 and 12, and 11 not found,
// caixaNaoEncontrada is "11" and 12 is not looked up. A rack without boxes leaves both members
// empty, and completa() is false for it as well.
EtiquetasDaGancheira LeEtiquetasDaGancheira(DadosEstorno& dados, const QString& idGancheira, qint64 idOrdemProducao)
{
    EtiquetasDaGancheira r;
    for (const QString& caixa : dados.EtiquetasGancheira(idGancheira)) {
        std::optional<TEtiqueta> e = dados.Etiqueta(TipoChaveEtiqueta::Caixa, caixa, idOrdemProducao);
        if (!e) {
            r.caixaNaoEncontrada = caixa;
            // Drops the records already read, so a caller can't act on part of a rack.
            r.etiquetas.clear();
            return r;
        }
        r.etiquetas.push_back(*e);
    }
    return r;
}

} // namespace quelt::station
