// Reversing weighings against the database, without a screen: what goes,
// what comes back, and nothing at all when any part fails.
#include "platform/sql/query.h"
#include "tests/reversal/estorno_fixture.h"

namespace quelt::test {
namespace {

using station::ResultadoEstorno;

class Estorno : public EstornoTest {};

TEST_F(Estorno, ABoxReadThriceGoesWithExactlyItsWeighingsAndTheirMovementsInThisOrder)
{
    caixa(900, "000900");
    caixa(901, "000901");
    pesagem(1, 900, "000900");
    pesagem(2, 900, "000900");
    pesagem(3, 900, "000900");
    pesagem(4, 900, "000900", 2);  // the same box read in another order
    pesagem(5, 901, "000901");
    const station::TEtiqueta e = registro("000900");
    EXPECT_EQ(e.idPesagemDesossa, 3);
    EXPECT_EQ(station::EstornaEtiquetas(db, {e}).resultado, ResultadoEstorno::Estornado);
    EXPECT_EQ(pesagens(), "4:2 5:1");
    EXPECT_EQ(movimentos(), "4 4 5 5");
    EXPECT_EQ(cancelado(900), "0 f f");
    EXPECT_EQ(cancelado(901), "1 t t");
}

TEST_F(Estorno, AnAutomaticQuarterIsReversedWithItsCarcassSideAndItsBoxStaysCancelled)
{
    // Quarter 70 of carcass 55, side 2, whose box 900 the weighing consumed;
    // 71 the automatic quartering of that side; 72 and 73 other sides, 73
    // the one the label's characters would name.
    caixa(900, "000900");
    exec(R"(
UPDATE quelt.config_quelt SET gerar_estoque_abate = 'X';
INSERT INTO quelt_pcp.regra_quarteio_automatico (sequencial_produto) VALUES (1001);
INSERT INTO quelt_pcp.quarteio (id_quarteio, id_lote_entrada, origem, id_registro_abate, banda)
VALUES (70, 900, 'D', 55, 2), (71, NULL, 'A', 55, 2), (72, NULL, 'A', 55, 1), (73, NULL, 'A', 56, 1);
)");
    exec("UPDATE quelt_pcp.lote_entrada SET desossa = 1 WHERE id_lote_entrada = 900");
    pesagem(1, 900, "R00000000000561");
    exec("UPDATE quelt_pec.pesagem_desossa SET id_quarteio = 70 WHERE id_pesagem_desossa = 1");
    station::TEtiqueta e = registro("000900");
    EXPECT_EQ(e.idQuarteio, 70);
    const station::DesfechoEstorno d = station::EstornaEtiquetas(db, {e});
    EXPECT_EQ(d.resultado, ResultadoEstorno::Estornado);
    EXPECT_TRUE(d.quarteioAutomatico);
    EXPECT_EQ(valor("SELECT string_agg(id_quarteio || ':' || (data_estorno IS NOT NULL), ' ' ORDER BY id_quarteio) "
                    "FROM quelt_pcp.quarteio"),
              "70:true 71:true 72:false 73:false");
    EXPECT_EQ(cancelado(900), "1 t t");
    EXPECT_EQ(pesagens(), "");
}

TEST_F(Estorno, AQuarterFromElsewhereIsNotMarkedButItsSideIsStillReversed)
{
    caixa(900, "000900");
    exec(R"(
UPDATE quelt.config_quelt SET gerar_estoque_abate = 'X';
INSERT INTO quelt_pcp.regra_quarteio_automatico (sequencial_produto) VALUES (1001);
INSERT INTO quelt_pcp.quarteio (id_quarteio, id_lote_entrada, origem, id_registro_abate, banda)
VALUES (70, 900, 'H', 55, 2), (71, NULL, 'A', 55, 2);
)");
    exec("UPDATE quelt_pcp.lote_entrada SET desossa = 1 WHERE id_lote_entrada = 900");
    pesagem(1, 900, "000900");
    EXPECT_EQ(station::EstornaEtiquetas(db, {registro("000900")}).resultado, ResultadoEstorno::Estornado);
    EXPECT_EQ(valor("SELECT string_agg(id_quarteio || ':' || (data_estorno IS NOT NULL), ' ' ORDER BY id_quarteio) "
                    "FROM quelt_pcp.quarteio"),
              "70:false 71:true");
    // Not reversed, the quarter keeps its box: it comes back to stock.
    EXPECT_EQ(cancelado(900), "0 f f");
}

TEST_F(Estorno, ABlockThatFailsOrARecordThatIsRefusedLeavesTheDatabaseAsItWas)
{
    for (int i = 0; i < 3; ++i) {
        caixa(900 + i, QStringLiteral("00090%1").arg(i));
        pesagem(1 + i, 900 + i, QStringLiteral("00090%1").arg(i));
    }
    exec(R"(
UPDATE quelt.config_quelt SET gerar_estoque_abate = 'X';
INSERT INTO quelt_pcp.regra_quarteio_automatico (sequencial_produto) VALUES (1001);
INSERT INTO quelt_pcp.quarteio (id_quarteio, id_lote_entrada, origem, id_registro_abate, banda)
VALUES (70, 902, 'D', 55, 2);
UPDATE quelt_pec.pesagem_desossa SET id_quarteio = 70 WHERE id_pesagem_desossa = 3;
)");
    exec("UPDATE quelt_pcp.lote_entrada SET desossa = 1 WHERE id_lote_entrada = 902");
    const std::vector<station::TEtiqueta> tres = {registro("000900"), registro("000901"), registro("000902")};
    const QString antes = foto();

    // The last box was shipped after it was looked up.
    exec("UPDATE quelt_pcp.lote_entrada SET expedido = 1 WHERE id_lote_entrada = 902");
    const station::DesfechoEstorno d = station::EstornaEtiquetas(db, tres);
    EXPECT_EQ(d.resultado, ResultadoEstorno::Expedida);
    EXPECT_EQ(d.numeroCaixa, "000902");
    exec("UPDATE quelt_pcp.lote_entrada SET expedido = NULL WHERE id_lote_entrada = 902");
    EXPECT_EQ(foto(), antes);

    // The last step of the last box fails.
    exec("CREATE OR REPLACE FUNCTION pkg_quarteio.estornar_quarteio_automatico(p_id_registro_abate numeric, p_banda numeric) "
         "RETURNS void "
         "LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'falha no estorno do quarteio'; END $$");
    EXPECT_THROW(station::EstornaEtiquetas(db, tres), std::exception);
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(foto(), antes);

    // Reversed meanwhile by another station: nothing of the others either.
    exec("DELETE FROM quelt_pec.pesagem_desossa WHERE id_pesagem_desossa = 2");
    const QString semSegunda = foto();
    EXPECT_EQ(station::EstornaEtiquetas(db, tres).resultado, ResultadoEstorno::NaoEncontrada);
    EXPECT_EQ(foto(), semSegunda);
}

TEST_F(Estorno, ARecordNotConfirmedChangesNothing)
{
    caixa(900, "000900");
    pesagem(1, 900, "000900");
    station::TEtiqueta e = registro("000900");
    e.ConfimadoEstorno = false;
    const QString antes = foto();
    EXPECT_EQ(station::EstornaEtiquetas(db, {e}).resultado, ResultadoEstorno::NaoConfirmado);
    EXPECT_EQ(foto(), antes);
}

// A weighing in a reader mode that made an automatic quarter: the weighing
// consumed the box read (900) and the quarter it made (70) has a new unit
// of its own (950), in stock. Its reversal reverses exactly that quarter
// and its unit and brings the box read back, whether or not the box read
// is itself the unit of an older quarter (60, made by weighing 3 from box
// 899).
struct CasoQuarteioLeitor {
    const char* nome;
    const char* caixaLida;  // the quarters the box read belongs to
    const char* quarteios;  // the quarters afterwards, "id:reversed"
};

void PrintTo(const CasoQuarteioLeitor& c, std::ostream* os)
{
    *os << c.nome;
}

class EstornoQuarteioLeitor : public EstornoTest, public ::testing::WithParamInterface<CasoQuarteioLeitor> {
protected:
    void SetUp() override
    {
        EstornoTest::SetUp();
        caixa(900, "000900");
        caixa(950, "000950", 0);
        exec(QStringLiteral(R"(
UPDATE quelt.config_quelt SET gerar_estoque_abate = 'X';
INSERT INTO quelt_pcp.regra_quarteio_automatico (sequencial_produto) VALUES (1001);
UPDATE quelt_pcp.lote_entrada SET desossa = 1, quarteio = 1, origem = 'QA' WHERE id_lote_entrada = 950;
INSERT INTO quelt_pcp.quarteio (id_quarteio, id_lote_entrada, origem, id_registro_abate, banda)
VALUES (70, 950, 'D', 55, 2), (71, NULL, 'A', 55, 2);
%1
)")
                 .arg(QString::fromUtf8(GetParam().caixaLida)));
        pesagem(1, 900, "000900");
        exec("UPDATE quelt_pec.pesagem_desossa SET id_quarteio = 70 WHERE id_pesagem_desossa = 1");
    }

