// One box confirmed in the scale mode, from the confirmation call to its
// rows committed and its label written to a file, through the station's
// confirmation (without the screen): time per box (its median as a
// counter) and database round trips per box, beside one bare INSERT and
// COMMIT of a weighing row on the same connection. Through the latency
// relay (QUELT_BENCH_LATENCY_MS) it also counts the statements the server
// gets per box. Goals: at most 3 statements, a median of at most 3 bare
// inserts, and at most 12 ms with 1 ms each way.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/bench_database.h"
#include "bench/support/bench_main.h"
#include "bench/support/latency_relay.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/transaction.h"
#include "screens/station/core/estacao_sem_tela.h"

namespace {

constexpr int kOrdem = 7701;
constexpr int kOrdemInsercao = 7702;

quelt::sql::Database& database()
{
    static std::unique_ptr<quelt::sql::Database> db = [] {
        auto d = quelt::bench::OpenOwnDatabase(QStringLiteral("confirmacao_bench"), QStringLiteral("Bench"));
        quelt::bench::AtEnd([] { db.reset(); });
        // A line with an entry label, a plan of today and two orders of a
        // product of 20 kg (boxes of 2 to 30 kg are in range).
        d->ExecuteDirect(QStringLiteral(R"(
INSERT INTO quelt_fis.empresa (codigo_empresa, razao_social) VALUES (77, 'Bench');
INSERT INTO quelt_pcp.parametros (id_parametros, codigo_empresa, limite_peso_minimo, limite_peso_maximo)
VALUES (77, 77, 10, 50);
INSERT INTO quelt.config_quelt (versao_controle_estoque, utiliza_rendimento)
SELECT 1, 0 WHERE NOT EXISTS (SELECT 1 FROM quelt.config_quelt);
INSERT INTO quelt_ven.produto (sequencial_produto, codigo_produto, descricao, peso_bruto)
VALUES (7701, '7701', 'Dianteiro', 20);
INSERT INTO quelt_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql)
VALUES (77, 'Entrada', 1, 0, 'select pd.numero as "NUMERO", pd.peso as "PESO" from quelt_pec.pesagem_desossa pd
  where pd.id_ordem_producao = :ID_ORDEM_PRODUCAO order by pd.id_pesagem_desossa desc limit 1');
INSERT INTO quelt_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo)
VALUES (7701, 77, 1, 0), (7702, 77, 2, 0);
INSERT INTO quelt_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, conteudo, nome)
VALUES (770101, 7701, 1, 'C', NULL, 'CAIXA ', 'r'), (770102, 7701, 2, 'V', 'FM00000', 'NUMERO', 'n'),
       (770201, 7702, 1, 'V', 'FM990D000', 'PESO', 'p'), (770202, 7702, 2, 'C', NULL, ' KG', 'u');
INSERT INTO quelt_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo,
    localiza_op_said_prod_codbarra, id_layout_etq_entrada_desossa)
VALUES (77, 77, 'Desossa', 1, 'D', 1, 77);
INSERT INTO quelt_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao, operacao, situacao,
    situacao_tabela_pcp, origem)
VALUES (77, 77, 77, current_date, 'N', 'A', 'Iniciada', 'P');
INSERT INTO quelt_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, data, sequencial_produto,
    quantidade, codigo_unidade_medida, situacao)
VALUES (7701, 77, 77, current_date, 7701, 1000000, 'KG', 'P'), (7702, 77, 77, current_date, 7701, 1000000, 'KG', 'P');
)"));
        return d;
    }();
    return *db;
}

