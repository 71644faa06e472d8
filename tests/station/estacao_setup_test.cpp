// The station opened over the production entry list: setup, modes and
// their switch, the configuration checks, the list opening the station.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <QToolButton>

#include <QFile>
#include <QSerialPort>
#include <QSettings>

#include "frame/device_rotinas.h"
#include "screens/labels/impressao_etiqueta_interna_grf.h"
#include "screens/base/mensagem.h"
#include "screens/production/configuracao_porta_serial.h"
#include "screens/production/controle_parada_producao.h"
#include "screens/station/grupo_opcoes.h"
#include "screens/station/lista_balancas.h"
#include "screens/base/num_edit.h"
#include "screens/station/core/valores.h"
#include "tests/station/estacao_fixture.h"

using namespace quelt;
using namespace quelt::screens;
using quelt::test::EstacaoTest;

namespace {

struct CasoModo {
    const char* forma;   // the line's FORMA_ENTRADA_PADRAO (nullptr: none)
    bool dataAbate;      // the order has a slaughter date
    int modo;
};

class ModoPadrao : public EstacaoTest, public ::testing::WithParamInterface<CasoModo> {};

TEST_P(ModoPadrao, FromTheLineAndTheOrdersSlaughterDate)
{
    const CasoModo c = GetParam();
    exec(c.forma ? QStringLiteral("UPDATE quelt_pcp.linha_producao SET forma_entrada_padrao = '%1'").arg(c.forma)
                 : QStringLiteral("UPDATE quelt_pcp.linha_producao SET forma_entrada_padrao = NULL"));
    if (c.dataAbate)
        exec("UPDATE quelt_pcp.ordem_producao SET data_abate = current_date - 1");
    auto& e = abre();
    EXPECT_EQ(e.Modo(), c.modo);
    // What each mode shows.
    EXPECT_EQ(!e.Panel9->isHidden(), c.modo == 0 || c.modo == 3);
    EXPECT_EQ(!e.Panel_Etiqueta->isHidden(), c.modo >= 2);
    EXPECT_EQ(!e.pnlQtdManual->isHidden(), c.modo == 1);
    EXPECT_EQ(!e.Panel_Enderecamento->isHidden(), c.modo <= 1);
    EXPECT_EQ(!e.cmbBalanca->isHidden(), c.modo == 0 || c.modo == 3);
    EXPECT_EQ(e.SpeedButton10->isEnabled(), c.modo == 0);
    EXPECT_EQ(e.B_Confirma->isEnabled(), c.modo == 1);
    EXPECT_EQ(e.Edit2->isReadOnly(), c.modo != 1);
    EXPECT_TRUE(e.Estado().pesagem.Nova_Pesagem);
    EXPECT_FALSE(e.Estado().pesagem.Pesando);
}

INSTANTIATE_TEST_SUITE_P(Casos, ModoPadrao,
                         ::testing::Values(CasoModo{nullptr, false, 0}, CasoModo{"B", false, 0},
                                           CasoModo{"M", false, 1}, CasoModo{"L", false, 2},
                                           CasoModo{"A", false, 3}, CasoModo{nullptr, true, 2},
                                           CasoModo{"M", true, 2}, CasoModo{"A", true, 3}),
                         [](const auto& info) {
                             return std::string("Forma") + (info.param.forma ? info.param.forma : "Nula") +
                                    (info.param.dataAbate ? "ComAbate" : "SemAbate");
                         });

TEST_F(EstacaoTest, OpensOnTheListsOrderWithItsNumberTotalsAndWeighings)
{
    exec(R"(INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, sequencial_produto,
                                                    forma_entrada)
            VALUES (1, 2, 1, 12.5, 1002, 'M'), (2, 2, 2, 13.25, 1002, NULL))");
    auto& e = abre(2);
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Detalhes Entrada Produção"));
    EXPECT_EQ(e.OrdemAtual(), 2);
    EXPECT_EQ(e.cmbOrdemProducao->currentData().toDouble(), 2);
    EXPECT_EQ(e.txtOrdemProducao->text(), "1");
    EXPECT_EQ(e.Edit1->text(), "3");
    ASSERT_EQ(e.modeloGrid->rowCount(), 2);
    EXPECT_EQ(e.modeloGrid->index(0, 2).data().toString(), "0002");
    EXPECT_EQ(e.modeloGrid->index(0, 3).data().toString(), "13.250");
    EXPECT_EQ(e.modeloGrid->index(0, 7).data().toString(), QStringLiteral("Balança"));
    EXPECT_EQ(e.modeloGrid->index(1, 7).data().toString(), "Manual");
    EXPECT_TRUE(e.SpeedButton11->isEnabled());
    // The plan's totals: order 1 (100 kg of a 20 kg product = 5 pieces),
    // order 2 (4 pieces of 25 kg) and order 3 (60 kg of 30 kg = 2 pieces).
    EXPECT_EQ(e.totalOrdem.quantidadeRegistrada->text(), "0002");
    EXPECT_EQ(e.totalOrdem.quantidadeProduzir->text(), "0011");
    EXPECT_EQ(e.totalOrdem.pesoProduzir->text(), "260.00");
    EXPECT_EQ(e.totalOrdem.pesoRegistrado->text(), "25.75");
    EXPECT_EQ(e.totalProduto.pesoProduzir->text(), "100.00");
    EXPECT_EQ(e.totalProduto.quantidadeRestante->text(), "0002");
    EXPECT_FALSE(e.totalDia.painel->isHidden());
    // The station's decimal point does not stay behind for the list.
    e.close();
    estacao.reset();
    EXPECT_EQ(text::formatSettings().decimalSeparator, QLatin1Char(','));
}

