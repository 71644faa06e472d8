// The screenless station reads every kind of label through the station's
// own code reading, on a connection of its own and without a widget: a box
// and a hook rack and a stored pallet in the reader mode, a rail pallet and
// a traced quarter in the reader-and-scale mode, weighed afterwards.
#include <QDir>

#include "screens/station/core/estacao_sem_tela.h"
#include "tests/station/estacao_fixture.h"
#include "tests/station/materia_prima_leitura.h"

using namespace quelt;

namespace {

struct CasoSemTela {
    const char* nome;
    const char* preparo;
    int modo;
    const char* codigo;
    double quilos;  // the scale's weight afterwards, 0 for none
    station::DesfechoLeitura desfecho;
    const char* pesagens;
};

void PrintTo(const CasoSemTela& c, std::ostream* os)
{
    *os << c.nome;
}

class EstacaoSemTela : public test::EstacaoTest, public ::testing::WithParamInterface<CasoSemTela> {};

TEST_P(EstacaoSemTela, ReadsTheLabelAndRecordsItsUnits)
{
    const CasoSemTela c = GetParam();
    exec(QString::fromUtf8(test::kMateriaPrimaLeitura));
    exec("UPDATE quelt_pcp.ordem_producao SET quantidade = 1000 WHERE id_ordem_producao = 1");
    if (*c.preparo)
        exec(QString::fromUtf8(c.preparo));
    station::EstacaoSemTela estacao(db, 1, QString::fromLatin1(test::kTerminalEstacao), dir.filePath("etq.txt"));
    estacao.DefineModo(c.modo);
    const station::SaidaLeitura saida = estacao.LeEtiqueta(QString::fromUtf8(c.codigo));
    EXPECT_EQ(estacao.Tela().Textos().join('|').toStdString(), "");
    EXPECT_EQ(saida.desfecho, c.desfecho);
    if (c.quilos > 0) {
        const station::SaidaConfirmacao r = estacao.ConfirmaPeso(station::Gramas::DeQuilos(c.quilos));
        EXPECT_EQ(estacao.Tela().Textos().join('|').toStdString(), "");
        EXPECT_NE(r.resultado, station::ResultadoConfirmacao::Recusada);
    }
    EXPECT_EQ(valor("SELECT string_agg(id_lote_entrada || ' ' || to_char(peso, 'FM990.000'), ', ' ORDER BY numero) "
                    "FROM quelt_pec.pesagem_desossa")
                  .toStdString(),
              c.pesagens);
}

INSTANTIATE_TEST_SUITE_P(
    Codigos, EstacaoSemTela,
    ::testing::Values(
        CasoSemTela{"ABox", "", 2, "9001", 0, station::DesfechoLeitura::Gravada, "9001 11.000"},
        CasoSemTela{"AHookRack", "", 2, "G55", 0, station::DesfechoLeitura::Gravada,
                    "9021 10.000, 9022 10.500, 9023 11.000"},
        CasoSemTela{"AStoredPallet", "DELETE FROM quelt_pcp.lote_entrada WHERE id_pallet = 77 AND id_lote_entrada > 9103",
                    2, "P77", 0, station::DesfechoLeitura::Gravada, "9101 10.100, 9102 10.200, 9103 10.300"},
        CasoSemTela{"ARailPallet", test::kPalletTendal, 3, "P78", 120, station::DesfechoLeitura::Aguarda,
                    "9301 20.000, 9302 40.000, 9303 60.000"},
        CasoSemTela{"ATracedQuarter", test::kQuartosRastreados, 3, "R000000000008111", 10,
                    station::DesfechoLeitura::Aguarda, "9201 10.000"}),
    [](const auto& info) { return std::string(info.param.nome); });

// A refusal is told and kept, and nothing is written.
class EstacaoSemTelaRecusa : public test::EstacaoTest {};

TEST_F(EstacaoSemTelaRecusa, TellsARefusedLabel)
{
    exec(QString::fromUtf8(test::kMateriaPrimaLeitura));
    station::EstacaoSemTela estacao(db, 1, QString::fromLatin1(test::kTerminalEstacao), dir.filePath("etq.txt"));
    estacao.DefineModo(2);
    EXPECT_EQ(estacao.LeEtiqueta(QStringLiteral("9021")).desfecho, station::DesfechoLeitura::Recusada);
    EXPECT_EQ(estacao.Tela().Textos().join('|').toStdString(),
              "Operação não permitida.\r A Etiqueta lida pertence à Gancheira 55 !");
    EXPECT_EQ(valor("SELECT count(*) FROM quelt_pec.pesagem_desossa"), "0");
}

} // namespace
