// Raw-material labels read at the station against the database: each kind
// of code reaches its path, every refusal disarms and records nothing, a
// hook rack and a stored pallet are recorded whole or not at all, and what
// arrives while a group is processed waits for it.
#include "tests/support/qt_printers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QTest>

#include "screens/labels/port_dialogs.h"
#include "platform/sql/query.h"
#include "screens/base/global_lookups.h"
#include "screens/base/pesquisa_global5.h"
#include "screens/station/leitura_etiqueta.h"
#include "screens/station/grupo_opcoes.h"
#include "tests/station/estacao_fixture.h"
#include "tests/station/materia_prima_leitura.h"

using namespace quelt;
using namespace quelt::screens;

namespace {

// Order 1 (product 1001, moved by label) in the reader mode; boxes of
// product 1001 in the company's store, each taken whole with its stored
// weight: 9001 (11 kg) and 9002 (12 kg); box 9010 of product 1004; a hook
// rack 55 of boxes 9021..9023 and a pallet 77 of twenty boxes.
class Leitura : public test::EstacaoTest {
protected:
    void SetUp() override
    {
        EstacaoTest::SetUp();
        exec(QString::fromUtf8(test::kMateriaPrimaLeitura));
    }

    TF_PesagemDesossaDetalhe& leitor()
    {
        auto& e = abre(1);
        e.findChild<labels::TF_PesagemQuarteioImpressora*>()->ComboBox1->setEditText(dir.filePath("etq.txt"));
        // As the operator has it: the reader mode hides the manual box, and
        // each unit read is taken with its stored weight.
        e.cxRadioGroup1->SetItemIndex(2);
        e.cxRadioGroup1Click();
        EXPECT_FALSE(e.ChkPesagemManual->isChecked());
        e.Edit3->setText(QStringLiteral("1001"));
        e.Edit3Exit();
        antes_ = int(textos().size());
        return e;
    }

    // A hook rack of three quarters of carcass 81 (labels R000000000008111
    // to ..113), each its own stock unit, read in the reader-and-scale mode.
    TF_PesagemDesossaDetalhe& gancheiraRastreada()
    {
        exec(QString::fromUtf8(test::kQuartosRastreados));
        auto& e = leitor();
        e.cxRadioGroup1->SetItemIndex(3);
        e.cxRadioGroup1Click();
        e.cbGancheira->setChecked(true);
        e.cbGancheiraClick();
        e.SpinGancheira->setValue(3);
        return e;
    }
    // The label of a piece (1 to 3) of that rack.
    static QString etiquetaDaPeca(int peca) { return QStringLiteral("R00000000000811%1").arg(peca); }

    // A code read by the keyboard-type reader, through the station's queue.
    static void le(TF_PesagemDesossaDetalhe& e, const QString& codigo) { e.LerCodigoBarraAcumulado(codigo); }

    // The label list in front, its typing field focused, as the operator
    // has it to type a label there.
    static void focaDigitacao(TF_PesagemDesossaLeituraEtiqueta& lista)
    {
        lista.cbCodBarManual->setChecked(true);
        lista.cbCodBarManualClick();
        lista.activateWindow();
        QCoreApplication::processEvents();
        lista.edtCodBarManual->setFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(lista.edtCodBarManual->hasFocus());
    }
    // A label typed in the list and ended with Enter.
    static void digitaNaLista(TF_PesagemDesossaLeituraEtiqueta& lista, const QString& codigo)
    {
        lista.edtCodBarManual->setText(codigo);
        QTest::keyClick(lista.edtCodBarManual, Qt::Key_Return);
    }

