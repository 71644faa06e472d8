/*
 * Records a return of material taken from a box that an order had consumed. VerificaPedido first
 * refuses what can be judged from the request alone; GravaRetorno then opens a transaction, locks
 * the box, checks it again together with the weight already returned, draws the new identifiers
 * and inserts the stock unit before the return row that refers to it. Refusals and failures come
 * back as a ResultadoRetorno with a message for the operator, while a lost connection leaves as an
 * exception. The order of lock, checks and inserts must be kept, because the checks hold only
 * while the box is locked.
 */
#include "screens/returns/core/gravacao_retorno.h"

#include <QCoreApplication>

#include "frame/shared_routines.h"
#include "labels/label_messages.h"
#include "labels/numero_caixa.h"
#include "platform/core/app_error.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/transaction.h"
#include "platform/text/format_float.h"
#include "screens/returns/core/dados_retorno.h"
#include "screens/returns/core/retorno_queries.h"

namespace quelt::returns {
namespace {

using station::Gramas;

ResultadoRetorno recusado(Recusa recusa, QString mensagem)
{
    ResultadoRetorno r;
    r.estado = ResultadoRetorno::Estado::Recusado;
    r.recusa = recusa;
    r.mensagem = std::move(mensagem);
    return r;
}

// Starts from a fresh result, so identifiers already drawn for the return that failed do not reach
// the caller.
ResultadoRetorno falhou(const QString& mensagem)
{
    ResultadoRetorno r;
    r.estado = ResultadoRetorno::Estado::Falhou;
    r.mensagem = mensagem;
    return r;
}

QString pesoEtiqueta(Gramas g)
{
    return text::FormatFloat(QStringLiteral("#0.000"), g.Quilos());
}

// The second weight is the total that would have come back, earlier returns included, not just the
// net weight of this one.
QString mensagemPesoExcedido(Gramas pesoDesossa, Gramas retorno)
{
    return QCoreApplication::translate("PesagemRetorno",
                                       "Atenção! O Peso da Etiqueta Lida: %1 é Menor que o Peso de Retorno: %2 ! ")
        .arg(pesoEtiqueta(pesoDesossa), pesoEtiqueta(retorno));
}

// False means the box no longer exists. The lock lasts as long as the caller's transaction, so
// this has to be called inside one.
bool travaCaixaLida(sql::Database& db, qint64 idLoteEntrada)
{
    sql::Query q(db);
    q.SetSQL(RetornoQueries::TravaCaixaLida());
    q.ParamByName(QStringLiteral("ID_LOTE_ENTRADA")).SetAsInteger(idLoteEntrada);
    q.Open();
    return !q.IsEmpty();
}

bool caixaConsumidaNaOrdem(sql::Database& db, qint64 idLoteEntrada, qint64 idOrdemProducao)
{
    sql::Query q(db);
    q.SetSQL(RetornoQueries::CaixaConsumidaNaOrdem());
    q.ParamByName(QStringLiteral("ID_LOTE_ENTRADA")).SetAsInteger(idLoteEntrada);
    q.ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).SetAsInteger(idOrdemProducao);
    q.Open();
    return !q.IsEmpty();
}

// Has to be read before insereRetorno: GravaRetorno adds the new net weight itself, and a row
// already inserted would be counted twice.
Gramas pesoRetornado(sql::Database& db, qint64 idLoteEntrada)
{
    sql::Query q(db);
    q.SetSQL(RetornoQueries::ValidaPesoRestante());
    q.ParamByName(QStringLiteral("ID_LOTE_ENTRADA")).SetAsInteger(idLoteEntrada);
    q.Open();
    return Gramas::DeQuilos(q.FieldByName(QStringLiteral("PESO_RETORNADO")).AsFloat());
}

// Writes the new unit under the identifier and box number already placed in r. The request must
// hold a box, which VerificaPedido ensures.
void insereLote(sql::Database& db, const PedidoRetorno& p, const ResultadoRetorno& r)
{
    const CaixaLida& caixa = *p.caixa;
    sql::Query q(db);
    q.SetSQL(RetornoQueries::GravaDados());
    auto param = [&q](const char* nome) -> sql::Param& { return q.ParamByName(QLatin1String(nome)); };
    param("ID_LOTE_ENTRADA").SetAsInteger(r.idLoteEntrada);
    param("NUMERO_CAIXA").SetAsString(r.numeroCaixa);
    param("ID_LOTE_ENTRADA_LIDO").SetAsInteger(caixa.idLoteEntrada);
    param("ID_ITEM_RECEPCAO_PRODUTO").SetValue(caixa.idItemRecepcaoProduto);
    param("ID_TABELA_PCP").SetAsInteger(caixa.idTabelaPcpProducao);
    // Weights are bound as the text Gramas gives, not as a floating-point number.
    param("PESO").SetAsString(p.liquido.Texto());
    param("QUANTIDADE").SetAsInteger(p.pecas);
    param("TARA_TOTAL").SetAsString(p.tara.Texto());
    param("TIPO_MOVIMENTO").SetAsString(p.linha.tipoMovimento);
    param("ESPECIE_MOVIMENTO").SetAsString(p.linha.especieMovimento);
    param("CODIGO_ALMOXARIFADO").SetValue(p.linha.codigoAlmoxarifado);
    param("ID_ENDERECO_ALMOXARIFADO").SetValue(p.linha.idEnderecoAlmoxarifado);
    param("NOME_TERMINAL").SetAsString(p.nomeTerminal);
    // The box read was locked by this transaction, so it is still there.
    if (q.ExecSQL() != 1)
        throw AppError(QCoreApplication::translate("PesagemRetorno", "A caixa lida não foi encontrada."));
}

// Links the box read to the unit insereLote has just created, so it runs after it and uses the
// same r.idLoteEntrada.
void insereRetorno(sql::Database& db, const PedidoRetorno& p, const ResultadoRetorno& r)
{
    const CaixaLida& caixa = *p.caixa;
    sql::Query q(db);
    q.SetSQL(RetornoQueries::InsereRetorno());
    auto param = [&q](const char* nome) -> sql::Param& { return q.ParamByName(QLatin1String(nome)); };
    param("ID_ENTRADA_DESOSSA_RETORNO").SetAsInteger(r.idEntradaDesossaRetorno);
    param("ID_ORDEM_PRODUCAO").SetAsInteger(p.idOrdemProducao);
    param("ID_LOTE_ENTRADA_LIDO").SetAsInteger(caixa.idLoteEntrada);
    param("PESO_RETORNO").SetAsString(p.liquido.Texto());
    param("QTDE_PECAS_RETORNO").SetAsInteger(p.pecas);
    param("ID_LOTE_ENTRADA_RETORNO").SetAsInteger(r.idLoteEntrada);
    param("ID_ITEM_RECEPCAO_PRODUTO").SetValue(caixa.idItemRecepcaoProduto);
    q.ExecSQL();
}

} // namespace

