// Recording a return: the checks, weights in grams, the box number, the
// lock on the box read.
#include <atomic>
#include <thread>

#include "platform/sql/transaction.h"
#include "screens/returns/core/gravacao_retorno.h"
#include "tests/returns/retorno_fixture.h"

namespace quelt::test {
namespace {

using returns::GravaRetorno;
using returns::PedidoRetorno;
using returns::Recusa;
using returns::ResultadoRetorno;
using Estado = returns::ResultadoRetorno::Estado;

// Adds to the common fixture a way to record a return while another connection holds the box read,
// which the two tests with a second station use.
class GravacaoRetorno : public RetornoTest {
protected:
    // This station records the return on its own connection while another
    // holds a transaction open on the box read; once this one is seen
    // waiting for the lock (or done), the other commits. `esperou` tells
    // whether it was seen waiting or done before the deadline.
    ResultadoRetorno gravaEnquantoOutraTrava(const PedidoRetorno& p, sql::Transaction& daOutra, bool& esperou)
    {
        // Atomic because the station's thread sets it while the test thread polls it. The result
        // `r` needs no such care, as it is read only after join().
        std::atomic<bool> terminou{false};
        ResultadoRetorno r;
        std::thread estacao([&] {
            // The station has its own connection, opened and used inside its thread, because the
            // test thread goes on querying through conta meanwhile.
            sql::Database propria(QStringLiteral("esta_estacao"));
            propria.OpenWith(scratch.keywords());
            r = GravaRetorno(propria, p);
            terminou = true;
        });
        // pg_stat_activity lists the sessions of the whole server, so the count is limited to the
        // current database; other databases may have lock waits of their own.
        auto esperandoTrava = [this] {
            return conta(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                                        "AND wait_event_type = 'Lock'")) > 0;
        };
        // Ends as soon as either happens, so a station that finishes without waiting for the lock
        // does not use up the 30 seconds.
        esperou = waitUntil([&] { return terminou || esperandoTrava(); }, 30000);
        // The commit must come before join(): a station waiting for the lock cannot finish until
        // the other transaction ends, and joining first would block both for good.
        daOutra.Commit();
        estacao.join();
        return r;
    }
};

TEST_F(GravacaoRetorno, WritesTheNewUnitAndTheReturnRowWithANewBoxNumber)
{
    const ResultadoRetorno r = GravaRetorno(db, pedido(2500));
    ASSERT_EQ(r.estado, Estado::Gravado) << r.mensagem.toStdString();
    EXPECT_EQ(r.numeroCaixa, QStringLiteral("00007000"));
    EXPECT_TRUE(r.imprimeEtiqueta);
    // The expected string follows the order of the select list. concat_ws leaves out NULLs, so a
    // column that was not filled makes the string shorter and the comparison fail. The `t` near
    // the end is the outcome of the date comparison: the unit expires 30 days from today.
    EXPECT_EQ(
        valor(
            QStringLiteral(
                "SELECT concat_ws('|', numero_caixa, peso, quantidade, tara_total, tipo_movimento, especie_movimento, "
                "codigo_almoxarifado, id_endereco_almoxarifado, id_tabela_pcp, id_item_recepcao_produto, "
                "sequencial_produto, tipo_embalagem, codigo_sif, origem, producao, quarteio, desossa, reimpressao, "
                "data_validade = current_date + 30, nome_terminal) FROM quelt_pcp.lote_entrada "
                "WHERE id_lote_entrada = %1")
                .arg(r.idLoteEntrada)),
        QStringLiteral("00007000|2.500|2|0.000|40|2|10|100|1|77|1001|C|100|P|1|1|1|0|t|TERMINAL_ESTACAO"));
    // The return row keeps both ends of the link: 500 is the box that was read, and `t` confirms
    // that id_lote_entrada_retorno is the new unit.
    EXPECT_EQ(valor(QStringLiteral("SELECT concat_ws('|', id_ordem_producao, id_lote_entrada_lido, peso_retorno, "
                                   "qtde_pecas_retorno, id_lote_entrada_retorno = %1, id_item_recepcao_produto) "
                                   "FROM quelt_pec.entrada_desossa_retorno")
                        .arg(r.idLoteEntrada)),
              QStringLiteral("1|500|2.500|2|t|77"));
}

TEST_F(GravacaoRetorno, RefusalsInTheirOrderWriteNothing)
{
    // 8 kg of the 10 kg box came back already.
    ASSERT_EQ(GravaRetorno(db, pedido(8000)).estado, Estado::Gravado);
    // Each case starts from a 2.5 kg request and `muda` spoils it. The first case breaks two rules
    // at once, a negative tare and an empty label, and must be refused for the tare, which fixes
    // the order of those checks.
    const struct {
        const char* nome;
        std::function<void(PedidoRetorno&)> muda;
        Recusa recusa;
        QString mensagem;
        // Whether RecusaDaEtiqueta must count the refusal as one about the label; in this table
        // only the empty scale is not.
        bool daEtiqueta;
    } casos[] = {
        {"a tare below zero, before anything else",
         [](PedidoRetorno& p) {
             p.tara = station::Gramas(-1000);
             p.etiqueta.clear();
         },
         Recusa::TaraNegativa, "Valor Tara (-1.00) não pode ser menor que zero!", true},
        {"no label", [](PedidoRetorno& p) { p.etiqueta = QStringLiteral("  "); }, Recusa::SemEtiqueta,
         "É necessário informar o Código de Barras!", true},
        {"no product", [](PedidoRetorno& p) { p.codigoProduto.clear(); }, Recusa::SemProduto,
         "É necessário informar o Código do Produto!", true},
        {"nothing on the scale", [](PedidoRetorno& p) { p.liquido = station::Gramas(0); }, Recusa::PesoZerado,
         "Peso Zerado(0)!\rPeso Inválido!!", false},
        {"more than the box weighed", [](PedidoRetorno&) {}, Recusa::PesoExcedido,
         "Atenção! O Peso da Etiqueta Lida: 10.000 é Menor que o Peso de Retorno: 10.500 ! ", true},
        {"no box read", [](PedidoRetorno& p) { p.caixa.reset(); }, Recusa::PesoExcedido,
         "Atenção! O Peso da Etiqueta Lida: 0.000 é Menor que o Peso de Retorno: 2.500 ! ", true},
    };
    for (const auto& c : casos) {
        // A new request for every case, so that what one case spoils does not reach the next. The
        // unchanged request is itself refused, since 8.000 + 2.500 = 10.500 is more than the box's
        // 10.000. Without a box the message compares 0.000 with the 2.500 being returned.
        PedidoRetorno p = pedido(2500);
        c.muda(p);
        const ResultadoRetorno r = GravaRetorno(db, p);
        EXPECT_EQ(r.estado, Estado::Recusado) << c.nome;
        EXPECT_EQ(r.recusa, c.recusa) << c.nome;
        EXPECT_EQ(r.mensagem, c.mensagem) << c.nome;
        EXPECT_EQ(returns::RecusaDaEtiqueta(r.recusa), c.daEtiqueta) << c.nome;
    }
    // The one return and the one unit are those of the 8 kg recorded before the loop.
    EXPECT_EQ(retornos(), 1);
    EXPECT_EQ(unidadesNovas(), 1);
}

TEST_F(GravacaoRetorno, WeightsAddUpInGrams)
{
    // The weight is given as text so that the database stores exactly 3.3.
    caixaLida(501, QStringLiteral("R000000000005678"), QStringLiteral("3.3"));
    EXPECT_EQ(GravaRetorno(db, pedido(1100, 501)).estado, Estado::Gravado);
    // 1.1 + 2.2 is exactly 3.3: not more than the box.
    const ResultadoRetorno r = GravaRetorno(db, pedido(2200, 501));
    // In binary floating point 1.1 + 2.2 comes out slightly above 3.3 and would be refused; in
    // grams 1100 + 2200 = 3300 equals the box.
    EXPECT_EQ(r.estado, Estado::Gravado) << r.mensagem.toStdString();
    // The box is now fully returned, so a single gram more, 3301 against 3300, is too much.
    EXPECT_EQ(GravaRetorno(db, pedido(1, 501)).recusa, Recusa::PesoExcedido);
    EXPECT_EQ(valor(QStringLiteral("SELECT sum(peso_retorno)::text FROM quelt_pec.entrada_desossa_retorno "
                                   "WHERE id_lote_entrada_lido = 501")),
              QStringLiteral("3.300"));
}

TEST_F(GravacaoRetorno, ABoxNumberThatCannotBeMadeRollsTheReturnBack)
{
    // The company prints its factory code, and the line has none.
    exec("UPDATE quelt_pcp.parametro_numero_etiqueta SET imprime_empresa = 1");
    PedidoRetorno p = pedido(2500);
    // Together with imprime_empresa = 1 this leaves the box number without a part it needs, so the
    // failure comes from making the number and not from a check of the request.
    p.linha.codigoFabrica.clear();
    const ResultadoRetorno r = GravaRetorno(db, p);
    EXPECT_EQ(r.estado, Estado::Falhou);
    // Only the start of the message is compared, up to the factory code complaint; whatever
    // follows is left open.
    EXPECT_TRUE(r.mensagem.startsWith(QStringLiteral(
        "Não foi possível gerar o número da caixa; o retorno não foi gravado.\rCódigo de fábrica inválido")))
        << r.mensagem.toStdString();
    EXPECT_TRUE(r.numeroCaixa.isEmpty());
    // Neither row may remain, as a unit without its box number could not be labelled or found by
    // it.
    EXPECT_EQ(retornos(), 0);
    EXPECT_EQ(unidadesNovas(), 0);
}

// Another station is returning from the same box and has not committed:
// this one waits for it and then sees its weight.
TEST_F(GravacaoRetorno, TwoStationsReturningFromOneBoxTakeTurns)
{
    const PedidoRetorno p = pedido(2500);
    sql::Database outra(QStringLiteral("outra_estacao"));
    outra.OpenWith(scratch.keywords());
    // Stays open until gravaEnquantoOutraTrava commits it, and so keeps the lock taken below.
    sql::Transaction emCurso(outra);
    // FOR UPDATE locks box 500, the one this station's request was read from. The 8 kg return
    // inserted after it stays invisible to other connections until the commit.
    outra.ExecuteDirect(
        QStringLiteral("SELECT id_lote_entrada FROM quelt_pcp.lote_entrada WHERE id_lote_entrada = 500 FOR UPDATE;"
                       "INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso) "
                       "VALUES (800, '00006999', 1001, 8);"
                       "INSERT INTO quelt_pec.entrada_desossa_retorno (id_entrada_desossa_retorno, id_ordem_producao, "
                       "id_lote_entrada_lido, peso_retorno, qtde_pecas_retorno, id_lote_entrada_retorno) VALUES (800, "
                       "1, 500, 8, 1, 800)"));

    bool esperou = false;
    const ResultadoRetorno r = gravaEnquantoOutraTrava(p, emCurso, esperou);
    EXPECT_TRUE(esperou);
    EXPECT_EQ(r.estado, Estado::Recusado);
    // With the other station's weight, 8 + 2.5 = 10.5 kg exceeds the box's 10. A sum taken before
    // the lock was granted would have missed the 8 kg and let the return through.
    EXPECT_EQ(r.recusa, Recusa::PesoExcedido) << r.mensagem.toStdString();
    // The one return is the other station's.
    EXPECT_EQ(retornos(), 1);
}

// Another station reverses the weighing of the box read and has not
// committed: this one waits for it, then sees the box back whole in stock
// and refuses the return (nothing may come back beside the whole box).
TEST_F(GravacaoRetorno, AReturnFromABoxWhoseWeighingIsReversedMeanwhileIsRefused)
{
    // Built before the reversal starts, so the request still describes the box as it was when its
    // label was read.
    const PedidoRetorno p = pedido(2500);
    sql::Database outra(QStringLiteral("estacao_que_estorna"));
    outra.OpenWith(scratch.keywords());
    sql::Transaction estorno(outra);
    // The function runs inside the open transaction, so its changes and locks last until the
    // helper commits.
    outra.ExecuteDirect(QStringLiteral(
        "SELECT situacao FROM pkg_pesagem_desossa.estornar_pesagem(500, 500, 'R000000000001234', 0, NULL, 10, 1001, "
        "NULL, 'R000000000001234', NULL, 1, 1, 10, 0, 0, '1001')"));

    bool esperou = false;
    const ResultadoRetorno r = gravaEnquantoOutraTrava(p, estorno, esperou);
    EXPECT_TRUE(esperou);
    EXPECT_EQ(r.estado, Estado::Recusado);
    // The refusal is about the box and not its weight: 2.5 kg would fit in the 10 kg, so only a
    // fresh look at the box after the wait can turn it down.
    EXPECT_EQ(r.recusa, Recusa::CaixaInexistente) << r.mensagem.toStdString();
    EXPECT_EQ(retornos(), 0);
    EXPECT_EQ(unidadesNovas(), 0);
    // The box itself was not cancelled, it is back in stock; coalesce lets a NULL count as 0.
    EXPECT_EQ(valor(QStringLiteral("SELECT coalesce(cancelado, 0) FROM quelt_pcp.lote_entrada WHERE id_lote_entrada = 500")),
              "0");
}

} // namespace
} // namespace quelt::test
