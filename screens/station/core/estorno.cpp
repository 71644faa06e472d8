/*
 * Undoes confirmed weighings as one unit and words the outcome for the operator. EstornaEtiquetas
 * picks out the confirmed records, runs the same server statement for each inside one transaction
 * and turns the SITUACAO it answers into a ResultadoEstorno. The first answer other than success
 * ends the loop and rolls back. The DesfechoEstorno it returns can then go to MensagemEstorno,
 * which touches no database.
 */
#include "screens/station/core/estorno.h"

#include <QCoreApplication>

#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/transaction.h"
#include "screens/station/core/estorno_queries.h"
#include "screens/station/core/valores.h"

namespace quelt::station {
namespace {

QString tr(const char* texto)
{
    return QCoreApplication::translate("quelt::station", texto);
}

// An empty string is bound as a null of text type, so the statement sees no value instead of an
// empty one.
void texto(sql::Query& q, const char* nome, const QString& v)
{
    sql::Param& p = q.ParamByName(QLatin1String(nome));
    v.isEmpty() ? p.Clear(sql::ParamType::Text) : p.SetAsString(v);
}

void numero(sql::Query& q, const char* nome, double v)
{
    q.ParamByName(QLatin1String(nome)).SetAsFloat(v);
}

void id(sql::Query& q, const char* nome, qint64 v)
{
    q.ParamByName(QLatin1String(nome)).SetAsInteger(v);
}

// Text outside the four known ones, an empty one included, reads as NaoEncontrada, so an
// unexpected answer stops the reversal instead of passing as success.
ResultadoEstorno resultadoDa(const QString& situacao)
{
    if (situacao == QLatin1String("ESTORNADA"))
        return ResultadoEstorno::Estornado;
    if (situacao == QLatin1String("EXPEDIDA"))
        return ResultadoEstorno::Expedida;
    if (situacao == QLatin1String("RETORNO"))
        return ResultadoEstorno::ComRetorno;
    if (situacao == QLatin1String("QUARTEIO_CONSUMIDO"))
        return ResultadoEstorno::QuarteioConsumido;
    return ResultadoEstorno::NaoEncontrada;
}

} // namespace

DesfechoEstorno EstornaEtiquetas(sql::Database& db, const std::vector<TEtiqueta>& etiquetas)
{
    DesfechoEstorno d;
    std::vector<const TEtiqueta*> confirmadas;
    // The pointers refer to elements of the caller's vector, which must stay unchanged until the
    // loop below ends.
    for (const TEtiqueta& e : etiquetas)
        if (e.ConfimadoEstorno)
            confirmadas.push_back(&e);
    if (confirmadas.empty())
        return d;

    sql::Transaction tx(db);
    sql::Query q(db);
    q.SetSQL(EstornoQueries::EstornaPesagem());
    for (const TEtiqueta* e : confirmadas) {
        id(q, "ID_PESAGEM_DESOSSA", e->idPesagemDesossa);
        id(q, "ID_LOTE_ENTRADA", e->idLoteEntrada);
        texto(q, "ETIQUETA", e->CodigoBarras);
        numero(q, "PRODUTO_COMPOSTO", e->flagProdutoComposto);
        texto(q, "ESPECIE_MOVIMENTO", e->especieMovimento);
        // The weight goes as the text Gramas gives, not as a double the way QUANTIDADE does.
        q.ParamByName(QStringLiteral("PESO")).SetAsString(e->peso.Texto());
        id(q, "SEQUENCIAL_PRODUTO", e->sequencialProduto);
        texto(q, "TIPO_MOVIMENTO", e->tipoMovimento);
        texto(q, "NUMERO_CAIXA", e->numeroCaixa);
        id(q, "ID_PARAMETRO_LOTE", e->idParametroLote);
        numero(q, "QUANTIDADE", e->quantidade);
        id(q, "ID_LINHA_PRODUCAO", e->idLinhaProducao);
        id(q, "CODIGO_ALMOXARIFADO", e->codigoAlmoxarifado);
        numero(q, "DESOSSA", e->flagDesossa);
        id(q, "ID_QUARTEIO", e->idQuarteio);
        texto(q, "CODIGO_PRODUTO", e->codigoProduto);
        // The SQL text is set once; closing and opening again runs it with the values just bound
        // for this record.
        q.Close();
        q.Open();
        const ResultadoEstorno r = resultadoDa(ValorTexto(q, QStringLiteral("SITUACAO")));
        if (r != ResultadoEstorno::Estornado) {
            // Earlier successes are undone too, hence the count back to 0. With three confirmed
            // records and EXPEDIDA for the second, the result is Expedida with the second's box
            // number, and the third is never sent.
            tx.Rollback();
            d.resultado = r;
            d.numeroCaixa = e->numeroCaixa;
            d.estornadas = 0;
            return d;
        }
        d.quarteioAutomatico = ValorNumero(q, QStringLiteral("QUARTEIO_AUTOMATICO")) == 1;
        d.codigoProduto = e->codigoProduto;
        ++d.estornadas;
    }
    q.Close();
    tx.Commit();
    d.resultado = ResultadoEstorno::Estornado;
    return d;
}

QString MensagemEstorno(const DesfechoEstorno& desfecho)
{
    switch (desfecho.resultado) {
    case ResultadoEstorno::Estornado:
    case ResultadoEstorno::NaoConfirmado:
        return {};
    case ResultadoEstorno::NaoEncontrada:
        return tr("Etiqueta não Encontrada !");
    case ResultadoEstorno::Expedida:
        return tr("A caixa %1 foi expedida ou reservada para um pedido de venda. Nenhuma pesagem foi estornada.")
            .arg(desfecho.numeroCaixa);
    case ResultadoEstorno::ComRetorno:
        return tr("A caixa %1 tem retorno de matéria-prima nesta ordem: estorne o retorno antes de estornar a "
                  "pesagem. Nenhuma pesagem foi estornada.")
            .arg(desfecho.numeroCaixa);
    case ResultadoEstorno::QuarteioConsumido:
        return tr("A caixa do quarteio gerado pela pesagem da caixa %1 já foi consumida, expedida ou reservada. "
                  "Nenhuma pesagem foi estornada.")
            .arg(desfecho.numeroCaixa);
    }
    // Reached only by a value outside the enumerators, since the switch covers each of them and
    // has no default.
    return {};
}

} // namespace quelt::station
