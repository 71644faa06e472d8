// Confirming boxes at the station against the database: the rows of each
// mode, the box label in a file, one write however often it is asked for,
// and everything undone when the label or a unit fails.
#include "tests/support/qt_printers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "screens/labels/port_dialogs.h"
#include "screens/base/mensagem.h"
#include "screens/base/num_edit.h"
#include "screens/station/mensagens_pesagem_desossa.h"
#include "screens/station/core/dados_confirmacao.h"
#include "screens/station/core/estacao_sem_tela.h"
#include "platform/sql/transaction.h"
#include "screens/station/grupo_opcoes.h"
#include "tests/station/estacao_fixture.h"

using namespace quelt;
using namespace quelt::screens;
using quelt::test::waitUntil;

namespace {

class Confirmacao : public test::EstacaoTest {
protected:
    void SetUp() override
    {
        EstacaoTest::SetUp();
        exec("INSERT INTO quelt_pcp.familia_materia_prima (id_familia, codigo_material) VALUES (7, 501)");
        // The line's entry label: the number and the weight of the order's
        // last weighing, one record each.
        exec(R"(
INSERT INTO quelt_ven.layout_exp (id_layout_exp, descricao, tipo, ativo, novo_layout, sql)
VALUES (50, 'Entrada desossa', 'E', 1, 0,
 'select pd.numero as "NUMERO", pd.peso as "PESO" from quelt_pec.pesagem_desossa pd
   where pd.id_ordem_producao = :ID_ORDEM_PRODUCAO
     and pd.numero = (select max(x.numero) from quelt_pec.pesagem_desossa x where x.id_ordem_producao = :ID_ORDEM_PRODUCAO)');
INSERT INTO quelt_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo)
VALUES (501, 50, 1, 0), (502, 50, 2, 0);
INSERT INTO quelt_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome)
VALUES (5011, 501, 1, 'C', NULL, NULL, 'CAIXA ', 'rotulo'), (5012, 501, 2, 'V', 'FM0000', NULL, 'NUMERO', 'numero'),
       (5021, 502, 1, 'V', 'FM990D000', NULL, 'PESO', 'peso'), (5022, 502, 2, 'C', NULL, NULL, ' KG', 'unidade');
UPDATE quelt_pcp.linha_producao SET localiza_op_said_prod_codbarra = 1, id_layout_etq_entrada_desossa = 50;
)");
        etiqueta = dir.filePath(QStringLiteral("etiqueta.txt"));
    }

    // The station on order 1 with product 1001 (reference weight 20 kg:
    // 2 kg to 30 kg), labels to the file.
    TF_PesagemDesossaDetalhe& estacaoComProduto(int modo = 0)
    {
        auto& e = abre(1);
        e.findChild<labels::TF_PesagemQuarteioImpressora*>()->ComboBox1->setEditText(etiqueta);
        if (modo != e.Modo()) {
            e.cxRadioGroup1->SetItemIndex(modo);
            e.cxRadioGroup1Click();
        }
        e.NumEdit1->SetValue(0);
        e.NumEdit1Exit();
        e.Edit3->setText(QStringLiteral("1001"));
        e.Edit3Exit();
        return e;
    }

    // A settled weight accepted by the scale routine.
    static void pesoDaBalanca(TF_PesagemDesossaDetalhe& e, qint64 gramas)
    {
        e.Estado().pesagem.Peso_Gravar = station::Gramas(gramas);
        e.Estado().pesagem.Nova_Pesagem = true;
        e.B_Confirma->setEnabled(true);
    }