TEST_F(EstacaoTest, SwitchingTheOrderMovesTheListAndShowsTheOtherOrdersWeighings)
{
    exec("INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso) VALUES (1, 2, 7, 10)");
    auto& e = abre(1);
    EXPECT_EQ(e.modeloGrid->rowCount(), 0);
    e.Edit3->setText("1001");
    e.cmbOrdemProducao->setCurrentIndex(e.cmbOrdemProducao->findData(2.0));
    e.cmbOrdemProducaoClick();
    EXPECT_EQ(station::ValorNumero(lista->PesagemDesossa(), "ID_ORDEM_PRODUCAO"), 2);
    EXPECT_EQ(e.Edit1->text(), "8");
    EXPECT_EQ(e.modeloGrid->rowCount(), 1);
    EXPECT_TRUE(e.Edit3->text().isEmpty());
}

TEST_F(EstacaoTest, ManualModeOnlyForEmployeesAllowedToWeighByHand)
{
    exec("UPDATE quelt_pcp.linha_producao SET forma_entrada_padrao = 'M'");
    exec("UPDATE quelt_rh.funcionario SET pesagem_desossa_manual = 0");
    auto& e = abre();
    EXPECT_EQ(e.Modo(), 0);
    EXPECT_FALSE(e.cxRadioGroup1->ItemEnabled(1));
}

TEST_F(EstacaoTest, EmployeeRightsAreThoseOfTheUserItselfNotOfLookAlikeNames)
{
    // The station works as a user whose name holds a "_", whatever the
    // login of the test: a role of the cluster (created once, never
    // dropped: tests share the cluster) the session takes on.
    exec(R"(
DO $$ BEGIN
    CREATE ROLE "operador_desossa" SUPERUSER NOLOGIN;
EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL;
END $$;
SET SESSION AUTHORIZATION "operador_desossa";
UPDATE quelt_pcp.usuario_linha_producao SET usuario = session_user;
)");
    ASSERT_EQ(valor("SELECT session_user"), "operador_desossa");
    // Only a look-alike user (the "_" of the name standing for any
    // character) holds the rights.
    exec("UPDATE quelt_rh.funcionario SET username = 'operadorXdesossa'");
    exec("UPDATE quelt_pcp.linha_producao SET forma_entrada_padrao = 'M'");
    auto& e = abre();
    EXPECT_EQ(e.Modo(), 0);
    EXPECT_FALSE(e.cxRadioGroup1->ItemEnabled(1));
    EXPECT_EQ(e.Funcionario().permiteManual, 0);
}

