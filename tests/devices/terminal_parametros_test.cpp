/*
 * Tests the loading of a terminal's peripheral settings and the small text conversions that go
 * with it. CarregaParametrizacaoPeriferico finds the terminal by company and station, takes the
 * requested or the default scale item, and combines item, scale model and terminal values into one
 * TParametrizacaoPeriferico. The fixture's rows leave chosen columns null, so each expected value
 * shows which of the three sources supplied it. The TerminalTextos tests call the converters
 * directly and need no database.
 */
#include <gtest/gtest.h>

#include "frame/terminal_parametros.h"
#include "tests/support/scratch_database.h"

using namespace quelt::frame;

namespace {

// Terminal TERM01 of company 1 with two scale items, the second marked
// default; TERM02 without items.
const char* const kTerminais = R"SQL(
INSERT INTO quelt_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso,
                               posicao_inicio_seq_pesagem, tamanho_seq_pesagem)
VALUES (100, 'Indicador x', 'p', 1, 4, 5);
INSERT INTO quelt_pcp.parametro_balanca (id_parametro_balanca, estacao, codigo_empresa, balanca, porta,
    bits_segundos, bits_dados, bits_parada, paridade, controle_fluxo, caracter_estab, tamanho_string,
    numero_decimais, posicoes_peso, posicoes_estab, utiliza_estabilizacao_balanca,
    variacao_verificacao_peso, armazena_buffer, porta_leitor, string_fim_leitor, paridade_leitor,
    controle_fluxo_leitor, equip_clas_bits_parada, usa_spool_impressao_etiqueta, porta_impressora_1)
VALUES (1, 'TERM01', 1, 'modelo do terminal', 'ttyS5', 9600, 8, 1.5, 'ímpar', '', 'Stable', 6,
    3, 3, 2, 1, 2.5, 1, 'ttyusb1', E'\r\n', NULL, 'hardware', 1.5, 1, '/dev/lp0');
INSERT INTO quelt_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, padrao,
    id_balanca, porta, tamanho_string, paridade, protocolo_captura_peso, comunicacao, ip, ip_porta,
    tamanho_buffer, forma_envio_peso, detectar_porta_serial, comando_leitura_balanca)
VALUES (10, 1, 0, 100, 'ttyacm0', NULL, 'MARCA', 1, 'S', NULL, NULL, 18, NULL, 1, 5),
       (11, 1, 1, 999, NULL, 8, 'par', 2, 'I', '127.0.0.1', 4001, NULL, 3, 0, NULL);
INSERT INTO quelt_pcp.parametro_balanca (id_parametro_balanca, estacao, codigo_empresa, balanca, porta,
    utiliza_estabilizacao_balancao)
VALUES (2, 'TERM02', 1, 'balança b', 'COM3', 0);
)SQL";

// Rows go in before each test. They are decoded as UTF-8 because the parity and scale names
// contain accented letters.
class TerminalParametros : public ::testing::Test {
protected:
    void SetUp() override { db.exec(QString::fromUtf8(kTerminais)); }
    quelt::test::ScratchDatabase db;
};