    QStringList pesagens(int ordem = 1)
    {
        sql::Query q(db);
        q.SetSQL(QStringLiteral("SELECT numero || ' ' || to_char(peso, 'FM990.000') || ' ' || forma_entrada || ' ' || "
                                "coalesce(id_lote_entrada::text, '-') FROM quelt_pec.pesagem_desossa "
                                "WHERE id_ordem_producao = %1 ORDER BY numero").arg(ordem));
        q.Open();
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next())
            linhas << q.Fields(0).AsString();
        return linhas;
    }

    QStringList linhasEtiqueta() const
    {
        QFile f(etiqueta);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    // The plan's item without a sales order: the domestic market is the
    // order's destination, and it prints its label ("MERCADO INTERNO" and
    // the production date) before the line's.
    void etiquetaDeDestino()
    {
        exec(R"(
INSERT INTO quelt_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto) VALUES (1, 1, 1001);
INSERT INTO quelt_ven.layout_exp (id_layout_exp, descricao, tipo, ativo, novo_layout, sql)
VALUES (51, 'Destino', 'E', 1, 0, 'select to_char(:DATA_PRODUCAO, ''DD/MM/YYYY'') as "PRODUCAO"');
INSERT INTO quelt_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES (511, 51, 1, 0);
INSERT INTO quelt_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome)
VALUES (5111, 511, 1, 'C', NULL, NULL, 'MERCADO INTERNO ', 'm'), (5112, 511, 2, 'V', NULL, NULL, 'PRODUCAO', 'p');
INSERT INTO quelt_pec.destino_abate (id_destino_abate, sigla, descricao, mercado_interno, tipo_destino, imprime_etiqueta,
    layout_etiqueta)
VALUES (10, 'MI', 'Mercado interno', 1, 'D', 1, '51');
)");
    }

    // A label read for the box about to be confirmed: it is the box's
    // only once the box is recorded.
    static void etiquetaLida(TF_PesagemDesossaDetalhe& e)
    {
        e.Estado().unidade.CodBarra = QStringLiteral("000555");
    }

    QString etiqueta;
};

TEST_F(Confirmacao, ABoxOnTheScaleIsOneWeighingAndItsLabel)
{
    // The hide record of a weighing, marked where the test can see it.
    exec("CREATE OR REPLACE FUNCTION pkg_pesagem_desossa.inserir_registro_capote(p_id_pesagem_desossa numeric) RETURNS void "
         "LANGUAGE sql AS 'UPDATE quelt_pec.pesagem_desossa SET quantidade = -1 WHERE id_pesagem_desossa = p_id_pesagem_desossa'");
    auto& e = estacaoComProduto(0);
    pesoDaBalanca(e, 12345);
    e.B_ConfirmaClick();
    EXPECT_EQ(textos(), QStringList());
    EXPECT_EQ(pesagens(), QStringList{"1 12.345 B -"});
    EXPECT_EQ(valor("SELECT usuario = session_user AND nome_terminal = 'TERMINAL_ESTACAO' AND id_endereco_almoxarifado = 100 "
                    "AND quantidade = -1 FROM quelt_pec.pesagem_desossa"),
              "True");
    EXPECT_EQ(linhasEtiqueta(), (QStringList{"CAIXA 0001", "12,345 KG"}));
    EXPECT_FALSE(e.Label28->isHidden());
    EXPECT_EQ(e.Edit1->text(), "2");
    EXPECT_EQ(sons.last(), ArquivoSomOk());
    EXPECT_FALSE(e.Estado().v_erro);
    EXPECT_FALSE(e.Estado().pesagem.Nova_Pesagem);
    // The order is in production now.
    EXPECT_EQ(valor("SELECT situacao FROM quelt_pcp.ordem_producao WHERE id_ordem_producao = 1"), "P");
}

TEST_F(Confirmacao, UnitsOfABoxAddUpToItsWeightInGrams)
{
    auto& e = estacaoComProduto(1);
    e.nEdtQtdManual->SetValue(3);
    e.Edit2->setText(QStringLiteral("10"));
    e.B_ConfirmaClick();
    ASSERT_EQ(textos().join('|').toStdString(), "");
    EXPECT_EQ(pesagens(), (QStringList{"1 3.333 M -", "2 3.333 M -", "3 3.334 M -"}));
    // The typed weight is spent: confirming again writes nothing.
    EXPECT_LE(station::Gramas::DeTexto(e.Edit2->text()).value_or(station::Gramas()), station::Gramas());
    e.nEdtQtdManual->SetValue(1);
    e.B_ConfirmaClick();
    EXPECT_EQ(textos(), QStringList());
    EXPECT_EQ(pesagens().size(), 3);
    EXPECT_EQ(sons.last(), ArquivoSomErro());
}