TEST_F(EstacaoTest, MissingConfigurationOfTheModeIsToldWithTheTerminalName)
{
    // A serial scale without a port, a network scale without an address,
    // a serial reader without a port.
    exec("UPDATE quelt_pcp.parametro_balanca SET terminal_sem_porta_serial = 0, tipo_leitor = 'S'");
    exec("UPDATE quelt_pcp.parametro_balanca_item SET porta = NULL");
    dialogs.thenButton(ui::DialogButton::Ok).thenButton(ui::DialogButton::Ok);
    auto& e = abre();
    // The reader is opened first and its port told missing, then the mode's check.
    EXPECT_EQ(textos(), (QStringList{
                            "Porta de Comunicação parametrizada \"\" não existe ou está indisponível.",
                            "Terminal: TERMINAL_ESTACAO. É necessário configurar a porta da Balança em Parâmetros de Produção!!"}));
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].kind, ui::DialogKind::Error);

    dialogs.thenButton(ui::DialogButton::Ok);
    e.cxRadioGroup1->SetItemIndex(2);
    e.cxRadioGroup1Click();
    EXPECT_EQ(textos().last(),
              QStringLiteral("Terminal: TERMINAL_ESTACAO. É necessário configurar a porta do Leitor em Parâmetros de Produção!!"));

    exec("UPDATE quelt_pcp.parametro_balanca_item SET comunicacao = 'I', ip = NULL");
    dialogs.thenButton(ui::DialogButton::Ok);
    e.cxRadioGroup1->SetItemIndex(0);
    e.cxRadioGroup1Click();
    EXPECT_EQ(textos().last(),
              QStringLiteral("Terminal: TERMINAL_ESTACAO. É necessário configurar o IP da Balança em Parâmetros de Produção!!"));
}

TEST_F(EstacaoTest, ATerminalWithoutScalesIsWarnedAndOneScaleLeavesTheSelectorDisabled)
{
    exec("DELETE FROM quelt_pcp.parametro_balanca_item");
    dialogs.thenButton(ui::DialogButton::Ok);
    auto& e = abre();
    ASSERT_EQ(textos().size(), 1);
    EXPECT_EQ(textos()[0], QStringLiteral("ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique."));
    EXPECT_EQ(e.cmbBalanca->count(), 0);
    EXPECT_EQ(e.Balancas().Tamanho(), 0u);
}

TEST_F(EstacaoTest, TheScaleSelectorIsDisabledWithOneItemAndLists)
{
    auto& e = abre();
    EXPECT_EQ(e.cmbBalanca->count(), 1);
    EXPECT_FALSE(e.cmbBalanca->isEnabled());
    EXPECT_EQ(e.cmbBalanca->currentText(), QStringLiteral("Genérica - TTYNENHUMA"));
}

class Parada : public ControleParadaProducao {
public:
    QList<double> ativadas;
    qint64 tabela = 0;
    void gerenciarParada(production::TPrograma, qint64) override {}
    void atualizaLinhaProducao(qint64) override {}
    void setIdTabelaPCP(qint64 id) override { tabela = id; }
    void ativaParadaProducao() override
    {
        ativadas << tabela;
        if (aoAtivar)
            aoAtivar();
    }
    std::function<void()> aoAtivar;  // looks at the station when the stop starts
};

TEST_F(EstacaoTest, KeysCallTheirButtonsAndDoNothingOnAClosedOrder)
{
    exec("UPDATE quelt_pcp.parametros SET utiliza_controle_paradas = 1");
    auto& e = abre();
    auto parada = std::make_unique<Parada>();
    Parada* p = parada.get();
    lista->SetControleParadaProducao(std::move(parada));
    EXPECT_FALSE(e.pnlParar->isHidden());

    // F1 opens the reading, F1 again closes it.
    QTest::keyClick(e.Edit3, Qt::Key_F1);
    EXPECT_TRUE(e.Estado().pesagem.Pesando);
    EXPECT_EQ(e.SpeedButton10->text(), "F1-E&ncerrar");
    QTest::keyClick(e.Edit3, Qt::Key_F1);
    EXPECT_FALSE(e.Estado().pesagem.Pesando);
    EXPECT_EQ(e.SpeedButton10->text(), "F1-&Abrir");
    // Alt+F12 signals a stop of the order's plan.
    QTest::keyClick(e.Edit3, Qt::Key_F12, Qt::AltModifier);
    EXPECT_EQ(p->ativadas, (QList<double>{1}));
    // F12 alone switches label typing.
    const bool digitacao = e.CheckBox2->isChecked();
    QTest::keyClick(e.Edit3, Qt::Key_F12);
    EXPECT_NE(e.CheckBox2->isChecked(), digitacao);

    // A closed order ("A"): keys do nothing.
    exec("UPDATE quelt_pcp.ordem_producao SET situacao = 'A'");
    lista->B_Localiza->click();  // the list reads the order again
    lista->MoveParaOrdem(1);
    QTest::keyClick(e.Edit3, Qt::Key_F1);
    EXPECT_FALSE(e.Estado().pesagem.Pesando);
    QTest::keyClick(e.Edit3, Qt::Key_F12, Qt::AltModifier);
    EXPECT_EQ(p->ativadas.size(), 1);
}