    QStringList pesagens()
    {
        sql::Query q(db);
        q.SetSQL(QStringLiteral("SELECT id_lote_entrada || ' ' || to_char(peso, 'FM990.000') FROM "
                                "quelt_pec.pesagem_desossa ORDER BY numero"));
        q.Open();
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next())
            linhas << q.Fields(0).AsString();
        return linhas;
    }
    // The line's entry label ("CAIXA" and the number of the order's last
    // weighing) for every box recorded, printed to etq.txt.
    void etiquetaDeEntrada()
    {
        exec(R"(
INSERT INTO quelt_ven.layout_exp (id_layout_exp, descricao, tipo, ativo, novo_layout, sql)
VALUES (50, 'Entrada desossa', 'E', 1, 0,
 'select pd.numero as "NUMERO" from quelt_pec.pesagem_desossa pd
   where pd.id_ordem_producao = :ID_ORDEM_PRODUCAO
     and pd.numero = (select max(x.numero) from quelt_pec.pesagem_desossa x where x.id_ordem_producao = :ID_ORDEM_PRODUCAO)');
INSERT INTO quelt_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES (501, 50, 1, 0);
INSERT INTO quelt_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome)
VALUES (5011, 501, 1, 'C', NULL, NULL, 'CAIXA ', 'rotulo'), (5012, 501, 2, 'V', 'FM0000', NULL, 'NUMERO', 'numero');
UPDATE quelt_pcp.linha_producao SET localiza_op_said_prod_codbarra = 1, id_layout_etq_entrada_desossa = 50;
)");
    }
    // The labels printed, one line each.
    QStringList etiquetasImpressas() const
    {
        QFile f(dir.filePath(QStringLiteral("etq.txt")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    }

    // What the station told since it was set up for the test.
    QStringList ditos() const { return textos().mid(antes_); }
    int antes_ = 0;
    int contaPesagens() { return valor("SELECT count(*) FROM quelt_pec.pesagem_desossa").toInt(); }
};

TEST_F(Leitura, ABoxLabelInTheReaderModeIsRecordedWithItsStoredWeightAndConsumed)
{
    auto& e = leitor();
    le(e, QStringLiteral("9001"));
    EXPECT_EQ(ditos(), QStringList()) << ditos().join('|').toStdString();
    EXPECT_EQ(pesagens(), QStringList{"9001 11.000"});
    EXPECT_EQ(e.Desfecho(), TF_PesagemDesossaDetalhe::DesfechoLeitura::Gravada);
    EXPECT_EQ(valor("SELECT cancelado FROM quelt_pcp.lote_entrada WHERE id_lote_entrada = 9001"), "1");
    // Read again, it is refused: it was weighed.
    dialogs.thenScreen([](QDialog&) { return 1; });
    le(e, QStringLiteral("9001"));
    EXPECT_EQ(contaPesagens(), 1);
}

struct CasoRecusa {
    const char* nome;
    std::string preparo;
    const char* codigo;
    const char* mensagem;
    int modo = 2;  // the entry mode the label is read in
};

void PrintTo(const CasoRecusa& c, std::ostream* os)
{
    *os << c.nome;
}

class RecusaLeitura : public Leitura, public ::testing::WithParamInterface<CasoRecusa> {};

// The product counts the units it ships: a box's quantity is its pieces.
const std::string kPecasContadas =
    "UPDATE quelt_ven.produto SET apuracao_quantidade_expedida = 1 WHERE sequencial_produto = 1001; ";
// Reading a raw material looks for the order that consumes it; a second
// plan of the day on the line, started.
const std::string kLocalizaOrdem =
    "UPDATE quelt_pcp.parametros SET localiza_materia_prima_desossa = 1; "
    "INSERT INTO quelt_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, data_programacao, "
    "operacao, situacao, situacao_tabela_pcp, origem, id_familia) "
    "VALUES (2, 1, 1, 'Plano B', current_date, 'N', 'A', 'Iniciada', 'P', 7); ";
// Order 5 of plan 2 consumes product 1004, or 1001 as order 1 does.
std::string ordem5DoPlanoB(int produto)
{
    return "INSERT INTO quelt_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, "
           "data, sequencial_produto, quantidade, codigo_unidade_medida, situacao) "
           "VALUES (5, 1, 2, 1, current_date, " +
           std::to_string(produto) + ", 100, 'KG', 'P'); ";
}
// Quarter 1 of side 1 of carcass 81 in stock, its 16-character label read
// whole.
const std::string kQuartoRastreado =
    "INSERT INTO quelt_pec.registro_abate (id_registro_abate, id_carcaca_pesagem) VALUES (81, 5); "
    "INSERT INTO quelt_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave) VALUES (2, 16); "
    "INSERT INTO quelt_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, coluna_relacionada, posicao, "
    "qtd_digitos) VALUES (2, 'NUMERO_CAIXA', 1, 16); "
    "INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, "
    "codigo_almoxarifado) VALUES (9201, 'R000000000008111', 1001, 10, 1, 10); ";

// Every refusal is told once, writes nothing and disarms the station: the
// unit is forgotten and the weighing is not open, whether or not the
// refusal marked v_erro.
TEST_P(RecusaLeitura, IsToldWritesNothingAndDisarms)
{
    const CasoRecusa c = GetParam();
    if (!c.preparo.empty())
        exec(QString::fromStdString(c.preparo));
    auto& e = leitor();
    if (c.modo != e.Modo()) {
        e.cxRadioGroup1->SetItemIndex(c.modo);
        e.cxRadioGroup1Click();
        ASSERT_EQ(e.Modo(), c.modo);
    }
    dialogs.thenScreen([](QDialog&) { return 1; });
    e.Estado().pesagem.Pesando = true;
    le(e, QString::fromUtf8(c.codigo));
    EXPECT_EQ(ditos().join('|').toStdString(), c.mensagem);
    EXPECT_EQ(contaPesagens(), 0);
    EXPECT_EQ(e.Desfecho(), TF_PesagemDesossaDetalhe::DesfechoLeitura::Recusada);
    EXPECT_FALSE(e.Estado().pesagem.Pesando);
    EXPECT_FALSE(e.Estado().unidade.loteEntrada.has_value());
    EXPECT_EQ(e.Estado().unidade.id_lote_entrada, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaLeitura,
    ::testing::Values(
        CasoRecusa{"Expired",
                   "UPDATE quelt_pcp.linha_producao SET bloqueia_materia_prima_vencida = 1; "
                   "UPDATE quelt_pcp.lote_entrada SET data_validade = '2024-01-31' WHERE id_lote_entrada = 9001",
                   "9001", "Operação não permitida! Produto com data validade vencida (31/01/2024)! Verifique!"},
        CasoRecusa{"BlockedWithItsSectorAndReason",
                   "UPDATE quelt_pcp.lote_entrada SET bloqueado = 1 WHERE id_lote_entrada = 9001; "
                   "INSERT INTO quelt_pcp.hist_bloqueio_lote_entrada (id_hist_bloqueio_lote_entrada, id_lote_entrada, "
                   "codigo_setor, descricao_setor_industria, codigo_motivo_bloqueio, descricao_motivo_bloqueio) "
                   "VALUES (1, 9001, 3, 'Qualidade', 8, 'Temperatura')",
                   "9001",
                   "Operação não permitida! Esse produto foi bloqueado pelo Setor: 3-Qualidade! Pelo motivo: "
                   "8-Temperatura! Verifique!"},
        CasoRecusa{"ReturnStore", "UPDATE quelt_pcp.lote_entrada SET codigo_almoxarifado = 20 WHERE id_lote_entrada = 9001",
                   "9001",
                   "Operação não Permitida! Etiqueta se Encontra no Almoxarifado Devolução: \"Devolução\".\r É "
                   "Necessário Finalizar o Controle de Qualidade para Transferir esta Etiqueta para o Almoxarifado de "
                   "Produção!"},
        CasoRecusa{"NotInStock", "", "8888", "Etiqueta não localizada no estoque!"},
        CasoRecusa{"WrongProductForTheOrder", "", "9010",
                   "O Produto 1004 não está cadastrado como Matéria-Prima na OP 1! Verifique!"},
        CasoRecusa{"ThePiecesOfTheOrderAreUsedUp",
                   "UPDATE quelt_pcp.ordem_producao SET quantidade = 5 WHERE id_ordem_producao = 1", "9001",
                   "Operação não Permitida! Quantidade de peças esgotada! "},
        CasoRecusa{"Shipped", "UPDATE quelt_pcp.lote_entrada SET expedido = 1 WHERE id_lote_entrada = 9001", "9001",
                   "Etiqueta não localizada no estoque!"},
        CasoRecusa{"OnAHookRackReadAlone", "", "9021", "Operação não permitida.\r A Etiqueta lida pertence à Gancheira 55 !"},
        CasoRecusa{"ALetterWhereADigitBelongs", "", "R123456789012X1", "Etiqueta inválida!"},
        // A box's pieces hang on the hook rack: a count it cannot hold is
        // never clamped into it.
        CasoRecusa{"MorePiecesThanTheHookRackHolds", kPecasContadas + "UPDATE quelt_pcp.lote_entrada SET quantidade = 7 "
                   "WHERE id_lote_entrada = 9001", "9001",
                   "Operação não Permitida! A Quantidade de Peças da Etiqueta (7) está fora da Quantidade de Peças da "
                   "Gancheira (1 a 6)."},
        CasoRecusa{"PiecesThatAreNotAWholeNumber", kPecasContadas + "UPDATE quelt_pcp.lote_entrada SET quantidade = 2.5 "
                   "WHERE id_lote_entrada = 9001", "9001",
                   "Operação não Permitida! A Quantidade de Peças da Etiqueta (2.5) está fora da Quantidade de Peças da "
                   "Gancheira (1 a 6)."},
        // The raw material leads to its order only when one order of the
        // day's started plans consumes it.
        CasoRecusa{"TwoStartedOrdersForTheRawMaterial", kLocalizaOrdem + ordem5DoPlanoB(1001), "9001",
                   "Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima O.P: 1 - Plano, "
                   "Matéria-Prima: Dianteiro,\rO.P: 2 - Plano B, Matéria-Prima: Dianteiro"},
        // A quarter's traceability label is checked and collected only
        // where the scale weighs what the reader read.
        CasoRecusa{"ATraceabilityLabelInTheScaleMode", kQuartoRastreado, "R000000000008111",
                   "Operação não permitida!\rPara ler etiqueta da Rastreabilidade é necessário informar a forma "
                   "entrada \"Leitor e Balança\"!",
                   0},
        CasoRecusa{"ATraceabilityLabelInTheManualMode", kQuartoRastreado, "R000000000008111",
                   "Operação não permitida!\rPara ler etiqueta da Rastreabilidade é necessário informar a forma "
                   "entrada \"Leitor e Balança\"!",
                   1},
        CasoRecusa{"ATraceabilityLabelInTheScaleModeOfTheSecondGeneration",
                   kQuartoRastreado + "UPDATE quelt.config_quelt SET versao_controle_estoque = 2;", "R000000000008111",
                   "Operação não permitida!\rPara ler etiqueta da Rastreabilidade é necessário informar a forma "
                   "entrada \"Leitor e Balança\"!",
                   0}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoOrdem {
    const char* nome;
    std::string preparo;
    const char* codigo;
    int ordem;             // the current order once the box is read
    const char* produto;   // the product entered then
    const char* pesagens;  // order:box of each weighing
};

void PrintTo(const CasoOrdem& c, std::ostream* os)
{
    *os << c.nome;
}

class OrdemDaMateriaPrima : public Leitura, public ::testing::WithParamInterface<CasoOrdem> {};

// The box read leads the station to the one started order of the day that
// consumes its raw material, and is recorded there; orders of plans that
// are not running do not count.
TEST_P(OrdemDaMateriaPrima, TheBoxIsRecordedOnTheOrderItLeadsTo)
{
    const CasoOrdem c = GetParam();
    exec(QString::fromStdString(kLocalizaOrdem + c.preparo));
    auto& e = leitor();
    le(e, QString::fromUtf8(c.codigo));
    EXPECT_EQ(ditos().join('|').toStdString(), "");
    EXPECT_EQ(e.OrdemAtual(), c.ordem);
    EXPECT_EQ(e.Edit3->text().toStdString(), c.produto);
    EXPECT_EQ(valor("SELECT string_agg(id_ordem_producao || ':' || id_lote_entrada, ' ' ORDER BY numero) "
                    "FROM quelt_pec.pesagem_desossa")
                  .toStdString(),
              c.pesagens);
}


INSTANTIATE_TEST_SUITE_P(
    Casos, OrdemDaMateriaPrima,
    ::testing::Values(
        CasoOrdem{"TheOnlyStartedOrderOfItsRawMaterial", ordem5DoPlanoB(1004), "9010", 5, "1004", "5:9010"},
        CasoOrdem{"APlanNotStartedDoesNotCount",
                  ordem5DoPlanoB(1001) + "UPDATE quelt_pcp.tabela_pcp SET situacao_tabela_pcp = 'Programada' "
                                         "WHERE id_tabela_pcp = 2",
                  "9001", 1, "1001", "1:9001"},
        // Started, but its hours stopped: it counts as programmed.
        CasoOrdem{"APlanStartedButStoppedDoesNotCount",
                  ordem5DoPlanoB(1001) +
                      "INSERT INTO quelt_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao) VALUES (2, 'P')",
                  "9001", 1, "1001", "1:9001"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Leitura, AHookRackIsRecordedWhole)
{
    auto& e = leitor();
    le(e, QStringLiteral("G55"));
    EXPECT_EQ(ditos(), QStringList()) << ditos().join('|').toStdString();
    EXPECT_EQ(pesagens(), (QStringList{"9021 10.000", "9022 10.500", "9023 11.000"}));
    EXPECT_EQ(e.Desfecho(), TF_PesagemDesossaDetalhe::DesfechoLeitura::Gravada);
}

TEST_F(Leitura, AHookRackWithOneRefusedPieceWritesNothing)
{
    exec("UPDATE quelt_pcp.lote_entrada SET bloqueado = 1 WHERE id_lote_entrada = 9023");
    auto& e = leitor();
    dialogs.thenScreen([](QDialog&) { return 1; });
    le(e, QStringLiteral("G55"));
    EXPECT_EQ(contaPesagens(), 0);
    EXPECT_EQ(valor("SELECT count(*) FROM quelt_pcp.lote_entrada WHERE id_gancheira = 55 AND coalesce(cancelado, 0) = 0"),
              "3");
    ASSERT_EQ(ditos().size(), 1);
    EXPECT_TRUE(ditos().front().contains("bloqueado"));
    EXPECT_EQ(e.Desfecho(), TF_PesagemDesossaDetalhe::DesfechoLeitura::Recusada);
    EXPECT_FALSE(e.Estado().lendo_gancheira);
}

// The labels of a rack go out only once the whole rack is recorded; the
// order is marked in production with the rack, and undone with it.
TEST_F(Leitura, AHookRackPrintsItsLabelsOnlyWhenItIsRecordedWhole)
{
    etiquetaDeEntrada();
    exec("UPDATE quelt_pcp.ordem_producao SET situacao = 'L' WHERE id_ordem_producao = 1");
    exec("UPDATE quelt_pcp.lote_entrada SET bloqueado = 1 WHERE id_lote_entrada = 9023");
    auto& e = leitor();
    dialogs.thenScreen([](QDialog&) { return 1; });
    le(e, QStringLiteral("G55"));
    EXPECT_EQ(contaPesagens(), 0);
    EXPECT_EQ(etiquetasImpressas(), QStringList());
    EXPECT_EQ(valor("SELECT situacao FROM quelt_pcp.ordem_producao WHERE id_ordem_producao = 1"), "L");
    // The numbers the undone boxes took are shown free again.
    EXPECT_EQ(e.Edit1->text(), "1");

    exec("UPDATE quelt_pcp.lote_entrada SET bloqueado = 0 WHERE id_lote_entrada = 9023");
    le(e, QStringLiteral("G55"));
    EXPECT_EQ(contaPesagens(), 3);
    EXPECT_EQ(etiquetasImpressas(), (QStringList{"CAIXA 0001", "CAIXA 0002", "CAIXA 0003"}));
    EXPECT_EQ(valor("SELECT situacao FROM quelt_pcp.ordem_producao WHERE id_ordem_producao = 1"), "P");
}

struct CasoDepoisDaRecusa {
    const char* nome;
    const char* codigo;
    int pesagens;
};

void PrintTo(const CasoDepoisDaRecusa& c, std::ostream* os)
{
    *os << c.nome;
}

class DepoisDaRecusa : public Leitura, public ::testing::WithParamInterface<CasoDepoisDaRecusa> {};

// A refusal that marks the station belongs to its own code: the next
// label of any kind is read, never dropped in silence.
TEST_P(DepoisDaRecusa, TheNextLabelIsRead)
{
    const CasoDepoisDaRecusa c = GetParam();
    exec("UPDATE quelt_pcp.ordem_producao SET quantidade = 1000 WHERE id_ordem_producao = 1");
    auto& e = leitor();
    dialogs.thenScreen([](QDialog&) { return 1; });
    le(e, QStringLiteral("9010"));
    ASSERT_EQ(ditos().size(), 1);
    ASSERT_TRUE(e.Estado().v_erro);
    le(e, QString::fromUtf8(c.codigo));
    EXPECT_EQ(ditos().size(), 1) << ditos().join('|').toStdString();
    EXPECT_EQ(contaPesagens(), c.pesagens);
    EXPECT_EQ(e.Desfecho(), TF_PesagemDesossaDetalhe::DesfechoLeitura::Gravada);
}

INSTANTIATE_TEST_SUITE_P(Casos, DepoisDaRecusa,
                         ::testing::Values(CasoDepoisDaRecusa{"HookRack", "G55", 3},
                                           CasoDepoisDaRecusa{"StoredPallet", "P77", 20},
                                           CasoDepoisDaRecusa{"Box", "9001", 1}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Leitura, AStoredPalletOfTwentyBoxesIsRecordedInOneTransaction)
{
    // Room in the order for the pallet and a box after it.
    exec("UPDATE quelt_pcp.ordem_producao SET quantidade = 1000 WHERE id_ordem_producao = 1");
    auto& e = leitor();
    int passos = 0;
    QObject::connect(&e, &TF_PesagemDesossaDetalhe::progressoGrupo, &e, [&] { ++passos; });
    le(e, QStringLiteral("P77"));
    EXPECT_EQ(ditos(), QStringList()) << ditos().join('|').toStdString();
    EXPECT_EQ(contaPesagens(), 20);
    EXPECT_EQ(valor("SELECT count(DISTINCT numero) FROM quelt_pec.pesagem_desossa"), "20");
    EXPECT_EQ(valor("SELECT count(*) FROM quelt_pcp.lote_entrada WHERE id_lote_entrada BETWEEN 9101 AND 9120 "
                    "AND cancelado = 1"),
              "20");
    EXPECT_GT(passos, 20);
    // Each box with its stored weight, as when read alone: the reel's tare
    // is no part of a labelled box.
    EXPECT_EQ(valor("SELECT count(*) FROM quelt_pec.pesagem_desossa pd JOIN quelt_pcp.lote_entrada le "
                    "ON le.id_lote_entrada = pd.id_lote_entrada WHERE pd.peso = le.peso"),
              "20");
    // Nothing of the pallet stays to be confirmed with the next box.
    EXPECT_FALSE(e.Estado().vLendoPallet);
    EXPECT_FALSE(e.Estado().ValidandoPallet);
    // The next box is a box of its own.
    le(e, QStringLiteral("9001"));
    EXPECT_EQ(ditos(), QStringList()) << ditos().join('|').toStdString();
    EXPECT_EQ(contaPesagens(), 21);
    EXPECT_EQ(pesagens().last(), "9001 11.000");
}

TEST_F(Leitura, AStoredPalletWithOneBlockedBoxIsNotRecordedAtAll)
{
    exec("UPDATE quelt_pcp.lote_entrada SET bloqueado = 1 WHERE id_lote_entrada = 9115");
    auto& e = leitor();
    dialogs.thenScreen([](QDialog&) { return 1; });
    le(e, QStringLiteral("P77"));
    EXPECT_EQ(contaPesagens(), 0);
    ASSERT_EQ(ditos().size(), 1);
    EXPECT_EQ(ditos().front(), "Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção "
                                "dentro deste Pallet! Verifique!");
    EXPECT_FALSE(e.Estado().ValidandoPallet);
    EXPECT_FALSE(e.Estado().lendo_pallet);
}

TEST_F(Leitura, ACodeArrivingMidPalletIsProcessedAfterIt)
{
    auto& e = leitor();
    bool enviado = false;
    QObject::connect(&e, &TF_PesagemDesossaDetalhe::progressoGrupo, &e, [&](int feitos, int) {
        if (feitos == 5 && !enviado && e.Estado().lendo_pallet) {
            enviado = true;
            dialogs.thenScreen([&](QDialog&) {
                // Told after the pallet was recorded.
                EXPECT_EQ(contaPesagens(), 20);
                return 1;
            });
            le(e, QStringLiteral("8888"));
            // It waits: the pallet is still being processed.
            EXPECT_FALSE(e.Estado().unidade.CodBarra.startsWith(QLatin1String("88")));
        }
    });
    le(e, QStringLiteral("P77"));
    ASSERT_TRUE(enviado);
    EXPECT_EQ(ditos(), QStringList{"Etiqueta não localizada no estoque!"});
    EXPECT_EQ(contaPesagens(), 20);
}

} // namespace

namespace {

// The database lost while a box or a whole hook rack is written: the
// module tells the loss in its one message, not as a failed confirmation,
// and nothing is recorded.
class PerdaNaGravacao : public Leitura, public ::testing::WithParamInterface<const char*> {};

TEST_P(PerdaNaGravacao, IsToldAsALostDatabase)
{
    // As the module's: a lost session is replaced at the next statement.
    db.SetReconnects(true);
    // The session ends itself at its first weighing.
    exec(R"(
CREATE FUNCTION public.encerra_sessao() RETURNS trigger LANGUAGE plpgsql AS
$$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NEW; END $$;
CREATE TRIGGER encerra_sessao BEFORE INSERT ON quelt_pec.pesagem_desossa
    FOR EACH ROW EXECUTE FUNCTION public.encerra_sessao();
)");
    auto& e = leitor();
    dialogs.thenButton(ui::DialogButton::Ok);
    le(e, QString::fromUtf8(GetParam()));
    ASSERT_EQ(ditos().size(), 1) << ditos().join('|').toStdString();
    EXPECT_TRUE(ditos().front().contains("SQLSTATE 08006")) << ditos().front().toStdString();
    EXPECT_FALSE(e.Estado().lendo_gancheira);
    exec("DROP TRIGGER encerra_sessao ON quelt_pec.pesagem_desossa");
    EXPECT_EQ(contaPesagens(), 0);
}

INSTANTIATE_TEST_SUITE_P(Leituras, PerdaNaGravacao, ::testing::Values("9001", "G55"),
                         [](const auto& info) { return info.index == 0 ? std::string("ABox") : std::string("AHookRack"); });

} // namespace

namespace {

// A hook rack of three quarters read label by label in the reader-and-scale
// mode: the weighing opens only once every piece has its label.
TEST_F(Leitura, ARackOfTracedPiecesOpensTheWeighingOnlyWhenEveryPieceIsRead)
{
    auto& e = gancheiraRastreada();
    for (int peca = 1; peca <= 3; ++peca) {
        le(e, etiquetaDaPeca(peca));
        EXPECT_EQ(ditos().join('|').toStdString(), "");
        EXPECT_EQ(e.Estado().pesagem.Pesando, peca == 3) << peca;
        if (peca == 2) {
            // Weighed now, the third piece would go untraced.
            e.Estado().pesagem.Peso_Gravar = station::Gramas(30000);
            e.Estado().pesagem.Nova_Pesagem = true;
            e.B_Confirma->setEnabled(true);
            dialogs.thenScreen([](QDialog&) { return 1; });
            e.B_ConfirmaClick();
            EXPECT_EQ(ditos().join('|').toStdString(),
                      "Foram lidas 2 etiquetas. Porém foi informado 3 peças na gancheira!\rCancele a operação ou "
                      "complete a leitura!");
            EXPECT_EQ(contaPesagens(), 0);
            antes_ = int(textos().size());
        }
    }
    // The scale's weight accepted, as its acceptance leaves the station.
    e.Estado().pesagem.Peso_Gravar = station::Gramas(30000);
    e.Estado().pesagem.Nova_Pesagem = true;
    e.B_Confirma->setEnabled(true);
    e.B_ConfirmaClick();
    EXPECT_EQ(ditos().join('|').toStdString(), "");
    EXPECT_EQ(valor("SELECT string_agg(etiqueta_rastreabilidade, ' ' ORDER BY numero) FROM quelt_pec.pesagem_desossa"),
              "R000000000008111 R000000000008112 R000000000008113");
}

// A quarter's label is held to the order's inspection number (SIF) like a
// box: one of another establishment is refused before it is collected.
TEST_F(Leitura, ATracedPieceOfAnotherInspectionNumberIsRefused)
{
    auto& e = gancheiraRastreada();
    exec("UPDATE quelt_pcp.ordem_producao SET sif = '100' WHERE id_ordem_producao = 1;"
         "UPDATE quelt_pcp.lote_entrada SET codigo_sif = '200' WHERE id_lote_entrada = 9201");
    dialogs.thenScreen([](QDialog&) { return 1; });
    le(e, etiquetaDaPeca(1));
    EXPECT_EQ(ditos().join('|').toStdString(),
              "Não é permitido gravar o SIF 200!\rO lote de Matéria-Prima 1, da Ordem de Produção 1 pertence ao SIF 100!");
    EXPECT_EQ(e.Desfecho(), TF_PesagemDesossaDetalhe::DesfechoLeitura::Recusada);
    EXPECT_TRUE(e.LeituraEtiquetas() == nullptr || e.LeituraEtiquetas()->Linhas() == 0);
    // The piece of the order's own establishment is collected.
    le(e, etiquetaDaPeca(2));
    ASSERT_NE(e.LeituraEtiquetas(), nullptr);
    EXPECT_EQ(e.LeituraEtiquetas()->Linhas(), 1);
}

struct CasoPecaLida {
    const char* nome;
    const char* marca;     // the slaughter record's flag set
    const char* etiqueta;  // a piece of carcass 81
    bool recusada;
};

void PrintTo(const CasoPecaLida& c, std::ostream* os)
{
    *os << c.nome;
}

class PecaLida : public Leitura, public ::testing::WithParamInterface<CasoPecaLida> {};

// A piece already taken from its carcass (its flag, side letter and piece,
// set on the slaughter record) is refused whether the label writes the side
// as a letter or as a digit; the flag of another side or piece does not
// stand for it.
TEST_P(PecaLida, IsRefusedByTheFlagOfItsSideAndPiece)
{
    const CasoPecaLida c = GetParam();
    auto& e = gancheiraRastreada();
    // Every piece of both sides in stock, by each way of writing its side.
    exec(QStringLiteral(R"(
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, codigo_almoxarifado)
SELECT 9300 + row_number() OVER (), 'R0000000000081' || s || p, 1001, 10, 1, 10
  FROM unnest(ARRAY['2', 'A', 'B']) s, generate_series(1, 3) p;
UPDATE quelt_pec.registro_abate SET %1 = 1 WHERE id_registro_abate = 81;
)")
             .arg(QString::fromUtf8(c.marca)));
    if (c.recusada)
        dialogs.thenScreen([](QDialog&) { return 1; });
    le(e, QString::fromUtf8(c.etiqueta));
    EXPECT_EQ(ditos().join('|').toStdString(), c.recusada ? "A Etiqueta já foi lida!" : "");
    EXPECT_EQ(e.Desfecho(), c.recusada ? TF_PesagemDesossaDetalhe::DesfechoLeitura::Recusada
                                       : TF_PesagemDesossaDetalhe::DesfechoLeitura::Coletada);
    const int coletadas = e.LeituraEtiquetas() ? e.LeituraEtiquetas()->Linhas() : 0;
    EXPECT_EQ(coletadas, c.recusada ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, PecaLida,
                         ::testing::Values(CasoPecaLida{"SideALetter", "a2", "R0000000000081A2", true},
                                           CasoPecaLida{"SideBLetter", "b1", "R0000000000081B1", true},
                                           CasoPecaLida{"SideOneDigit", "a3", "R000000000008113", true},
                                           CasoPecaLida{"SideTwoDigit", "b3", "R000000000008123", true},
                                           CasoPecaLida{"TheOtherSidesFlag", "b1", "R0000000000081A1", false},
                                           CasoPecaLida{"AnotherPiecesFlag", "a2", "R000000000008111", false}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A slaughter record's id takes the label's thirteen digits whole: the
// piece is collected, weighed and recorded against that record.
TEST_F(Leitura, ATraceabilityLabelCarriesAThirteenDigitSlaughterRecord)
{
    exec(R"(
INSERT INTO quelt_pec.registro_abate (id_registro_abate, id_carcaca_pesagem) VALUES (9876543210987, 5);
INSERT INTO quelt_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave) VALUES (2, 16);
INSERT INTO quelt_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos)
VALUES (2, 'NUMERO_CAIXA', 1, 16);
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, codigo_almoxarifado)
VALUES (9250, 'R9876543210987B2', 1001, 10, 1, 10);
)");
    auto& e = leitor();
    e.cxRadioGroup1->SetItemIndex(3);
    e.cxRadioGroup1Click();
    le(e, QStringLiteral("R9876543210987B2"));
    EXPECT_EQ(ditos().join('|').toStdString(), "");
    ASSERT_EQ(e.Desfecho(), TF_PesagemDesossaDetalhe::DesfechoLeitura::Aguarda);
    EXPECT_EQ(e.Estado().unidade.id_registro_abate, 9876543210987.0);
    // The scale's weight accepted, as its acceptance leaves the station.
    e.Estado().pesagem.Peso_Gravar = station::Gramas(10000);
    e.Estado().pesagem.Nova_Pesagem = true;
    e.B_Confirma->setEnabled(true);
    e.B_ConfirmaClick();
    EXPECT_EQ(ditos().join('|').toStdString(), "");
    EXPECT_EQ(valor("SELECT id_registro_abate || ' ' || banda || ' ' || etiqueta_rastreabilidade "
                    "FROM quelt_pec.pesagem_desossa"),
              "9876543210987 2 R9876543210987B2");
}

} // namespace

namespace {

// "Etiquetas Lidas", the list of the rack's pieces: a label it already
// holds is refused, and only "&OK" with every piece read or "&Cancela"
// close it; Cancel also gives the pieces collected up.
TEST_F(Leitura, TheSameLabelTypedTwiceInTheListIsRefusedAndStaysToBeCorrected)
{
    auto& e = gancheiraRastreada();
    le(e, etiquetaDaPeca(1));
    QPointer<TF_PesagemDesossaLeituraEtiqueta> lista = e.LeituraEtiquetas();
    ASSERT_FALSE(lista.isNull());
    focaDigitacao(*lista);
    dialogs.thenScreen([](QDialog&) { return 1; });
    digitaNaLista(*lista, etiquetaDaPeca(1));
    EXPECT_EQ(ditos(), QStringList{"Etiqueta já Lida!"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(lista.isNull());
    EXPECT_EQ(lista->Linhas(), 1);
    EXPECT_EQ(lista->lblLidas->text(), "001");
    EXPECT_EQ(lista->lblRestantes->text(), "002");
    EXPECT_EQ(lista->edtCodBarManual->text(), etiquetaDaPeca(1));
    // The next piece typed there is taken.
    focaDigitacao(*lista);
    digitaNaLista(*lista, etiquetaDaPeca(2));
    EXPECT_EQ(lista->Linhas(), 2);
    EXPECT_EQ(lista->edtCodBarManual->text(), "");
    // Fewer pieces than labels read: the pieces missing go negative.
    lista->qtd_registros = 1;
    lista->AtualizaResumoEtiquetas();
    EXPECT_EQ(lista->lblRestantes->text(), "-001");
}

TEST_F(Leitura, ALabelTypedInTheListWhileTheStationIsBusyIsClearedOnceTaken)
{
    auto& e = gancheiraRastreada();
    le(e, etiquetaDaPeca(1));
    QPointer<TF_PesagemDesossaLeituraEtiqueta> lista = e.LeituraEtiquetas();
    ASSERT_FALSE(lista.isNull());
    focaDigitacao(*lista);
    e.Executa([&] {
        digitaNaLista(*lista, etiquetaDaPeca(2));
        // The station gets to it after what it is doing.
        EXPECT_EQ(lista->Linhas(), 1);
        EXPECT_EQ(lista->edtCodBarManual->text(), etiquetaDaPeca(2));
    });
    EXPECT_EQ(ditos(), QStringList());
    EXPECT_EQ(lista->Linhas(), 2);
    EXPECT_EQ(lista->edtCodBarManual->text(), "");
}

TEST_F(Leitura, ALabelHalfTypedInTheListIsNotSentWhenTheFocusLeavesIt)
{
    auto& e = gancheiraRastreada();
    le(e, etiquetaDaPeca(1));
    QPointer<TF_PesagemDesossaLeituraEtiqueta> lista = e.LeituraEtiquetas();
    ASSERT_FALSE(lista.isNull());
    focaDigitacao(*lista);
    QTest::keyClicks(lista->edtCodBarManual, QStringLiteral("R00000"));
    lista->grdEtq->setFocus();
    QCoreApplication::processEvents();
    ASSERT_FALSE(lista->edtCodBarManual->hasFocus());
    EXPECT_EQ(ditos(), QStringList());
    EXPECT_EQ(lista->Linhas(), 1);
    EXPECT_EQ(lista->edtCodBarManual->text(), "R00000");
    // Typed to its end, Enter sends it.
    focaDigitacao(*lista);
    digitaNaLista(*lista, etiquetaDaPeca(2));
    EXPECT_EQ(ditos(), QStringList());
    EXPECT_EQ(lista->Linhas(), 2);
    EXPECT_EQ(lista->edtCodBarManual->text(), "");
}

enum class Saida { Ok, Cancela, BotaoFechar };

struct CasoFechamento {
    const char* nome;
    int pecasLidas;     // of the rack's 3
    int qtdRegistros;   // the pieces the list asks for when it is closed
    Saida saida;
    const char* mensagem;  // empty: none
    bool continuaAberta;
};

void PrintTo(const CasoFechamento& c, std::ostream* os)
{
    *os << c.nome;
}

class FechamentoListaEtiquetas : public Leitura, public ::testing::WithParamInterface<CasoFechamento> {};

TEST_P(FechamentoListaEtiquetas, FollowsItsRules)
{
    const CasoFechamento c = GetParam();
    auto& e = gancheiraRastreada();
    for (int peca = 1; peca <= c.pecasLidas; ++peca)
        le(e, etiquetaDaPeca(peca));
    QPointer<TF_PesagemDesossaLeituraEtiqueta> lista = e.LeituraEtiquetas();
    ASSERT_FALSE(lista.isNull());
    ASSERT_TRUE(lista->isVisible());
    // As the station sets it (reading every piece would close the list itself).
    lista->qtd_registros = c.qtdRegistros;
    if (*c.mensagem)
        dialogs.thenScreen([](QDialog&) { return 1; });
    switch (c.saida) {
    case Saida::Ok:
        lista->SpeedButton2Click();
        break;
    case Saida::Cancela:
        lista->SpeedButton1Click();
        break;
    case Saida::BotaoFechar:
        lista->close();
        break;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ditos().join('|').toStdString(), c.mensagem);
    EXPECT_EQ(!lista.isNull() && lista->isVisible(), c.continuaAberta);
    if (c.continuaAberta) {
        EXPECT_EQ(lista->Linhas(), c.pecasLidas);
    }
    if (c.saida != Saida::Cancela)
        return;
    // Cancel gave the pieces up: the reading is closed and the next label
    // starts the rack again, in a list of its own.
    EXPECT_TRUE(lista.isNull());
    EXPECT_EQ(e.LeituraEtiquetas(), nullptr);
    EXPECT_FALSE(e.Estado().pesagem.Pesando);
    le(e, etiquetaDaPeca(3));
    ASSERT_NE(e.LeituraEtiquetas(), nullptr);
    EXPECT_EQ(e.LeituraEtiquetas()->Linhas(), 1);
    EXPECT_EQ(e.LeituraEtiquetas()->qEtq().front().CODBAR_ETIQUETA, etiquetaDaPeca(3));
    EXPECT_EQ(contaPesagens(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FechamentoListaEtiquetas,
    ::testing::Values(
        CasoFechamento{"OkWithAPieceMissingIsRefused", 2, 3, Saida::Ok,
                       "Foram lidas 2 etiquetas. Porém foi informado 3 peças na gancheira!\rCancele a operação ou "
                       "complete a leitura!",
                       true},
        CasoFechamento{"OkWithEveryPieceCloses", 2, 2, Saida::Ok, "", false},
        CasoFechamento{"TheCloseBoxIsRefused", 2, 3, Saida::BotaoFechar,
                       "Você deve confirmar no botão \"OK\" ou cancelar o processo no botão \"Cancela\" para sair "
                       "desse tela!",
                       true},
        CasoFechamento{"CancelDiscardsTheCollectedPieces", 2, 3, Saida::Cancela, "", false}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace

namespace {

// A hanging-rail pallet 78 of three boxes (10, 20 and 30 kg) read in the
// reader-and-scale mode by an employee who may weigh it by hand.
class PalletTendal : public Leitura {
protected:
    void SetUp() override
    {
        Leitura::SetUp();
        exec(QString::fromUtf8(test::kPalletTendal));
    }

    TF_PesagemDesossaDetalhe& leitorEBalanca()
    {
        auto& e = leitor();
        e.cxRadioGroup1->SetItemIndex(3);
        e.cxRadioGroup1Click();
        // The operator weighs by hand: the box is offered in this mode.
        EXPECT_FALSE(e.ChkPesagemManual->isHidden());
        e.ChkPesagemManual->setChecked(true);
        e.ChkPesagemManualClick();
        return e;
    }

    static void pesaAMao(TF_PesagemDesossaDetalhe& e, const QString& quilos)
    {
        e.Edit2->setText(quilos);
        e.Edit2Exit();
    }
};

TEST_F(PalletTendal, WeighedByHandItsBoxesShareTheTypedWeight)
{
    auto& e = leitorEBalanca();
    le(e, QStringLiteral("P78"));
    EXPECT_EQ(ditos().join('|').toStdString(), "");
    ASSERT_TRUE(e.Estado().vLendoPalletTendal);
    pesaAMao(e, QStringLiteral("120"));
    EXPECT_EQ(ditos().join('|').toStdString(), "");
    EXPECT_EQ(pesagens(), (QStringList{"9301 20.000", "9302 40.000", "9303 60.000"}));
    EXPECT_FALSE(e.Estado().vLendoPalletTendal);
}

TEST_F(PalletTendal, EachBoxIsRecordedAsItsOwnProduct)
{
    exec("UPDATE quelt_pcp.lote_entrada SET sequencial_produto = 1004 WHERE id_lote_entrada = 9303;"
         "UPDATE quelt_ven.produto SET sequencial_linha = 5 WHERE sequencial_produto = 1004");
    auto& e = leitorEBalanca();
    le(e, QStringLiteral("P78"));
    ASSERT_TRUE(e.Estado().vLendoPalletTendal);
    pesaAMao(e, QStringLiteral("120"));
    EXPECT_EQ(ditos().join('|').toStdString(), "");
    EXPECT_EQ(valor("SELECT string_agg(id_lote_entrada || ':' || sequencial_produto, ' ' ORDER BY numero) "
                    "FROM quelt_pec.pesagem_desossa"),
              "9301:1001 9302:1001 9303:1004");
}

// The weight typed for a pallet is spent with it: the next unit read is
// not confirmed with it when the weight field is left.
TEST_F(PalletTendal, LeavesNoWeightBehindForTheNextUnit)
{
    exec("UPDATE quelt_pcp.parametros SET utiliza_quebra_frio_desossa = 1");
    auto& e = leitorEBalanca();
    le(e, QStringLiteral("P78"));
    // Typed and confirmed with F5, the field not left.
    e.Edit2->setText(QStringLiteral("120"));
    e.B_ConfirmaClick();
    ASSERT_EQ(contaPesagens(), 3);
    EXPECT_EQ(e.Edit2->text(), "");
    EXPECT_FALSE(e.B_Confirma->isEnabled());
    le(e, QStringLiteral("9001"));
    e.Edit2Exit();
    EXPECT_EQ(contaPesagens(), 3);
}

struct CasoParte {
    const char* nome;
    const char* preparo;
    const char* peso;
    const char* mensagem;
};

void PrintTo(const CasoParte& c, std::ostream* os)
{
    *os << c.nome;
}

class PartePallet : public PalletTendal, public ::testing::WithParamInterface<CasoParte> {};

// Each box's share of the weight is held to the product's range (4 kg to
// 60 kg here) as a box weighed alone, and a share of nothing is refused:
// the pallet is then not recorded at all.
TEST_P(PartePallet, OutsideTheRangeRecordsNothing)
{
    const CasoParte c = GetParam();
    if (*c.preparo)
        exec(QString::fromUtf8(c.preparo));
    auto& e = leitorEBalanca();
    le(e, QStringLiteral("P78"));
    ASSERT_TRUE(e.Estado().vLendoPalletTendal);
    dialogs.thenScreen([](QDialog&) { return 1; });
    pesaAMao(e, QString::fromUtf8(c.peso));
    EXPECT_EQ(contaPesagens(), 0);
    EXPECT_TRUE(ditos().join('|').startsWith(QString::fromUtf8(c.mensagem))) << ditos().join('|').toStdString();
    EXPECT_EQ(valor("SELECT count(*) FROM quelt_pcp.lote_entrada WHERE id_pallet = 78 AND coalesce(cancelado, 0) = 0"),
              "3");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PartePallet,
    ::testing::Values(CasoParte{"AboveTheRange", "", "240", "Peso Inválido !!! 80.00 acima do peso máximo 60.00"},
                      CasoParte{"BelowTheRange", "", "12", "Peso Inválido !!! 2.00 abaixo do peso mínimo 4.00"},
                      CasoParte{"Nothing", "UPDATE quelt_pcp.parametros SET limite_peso_minimo = 0", "0.002",
                                "O Peso deve ser maior que zero!"}),
    [](const auto& info) { return std::string(info.param.nome); });

// A rail pallet left waiting for its weight does not steer the next label:
// the box leads to its own order as if no pallet had been read.
TEST_F(PalletTendal, AnAbandonedPalletDoesNotKeepTheNextBoxFromItsOrder)
{
    exec(R"(
UPDATE quelt_pcp.parametros SET localiza_materia_prima_desossa = 1, utiliza_quebra_frio_desossa = 1;
INSERT INTO quelt_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data,
    sequencial_produto, quantidade, codigo_unidade_medida, situacao)
VALUES (4, 1, 1, 1, current_date, 1004, 100, 'KG', 'P');
)");
    auto& e = leitorEBalanca();
    le(e, QStringLiteral("P78"));
    ASSERT_TRUE(e.Estado().vLendoPalletTendal);
    le(e, QStringLiteral("9010"));
    EXPECT_EQ(e.OrdemAtual(), 4);
    EXPECT_EQ(e.Edit3->text(), "1004");
    EXPECT_FALSE(e.Estado().vLendoPalletTendal);
}

TEST_F(PalletTendal, ABoxReadAfterItIsWeighedAloneAndThePalletForgotten)
{
    // A box, not a quarter: it needs no traceability label in this mode.
    exec("UPDATE quelt_pcp.parametros SET utiliza_quebra_frio_desossa = 1");
    auto& e = leitorEBalanca();
    le(e, QStringLiteral("P78"));
    ASSERT_TRUE(e.Estado().vLendoPalletTendal);
    le(e, QStringLiteral("9001"));
    EXPECT_EQ(ditos().join('|').toStdString(), "");
    EXPECT_FALSE(e.Estado().vLendoPalletTendal);
    EXPECT_FALSE(e.Estado().ValidandoPallet);
    pesaAMao(e, QStringLiteral("11"));
    EXPECT_EQ(ditos().join('|').toStdString(), "");
    EXPECT_EQ(pesagens(), QStringList{"9001 11.000"});
    EXPECT_EQ(valor("SELECT count(*) FROM quelt_pcp.lote_entrada WHERE id_pallet = 78 AND coalesce(cancelado, 0) = 0"),
              "3");
}

} // namespace

namespace {

// Boxes of product 1001, moved by grouped lots, read by their grouping
// label: plan 1 ("OP00000000100001001") holds boxes 9401 and 9402 (5 kg
// each) on pallet 80, produced first, and box 9403 (5 kg) on no pallet;
// reception 30 ("RP00000003000001001") holds boxes 9411 (3 kg) and 9412
// (5 kg).
class PalletAgrupado : public PalletTendal {
protected:
    void SetUp() override
    {
        PalletTendal::SetUp();
        exec(R"(
UPDATE quelt_ven.produto SET forma_movimentacao = 'L' WHERE sequencial_produto = 1001;
SELECT setval('quelt_pcp.sq_numero_caixa', 4999), setval('quelt_pcp.sq_lote_entrada', 9500);
INSERT INTO quelt_pcp.pallet (id_pallet) VALUES (80);
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,
    codigo_almoxarifado, id_tabela_pcp, id_pallet, data_producao)
VALUES (9401, '9401', 1001, 5, 1, 10, 1, 80, current_date - 1), (9402, '9402', 1001, 5, 1, 10, 1, 80, current_date - 1),
       (9403, '9403', 1001, 5, 1, 10, 1, NULL, current_date);
INSERT INTO quelt_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao) VALUES (30, 1, 'N');
INSERT INTO quelt_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, numero_caixa, peso, quantidade)
VALUES (3011, 30, '9411', 3, 1), (3012, 30, '9412', 5, 1);
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,
    codigo_almoxarifado, id_item_recepcao_produto, data_producao)
VALUES (9411, '9411', 1001, 3, 1, 10, 3011, current_date), (9412, '9412', 1001, 5, 1, 10, 3012, current_date);
)");
    }

    static QString plano() { return QStringLiteral("OP00000000100001001"); }
    static QString recepcao() { return QStringLiteral("RP00000003000001001"); }

    // The weight typed and confirmed with F5 (a weight of nothing too).
    static void confirmaPeso(TF_PesagemDesossaDetalhe& e, const QString& quilos)
    {
        e.Edit2->setText(quilos);
        e.B_ConfirmaClick();
    }

    // The weighings: their weight, and the box each consumed (a box of the
    // group, or a new one a re-split made) with its weight and state.
    QString pesagensDoGrupo()
    {
        return valor("SELECT string_agg(to_char(pd.peso, 'FM990.000') || ' of ' || "
                     "CASE WHEN le.id_lote_entrada < 9500 THEN le.numero_caixa ELSE 'new' END || ' ' || "
                     "to_char(le.peso, 'FM990.000') || ' cancelado=' || coalesce(le.cancelado, 0), ', ' "
                     "ORDER BY pd.numero) "
                     "FROM quelt_pec.pesagem_desossa pd JOIN quelt_pcp.lote_entrada le "
                     "ON le.id_lote_entrada = pd.id_lote_entrada");
    }
    // The group's boxes still in stock: weight and pallet.
    QString vivas()
    {
        return valor("SELECT string_agg(to_char(peso, 'FM990.000') || '/' || coalesce(id_pallet::text, '-'), ' ' "
                     "ORDER BY peso, id_pallet NULLS FIRST) FROM quelt_pcp.lote_entrada "
                     "WHERE (id_tabela_pcp = 1 OR id_item_recepcao_produto IS NOT NULL) AND coalesce(cancelado, 0) = 0");
    }
};

struct CasoAgrupado {
    const char* nome;
    const char* etiqueta;
    const char* peso;
    const char* mensagem;   // empty: none
    const char* pesagens;   // empty: none
    const char* vivas;
};

void PrintTo(const CasoAgrupado& c, std::ostream* os)
{
    *os << c.nome;
}

class PesagemAgrupada : public PalletAgrupado, public ::testing::WithParamInterface<CasoAgrupado> {};

// A group read by its label waits for its weight; the weight weighed is
// taken out of the group as one box: a box of that very weight whole,
// otherwise the boxes walked until their weight reaches it, replaced by a
// box of the weight (weighed) and one of the rest (left in stock). A
// pallet whose boxes were all walked is taken apart. A weight of nothing
// or above the group's is refused and nothing is written.
TEST_P(PesagemAgrupada, TakesTheWeightOutOfTheGroup)
{
    const CasoAgrupado c = GetParam();
    auto& e = leitorEBalanca();
    le(e, QString::fromUtf8(c.etiqueta));
    ASSERT_EQ(ditos().join('|').toStdString(), "");
    ASSERT_TRUE(e.Estado().vLendoPalletAgrupadoPorLote);
    EXPECT_FALSE(e.pnlMensagem->isHidden());
    if (*c.mensagem)
        dialogs.thenScreen([](QDialog&) { return 1; });
    confirmaPeso(e, QString::fromUtf8(c.peso));
    EXPECT_EQ(ditos().join('|').toStdString(), c.mensagem);
    EXPECT_EQ(pesagensDoGrupo().toStdString(), c.pesagens);
    EXPECT_EQ(vivas().toStdString(), c.vivas);
    if (!*c.mensagem) {
        EXPECT_FALSE(e.Estado().vLendoPalletAgrupadoPorLote);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PesagemAgrupada,
    ::testing::Values(
        CasoAgrupado{"TheWeightOfABoxTakesThatBoxWhole", "OP00000000100001001", "5", "", "5.000 of 9401 5.000 cancelado=1",
                     "3.000/- 5.000/- 5.000/- 5.000/80"},
        CasoAgrupado{"AnotherWeightReSplitsTheBoxesWalkedAndTakesTheirFullPalletApart", "OP00000000100001001", "7", "",
                     "7.000 of new 7.000 cancelado=1", "3.000/- 3.000/- 5.000/- 5.000/-"},
        CasoAgrupado{"APalletNotWalkedWholeStaysAPallet", "OP00000000100001001", "3", "", "3.000 of new 3.000 cancelado=1",
                     "2.000/80 3.000/- 5.000/- 5.000/- 5.000/80"},
        CasoAgrupado{"AReceptionsBoxesAreReSplitToo", "RP00000003000001001", "6", "", "6.000 of new 6.000 cancelado=1",
                     "2.000/- 5.000/- 5.000/80 5.000/80"},
        CasoAgrupado{"NothingIsRefused", "OP00000000100001001", "0", "O Peso deve ser maior que zero!", "",
                     "3.000/- 5.000/- 5.000/- 5.000/80 5.000/80"},
        CasoAgrupado{"MoreThanTheGroupIsRefused", "OP00000000100001001", "15.001",
                     "O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!", "",
                     "3.000/- 5.000/- 5.000/- 5.000/80 5.000/80"}),
    [](const auto& info) { return std::string(info.param.nome); });

// "OP" next to the label field lists the product's groups, by plan and by
// reception, and the label chosen is read as if typed.
TEST_F(PalletAgrupado, TheGroupButtonListsTheProductsGroupsAndReadsTheOneChosen)
{
    screens::CriaPesquisaGlobal5(nullptr);
    struct Libera {
        ~Libera() { screens::LiberaPesquisaGlobal5(); }
    } libera;
    // A box of the plan already weighed is no longer offered; the plan's
    // boxes of two days are one group.
    exec("INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, id_lote_entrada) "
         "VALUES (1, 2, 1, 5, 9402)");
    auto& e = leitorEBalanca();
    ASSERT_FALSE(e.btnOp->isHidden());
    // F3 in the label field opens the list too; cancelled, nothing is read.
    dialogs.thenClick(QStringLiteral("B_Cancela"));
    QTest::keyClick(e.Edit6, Qt::Key_F3);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(e.Edit6->text(), "");
    EXPECT_FALSE(e.Estado().vLendoPalletAgrupadoPorLote);

    QStringList grupos;
    dialogs.thenShownScreen([&](QDialog& tela) {
        auto& f = dynamic_cast<TF_PesquisaGlobal5&>(tela);
        for (f.Query->First(); !f.Query->Eof(); f.Query->Next())
            grupos << f.Query->Fields(0).AsString() + ' ' + f.Query->Fields(2).AsString() + ' ' +
                          f.Query->Fields(3).AsString();
        f.DBGrid1->setCurrentIndex(f.DBGrid1->model()->index(1, 0));
        f.B_OK->click();
    });
    e.btnOp->click();
    EXPECT_EQ(grupos, (QStringList{"OP 10.000 " + plano(), "RP 8.000 " + recepcao()}));
    // Nothing was told but the two lookups shown.
    EXPECT_EQ(ditos(), QStringList(2, QString()));
    EXPECT_EQ(e.Edit6->text(), recepcao());
    ASSERT_TRUE(e.Estado().vLendoPalletAgrupadoPorLote);
    QStringList caixas;
    for (const auto& c : e.cdsPalletAgrupadoPorLote())
        caixas << c.codbarEtiqueta;
    EXPECT_EQ(caixas, (QStringList{"9411", "9412"}));

    // Without a product there is nothing to list.
    antes_ = int(textos().size());
    e.Edit3->clear();
    dialogs.thenButton(ui::DialogButton::Ok);
    e.btnOp->click();
    EXPECT_EQ(ditos(), QStringList{"Atenção! É necessário informar o produto. "});
}

} // namespace

namespace {

// A box label reaching the station by each reader, end to end.
TEST_F(Leitura, AKeyboardTypeReaderTypesTheLabelIntoItsField)
{
    auto& e = leitor();
    e.activateWindow();
    e.Edit6->setFocus();
    QTest::keyClicks(e.Edit6, QStringLiteral("9001"));
    // The reader's Enter leaves the field, which hands the code in.
    e.Edit2->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(ditos().join('|').toStdString(), "");
    EXPECT_EQ(pesagens(), QStringList{"9001 11.000"});
}

TEST_F(Leitura, ASerialReaderSendsTheLabelThroughItsPort)
{
    balancaNoPty(QStringLiteral("balanca"));
    auto& leitorSerial = leitorNoPty(QStringLiteral("leitor"));
    leitor();
    // Some readers pad the code with NULs.
    leitorSerial.send(QByteArray("9001\0\0\r", 7));
    ASSERT_TRUE(test::waitUntil([&] { return contaPesagens() == 1; }));
    EXPECT_EQ(ditos().join('|').toStdString(), "");
    EXPECT_EQ(pesagens(), QStringList{"9001 11.000"});
}

} // namespace

namespace {

// In the reader-and-scale mode the box read is weighed by the scale: the
// read closes the weighing to what stood on the scale before, and the box
// put on it after the scale was seen light is taken.
TEST_F(Leitura, ABoxReadInTheReaderAndScaleModeIsWeighedByTheScale)
{
    auto& balanca = balancaNoPty(QStringLiteral("balanca"));
    exec("UPDATE quelt_rh.funcionario SET permitir_pesagem_desossa_aut = 1");
    exec("UPDATE quelt_pcp.parametros SET utiliza_quebra_frio_desossa = 1");
    auto& e = leitor();
    e.cxRadioGroup1->SetItemIndex(3);
    e.cxRadioGroup1Click();
    ASSERT_TRUE(e.CheckBox1->isChecked());
    le(e, QStringLiteral("9001"));
    EXPECT_EQ(ditos().join('|').toStdString(), "");
    ASSERT_TRUE(e.Estado().pesagem.Pesando);
    auto quadro = [](const char* peso, char estab = 'S') { return QByteArray("\x02") + estab + peso + "\r"; };
    balanca.send(quadro("000200", 'M') + quadro("011200") + quadro("011200"));
    ASSERT_TRUE(test::waitUntil([&] { return contaPesagens() == 1; }));
    // Net of the reel's tare (3.3 kg).
    EXPECT_EQ(pesagens(), QStringList{"9001 7.900"});
    EXPECT_EQ(ditos().join('|').toStdString(), "");
}

} // namespace