TEST_F(Confirmacao, AnAutomaticQuarterIsAQuarterAndAStockUnitThatTheWeighingConsumes)
{
    exec(R"(
UPDATE quelt.config_quelt SET gerar_estoque_abate = 'X';
INSERT INTO quelt_pcp.regra_quarteio_automatico (sequencial_produto) VALUES (1001);
INSERT INTO quelt_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa) VALUES (1, '0000000', 1);
UPDATE quelt_pcp.linha_producao SET codigo_fabrica = 7;
UPDATE quelt_ven.produto SET dias_validade = 30 WHERE sequencial_produto = 1001;
SELECT setval('quelt_pcp.sq_numero_caixa', 41);
)");
    auto& e = estacaoComProduto(0);
    pesoDaBalanca(e, 12345);
    e.B_ConfirmaClick();
    ASSERT_EQ(textos(), QStringList());
    EXPECT_EQ(valor(R"(
SELECT string_agg(concat_ws(' ', le.numero_caixa, le.origem, le.cancelado, le.quarteio,
                            le.data_validade = current_date + 30, q.origem, q.peso, q.id_lote_entrada = le.id_lote_entrada,
                            pd.id_lote_entrada = le.id_lote_entrada, pd.numero), ';')
  FROM quelt_pcp.quarteio q
  JOIN quelt_pcp.lote_entrada le ON le.id_lote_entrada = q.id_lote_entrada
  JOIN quelt_pec.pesagem_desossa pd ON pd.id_lote_entrada = le.id_lote_entrada)"),
              "0000042007 QA 1 1 t D 12.345 t t 1");
}

TEST_F(Confirmacao, TheBoxReadIsConsumedAndAQuarterGetsAStockUnitOfItsOwn)
{
    exec(R"(
UPDATE quelt.config_quelt SET gerar_estoque_abate = 'X';
INSERT INTO quelt_pcp.regra_quarteio_automatico (sequencial_produto) VALUES (1001);
INSERT INTO quelt_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (10, 1, 'Desossa');
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, codigo_almoxarifado, quantidade)
VALUES (900, '000900', 1001, 11, 10, 1);
)");
    auto& e = estacaoComProduto(2);
    e.Estado().unidade.CodBarra = QStringLiteral("000900");
    e.Estado().unidade.id_lote_entrada = 900;
    e.Estado().unidade.loteEntrada = e.DadosConfirmacao().LeLoteEntrada(1, QStringLiteral("000900"));
    e.Edit6->setText(QStringLiteral("000900"));
    e.Edit2->setText(QStringLiteral("10.5"));
    e.B_Confirma->setEnabled(true);  // the scan flow's acceptance of the label
    e.B_ConfirmaClick();
    ASSERT_EQ(textos(), QStringList());
    EXPECT_EQ(pesagens(), QStringList{"1 10.500 L 900"});
    EXPECT_EQ(valor("SELECT concat_ws(' ', cancelado, data_cancelamento = current_date, usuario_cancelamento = session_user) "
                    "FROM quelt_pcp.lote_entrada WHERE id_lote_entrada = 900"),
              "1 t t");
    // The quarter's new unit is a different, live one.
    EXPECT_EQ(valor("SELECT concat_ws(' ', le.id_lote_entrada <> 900, coalesce(le.cancelado, 0), le.origem) "
                    "FROM quelt_pcp.quarteio q JOIN quelt_pcp.lote_entrada le ON le.id_lote_entrada = q.id_lote_entrada"),
              "t 0 QA");
    EXPECT_EQ(valor("SELECT etiqueta_rastreabilidade FROM quelt_pec.pesagem_desossa"), "000900");
    // Replication mode and the package variable are off again.
    EXPECT_EQ(valor("SELECT current_setting('pkg_rpl.replication_mode', true) || "
                    "current_setting('pkg_lote_entrada.v_setando_expedido_cancelado', true)"),
              "00");
    EXPECT_EQ(e.Estado().vUltimoCodigoBarraConfirmado, "000900");
    EXPECT_EQ(e.Estado().unidade.id_lote_entrada, 0);
}

