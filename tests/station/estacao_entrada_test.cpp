// Product, lot and tare entry at the station.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include "screens/base/mensagem.h"
#include "screens/base/num_edit.h"
#include "screens/station/core/dados_estacao.h"
#include "screens/station/grupo_opcoes.h"
#include "screens/base/num_edit.h"
#include "screens/station/core/valores.h"
#include "tests/station/estacao_fixture.h"

using namespace quelt;
using namespace quelt::screens;
using quelt::test::EstacaoTest;

namespace {

// A message screen of the station, answered and checked for its font size.
std::function<int(QDialog&)> mensagem(int tamanho)
{
    // The cast is to a reference, so any dialog that is not a TF_Mensagem throws std::bad_cast
    // instead of passing unnoticed. The returned 1 has the value of QDialog::Accepted.
    return [tamanho](QDialog& tela) {
        auto& m = dynamic_cast<TF_Mensagem&>(tela);
        // The text stands in one of two labels: the panel's caption when Panel1 is in use,
        // lblPnlMsg when that panel is hidden. Measuring the wrong one would check the font of a
        // label the operator doesn't see.
        const QLabel* texto = m.Panel1->isHidden() ? m.lblPnlMsg : m.Panel1->CaptionLabel();
        EXPECT_EQ(texto->font().pointSize(), tamanho) << texto->text().toStdString();
        return 1;
    };
}

TEST_F(EstacaoTest, AProductOfTheOrderIsAcceptedAndOpensTheReading)
{
    // The fixture gives product 1001 a reel tare of 0 and the company one of 2.5, so a 2.8 on the
    // screen can only have come from this row.
    exec("UPDATE quelt_ven.produto SET tara_carretilha = 2.8 WHERE sequencial_produto = 1001");
    auto& e = abre();
    e.Estado().id_parametro_lote = 5;
    // The blanks around the code are deliberate: they must not make it count as "not a number".
    e.Edit3->setText(" 1001 ");
    e.Edit3Exit();
    EXPECT_EQ(e.Label13->text(), "Dianteiro");
    EXPECT_FALSE(e.Estado().v_erro);
    // The product's own reel tare; the minimum is 10 % of its 20 kg.
    EXPECT_EQ(e.NumEdit1->Value(), 2.8);
    EXPECT_EQ(e.Label19->text(), "-2.800");
    // Weights in the state are whole grams. The fixture's limite_peso_minimo is 10, so 20 kg x 10
    // / 100 = 2 kg, held as 2000.
    EXPECT_EQ(e.Estado().PesoMinimoBalanca.valor(), 2000);
    EXPECT_TRUE(e.Estado().pesagem.Pesando);
    EXPECT_EQ(e.SpeedButton10->text(), "F1-E&ncerrar");
}

// One refused code with the configuration it is typed under. The configuration is SQL run before
// the station opens; "SELECT 1" stands for the fixture's data left as it is.
struct CasoProduto {
    // Becomes the suffix of the test's name, so it must be unique and limited to the characters
    // GoogleTest accepts there.
    const char* nome;
    const char* configuracao;  // the configuration it runs in
    const char* codigo;
    const char* mensagem;
};

class ProdutoRecusado : public EstacaoTest, public ::testing::WithParamInterface<CasoProduto> {};

TEST_P(ProdutoRecusado, IsToldPerGenerationAndDisarmsTheStation)
{
    const CasoProduto c = GetParam();
    exec(QString::fromUtf8(c.configuracao));
    auto& e = abre();
    // Pressed before the product is typed so that a reading is under way; otherwise the check that
    // Pesando is false would prove nothing about the refusal.
    e.SpeedButton10Click();
    e.Estado().unidade.id_lote_entrada = 99;  // a unit read before
    // The answer has to be queued before Edit3Exit, because the message comes up inside that call.
    dialogs.thenScreen(mensagem(20));
    e.Edit3->setText(QLatin1String(c.codigo));
    e.Edit3Exit();
    // ASSERT rather than EXPECT, since the next line indexes the list and must not run when no
    // message was shown.
    ASSERT_EQ(textos().size(), 1);
    EXPECT_EQ(textos()[0], QString::fromUtf8(c.mensagem));
    EXPECT_TRUE(e.Estado().v_erro);
    EXPECT_FALSE(e.Estado().pesagem.Pesando);
    // A freshly opened station has Nova_Pesagem set, so the refusal has to take it back as well as
    // end the reading.
    EXPECT_FALSE(e.Estado().pesagem.Nova_Pesagem);
    EXPECT_EQ(e.Estado().unidade.id_lote_entrada, 0);
}

// Product 1004 exists in the product table but in none of the fixture's orders, which cover 1001
// to 1003. Its refusals therefore come from the family and order rules and not from an unknown
// code.
INSTANTIATE_TEST_SUITE_P(
    Casos, ProdutoRecusado,
    ::testing::Values(
        // First generation with yield control: the family has no raw material.
        CasoProduto{"primeiraForaDaFamilia", "UPDATE quelt.config_quelt SET utiliza_rendimento = 1", "1004",
                    "Este Produto não pertence à Família Bovinos ou não é o produto selecionado na Ordem de Produção!"},
        // First generation, the order's raw material required: another product.
        CasoProduto{"primeiraOutroProduto", "SELECT 1", "1004",
                    "O Produto 1004 não está cadastrado como Matéria-Prima na OP 1! Verifique!"},
        // Second generation, a product no order of the plan has.
        CasoProduto{"segundaOutroProduto",
                    "UPDATE quelt.config_quelt SET versao_controle_estoque = 2; "
                    "UPDATE quelt_pcp.parametros SET reclas_produtos_entr_desossa = 1",
                    "1004", "O Produto 1004 não está cadastrado como Matéria-Prima na OP 1! Verifique!"},
        CasoProduto{"naoNumerico", "SELECT 1", "10A4", "O código do produto \"10A4\" não é um número! Verifique!"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(EstacaoTest, SecondGenerationWithoutProductsForThePlanRefusesEveryProduct)
{
    exec("UPDATE quelt.config_quelt SET versao_controle_estoque = 2");
    exec("UPDATE quelt_pcp.parametros SET reclas_produtos_entr_desossa = 1");
    auto& e = abre();
    // Deleted only after abre(), which needs order 1 to be there to move the list to it. All three
    // orders of the fixture belong to this plan, so none is left to offer a product, and even 1001
    // is refused.
    exec("DELETE FROM quelt_pcp.ordem_producao WHERE id_tabela_pcp = 1");
    dialogs.thenScreen(mensagem(20));
    e.Edit3->setText("1001");
    e.Edit3Exit();
    EXPECT_EQ(textos(), (QStringList{"Este Produto não está cadastrado como Matéria-Prima na OP 1! Verifique!"}));
    EXPECT_FALSE(e.SpeedButton10->isEnabled());
}

// Same data and same steps as the test before; only erroUSB differs, so a different outcome here
// points to that flag.
TEST_F(EstacaoTest, AMarkLeftByTheKeyboardReaderHidesNoRefusalOfAProduct)
{
    exec("UPDATE quelt.config_quelt SET versao_controle_estoque = 2");
    exec("UPDATE quelt_pcp.parametros SET reclas_produtos_entr_desossa = 1");
    auto& e = abre();
    exec("DELETE FROM quelt_pcp.ordem_producao WHERE id_tabela_pcp = 1");
    // As every confirmation with the keyboard-type reader leaves it.
    e.Estado().erroUSB = true;
    dialogs.thenScreen(mensagem(20));
    e.Edit3->setText("1001");
    e.Edit3Exit();
    EXPECT_EQ(textos(), (QStringList{"Este Produto não está cadastrado como Matéria-Prima na OP 1! Verifique!"}));
    EXPECT_TRUE(e.Estado().v_erro);
}

TEST_F(EstacaoTest, SecondGenerationChoosesTheOrderOfTheProductAndTheModeFromItsFlags)
{
    exec("UPDATE quelt.config_quelt SET versao_controle_estoque = 2");
    exec("UPDATE quelt_pcp.parametros SET reclas_produtos_entr_desossa = 1");
    // Only order 2 gets these flags, while the station opens on order 1. Ending in mode 2 thus
    // shows that the flags were read from the order chosen through the product: label reading is
    // not skipped, the check weighing is.
    exec("UPDATE quelt_pcp.ordem_producao SET ignora_leitura_etiqueta = 0, ignora_pesagem_conferencia = 1 "
         "WHERE id_ordem_producao = 2");
    auto& e = abre(1);
    EXPECT_TRUE(e.cxRadioGroup1->isHidden());
    e.Edit3->setText("1002");
    e.Edit3Exit();
    EXPECT_EQ(e.OrdemAtual(), 2);
    // The list's own record must move along with the station, or the two would stand on different
    // orders.
    EXPECT_EQ(station::ValorNumero(lista->PesagemDesossa(), "ID_ORDEM_PRODUCAO"), 2);
    EXPECT_EQ(e.Modo(), 2);
    EXPECT_FALSE(e.B_ConfLeitor->isHidden());
}

TEST_F(EstacaoTest, TheSameProductKeepsItsLotAnotherTakesTheOrdersLotAgain)
{
    // Requiring the order's raw material is switched off because order 1 is for product 1001; with
    // the requirement on, typing 1002 later would be refused before its lot could be looked at.
    exec(R"(
INSERT INTO quelt_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao)
VALUES (1, 1, 'L1', 'Lote da ordem'), (2, 1, 'L2', 'Outro lote');
UPDATE quelt_pcp.ordem_producao SET id_parametro_lote = 1;
UPDATE quelt_pcp.parametros SET exige_produto_materia_prima_op = 0;
)");
    auto& e = abre();
    EXPECT_EQ(e.Edit4->text(), "L1");
    e.Edit3->setText("1001");
    e.Edit3Exit();
    e.Edit4->setText("L2");
    e.Edit4Exit();
    EXPECT_EQ(e.Estado().id_parametro_lote, 2);
    EXPECT_EQ(e.Label16->text(), "Outro lote");
    // Leaving the field again with an unchanged product must not reload the order's lot: L2, typed
    // by the operator, stays. Only the change to 1002 below brings L1 back.
    e.Edit3->setText("1001");
    e.Edit3Exit();
    EXPECT_EQ(e.Edit4->text(), "L2");
    EXPECT_EQ(e.Estado().id_parametro_lote, 2);
    e.Edit3->setText("1002");
    e.Edit3Exit();
    EXPECT_EQ(e.Edit4->text(), "L1");
    EXPECT_EQ(e.Label16->text(), "Lote da ordem");
    // The lot recorded is the lot shown.
    EXPECT_EQ(e.Estado().id_parametro_lote, 1);
}

TEST_F(EstacaoTest, WithYieldControlALotOutsideTheFamilyIsRefused)
{
    // The fixture's plan belongs to family 7. L1 is linked to 7 and passes; L2 is linked to 8 and
    // is refused, although it is a registered lot.
    exec(R"(
UPDATE quelt.config_quelt SET utiliza_rendimento = 1;
INSERT INTO quelt_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao)
VALUES (1, 1, 'L1', 'Da família'), (2, 1, 'L2', 'De outra família');
INSERT INTO quelt_pcp.familia_lote (id_parametro_lote, id_familia) VALUES (1, 7), (2, 8);
)");
    auto& e = abre();
    EXPECT_TRUE(e.Edit4->isEnabled());
    e.Edit4->setText("L1");
    e.Edit4Exit();
    EXPECT_EQ(e.Estado().id_parametro_lote, 1);
    EXPECT_TRUE(e.SpeedButton10->isEnabled());
    dialogs.thenButton(ui::DialogButton::Ok);
    e.Edit4->setText("L2");
    e.Edit4Exit();
    EXPECT_EQ(textos(), (QStringList{"Este Lote não pertence à Família Bovinos!"}));
    // The refusal also drops the accepted lot: the id goes from 1 to 0, so L1 cannot stay in force
    // behind a field that shows something else.
    EXPECT_EQ(e.Estado().id_parametro_lote, 0);
    EXPECT_FALSE(e.SpeedButton10->isEnabled());
}

TEST_F(EstacaoTest, AContainerProductShowsTheContainerTareExceptInReaderMode)
{
    // An earlier weighing of order 3 with container 2 and four rods gives the station something to
    // preselect. Product 1003 is the fixture's only one that uses a container, with 0.5 kg per
    // rod.
    exec(R"(INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, sequencial_produto,
                                                    id_recipiente_industrial, qtde_vara, data_movimento)
            VALUES (1, 3, 1, 40, 1003, 2, 4, localtimestamp))");
    auto& e = abre(3);
    e.Edit3->setText("1003");
    e.Edit3Exit();
    ASSERT_FALSE(e.pnlRecipienteIndustrial->isHidden());
    EXPECT_TRUE(e.pnlTaraGancheira->isHidden());
    // The last weighing's container and rods: 12 kg + 4 x 0.5 kg.
    EXPECT_EQ(e.cmbRecipienteIndustrial->currentText(), "Carrinho pequeno");
    EXPECT_EQ(e.edtVaras->Value(), 4);
    EXPECT_EQ(e.lblTaraTotalRecipiente->text(), "14.000");
    EXPECT_EQ(e.NumEdit1->Value(), 0);
    EXPECT_EQ(e.edtTaraGancheira->Value(), 0);
    EXPECT_EQ(e.Label19->text(), "-14.000");
    // Setting the index from code doesn't run the station's handler, so the test calls it itself.
    // Index 0 is the large cart: 20 kg + 4 x 0.5 kg = 22 kg.
    e.cmbRecipienteIndustrial->setCurrentIndex(0);
    e.cmbRecipienteIndustrialCloseUp();
    EXPECT_EQ(e.Label19->text(), "-22.000");

    // Reader mode: the reel and hook-rack panel again.
    e.cxRadioGroup1->SetItemIndex(2);
    e.cxRadioGroup1Click();
    EXPECT_TRUE(e.pnlRecipienteIndustrial->isHidden());
    EXPECT_FALSE(e.pnlTaraGancheira->isHidden());
    // The container's 22 kg must leave the state along with its panel, or a hidden tare would
    // remain there.
    EXPECT_EQ(e.Estado().vTaraTotalRecipiente.valor(), 0);
}

TEST_F(EstacaoTest, FixedTaresComeFromTheCompanyWhenTheProductHasNone)
{
    exec("UPDATE quelt_pcp.parametros SET tara_fixa_desossa = 1");
    auto& e = abre();
    EXPECT_TRUE(e.Estado().tara_fixa);
    EXPECT_EQ(e.NumEdit1->Value(), 2.5);
    EXPECT_FALSE(e.NumEdit1->isEnabled());
    // A value forced into the disabled field; the 2.5 expected after the product is entered shows
    // that the fixed tare is applied again then, not just at opening.
    e.NumEdit1->SetValue(4);
    e.Edit3->setText("1001");
    e.Edit3Exit();
    EXPECT_EQ(e.NumEdit1->Value(), 2.5);
    // Product 1001 has a tare of 0, so the company's 2.5 kg takes its place, here as 2500 g.
    EXPECT_EQ(e.Estado().tara_carretilha_produto.valor(), 2500);
}

TEST_F(EstacaoTest, F8AnnouncesTheProductsHookRackTareAndAppliesThatTare)
{
    exec("UPDATE quelt_pcp.parametros SET exige_produto_materia_prima_op = 0");
    auto& e = abre(2);
    e.Edit3->setText("1002");
    e.Edit3Exit();
    ASSERT_FALSE(e.cbGancheira->isChecked());
    EXPECT_EQ(e.Estado().vTaraCarretilha.valor(), 2800);
    dialogs.thenButton(ui::DialogButton::Ok);
    e.SpeedButton4Click();
    EXPECT_EQ(textos(), (QStringList{
                            "A tara da Gancheira foi fixada nos parâmetros com o valor atual de acordo com o produto informado!"}));
    EXPECT_TRUE(e.cbGancheira->isChecked());
    // The company's hook-rack tare is 1.5, so 1.2 shows that the product's own goes first. With
    // the 2.8 reel and the 0.35 rocker the total is 4.35 kg, shown below as a negative weight.
    EXPECT_EQ(e.edtTaraGancheira->Value(), 1.2);
    EXPECT_EQ(e.edtTaraBalancim->Value(), 0.35);
    EXPECT_EQ(e.TarasAtuais().gancheira.valor(), 1200);
    EXPECT_EQ(e.Label19->text(), "-4.350");
}

TEST_F(EstacaoTest, TheHookRackResetsItsPiecesWhenOffAndCannotChangeWhileLabelsAreBeingRead)
{
    auto& e = abre();
    // setChecked() does not emit clicked(), so each change of the box in these tests is followed
    // by a direct call of its handler.
    e.cbGancheira->setChecked(true);
    e.cbGancheiraClick();
    e.SpinGancheira->setValue(4);
    e.cbGancheira->setChecked(false);
    e.cbGancheiraClick();
    EXPECT_EQ(e.SpinGancheira->value(), 1);
    EXPECT_FALSE(e.SpinGancheira->isEnabled());

    // The extensions are set on the class, not on this station; the fixture's TearDown empties
    // them so that later tests don't inherit a reading that is always open.
    TF_PesagemDesossaDetalhe::SetExtensoes(test::Extensao(&TF_PesagemDesossaDetalhe::Extensoes::leituraEtiquetasAberta,
                                                          [](TF_PesagemDesossaDetalhe&) { return true; }));
    dialogs.thenScreen(mensagem(25));
    e.cbGancheira->setChecked(true);
    e.cbGancheiraClick();
    EXPECT_EQ(textos(), (QStringList{"Está iniciado a leitura de Etiquetas da Rastreabilidade!\r"
                                     "Termine esse processo para poder alterar a gancheira!"}));
    EXPECT_FALSE(e.cbGancheira->isChecked());
}

TEST_F(EstacaoTest, AHookRackChangeRefusedWhileItsLabelsAreReadKeepsTheRackAndItsTare)
{
    auto& e = abre();
    e.cbGancheira->setChecked(true);
    e.cbGancheiraClick();
    e.SpinGancheira->setValue(3);
    e.edtTaraGancheira->SetValue(1.5);
    e.edtTaraGancheiraExit();
    // Kept as text before the refused changes, so the later comparison covers the whole tare
    // shown, whatever it adds up to.
    const QString tara = e.Label19->text();

    TF_PesagemDesossaDetalhe::SetExtensoes(test::Extensao(&TF_PesagemDesossaDetalhe::Extensoes::leituraEtiquetasAberta,
                                                          [](TF_PesagemDesossaDetalhe&) { return true; }));
    // Unticked by hand, and by F8.
    dialogs.thenScreen(mensagem(25)).thenScreen(mensagem(25));
    e.cbGancheira->setChecked(false);
    e.cbGancheiraClick();
    QTest::keyClick(e.Edit3, Qt::Key_F8);
    EXPECT_EQ(textos().size(), 2);
    EXPECT_TRUE(e.cbGancheira->isChecked());
    EXPECT_FALSE(e.edtTaraGancheira->isHidden());
    EXPECT_EQ(e.edtTaraGancheira->Value(), 1.5);
    EXPECT_EQ(e.TarasAtuais().gancheira.valor(), 1500);
    EXPECT_EQ(e.Label19->text(), tara);
    EXPECT_EQ(e.SpinGancheira->value(), 3);
    EXPECT_TRUE(e.SpinGancheira->isEnabled());
}

TEST_F(EstacaoTest, TheRockerNeedsAProductWithARockerTare)
{
    auto& e = abre();
    dialogs.thenScreen(mensagem(18));
    e.chkBalancim->setChecked(true);
    e.chkBalancimClick();
    EXPECT_EQ(textos(), (QStringList{"É Necessário informar o produto!"}));
    EXPECT_FALSE(e.chkBalancim->isChecked());
    EXPECT_TRUE(e.edtTaraBalancim->isHidden());
}

TEST_F(EstacaoTest, ANegativeTareIsRefusedWithTheErrorSound)
{
    auto& e = abre();
    e.cbGancheira->setChecked(true);
    e.cbGancheiraClick();
    // Drops whatever was played while opening and ticking the rack, so that the list at the end
    // holds the sounds of the two refusals alone.
    sons.clear();
    dialogs.thenScreen(mensagem(20)).thenScreen(mensagem(20));
    e.NumEdit1->SetValue(-1);
    e.NumEdit1Exit();
    EXPECT_TRUE(e.Estado().v_erro);
    e.NumEdit1->SetValue(0);
    // Cleared by hand, and the reel tare put back to 0, so that the second v_erro can only come
    // from the hook-rack field.
    e.Estado().v_erro = false;
    e.edtTaraGancheira->SetValue(-1);
    e.edtTaraGancheiraExit();
    EXPECT_TRUE(e.Estado().v_erro);
    EXPECT_EQ(textos(), (QStringList{"Valor da tara carretilha não pode ser menor que zero!",
                                     "Valor da tara gancheira não pode ser menor que zero!"}));
    EXPECT_EQ(sons, (QStringList{ArquivoSomErro(), ArquivoSomErro()}));
}

TEST_F(EstacaoTest, AWeightTypedWithADecimalCommaIsTheWeightMeant)
{
    exec("UPDATE quelt_pcp.linha_producao SET forma_entrada_padrao = 'M'");
    auto& e = abre();
    // Edit2 accepts typing only in the manual mode, so the rest is pointless if the line's 'M' did
    // not lead there.
    ASSERT_EQ(e.Modo(), 1);
    e.Edit2->setText("12,5");
    e.nEdtQtdManual->setText("2");
    const station::InstantaneoPesagem i = e.Instantaneo();
    EXPECT_TRUE(i.pesoDigitadoValido);
    // The comma must count as the decimal mark: "12,5" is 12.5 kg, or 12500 g, neither 125 kg nor
    // a cut-off 12 kg.
    EXPECT_EQ(i.peso.valor(), 12500);
    EXPECT_EQ(i.unidades, 2);
    EXPECT_EQ(i.formaEntrada, "M");
}

TEST_F(EstacaoTest, TheTimeOfATransactionIsTheServersWhenItIsAsked)
{
    auto& e = abre();
    const QString naAbertura = station::ValorTexto(*e.Dados().Q_Parametros, "HORA_TRANSACAO");
    // The server's clock moves on (here: its time zone, seven hours on).
    const int minutos = (valor("SELECT EXTRACT(TIMEZONE FROM now())::int / 60").toInt() + 7 * 60 + 12 * 60) % (24 * 60) - 12 * 60;
    // The new offset is seven hours ahead, wrapped into -720 to 719 minutes. From -180, (-180 +
    // 420 + 720) % 1440 - 720 = 240, giving +04:00; from +600 it is -420, giving -07:00. The sign
    // is written apart from the absolute parts because an offset such as -30 has 0 hours and would
    // lose it.
    exec(QStringLiteral("SET TIME ZONE INTERVAL '%1%2:%3' HOUR TO MINUTE")
             .arg(minutos < 0 ? "-" : "+")
             .arg(qAbs(minutos) / 60, 2, 10, QLatin1Char('0'))
             .arg(qAbs(minutos) % 60, 2, 10, QLatin1Char('0')));
    const QString agora = e.Dados().HoraTransacao();
    EXPECT_EQ(agora, valor("SELECT to_char(localtimestamp, 'HH24:MI')"));
    // Guards against a time remembered from opening: seven hours lie between the two, so equal
    // texts would mean the server was not asked again.
    EXPECT_NE(agora, naAbertura);
}

} // namespace
