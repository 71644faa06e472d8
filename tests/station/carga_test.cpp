// Stations confirming into one order at the same time, through the stress
// driver: every number once, every box reported recorded there once, none
// reported failed there, nothing recorded in part, with and without
// backends terminated under the stations.
#include "tests/station/carga_fixture.h"
#include "tests/support/qt_printers.h"

using namespace quelt;

namespace {

using test::Carga;
using test::CargaMista;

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

TEST_F(CargaMista, FourStationsOfSixtyMixedOperationsWithKilledBackendsLeaveACleanAudit)
{
    const QJsonObject r = roda({"--stations", "4", "--boxes", "60", "--mix", "--kill-every", "25"});
    EXPECT_TRUE(r.value("verified").toBool()) << QJsonDocument(r).toJson().toStdString();
    EXPECT_EQ(r.value("audit").toObject().value("violations").toInt(), 0);
    const QJsonObject operacoes = r.value("operations").toObject();
    int total = 0;
    int feitas = 0;
    for (const QString& operacao : operacoes.keys()) {
        const QJsonObject o = operacoes.value(operacao).toObject();
        total += o.value("done").toInt() + o.value("refused").toInt() + o.value("failed").toInt();
        feitas += o.value("done").toInt();
    }
    EXPECT_EQ(total, 240);
    // The mix did real work: boxes and labels were recorded, and reversed.
    EXPECT_GT(operacoes.value("box").toObject().value("done").toInt(), 0);
    EXPECT_GT(operacoes.value("label").toObject().value("done").toInt(), 0);
    EXPECT_GT(operacoes.value("reversal_last").toObject().value("done").toInt(), 0);
    EXPECT_GT(feitas, 60);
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