TEST_F(Confirmacao, InTheScaleModeABoxReadBeforeIsNotConsumed)
{
    exec(R"(
INSERT INTO quelt_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (10, 1, 'Desossa');
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, codigo_almoxarifado)
VALUES (900, '000900', 1001, 11, 10);
)");
    auto& e = estacaoComProduto(0);
    // A label read earlier (its own confirmation refused) is still in the fields.
    e.Estado().unidade.id_lote_entrada = 900;
    e.Estado().unidade.loteEntrada = e.DadosConfirmacao().LeLoteEntrada(1, QStringLiteral("000900"));
    e.Estado().v_erro = true;
    pesoDaBalanca(e, 5000);
    e.B_ConfirmaClick();
    EXPECT_EQ(pesagens(), QStringList{"1 5.000 B -"});
    EXPECT_EQ(valor("SELECT coalesce(cancelado, 0) FROM quelt_pcp.lote_entrada WHERE id_lote_entrada = 900"), "0");
    EXPECT_FALSE(e.Estado().v_erro);
}

TEST_F(Confirmacao, ALabelThatCannotBeWrittenUndoesTheBoxWhichCanBeConfirmedAgain)
{
    auto& e = estacaoComProduto(0);
    auto* porta = e.findChild<labels::TF_PesagemQuarteioImpressora*>()->ComboBox1;
    porta->setEditText(dir.filePath(QStringLiteral("sem-pasta/etiqueta.txt")));
    etiquetaLida(e);
    pesoDaBalanca(e, 12345);
    dialogs.thenButton(ui::DialogButton::Ok);
    e.B_ConfirmaClick();
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(textos()[0].endsWith("Problemas ao confirmar processo. Processo cancelado!")) << textos()[0].toStdString();
    EXPECT_TRUE(textos()[0].contains("impressora")) << textos()[0].toStdString();
    EXPECT_EQ(pesagens(), QStringList());
    EXPECT_EQ(sons.last(), ArquivoSomErro());
    EXPECT_TRUE(e.Estado().v_erro);
    EXPECT_TRUE(e.Estado().vUltimoCodigoBarraConfirmado.isEmpty());
    EXPECT_EQ(e.Edit1->text(), "1");

    // The printer is back: F5 records the same box.
    porta->setEditText(etiqueta);
    e.B_ConfirmaClick();
    EXPECT_EQ(pesagens(), QStringList{"1 12.345 B -"});
    EXPECT_EQ(linhasEtiqueta(), (QStringList{"CAIXA 0001", "12,345 KG"}));
}

// The labels of a box are composed in full before any is written: the
// destination's label, composed first, goes nowhere when the line's that
// follows it cannot be composed.
TEST_F(Confirmacao, ALabelWhoseQueryFailsUndoesTheBox)
{
    etiquetaDeDestino();
    exec("UPDATE quelt_ven.layout_exp SET sql = 'select nada from lugar_nenhum' WHERE id_layout_exp = 50");
    auto& e = estacaoComProduto(0);
    pesoDaBalanca(e, 12345);
    dialogs.thenButton(ui::DialogButton::Ok);
    e.B_ConfirmaClick();
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(textos()[0].endsWith("Problemas ao confirmar processo. Processo cancelado!")) << textos()[0].toStdString();
    EXPECT_EQ(pesagens(), QStringList());
    EXPECT_FALSE(QFile::exists(etiqueta));
}