TEST_F(EstacaoTest, AStopClosesAnOpenWeighingBeforeItStarts)
{
    exec("UPDATE quelt_pcp.parametros SET utiliza_controle_paradas = 1");
    auto& e = abre();
    auto parada = std::make_unique<Parada>();
    Parada* p = parada.get();
    bool pesandoNaParada = true;
    p->aoAtivar = [&] { pesandoNaParada = e.Estado().pesagem.Pesando; };
    lista->SetControleParadaProducao(std::move(parada));
    QTest::keyClick(e.Edit3, Qt::Key_F1);
    ASSERT_TRUE(e.Estado().pesagem.Pesando);
    QTest::keyClick(e.Edit3, Qt::Key_F12, Qt::AltModifier);
    EXPECT_EQ(p->ativadas, (QList<double>{1}));
    EXPECT_FALSE(pesandoNaParada);
    EXPECT_EQ(e.SpeedButton10->text(), "F1-&Abrir");
}

// The station in the reader mode, each code handed to the scan flow kept
// in `lidos` instead of read.
class LeitorQueGuarda : public test::EstacaoTest {
protected:
    TF_PesagemDesossaDetalhe& leitorQueGuarda(QStringList& lidos)
    {
        exec("UPDATE quelt_pcp.linha_producao SET forma_entrada_padrao = 'L'");
        TF_PesagemDesossaDetalhe::SetExtensoes(test::Extensao(
            &TF_PesagemDesossaDetalhe::Extensoes::leitura,
            [&lidos](TF_PesagemDesossaDetalhe&, QObject*, const QString& codigo) { lidos << codigo; }));
        return abre();
    }
};

TEST_F(LeitorQueGuarda, ShiftCtrlEAsksForACodeInTheReaderModes)
{
    QStringList lidos;
    auto& e = leitorQueGuarda(lidos);
    dialogs.thenText("  7891234567890 ").thenText("   ");
    QTest::keyClick(e.Edit3, Qt::Key_E, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(e.Edit3, Qt::Key_E, Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].caption, QStringLiteral("Entrada da Desossa - Código de Barras"));
    EXPECT_EQ(dialogs.asked()[0].text, QStringLiteral("Código de Barras:"));
    EXPECT_EQ(lidos, (QStringList{"  7891234567890 "}));
    EXPECT_EQ(e.Edit6->text(), "7891234567890");
}

// A code typed into the label field, its last letter typed in lower case:
// the field shows it in upper case, and leaving the field reads it.
TEST_F(LeitorQueGuarda, ACodeTypedEndingInALowerCaseLetterIsReadOnLeavingTheField)
{
    QStringList lidos;
    auto& e = leitorQueGuarda(lidos);
    e.activateWindow();
    e.Edit6->setFocus();
    QTest::keyClicks(e.Edit6, QStringLiteral("g12a"));
    EXPECT_EQ(e.Edit6->text(), "G12A");
    e.Edit2->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(lidos, QStringList{"G12A"});
}