// Item id 0 asks for the terminal's default item. Item 11 is chosen because of its padrao flag,
// although item 10 has the lower id.
TEST_F(TerminalParametros, DefaultItemWithFallbacksToTheTerminal)
{
    const TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, QStringLiteral("TERM01"), 0, db.db());
    ASSERT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.id_parametro_balanca_item, 11);
    EXPECT_EQ(p.id_parametro_balanca, 1);
    // Item 11 has a null porta, so 'ttyS5' comes from the terminal row.
    EXPECT_EQ(p.PortaComunicacao, QStringLiteral("TTYS5"));  // terminal's, upper-cased
    EXPECT_EQ(p.TamanhoString, 8);                            // item's
    EXPECT_EQ(p.NumeroDecimais, 3);                           // terminal's
    // Both rows name a parity here: the item's 'par' wins over the terminal's 'ímpar'.
    EXPECT_EQ(p.SerialBalanca.Paridade, TParidadePeriferico::ppPar);
    EXPECT_EQ(p.SerialBalanca.BitsParada, 1.5);
    // No model row for the item's scale: generic routine, terminal's name.
    EXPECT_EQ(p.TipoRotinaBalanca, QStringLiteral("G"));
    // Item 11 points to scale 999, which the balanca table does not contain.
    EXPECT_EQ(p.Balanca, QStringLiteral("MODELO DO TERMINAL"));
    EXPECT_EQ(p.FormaEnvioPeso, 3);
    // The item's tamanho_buffer is null and reads as 0.
    EXPECT_EQ(p.TamanhoBuffer, 0);
    // The column holds 'Stable', of which one character is kept.
    EXPECT_EQ(p.CaracterEstab, QStringLiteral("S"));
    EXPECT_EQ(p.VariacaoVerificacaoPeso, 2);  // 2.5 rounded half to even
    EXPECT_TRUE(p.ArmazenaBuffer);
    EXPECT_EQ(p.UtilizaEstabilizacaoBalancao, 0);  // null column reads as 0 once a row is found
    EXPECT_EQ(p.balancaComunicacao, QStringLiteral("I"));
    EXPECT_EQ(p.balancaIP, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(p.balancaIpPorta, 4001);
    EXPECT_EQ(p.protocoloCapturaPeso, 2);
    EXPECT_EQ(p.protocoloBalancaPrix, 2);
    // Reader and terminal-only fields.
    EXPECT_EQ(p.PortaComunicacaoLeitor, QStringLiteral("TTYUSB1"));
    EXPECT_EQ(p.StringFimLeitor, QStringLiteral("\r\n"));
    EXPECT_EQ(p.SerialLeitor.Paridade, TParidadePeriferico::ppEspaco);   // empty parity
    EXPECT_EQ(p.SerialLeitor.ControleFluxo, TControleFluxo::cfHardware);
    EXPECT_EQ(p.SerialBalanca.ControleFluxo, TControleFluxo::cfNenhum);  // empty flow control
    // The column holds 1.5, which arrives here as 2, whereas the scale's own BitsParada above
    // keeps its fraction.
    EXPECT_EQ(p.SerialEquipClas.BitsParada, 2);
    EXPECT_TRUE(p.UsaSpoolImpressaoEtiqueta);
    EXPECT_EQ(p.portaImpressora1, QStringLiteral("/dev/lp0"));
}

// Asks for item 10 by id, so the default flag on item 11 plays no part. This item refers to an
// existing scale, which brings the model row in as a third source.
TEST_F(TerminalParametros, ChosenItemWithItsScaleModel)
{
    const TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, QStringLiteral("TERM01"), 10, db.db());
    ASSERT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.id_parametro_balanca_item, 10);
    EXPECT_EQ(p.PortaComunicacao, QStringLiteral("TTYACM0"));
    EXPECT_EQ(p.TamanhoString, 6);  // null in the item: the terminal's
    EXPECT_EQ(p.SerialBalanca.Paridade, TParidadePeriferico::ppMarca);
    // The model's name replaces the terminal's 'modelo do terminal', and its routine 'p' replaces
    // the generic "G"; both come back in upper case.
    EXPECT_EQ(p.Balanca, QStringLiteral("INDICADOR X"));
    EXPECT_EQ(p.TipoRotinaBalanca, QStringLiteral("P"));
    // The item's forma_envio_peso is null. In the default-item test the item has a 3 of its own
    // and no model row exists.
    EXPECT_EQ(p.FormaEnvioPeso, 1);  // the model's
    EXPECT_EQ(p.PosicaoInicioIndicadorPesagem, 4);
    EXPECT_EQ(p.TamanhoIndicadorPesagem, 5);
    EXPECT_EQ(p.TamanhoBuffer, 18);
    EXPECT_EQ(p.detectar_porta_serial, 1);
    EXPECT_EQ(p.ComandoLeituraPrix, 5);
    EXPECT_EQ(p.balancaComunicacao, QStringLiteral("S"));
    // A null ip column gives an empty string.
    EXPECT_EQ(p.balancaIP, QString());
}

// With no item, and so no scale model, the terminal row is the one source left: the routine is the
// generic "G" and the item id stays 0.
TEST_F(TerminalParametros, TerminalWithoutItems)
{
    const TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, QStringLiteral("TERM02"), 0, db.db());
    ASSERT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.PortaComunicacao, QStringLiteral("COM3"));
    // Upper-casing has to cover accented letters too: 'ç' becomes 'Ç'.
    EXPECT_EQ(p.Balanca, QStringLiteral("BALANÇA B"));
    EXPECT_EQ(p.TipoRotinaBalanca, QStringLiteral("G"));
    EXPECT_EQ(p.id_parametro_balanca_item, 0);
    EXPECT_EQ(p.SerialBalanca.Paridade, TParidadePeriferico::ppEspaco);
}