// A box is one call to the database: after the order's total (read by
// this station before every box) and the box's facts, the BEGIN, every
// unit's record block and the labels' data go in one round trip, then the
// COMMIT. The layout kept from the box before is read again once it changed,
// and a label whose query fails inside that call still undoes the box.
TEST_F(Confirmacao, ABoxIsOneCallAndItsKeptLayoutFollowsChanges)
{
    station::EstacaoSemTela estacao(db, 1, QString::fromLatin1(test::kTerminalEstacao), etiqueta);
    ASSERT_EQ(estacao.ConfirmaBalanca(station::Gramas(11000)).resultado, station::ResultadoConfirmacao::Gravada);
    quint64 antes = db.RoundTrips();
    ASSERT_EQ(estacao.ConfirmaBalanca(station::Gramas(12000)).resultado, station::ResultadoConfirmacao::Gravada);
    EXPECT_EQ(db.RoundTrips() - antes, 4u);  // total, facts, the call, COMMIT
    EXPECT_EQ(linhasEtiqueta(), (QStringList{"CAIXA 0002", "12,000 KG"}));

    exec("UPDATE quelt_ven.layout_exp_campo SET conteudo = 'VOLUME ' WHERE id_layout_exp_campo = 5011");
    ASSERT_EQ(estacao.ConfirmaBalanca(station::Gramas(13000)).resultado, station::ResultadoConfirmacao::Gravada);
    EXPECT_EQ(linhasEtiqueta(), (QStringList{"VOLUME 0003", "13,000 KG"}));
    antes = db.RoundTrips();
    ASSERT_EQ(estacao.ConfirmaBalanca(station::Gramas(14000)).resultado, station::ResultadoConfirmacao::Gravada);
    EXPECT_EQ(db.RoundTrips() - antes, 4u);  // total, facts, the call, COMMIT
    EXPECT_EQ(linhasEtiqueta(), (QStringList{"VOLUME 0004", "14,000 KG"}));

    // The layout unchanged, its query refused at run time (the reading role
    // may no longer read the weighings).
    exec("REVOKE SELECT ON quelt_pec.pesagem_desossa FROM quelt_layout_reader");
    QFile::remove(etiqueta);
    const station::SaidaConfirmacao falha = estacao.ConfirmaBalanca(station::Gramas(15000));
    EXPECT_EQ(falha.resultado, station::ResultadoConfirmacao::Falhou);
    EXPECT_TRUE(estacao.Tela().Textos().join('|').contains("Processo cancelado!"))
        << estacao.Tela().Textos().join('|').toStdString();
    EXPECT_EQ(pesagens().size(), 4);
    EXPECT_FALSE(QFile::exists(etiqueta));
    EXPECT_EQ(valor("SELECT current_setting('statement_timeout')"), "0");
}

TEST_F(Confirmacao, TheDestinationsLabelAndTheLinesAreWrittenDestinationFirst)
{
    etiquetaDeDestino();
    auto& e = estacaoComProduto(0);
    pesoDaBalanca(e, 12345);
    e.B_ConfirmaClick();
    ASSERT_EQ(textos(), QStringList());
    EXPECT_EQ(linhasEtiqueta(),
              (QStringList{"MERCADO INTERNO " + QDate::currentDate().toString("dd/MM/yyyy"), "CAIXA 0001", "12,345 KG"}));
}

TEST_F(Confirmacao, ACommitThatFailsAfterTheLabelWasPrintedSaysToDiscardIt)
{
    // The database refuses the weighing only when the transaction commits.
    exec(R"(
CREATE FUNCTION pg_temp.recusa_no_commit() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION 'recusado ao confirmar';
END $$;
CREATE CONSTRAINT TRIGGER recusa_no_commit AFTER INSERT ON quelt_pec.pesagem_desossa DEFERRABLE INITIALLY DEFERRED
    FOR EACH ROW EXECUTE FUNCTION pg_temp.recusa_no_commit();
)");
    auto& e = estacaoComProduto(0);
    pesoDaBalanca(e, 12345);
    dialogs.thenButton(ui::DialogButton::Ok);
    e.B_ConfirmaClick();
    ASSERT_EQ(textos().size(), 1);
    EXPECT_EQ(textos()[0].toStdString(),
              "recusado ao confirmar\nDescarte as etiquetas impressas desta caixa: ela não foi gravada!\n"
              "Problemas ao confirmar processo. Processo cancelado!");
    EXPECT_EQ(linhasEtiqueta(), (QStringList{"CAIXA 0001", "12,345 KG"}));
    EXPECT_EQ(pesagens(), QStringList());
}