double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void ConfirmaCaixaComEtiqueta(benchmark::State& state)
{
    QTemporaryDir pasta;
    quelt::sql::Database& db = database();
    quelt::station::EstacaoSemTela estacao(db, kOrdem, QStringLiteral("BENCH"), pasta.filePath(QStringLiteral("etiqueta.txt")));
    std::vector<double> tempos;
    quint64 idas = 0;
    unsigned long long instrucoes = 0;
    qint64 gramas = 12000;
    for (auto _ : state) {
        const quint64 antes = db.RoundTrips();
        const unsigned long long instrucoesAntes = quelt::bench::RelayStatements();
        const auto inicio = std::chrono::steady_clock::now();
        const auto saida = estacao.ConfirmaBalanca(quelt::station::Gramas(gramas++));
        const auto fim = std::chrono::steady_clock::now();
        idas += db.RoundTrips() - antes;
        instrucoes += quelt::bench::RelayStatements() - instrucoesAntes;
        tempos.push_back(std::chrono::duration<double, std::milli>(fim - inicio).count());
        if (saida.resultado != quelt::station::ResultadoConfirmacao::Gravada || saida.etiquetas != 1) {
            static std::string erro;
            erro = QStringLiteral("the box was not recorded with its label (%1, %2 labels): %3")
                       .arg(int(saida.resultado))
                       .arg(saida.etiquetas)
                       .arg(estacao.Tela().Textos().join(QStringLiteral(" | ")))
                       .toStdString();
            state.SkipWithError(erro.c_str());
            break;
        }
    }
    const double caixas = double(std::max<std::size_t>(tempos.size(), 1));
    state.counters["round_trips"] = double(idas) / caixas;
    if (quelt::bench::Relay())
        state.counters["statements"] = double(instrucoes) / caixas;
    state.counters["median_ms"] = mediana(tempos);
}
BENCHMARK(ConfirmaCaixaComEtiqueta)->Unit(benchmark::kMillisecond)->MinTime(quelt::bench::MinTime(2.0));

void InsercaoSimples(benchmark::State& state)
{
    quelt::sql::Database& db = database();
    quelt::sql::Query q(db);
    q.SetSQL(QStringLiteral("INSERT INTO QUELT_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, NUMERO, PESO) "
                            "VALUES (NEXTVAL('QUELT_PEC.SQ_PESAGEM_DESOSSA'), :ORDEM, :NUMERO, 12.5)"));
    q.Prepare();
    std::vector<double> tempos;
    quint64 idas = 0;
    static qint64 numero = 1;  // the benchmark runs this function more than once
    for (auto _ : state) {
        const quint64 antes = db.RoundTrips();
        const auto inicio = std::chrono::steady_clock::now();
        // The floor: the BEGIN goes with the INSERT, then the COMMIT.
        quelt::sql::Transaction tx(db, QString(), quelt::sql::Transaction::Begin::WithFirstStatement);
        q.ParamByName(QStringLiteral("ORDEM")).SetAsInteger(kOrdemInsercao);
        q.ParamByName(QStringLiteral("NUMERO")).SetAsInteger(numero++);
        q.ExecSQL();
        tx.Commit();
        tempos.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count());
        idas += db.RoundTrips() - antes;
    }
    state.counters["round_trips"] = benchmark::Counter(double(idas) / double(std::max<std::size_t>(tempos.size(), 1)));
    state.counters["median_ms"] = mediana(tempos);
}
BENCHMARK(InsercaoSimples)->Unit(benchmark::kMillisecond)->MinTime(quelt::bench::MinTime(1.0));

const bool razao = [] {
    const std::string caixa = "ConfirmaCaixaComEtiqueta/min_time:2.000";
    quelt::bench::RegisterRatio("confirmed box / bare INSERT + COMMIT", caixa, "InsercaoSimples/min_time:1.000", 3.0);
    quelt::bench::RegisterGoal("box: statements the server gets", caixa, "statements", 3);
    quelt::bench::RegisterGoal("box: round trips (the connection's count)", caixa, "round_trips", 3);
    if (quelt::bench::LatencyMs() == 1.0)
        quelt::bench::RegisterGoal("box at 1 ms each way: median, ms", caixa, "median_ms", 12);
    return true;
}();

} // namespace