// Loads twice into the same object. The first load fills it from item 11, the second finds no
// terminal row for company 2, so the result shows which fields are reset and which survive.
TEST_F(TerminalParametros, NoRowKeepsStartingValuesAndTheKeptFields)
{
    TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, QStringLiteral("TERM01"), 0, db.db());
    // A value set by hand makes the reset visible: the second load must clear it.
    p.PortaComunicacao = QStringLiteral("changed");
    CarregaParametrizacaoPeriferico(p, 2, QStringLiteral("TERM01"), 0, db.db());  // other company
    EXPECT_FALSE(p.Parametrizado);
    EXPECT_EQ(p.PortaComunicacao, QString());
    EXPECT_EQ(p.UtilizaEstabilizacaoBalanca, 1);
    // The starting value is 1, whereas a null column in a row that was found reads as 0. A failed
    // load and an empty column therefore give different results.
    EXPECT_EQ(p.UtilizaEstabilizacaoBalancao, 1);
    EXPECT_EQ(p.TamanhoString, 0);
    EXPECT_EQ(p.id_parametro_balanca_item, 0);
    // Kept from the previous load.
    EXPECT_EQ(p.balancaComunicacao, QStringLiteral("I"));
    EXPECT_EQ(p.balancaIP, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(p.balancaIpPorta, 4001);
    EXPECT_EQ(p.protocoloCapturaPeso, 2);

    // An unknown item id does not fall back to the default item: the terminal exists, yet nothing
    // counts as loaded.
    EXPECT_FALSE(CarregaParametrizacaoPeriferico(1, QStringLiteral("TERM01"), 12345, db.db()).Parametrizado);
}

// Matching ignores case, for the accented 'Í' as well. An empty parity gives ppEspaco rather than
// ppNenhum, while an unknown flow control gives cfNenhum.
TEST(TerminalTextos, ParityAndFlowControlColumns)
{
    const std::vector<std::pair<QString, TParidadePeriferico>> paridades = {
        {QStringLiteral("nenhum"), TParidadePeriferico::ppNenhum}, {QStringLiteral("Par"), TParidadePeriferico::ppPar},
        {QStringLiteral("ímpar"), TParidadePeriferico::ppImpar}, {QStringLiteral("ÍMPAR"), TParidadePeriferico::ppImpar},
        {QStringLiteral("marca"), TParidadePeriferico::ppMarca}, {QStringLiteral("espaço"), TParidadePeriferico::ppEspaco},
        {QString(), TParidadePeriferico::ppEspaco}};
    for (const auto& [texto, paridade] : paridades)
        EXPECT_EQ(ParidadeDoTexto(texto), paridade) << qPrintable(texto);
    EXPECT_EQ(ControleFluxoDoTexto(QStringLiteral("software")), TControleFluxo::cfSoftware);
    EXPECT_EQ(ControleFluxoDoTexto(QStringLiteral("Hardware")), TControleFluxo::cfHardware);
    EXPECT_EQ(ControleFluxoDoTexto(QStringLiteral("xon")), TControleFluxo::cfNenhum);
}

// The client's name is used if it is acceptable, otherwise the computer's name takes its place;
// the result is upper-cased in both cases. Blanks around the name are removed, so " abcd " passes
// with four characters, where "abc" is too short.
TEST(TerminalTextos, StationName)
{
    const QString pc = QStringLiteral("balcao-07");
    const std::vector<std::pair<QString, QString>> table = {
        {QStringLiteral("abc"), QStringLiteral("BALCAO-07")},          // three characters
        {QStringLiteral(" Console "), QStringLiteral("BALCAO-07")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("BALCAO-07")},
        {QStringLiteral("ter?minal"), QStringLiteral("BALCAO-07")},
        {QStringLiteral("term\u00ffinal"), QStringLiteral("BALCAO-07")},
        {QString(), QStringLiteral("BALCAO-07")},
        {QStringLiteral("desossa12"), QStringLiteral("DESOSSA12")},    // nine letters and digits
        {QStringLiteral(" abcd "), QStringLiteral("ABCD")},
    };
    for (const auto& [client, expected] : table)
        EXPECT_EQ(NomeEstacaoDe(client, pc), expected) << qPrintable(client);
}

} // namespace