TEST_F(Confirmacao, AFailureInsideAHookRacksTransactionMarksTheRackAndWaitsToBeTold)
{
    auto& e = estacaoComProduto(0);
    e.findChild<labels::TF_PesagemQuarteioImpressora*>()->ComboBox1->setEditText(dir.filePath("x/y.txt"));
    e.Estado().lendo_gancheira = true;
    pesoDaBalanca(e, 12345);
    {
        // The scan flow owns the rack's transaction; the box joins it.
        sql::Transaction rack(db);
        e.B_ConfirmaClick();
        EXPECT_EQ(textos(), QStringList());  // nobody reads while the rack's rows are locked
        EXPECT_TRUE(e.Estado().v_erro);
        EXPECT_TRUE(e.Estado().erroEtqGancheira);
        EXPECT_FALSE(db.TransactionFailed());
        rack.Rollback();
    }
    dialogs.thenButton(ui::DialogButton::Ok);
    e.MostraAvisosPendentes();
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(textos()[0].endsWith("Problemas ao confirmar processo. Processo cancelado!"));
    EXPECT_EQ(pesagens(), QStringList());
}

TEST_F(Confirmacao, AScaleAcceptingAgainAfterAFailedWriteWaitsForTheOperator)
{
    exec("UPDATE quelt_rh.funcionario SET permitir_pesagem_desossa_aut = 1");
    auto& e = estacaoComProduto(0);
    e.findChild<labels::TF_PesagemQuarteioImpressora*>()->ComboBox1->setEditText(dir.filePath("x/y.txt"));
    ASSERT_TRUE(e.CheckBox1->isChecked());
    pesoDaBalanca(e, 12345);
    dialogs.thenButton(ui::DialogButton::Ok);
    e.B_ConfirmaClick();
    ASSERT_EQ(textos().size(), 1);
    // The scale's next settled reading of the same box does not fail again by itself.
    e.Executa([&] { e.LeituraGenerica(QStringLiteral("\x02S012345\r")); });
    EXPECT_EQ(textos().size(), 1);
}

TEST_F(Confirmacao, PressesAndCodesArrivingDuringAConfirmationWriteOneBox)
{
    // A layout whose query finds nothing: the operator is told after the
    // commit, while the confirmation is still on screen. Manual weighing in
    // the reader-and-scale mode keeps the confirm button enabled.
    exec("UPDATE quelt_ven.layout_exp SET sql = 'select 1 as \"NUMERO\", 1.5 as \"PESO\" where false' "
         "WHERE id_layout_exp = 50");
    exec("UPDATE quelt_rh.funcionario SET pesagem_desossa_leitor = 1");
    exec("UPDATE quelt_pcp.parametros SET utiliza_quebra_frio_desossa = 1");
    auto& e = estacaoComProduto(3);
    e.ChkPesagemManual->setChecked(true);
    e.ChkPesagemManualClick();
    e.Edit6->setText(QStringLiteral("000555"));
    e.Edit2->setText(QStringLiteral("7.5"));
    int pendentes = 0;
    dialogs.thenScreen([&](QDialog&) {
        dialogs.thenScreen([](QDialog&) { return 1; }).thenScreen([](QDialog&) { return 1; }).thenScreen([](QDialog&) {
            return 1;
        });
        // F5 twice, the confirmation called again, a reader code.
        QTest::keyClick(&e, Qt::Key_F5);
        QTest::keyClick(&e, Qt::Key_F5);
        e.B_ConfirmaClick();
        e.Executa([&] { e.DataPacketLeitorPacket(nullptr, QStringLiteral("000777")); });
        pendentes = int(e.Fila().Pendentes());
        return 1;
    });
    e.B_ConfirmaClick();
    EXPECT_EQ(pendentes, 3);
    ASSERT_FALSE(textos().isEmpty());
    EXPECT_TRUE(textos()[0].contains("sem etiqueta")) << textos()[0].toStdString();
    EXPECT_EQ(pesagens(), QStringList{"1 7.500 A -"});
    // The presses waited for the box to be done: the next box has no label read yet.
    EXPECT_EQ(textos().mid(1, 2), QStringList(2, "Operação não Permitida! Realize a leitura da etiqueta antes de "
                                                 "realizar a pesagem! "));
    // The code read meanwhile went through the scan flow after them, and
    // was told on its own (the refusals before it are not its own).
    ASSERT_EQ(textos().size(), 4) << textos().join('|').toStdString();
    EXPECT_EQ(textos()[3], "Etiqueta não localizada no estoque!");
    EXPECT_TRUE(e.Estado().unidade.CodBarra.isEmpty());
    EXPECT_EQ(e.Fila().Pendentes(), 0u);
}

