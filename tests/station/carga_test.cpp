// Stations confirming into one order at the same time, through the stress
// driver: every number once, every box reported recorded there once, none
// reported failed there, nothing recorded in part, with and without
// backends terminated under the stations.
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "tests/station/estacao_fixture.h"
#include "tests/support/qt_printers.h"

using namespace quelt;

namespace {

class Carga : public test::EstacaoTest {
protected:
    void SetUp() override
    {
        EstacaoTest::SetUp();
        // Every box of product 1001 is quartered automatically: a quarter,
        // its stock unit, the weighing and the unit's consumption.
        exec(R"(
UPDATE quelt.config_quelt SET gerar_estoque_abate = 'X';
INSERT INTO quelt_pcp.regra_quarteio_automatico (sequencial_produto) VALUES (1001);
INSERT INTO quelt_pcp.familia_materia_prima (id_familia, codigo_material) VALUES (7, 501);
UPDATE quelt_pcp.ordem_producao SET quantidade = 1000000 WHERE id_ordem_producao = 1;
)");
    }

    QJsonObject roda(const QStringList& argumentos)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(QUELT_STATION_STRESS),
                QStringList{"--db", "dbname=" + scratch.name(), "--order", "1"} + argumentos);
        EXPECT_TRUE(p.waitForFinished(240000));
        const QByteArray saida = p.readAllStandardOutput();
        EXPECT_EQ(p.exitCode(), 0) << saida.toStdString();
        return QJsonDocument::fromJson(saida).object();
    }
};

TEST_F(Carga, FourStationsOfTwentyFiveBoxesNumberOneToAHundred)
{
    const QJsonObject r = roda({"--stations", "4", "--boxes", "25"});
    EXPECT_EQ(r.value("confirmed").toInt(), 100);
    EXPECT_EQ(r.value("failed").toInt(), 0);
    EXPECT_TRUE(r.value("verified").toBool());
    EXPECT_EQ(valor("SELECT count(DISTINCT numero) || ' ' || min(numero) || ' ' || max(numero) "
                    "FROM quelt_pec.pesagem_desossa WHERE id_ordem_producao = 1"),
              "100 1 100");
    // No orphan rows: every quarter and its unit belong to a weighing that consumed the unit.
    EXPECT_EQ(valor("SELECT count(*) FROM quelt_pcp.quarteio q JOIN quelt_pcp.lote_entrada le "
                    "ON le.id_lote_entrada = q.id_lote_entrada JOIN quelt_pec.pesagem_desossa pd "
                    "ON pd.id_lote_entrada = le.id_lote_entrada WHERE le.cancelado = 1"),
              "100");
    EXPECT_EQ(valor("SELECT count(*) FROM quelt_pcp.lote_entrada"), "100");
}

TEST_F(Carga, BackendsTerminatedUnderTheStationsLoseNoBoxAndReportEveryFailure)
{
    const QJsonObject r = roda({"--stations", "4", "--boxes", "25", "--kill-every", "10"});
    EXPECT_TRUE(r.value("verified").toBool()) << QJsonDocument(r).toJson().toStdString();
    EXPECT_GT(r.value("reconnects").toInt(), 0);
    EXPECT_EQ(r.value("confirmed").toInt() + r.value("failed").toInt() + r.value("refused").toInt(), 100);
    EXPECT_EQ(valor("SELECT count(*) FROM quelt_pec.pesagem_desossa WHERE id_ordem_producao = 1"),
              QString::number(r.value("confirmed").toInt()));
    EXPECT_EQ(valor("SELECT count(*) - count(DISTINCT numero) FROM quelt_pec.pesagem_desossa"), "0");
}

// An order is a whole number: the driver refuses anything else before it
// connects or starts a station.
TEST(CargaArgumentos, AnOrderThatIsNotAnIdIsBadUsage)
{
    for (const char* ordem : {"nan", "NaN", "inf", "-inf", "1e3", "2.5", "0", "-4", "12abc", ""}) {
        QProcess p;
        p.start(QStringLiteral(QUELT_STATION_STRESS),
                {"--db", "host=/nonexistent port=1", "--order", ordem, "--stations", "1", "--boxes", "1"});
        ASSERT_TRUE(p.waitForFinished(60000)) << ordem;
        EXPECT_EQ(p.exitCode(), 2) << ordem;
        EXPECT_TRUE(p.readAllStandardError().contains("--order wants an order id")) << ordem;
    }
}

} // namespace