// "&Leitor": the serial reader's port is set up by the operator; what was
// set is kept in the local "PORT.INI" and the port reads again, as set.
TEST_F(EstacaoTest, TheReaderButtonShowsThePortSetupKeepsItAndReadsAgain)
{
    exec("UPDATE quelt_pcp.linha_producao SET forma_entrada_padrao = 'L'");
    balancaNoPty(QStringLiteral("balanca"));  // a terminal with serial ports
    auto& leitor = leitorNoPty(QStringLiteral("leitor"));
    QStringList lidos;
    TF_PesagemDesossaDetalhe::SetExtensoes(test::Extensao(
        &TF_PesagemDesossaDetalhe::Extensoes::leitura,
        [&](TF_PesagemDesossaDetalhe&, QObject*, const QString& codigo) { lidos << codigo; }));
    const QString ini = frame::PastaLocal() + frame::ArquivoConfiguracaoPorta();
    QFile::remove(ini);
    auto& e = abre();
    ASSERT_FALSE(e.B_ConfLeitor->isHidden());
    dialogs.thenShownScreen([](QDialog& tela) {
        auto& porta = dynamic_cast<TF_ConfiguracaoPortaSerial&>(tela);
        porta.cmbVelocidade->setCurrentIndex(porta.cmbVelocidade->findData(19200));
        porta.cmbParidade->setCurrentIndex(porta.cmbParidade->findData(int(QSerialPort::EvenParity)));
        porta.SpeedButton2->click();
    });
    e.B_ConfLeitor->click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].screenName, "F_ConfiguracaoPortaSerial");
    {
        QSettings guardado(ini, QSettings::IniFormat);
        EXPECT_EQ(guardado.value(QStringLiteral("ComPortLeitor/BaudRate")).toInt(), 19200);
        EXPECT_EQ(guardado.value(QStringLiteral("ComPortLeitor/Parity")).toString(), "Even");
    }
    EXPECT_EQ(e.lblEstadoLeitor->text(), QStringLiteral("Leitor %1 conectado").arg(portaDoLeitor()));
    leitor.send("G12A\r");
    EXPECT_TRUE(test::waitUntil([&] { return !lidos.isEmpty(); }));
    EXPECT_EQ(lidos, QStringList{"G12A"});
    QFile::remove(ini);
}

// The graphics upload preselects the packages of the layouts in use when it
// is opened: a unit weighed after the station opened brings its material's.
TEST_F(EstacaoTest, TheGraphicsUploadPreselectsThePackagesOfUnitsWeighedSinceOpening)
{
    exec(R"(
INSERT INTO quelt_ven.layout_exp (id_layout_exp, descricao, ativo) VALUES (70, 'Etiqueta do dianteiro', 1);
INSERT INTO quelt_mat.material (codigo_material, id_layout_exp) VALUES (501, 70);
INSERT INTO quelt_pcp.pacote_grf (id_pacote_grf, descricao) VALUES (5, 'Logotipos'), (6, 'Outros');
INSERT INTO quelt_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) VALUES (70, 5);
)");
    auto& e = abre(1);
    exec(R"(
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade)
VALUES (9001, '009001', 1001, 20, 1);
INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, sequencial_produto,
                                       id_lote_entrada)
VALUES (1, 1, 1, 20, 1001, 9001);
)");
    std::vector<std::pair<qint64, bool>> pacotes;
    dialogs.thenShownScreen([&](QDialog& tela) {
        auto& grf = dynamic_cast<labels::TF_ImpressaoEtiquetaInternaGRF&>(tela);
        pacotes = grf.Pacotes();
        grf.B_Sair->click();
    });
    e.B_CarregarGRF->click();
    EXPECT_EQ(pacotes, (std::vector<std::pair<qint64, bool>>{{5, true}, {6, false}}));
}

// Two lists open at once: each list's "I&niciar" opens the station on the
// order selected on that list, also once the newer list is gone.
TEST_F(EstacaoTest, EachListsStartButtonOpensTheStationOnItsOwnOrder)
{
    lista = std::make_unique<TF_PesagemDesossa>();
    lista->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(lista->MoveParaOrdem(2));
    auto nova = std::make_unique<TF_PesagemDesossa>();
    nova->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(nova->MoveParaOrdem(1));
    screens::SetEstacaoPesagemFactory(CriaPesagemDesossaDetalhe);
    std::vector<double> ordensMostradas;
    auto olha = [&](QDialog& tela) {
        auto& e = dynamic_cast<TF_PesagemDesossaDetalhe&>(tela);
        ordensMostradas.push_back(e.OrdemAtual());
        e.B_Sair->click();
    };
    dialogs.thenShownScreen(olha).thenShownScreen(olha).thenShownScreen(olha);
    lista->btnIniciar->click();
    nova->btnIniciar->click();
    nova.reset();
    ASSERT_TRUE(lista->MoveParaOrdem(2));  // the refresh after the station chose the first order
    lista->btnIniciar->click();
    screens::SetEstacaoPesagemFactory(nullptr);
    ASSERT_EQ(dialogs.asked().size(), 3u);
    EXPECT_EQ(dialogs.asked()[0].screenName, "F_PesagemDesossaDetalhe");
    EXPECT_EQ(ordensMostradas, (std::vector<double>{2, 1, 2}));
}

} // namespace