TEST_F(Confirmacao, ARefusedUnitOfAHookRackUndoesTheUnitsBeforeIt)
{
    // The second label's carcass has a quarter already shipped.
    exec(R"(
INSERT INTO quelt_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (10, 1, 'Desossa');
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, codigo_almoxarifado, expedido)
VALUES (950, '000950', 1001, 11, 10, 1);
INSERT INTO quelt_pcp.quarteio (id_quarteio, id_registro_abate, banda, tipo_peca, id_lote_entrada) VALUES (95, 72, 1, 0, 950);
UPDATE quelt_pcp.parametros SET utiliza_quebra_frio_desossa = 1;
)");
    std::vector<station::EtiquetaGancheira> rack;
    for (int i = 1; i <= 3; ++i) {
        station::EtiquetaGancheira g;
        g.idEtiqueta = i;
        g.codbarEtiqueta = QStringLiteral("R00000000000%1110").arg(70 + i);
        g.sequencialProduto = 1001;
        g.idOrdemProducao = 1;
        g.idRegistroAbate = 70 + i;
        g.banda = 1;
        rack.push_back(g);
    }
    bool listaAberta = false;
    TF_PesagemDesossaDetalhe::Extensoes x;
    x.leituraEtiquetasAberta = [&](TF_PesagemDesossaDetalhe&) { return listaAberta; };
    x.etiquetasGancheira = [&](TF_PesagemDesossaDetalhe&) { return rack; };
    TF_PesagemDesossaDetalhe::SetExtensoes(x);
    auto& e = estacaoComProduto(3);
    e.cbGancheira->setChecked(true);
    e.SpinGancheira->setValue(3);
    e.Edit6->setText(rack.back().codbarEtiqueta);
    listaAberta = true;
    pesoDaBalanca(e, 30000);
    dialogs.thenScreen([](QDialog&) { return 1; });
    e.B_ConfirmaClick();
    EXPECT_EQ(textos(), QStringList{"Esta etiqueta ja foi expedida no sistema!!"});
    EXPECT_EQ(pesagens(), QStringList());
    EXPECT_EQ(valor("SELECT count(*) FROM quelt_pcp.quarteio"), "1");
    EXPECT_FALSE(QFile::exists(etiqueta));
    EXPECT_TRUE(e.Estado().v_erro);
}

TEST_F(Confirmacao, AWeightOutOfRangeIsLoggedWhenTheOperatorCancels)
{
    auto& e = estacaoComProduto(0);
    etiquetaLida(e);
    pesoDaBalanca(e, 1500);
    dialogs.thenScreen([](QDialog& tela) {
        dynamic_cast<TF_MensagensPesagemDesossa&>(tela).B_CancelarClick();
        return 0;
    });
    e.B_ConfirmaClick();
    EXPECT_EQ(textos(), QStringList{"Peso Inválido !!! 1.50 abaixo do peso mínimo 2.00"});
    EXPECT_EQ(pesagens(), QStringList());
    EXPECT_TRUE(valor("SELECT descricao FROM quelt_pec.pesagem_desossa_log").startsWith("PESO INVÁLIDO - ID_PESAGEM: "));
    EXPECT_FALSE(e.Estado().PermiteGravar);
    EXPECT_FALSE(e.Estado().pesagem.Pesando);  // the reading closed
    EXPECT_TRUE(e.Estado().vUltimoCodigoBarraConfirmado.isEmpty());
}

