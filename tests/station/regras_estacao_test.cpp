/*
 * Checks the station's rules as plain calls: each test passes values straight in and compares the
 * answer, with no database or window involved. The first tests cover the default mode, the
 * configuration messages, the keys and what the screen shows or allows in each mode. The later
 * ones cover tares, unit counts and the totals of a plan, with weights held in grams. Cases with
 * many combinations run from tables, whose failure output prints the inputs. Some tests change one
 * object step by step, so the order of their lines matters.
 */
#include <gtest/gtest.h>

#include "frame/terminal_parametros.h"
#include "screens/station/core/regras_estacao.h"
#include "screens/station/core/taras.h"
#include "screens/station/core/totais.h"

using namespace quelt::station;

namespace {

struct CasoModo {
    QVariant forma;
    bool dataAbate;
    int modo;
};

TEST(RegrasEstacao, DefaultModeFromTheLineAndTheSlaughterDate)
{
    // Without a slaughter date a null, 'B' or unknown 'X' form falls back to mode 0. With the
    // date, the forms listed give 2, except 'A', which keeps 3.
    const CasoModo casos[] = {
        {QVariant(), false, 0}, {QStringLiteral("B"), false, 0}, {QStringLiteral("M"), false, 1},
        {QStringLiteral("L"), false, 2}, {QStringLiteral("A"), false, 3}, {QStringLiteral("X"), false, 0},
        {QVariant(), true, 2}, {QStringLiteral("B"), true, 2}, {QStringLiteral("M"), true, 2},
        {QStringLiteral("A"), true, 3}, {QStringLiteral("X"), true, 2},
    };
    for (const CasoModo& c : casos)
        EXPECT_EQ(ModoPadrao(c.forma, c.dataAbate), c.modo) << c.forma.toString().toStdString() << c.dataAbate;
}

TEST(RegrasEstacao, ConfigurationMessagesNameTheTerminalFirstFailureWins)
{
    // The same object is filled in step by step, so each expectation depends on the assignments
    // above it. An empty result means the configuration passes; a message is dereferenced directly
    // and so must be present.
    quelt::frame::TParametrizacaoPeriferico p;
    p.balancaComunicacao = QStringLiteral("S");
    EXPECT_EQ(*VerificaConfiguracao(0, p, QStringLiteral("T1")),
              QStringLiteral("Terminal: T1. É necessário configurar a porta da Balança em Parâmetros de Produção!!"));
    EXPECT_FALSE(VerificaConfiguracao(1, p, QStringLiteral("T1")));
    // With this flag set, the missing scale port no longer stops mode 0.
    p.TerminalSemPortaSerial = 1;
    EXPECT_FALSE(VerificaConfiguracao(0, p, QStringLiteral("T1")));
    // The flag above is still 1 here, yet the missing IP is reported: it excuses the serial port,
    // not the network address.
    p.balancaComunicacao = QStringLiteral("I");
    EXPECT_EQ(*VerificaConfiguracao(3, p, QStringLiteral("T1")),
              QStringLiteral("Terminal: T1. É necessário configurar o IP da Balança em Parâmetros de Produção!!"));
    // With the scale's address given, mode 2 goes on to fail on the reader's port, until the
    // reader type 'L' lifts that demand.
    p.balancaIP = QStringLiteral("10.0.0.5");
    EXPECT_EQ(*VerificaConfiguracao(2, p, QStringLiteral("T1")),
              QStringLiteral("Terminal: T1. É necessário configurar a porta do Leitor em Parâmetros de Produção!!"));
    p.TipoLeitor = QStringLiteral("L");
    EXPECT_FALSE(VerificaConfiguracao(2, p, QStringLiteral("T1")));
}

// The two foca flags tell whether Ctrl+F2 and Ctrl+F3 may move the focus; when one is false, its
// key does what the table gives as the fallback, Produto or Especie.
struct CasoTecla {
    int tecla;
    Qt::KeyboardModifiers mods;
    int modo;
    bool focaLote;
    bool focaProduto;
    AcaoTecla acao;
};

TEST(RegrasEstacao, FunctionKeysWhateverTheOtherModifiers)
{
    // Alt must be the only modifier for F10 to give EstornaEtiquetas: Alt+Shift gives
    // EstornaUltima, as Ctrl or Shift alone does. The E key needs Shift and Ctrl together, and
    // even then does nothing in mode 0.
    const CasoTecla casos[] = {
        {Qt::Key_F1, Qt::NoModifier, 0, true, true, AcaoTecla::Abrir},
        {Qt::Key_F2, Qt::ControlModifier, 0, true, true, AcaoTecla::FocaLote},
        {Qt::Key_F2, Qt::ControlModifier, 0, false, true, AcaoTecla::Produto},
        {Qt::Key_F3, Qt::ControlModifier, 0, true, true, AcaoTecla::FocaProduto},
        {Qt::Key_F3, Qt::ControlModifier, 0, true, false, AcaoTecla::Especie},
        {Qt::Key_F5, Qt::ShiftModifier, 0, true, true, AcaoTecla::Confirma},
        {Qt::Key_F10, Qt::AltModifier, 0, true, true, AcaoTecla::EstornaEtiquetas},
        {Qt::Key_F10, Qt::ControlModifier, 0, true, true, AcaoTecla::EstornaUltima},
        {Qt::Key_F10, Qt::ShiftModifier, 0, true, true, AcaoTecla::EstornaUltima},
        {Qt::Key_F10, Qt::AltModifier | Qt::ShiftModifier, 0, true, true, AcaoTecla::EstornaUltima},
        {Qt::Key_F12, Qt::AltModifier, 0, true, true, AcaoTecla::Parar},
        {Qt::Key_F12, Qt::NoModifier, 0, true, true, AcaoTecla::Digitacao},
        {Qt::Key_E, Qt::ShiftModifier | Qt::ControlModifier, 2, true, true, AcaoTecla::CodigoBarras},
        {Qt::Key_E, Qt::ShiftModifier | Qt::ControlModifier, 0, true, true, AcaoTecla::Nenhuma},
        {Qt::Key_E, Qt::ControlModifier, 3, true, true, AcaoTecla::Nenhuma},
    };
    for (const CasoTecla& c : casos)
        EXPECT_EQ(AcaoDaTecla(c.tecla, c.mods, c.modo, c.focaLote, c.focaProduto), c.acao) << c.tecla << " " << int(c.mods);
}

TEST(RegrasEstacao, ManualWeighingBoxAndScaleSelector)
{
    // The two employees differ only in the fourth value, which decides whether mode 3 shows the
    // box or hides and unticks it. Mantem leaves the box as it is.
    Funcionario leitor{1, 1, 1, 1};
    EXPECT_EQ(ChkPesagemManualNoModo(3, leitor, 1), ManualNoModo::Mostra);
    EXPECT_EQ(ChkPesagemManualNoModo(3, leitor, 2), ManualNoModo::Mantem);
    EXPECT_EQ(ChkPesagemManualNoModo(0, leitor, 1), ManualNoModo::EscondeEDesmarca);
    Funcionario semLeitor{1, 1, 1, 0};
    EXPECT_EQ(ChkPesagemManualNoModo(3, semLeitor, 1), ManualNoModo::EscondeEDesmarca);
    EXPECT_EQ(ChkPesagemManualNoModo(1, semLeitor, 1), ManualNoModo::Mantem);
    EXPECT_FALSE(Funcionario({1, 0, 0, 0}).ModoManualPermitido());
    EXPECT_TRUE(leitor.PesagemAutomaticaVisivel(0));
    EXPECT_FALSE(leitor.PesagemAutomaticaVisivel(1));

    // Visible and enabled are separate answers: (0, 1) leaves the selector on show but locked.
    EXPECT_FALSE(RegraSeletorBalanca(1, 3).visivel);
    EXPECT_TRUE(RegraSeletorBalanca(3, 3).habilitado);
    EXPECT_FALSE(RegraSeletorBalanca(0, 1).habilitado);
    EXPECT_TRUE(RegraSeletorBalanca(0, 1).visivel);
}

TEST(RegrasEstacao, SecondGenerationModeFromTheOrderFlags)
{
    EXPECT_EQ(ModoDasFlags(0, 0, QStringLiteral("L")).modo, 3);
    EXPECT_TRUE(ModoDasFlags(0, 0, QStringLiteral("L")).aguardandoPesagem);
    EXPECT_EQ(ModoDasFlags(0, 1, QString()).modo, 2);
    EXPECT_TRUE(ModoDasFlags(0, 1, QString()).automaticaMarcadaDesabilitada);
    EXPECT_EQ(ModoDasFlags(1, 0, QString()).modo, 0);
    EXPECT_FALSE(ModoDasFlags(0, 0, QStringLiteral("S")).leitorVisivel);
}

TEST(Taras, TheHookRackTareAnnouncedIsTheProductsThenTheCompanysOnlyFromTheButton)
{
    // A product tare above zero wins, so 1200 beats the company's 900. At zero the company's is
    // used only while the third argument is true; otherwise the tare is 0.
    EXPECT_EQ(TaraGancheiraAoLigar(Gramas(1200), true, true, Gramas(900)).tara.valor(), 1200);
    EXPECT_EQ(TaraGancheiraAoLigar(Gramas(0), true, true, Gramas(900)).origem, OrigemTaraGancheira::Empresa);
    EXPECT_EQ(TaraGancheiraAoLigar(Gramas(0), true, false, Gramas(900)).tara.valor(), 0);
    // The product's own tare wins when it isn't zero, as 500 does; at zero the flag picks between
    // 3300 and 2000.
    EXPECT_EQ(TaraDoProduto(Gramas(0), true, Gramas(3300), Gramas(2000)).valor(), 3300);
    EXPECT_EQ(TaraDoProduto(Gramas(0), false, Gramas(3300), Gramas(2000)).valor(), 2000);
    EXPECT_EQ(TaraDoProduto(Gramas(500), true, Gramas(3300), Gramas(2000)).valor(), 500);
    // 20000 + 3 × 1500 = 24500 g.
    EXPECT_EQ(CalculaTaraRecipiente(Gramas(20000), 3, Gramas(1500)).Total().valor(), 24500);
    // 3300 + 1000 + 24500 + 250 = 29050 g; leaving out the 24500 of the container gives 4550.
    Taras t{Gramas(3300), Gramas(1000), Gramas(24500), Gramas(250)};
    EXPECT_EQ(t.Total().valor(), 29050);
    EXPECT_EQ(t.SemRecipiente().valor(), 4550);
}

TEST(Taras, UnitsOfABox)
{
    // When the first flag is true the count is the second argument, whatever the last one holds.
    // Otherwise the last one counts only if the third is true, cut to a whole number (2.9 gives 2)
    // and never below 1.
    EXPECT_EQ(ContaUnidades(true, 3, true, 5), 3);
    EXPECT_EQ(ContaUnidades(false, 3, true, 0), 1);
    EXPECT_EQ(ContaUnidades(false, 3, true, -2), 1);
    EXPECT_EQ(ContaUnidades(false, 3, true, 2.9), 2);
    EXPECT_EQ(ContaUnidades(false, 3, false, 7), 1);
}

// Builds one row from plain literals, turning both weights from grams and fixing the first field
// at 0.
LinhaTotal linha(bool tabela, bool dia, const char* origem, const char* produto, const char* unidade, double quantidade,
                 qint64 pesoBruto, int pesagens, qint64 peso)
{
    return {0, tabela, dia, QLatin1String(origem), QLatin1String(produto), QLatin1String(unidade), quantidade,
            Gramas(pesoBruto), pesagens, Gramas(peso)};
}

TEST(Totais, ThreeGroupsOfThePlanTheProductAndTheDay)
{
    const std::vector<LinhaTotal> linhas{
        linha(true, true, "P", "10", "KG", 100, 20000, 2, 41000),   // 100 kg = 5 pieces of 20 kg
        linha(true, true, "P", "11", "UN", 4, 12500, 1, 12000),     // 4 pieces = 50 kg
        linha(true, true, "P", "12", "KG", 0, 10000, 3, 30000),     // nothing to produce: left out
        linha(false, true, "P", "10", "KG", 40, 20000, 0, 0),       // another plan of the day
    };
    FiltroTotais f;
    f.codigoProduto = QStringLiteral("10");
    f.codigoProdutoPrincipal = QStringLiteral("10");
    f.origem = QStringLiteral("P");
    f.unidadeOrdem = QStringLiteral("kg");
    const Totais t = CalculaTotais(linhas, f);
    // The third row's 3 weighings and 30000 g stay out as well: 2 + 1 = 3 weighings and 41000 +
    // 12000 = 53000 g. To produce there are 5 + 4 = 9 pieces, so 6 remain.
    EXPECT_DOUBLE_EQ(t.ordem.quantidadeRegistrada, 3);
    EXPECT_EQ(t.ordem.pesoRegistrado.valor(), 53000);
    EXPECT_DOUBLE_EQ(t.ordem.quantidadeProduzir, 9);
    EXPECT_EQ(t.ordem.pesoProduzir.valor(), 150000);
    EXPECT_DOUBLE_EQ(t.Restantes(), 6);
    // Only the first row counts for product 10, since the other row of that product is outside the
    // plan: 5 pieces less 2 weighed leaves 3.
    EXPECT_EQ(t.produto.pesoProduzir.valor(), 100000);
    EXPECT_DOUBLE_EQ(t.QtdeRestanteProduto(), 3);
    EXPECT_EQ(t.produto.unidade, QStringLiteral("KG"));
    // The day also takes in the other plan: 100 + 50 + 40 = 190 kg.
    EXPECT_EQ(t.dia.pesoProduzir.valor(), 190000);

    // Industrialised orders weigh their raw quantity and count nothing.
    f.origem = QStringLiteral("I");
    // The unit weight is 0 here, so the 80 kg are taken directly as 80000 g, with no division into
    // pieces.
    const Totais i = CalculaTotais({linha(true, false, "I", "10", "KG", 80, 0, 2, 30000)}, f);
    EXPECT_EQ(i.produto.pesoProduzir.valor(), 80000);
    EXPECT_DOUBLE_EQ(i.produto.quantidadeProduzir, 0);
    EXPECT_EQ(i.ordem.pesoProduzir.valor(), 0);
    EXPECT_EQ(i.dia.pesoProduzir.valor(), 0);

    // Lines that take substitutes count the main product's orders.
    f.origem = QStringLiteral("P");
    // No row holds product 99, so the 100000 g can only come from the main product, still 10 in
    // the filter.
    f.codigoProduto = QStringLiteral("99");
    f.permiteSubstituto = true;
    EXPECT_EQ(CalculaTotais(linhas, f).produto.pesoProduzir.valor(), 100000);
}

} // namespace
