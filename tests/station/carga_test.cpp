// Stations confirming into one order at the same time, through the stress
// driver: every number once, every box reported recorded there once, none
// reported failed there, nothing recorded in part, with and without
// backends terminated under the stations.
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "tests/station/estacao_fixture.h"
#include "tests/station/materia_prima_leitura.h"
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

// A busy room of mixed work: four stations of sixty operations each (scale
// boxes, boxes read by label, hook racks, stored and rail pallets,
// reversals, returns and their reversals) on the same raw material, with
// backends terminated under them; the run passes only when the audit that
// ends it finds nothing.
class CargaMista : public Carga {
protected:
    void SetUp() override
    {
        Carga::SetUp();
        exec(QString::fromUtf8(test::kMateriaPrimaLeitura));
        // A box read by label is quartered automatically too (which wants
        // the slaughter rail's plan running); returns go to the production
        // store.
        exec(R"(
UPDATE quelt_ven.produto SET forma_movimentacao = NULL WHERE sequencial_produto = 1001;
UPDATE quelt_pcp.linha_producao SET codigo_almoxarifado_producao = 10, tp_mov_entrada_retorno_des = 40,
    utiliza_retorno_materia_prima = 1 WHERE id_linha_producao = 1;
INSERT INTO quelt_mat.tipo_movimentacao (codigo_tipo_movimentacao, especie_relacionada) VALUES (40, 2);
INSERT INTO quelt_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo)
VALUES (2, 1, 'Tendal', 1, 'T');
INSERT INTO quelt_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, data_programacao,
    operacao, situacao, situacao_tabela_pcp, origem, prioridade)
VALUES (2, 1, 2, 'Tendal do dia', current_date, 'N', 'A', 'Iniciada', 'T', 0);
INSERT INTO quelt_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio)
VALUES (2, 'A', localtimestamp(0) - interval '3 hours');
)");
    }
};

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