bool RecusaDaEtiqueta(Recusa recusa)
{
    // Nenhuma is excluded as well, since it is not a refusal.
    return recusa != Recusa::Nenhuma && recusa != Recusa::PesoZerado;
}

Recusa VerificaPedido(const PedidoRetorno& p, QString& mensagem)
{
    // A tare of exactly zero is accepted; only a negative one is refused.
    if (p.tara < Gramas(0)) {
        mensagem = QCoreApplication::translate("PesagemRetorno", "Valor Tara (%1) não pode ser menor que zero!")
                       .arg(text::FormatFloat(QStringLiteral("###,###,##0.00"), p.tara.Quilos()));
        return Recusa::TaraNegativa;
    }
    if (p.etiqueta.trimmed().isEmpty()) {
        mensagem = QCoreApplication::translate("PesagemRetorno", "É necessário informar o Código de Barras!");
        return Recusa::SemEtiqueta;
    }
    if (p.codigoProduto.trimmed().isEmpty()) {
        mensagem = QCoreApplication::translate("PesagemRetorno", "É necessário informar o Código do Produto!");
        return Recusa::SemProduto;
    }
    // The net weight is also refused when negative, for instance a gross of 1.000 with a tare of
    // 1.500.
    if (p.liquido <= Gramas(0)) {
        mensagem = QCoreApplication::translate("PesagemRetorno", "Peso Zerado(0)!\rPeso Inválido!!");
        return Recusa::PesoZerado;
    }
    // Without a box read nothing may come back from it.
    if (!p.caixa) {
        mensagem = mensagemPesoExcedido(Gramas(0), p.liquido);
        return Recusa::PesoExcedido;
    }
    // Clears a text the caller may have left from an earlier check, so an accepted request has no
    // message.
    mensagem.clear();
    return Recusa::Nenhuma;
}