TEST_F(Confirmacao, ARequestResponseScaleIsAskedAndItsAnswerConfirmed)
{
    auto& balanca = balancaNoPty(QStringLiteral("prix"));
    exec("UPDATE quelt_pcp.parametro_balanca_item SET protocolo_captura_peso = 1, comando_leitura_balanca = 5");
    auto& e = estacaoComProduto(0);
    ASSERT_FALSE(e.SpeedButton10->property("abrir").toBool());
    e.B_ConfirmaClick();
    EXPECT_EQ(pesagens(), QStringList());
    ASSERT_TRUE(waitUntil([&] { return balanca.received().contains('\x05'); }));
    balanca.send(QByteArray("\x02S012250\r"));
    ASSERT_TRUE(waitUntil([&] { return pesagens().size() == 1; }));
    EXPECT_EQ(pesagens(), QStringList{"1 12.250 B -"});
    // The pause after it keeps a second press from asking again at once.
    EXPECT_FALSE(e.B_Confirma->isEnabled());
}

} // namespace

namespace {

struct CasoRecusa {
    const char* nome;
    const char* antes;   // configuration before the station opens
    const char* depois;  // and once it is open on product 1001
    int modo;
    const char* mensagem;
};

void PrintTo(const CasoRecusa& c, std::ostream* os)
{
    *os << c.nome;
}

class ConfirmacaoRecusada : public Confirmacao, public ::testing::WithParamInterface<CasoRecusa> {};

// Each check of the confirmation refuses with its message and writes nothing.
TEST_P(ConfirmacaoRecusada, ShowsItsMessageAndWritesNothing)
{
    const CasoRecusa c = GetParam();
    exec(QString::fromUtf8(c.antes));
    auto& e = estacaoComProduto(c.modo);
    exec(QString::fromUtf8(c.depois));
    if (c.modo == 1)
        e.Edit2->setText(QStringLiteral("10"));
    pesoDaBalanca(e, 10000);
    etiquetaLida(e);
    dialogs.thenScreen([](QDialog&) { return 1; });
    e.B_ConfirmaClick();
    EXPECT_EQ(textos(), QStringList{QString::fromUtf8(c.mensagem)});
    EXPECT_EQ(pesagens(), QStringList());
    EXPECT_FALSE(QFile::exists(etiqueta));
    EXPECT_NE(sons.value(sons.size() - 1), ArquivoSomOk());
    EXPECT_TRUE(e.Estado().vUltimoCodigoBarraConfirmado.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConfirmacaoRecusada,
    ::testing::Values(
        CasoRecusa{"produtoNaoRecepcionado", "SELECT 1",
                   "INSERT INTO quelt_ven.recepcao_produto (id_recepcao_produto, codigo_empresa) VALUES (10, 1); "
                   "UPDATE quelt_pcp.ordem_producao SET id_recepcao_produto = 10 WHERE id_ordem_producao = 1",
                   0,
                   "Produto não permitido!\rO lote de matéria prima 1 da Ordem de Produção 1 está relacionado à recepção "
                   "[10] e este produto não foi recepcionado!"},
        CasoRecusa{"foraDaFamilia", "SELECT 1", "DELETE FROM quelt_pcp.familia_materia_prima", 0,
                   "O Produto 1001 não pertence à Família Bovinos"},
        CasoRecusa{"ordemConcluida", "SELECT 1", "UPDATE quelt_pcp.tabela_pcp SET situacao = 'C'", 0,
                   "Operação não Permitida! Ordem de Produção já conclúida! "},
        CasoRecusa{"etiquetaAntes", "SELECT 1", "SELECT 1", 2,
                   "Operação não Permitida! Realize a leitura da etiqueta antes de realizar a pesagem! "},
        CasoRecusa{"quantidadeEsgotada", "UPDATE quelt_pcp.ordem_producao SET quantidade = 0 WHERE id_ordem_producao = 1",
                   "SELECT 1", 1, "Operação não Permitida! Quantidade de peças esgotada! "},
        CasoRecusa{"semLote", "UPDATE quelt.config_quelt SET utiliza_rendimento = 1", "SELECT 1", 1,
                   "É necessário informar o Lote!!!"}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
