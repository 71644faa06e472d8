#pragma once

// The stress driver's fixtures: one order of product 1001 quartered
// automatically (Carga), and the raw material of the mixed work
// (CargaMista). Shared by the station's tests and the failover tests.
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "tests/station/estacao_fixture.h"
#include "tests/station/materia_prima_leitura.h"

namespace quelt::test {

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

    // The driver's connection string: the scratch database, the rest from PG*.
    virtual QString conexaoCarga() const { return "dbname=" + scratch.name(); }

    QJsonObject roda(const QStringList& argumentos)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(QUELT_STATION_STRESS),
                QStringList{"--db", conexaoCarga(), "--order", "1"} + argumentos);
        EXPECT_TRUE(p.waitForFinished(240000));
        const QByteArray saida = p.readAllStandardOutput();
        EXPECT_EQ(p.exitCode(), 0) << saida.toStdString();
        return QJsonDocument::fromJson(saida).object();
    }
};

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

} // namespace quelt::test