ResultadoRetorno GravaRetorno(sql::Database& db, const PedidoRetorno& p)
{
    QString mensagem;
    // Past this point the request is known to hold a box, which is what makes the dereference of
    // p.caixa below valid.
    if (const Recusa recusa = VerificaPedido(p, mensagem); recusa != Recusa::Nenhuma)
        return recusado(recusa, mensagem);
    const CaixaLida& caixa = *p.caixa;
    ResultadoRetorno r;
    try {
        sql::Transaction tx(db);
        // Under the lock, the box read must still be consumed by a weighing
        // of the order: one reversed meanwhile has brought the box back whole.
        if (!travaCaixaLida(db, caixa.idLoteEntrada) || !caixaConsumidaNaOrdem(db, caixa.idLoteEntrada, p.idOrdemProducao))
            return recusado(Recusa::CaixaInexistente,
                            QCoreApplication::translate("PesagemRetorno",
                                                        "Etiqueta inválida, ou não Efetuada a Entrada na Desossa!"));
        // Worked case: a box of 20.000 with 15.000 already returned accepts 5.000, since the total
        // equals the limit, but refuses 6.000 because 21.000 exceeds it.
        const Gramas retorno = pesoRetornado(db, caixa.idLoteEntrada) + p.liquido;
        if (retorno > caixa.pesoDesossa)
            return recusado(Recusa::PesoExcedido, mensagemPesoExcedido(caixa.pesoDesossa, retorno));

        // The identifier is drawn before the inserts because both rows carry it.
        r.idLoteEntrada = frame::ProximoSequencial(db, QStringLiteral("QUELT_PCP.SQ_LOTE_ENTRADA"));
        try {
            r.numeroCaixa = labels::GerarNumeroCaixa(db, p.linha.idLinhaProducao, p.linha.codigoFabrica);
        } catch (const sql::ConnectionError&) {
            // Leaves as an exception: the general handler after it would report a known failure,
            // while the outcome of a lost connection is unknown.
            throw;
        } catch (const std::exception& e) {
            // A unit without its number, or a label with a number no unit
            // has, is never made.
            return falhou(
                QCoreApplication::translate("PesagemRetorno",
                                            "Não foi possível gerar o número da caixa; o retorno não foi gravado.\r%1")
                    .arg(labels::TextoDoErro(e)));
        }
        insereLote(db, p, r);
        r.idEntradaDesossaRetorno =
            frame::ProximoSequencial(db, QStringLiteral("QUELT_PEC.SQ_ENTRADA_DESOSSA_RETORNO"));
        insereRetorno(db, p, r);
        // Read before the commit on purpose: if this lookup fails, the return is rolled back and
        // reported as Falhou. After the commit, the same failure would report a stored return as
        // not recorded.
        r.imprimeEtiqueta = ImprimeEtiquetaProducao(db, caixa.codigoProduto);
        tx.Commit();
    } catch (const sql::ConnectionError&) {
        throw;
    } catch (const std::exception& e) {
        return falhou(QCoreApplication::translate("PesagemRetorno",
                                                  "%1\rO retorno não foi gravado e nenhuma etiqueta foi impressa.")
                          .arg(labels::TextoDoErro(e)));
    }
    // Set only after the commit has gone through; until here the result still carries its default
    // state, Recusado.
    r.estado = ResultadoRetorno::Estado::Gravado;
    return r;
}

} // namespace quelt::returns