    QString quarteios()
    {
        return valor("SELECT string_agg(id_quarteio || ':' || (data_estorno IS NOT NULL), ' ' ORDER BY id_quarteio) "
                     "FROM quelt_pcp.quarteio");
    }
};

TEST_P(EstornoQuarteioLeitor, ReversesTheQuarterTheWeighingMadeAndBringsTheBoxReadBack)
{
    const station::DesfechoEstorno d = station::EstornaEtiquetas(db, {registro("000900")});
    EXPECT_EQ(d.resultado, ResultadoEstorno::Estornado);
    EXPECT_EQ(quarteios(), GetParam().quarteios);
    EXPECT_EQ(cancelado(950), "1 t t");  // the quarter's unit leaves the stock with it
    EXPECT_EQ(cancelado(900), "0 f f");  // the box read is back
    EXPECT_EQ(valor("SELECT count(*) FROM quelt_pec.pesagem_desossa WHERE id_pesagem_desossa = 1"), "0");
    EXPECT_EQ(valor("SELECT count(*) FROM quelt.auditoria_estoque()"), "0");
}

// The quarter's unit was read and consumed by another weighing meanwhile:
// reversing the quarter would take back what that weighing used, so
// nothing is reversed and the station says why.
TEST_P(EstornoQuarteioLeitor, RefusesWhenTheQuartersUnitWasUsedSince)
{
    exec("UPDATE quelt_pcp.lote_entrada SET cancelado = 1, data_cancelamento = current_date WHERE id_lote_entrada = 950");
    pesagem(2, 950, "000950", 2);
    const QString antes = foto();
    const station::DesfechoEstorno d = station::EstornaEtiquetas(db, {registro("000900")});
    EXPECT_EQ(d.resultado, ResultadoEstorno::QuarteioConsumido);
    EXPECT_TRUE(station::MensagemEstorno(d).contains(QStringLiteral("000900")));
    EXPECT_EQ(foto(), antes);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EstornoQuarteioLeitor,
    ::testing::Values(
        CasoQuarteioLeitor{"ABoxOfNoQuarter", "", "70:true 71:true"},
        CasoQuarteioLeitor{"ABoxOfAnOlderQuarter",
                           "INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, cancelado, "
                           "data_cancelamento) VALUES (899, '000899', 1, current_date);"
                           "INSERT INTO quelt_pcp.quarteio (id_quarteio, id_lote_entrada, origem, id_registro_abate, "
                           "banda) VALUES (60, 900, 'D', 54, 1);"
                           "INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, "
                           "id_lote_entrada, id_quarteio, forma_entrada) VALUES (3, 1, 99, 899, 60, 'L');"
                           "UPDATE quelt_pcp.lote_entrada SET desossa = 1 WHERE id_lote_entrada = 900;",
                           "60:false 70:true 71:true"}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace quelt::test
