// A pallet read at the station, from its code to the commit of its
// weighings: a stored pallet in the reader mode (each box recorded with its
// stored weight) and a hanging-rail pallet in the reader-and-scale mode
// (read, then weighed, the weight shared among its boxes), of 200 and 400
// boxes. The station is the screenless one: the same code reading the
// station's screen runs, without a QApplication. Reports the time per pallet, database round trips per box
// and the process's peak memory; through the latency relay
// (QUELT_BENCH_LATENCY_MS) also the statements the server gets per pallet.
// Goals: a 200-box pallet in at most 10 statements, 250 ms on the local
// socket and 300 ms with 1 ms each way, and the 400-box pallet at most 2.1
// times the 200-box one.

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "bench/support/bench_database.h"
#include "bench/support/bench_main.h"
#include "bench/support/latency_relay.h"
#include "frame/shared_routines.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "screens/station/core/estacao_sem_tela.h"

namespace {

using quelt::sql::Database;
using quelt::station::EstacaoSemTela;

// One station on order 1 (product 1001, taken by label, a quantity that
// never runs out), over a database of its own cloned from the benchmark's
// schema. Each pallet is stocked before it is read: its boxes are new rows
// of the store, so every pallet weighs the same work.
class Bancada {
public:
    static Bancada& instancia()
    {
        static Bancada b;
        return b;
    }

    Database& db() { return *db_; }
    EstacaoSemTela& estacao() { return *estacao_; }
    // What the station told last (a pallet not recorded says why).
    QString ultimaMensagem() const
    {
        const QStringList textos = estacao_->Tela().Textos();
        return textos.isEmpty() ? QString() : textos.last();
    }

    // A new pallet of `caixas` boxes of 11 kg in the production store; its code.
    QString estocaPallet(int caixas)
    {
        const qint64 id = ++ultimoPallet_;
        const qint64 primeira = ultimaCaixa_ + 1;
        ultimaCaixa_ += caixas;
        db_->ExecuteDirect(QStringLiteral(R"(
INSERT INTO quelt_pcp.pallet (id_pallet) VALUES (%1);
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,
    codigo_almoxarifado, id_pallet)
SELECT g, g::text, 1001, 11, 1, 10, %1 FROM generate_series(%2, %3) g;
)")
                               .arg(id)
                               .arg(primeira)
                               .arg(ultimaCaixa_));
        return QStringLiteral("P%1").arg(id);
    }

    qint64 pesagens()
    {
        quelt::sql::Query q(*db_);
        q.SetSQL(QStringLiteral("SELECT count(*) FROM quelt_pec.pesagem_desossa"));
        q.Open();
        return q.Fields(0).AsInteger();
    }

private:
    Bancada()
    {
        db_ = quelt::bench::OpenOwnDatabase(QStringLiteral("pallet_bench"), QStringLiteral("Data_Base"));
        // Box labels of 8 digits; the product's line hangs on rails, so a
        // pallet read in the reader-and-scale mode waits for its weight.
        db_->ExecuteDirect(QStringLiteral(R"(
INSERT INTO quelt_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa');
INSERT INTO quelt.config_quelt (versao_controle_estoque, utiliza_rendimento) VALUES (1, 0);
INSERT INTO quelt_pcp.parametros (id_parametros, codigo_empresa, controla_producao_terminal, producao_por_local,
    utiliza_controle_paradas, limite_peso_minimo, limite_peso_maximo, exige_produto_materia_prima_op)
VALUES (1, 1, 0, 0, 0, 10, 50, 1);
INSERT INTO quelt_pcp.procedencia (id_procedencia, descricao) VALUES (1, 'Própria');
INSERT INTO quelt_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome, devolucao) VALUES (10, 1, 'Desossa', 0);
INSERT INTO quelt_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo,
    forma_entrada_padrao, codigo_almoxarifado_producao)
VALUES (1, 1, 'Desossa', 1, 'D', 'B', 10);
INSERT INTO quelt_pcp.usuario_linha_producao (id_linha_producao, usuario) VALUES (1, session_user);
INSERT INTO quelt_pcp.familia (id_familia, descricao) VALUES (7, 'Bovinos');
INSERT INTO quelt_pcp.familia_materia_prima (id_familia, codigo_material) VALUES (7, 501);
INSERT INTO quelt_ven.linha (sequencial_linha, origem) VALUES (5, 'T');
INSERT INTO quelt_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, peso_bruto,
    codigo_material, forma_movimentacao, sequencial_linha)
VALUES (1001, '1001', 'Dianteiro', 'KG', 11, 501, 'S', 5);
INSERT INTO quelt_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, data_programacao,
    operacao, situacao, situacao_tabela_pcp, origem, id_familia)
VALUES (1, 1, 1, 'Plano', current_date, 'N', 'A', 'Iniciada', 'P', 7);
INSERT INTO quelt_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data,
    sequencial_produto, quantidade, codigo_unidade_medida, situacao)
VALUES (1, 1, 1, 1, current_date, 1001, 1000000000, 'KG', 'P');
INSERT INTO quelt_rh.funcionario (username, permite_pesagem_desossa_manual, permitir_pesagem_desossa_aut,
    pesagem_desossa_manual, pesagem_desossa_leitor)
VALUES (session_user, 1, 0, 1, 1);
INSERT INTO quelt_pcp.balanca (id_balanca, nome_modelo_balanca, rotina) VALUES (1, 'Genérica', 'G');
INSERT INTO quelt_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, terminal_sem_porta_serial,
    tipo_leitor)
VALUES (1, 1, 'BANCADA_PALLET', 1, 'L');
INSERT INTO quelt_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, padrao,
    comunicacao, porta)
VALUES (11, 1, 1, 1, 'S', 'TTYNENHUMA');
INSERT INTO quelt_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave) VALUES (1, 8);
INSERT INTO quelt_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos)
VALUES (1, 'NUMERO_CAIXA', 1, 8);
INSERT INTO quelt_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa)
VALUES (1, '00000000', 0);
)"));
        quelt::frame::SetEmpresa(*db_, 1);
        estacao_ = std::make_unique<EstacaoSemTela>(*db_, 1, QStringLiteral("BANCADA_PALLET"), QString());
        quelt::bench::AtEnd([this] {
            estacao_.reset();
            db_.reset();
        });
    }

    std::unique_ptr<Database> db_;
    std::unique_ptr<EstacaoSemTela> estacao_;
    qint64 ultimoPallet_ = 0;
    qint64 ultimaCaixa_ = 10000000;
};

double picoDeMemoriaMiB()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

enum class Pallet { Armazenado, Tendal };

// Reads pallets of range(0) boxes, each stocked outside the timing; a
// rail pallet is weighed at 11 kg a box right after its read.
void LePallet(benchmark::State& state, Pallet tipo)
{
    Bancada& b = Bancada::instancia();
    EstacaoSemTela& e = b.estacao();
    const int caixas = int(state.range(0));
    e.DefineModo(tipo == Pallet::Armazenado ? 2 : 3);
    quint64 idas = 0;
    unsigned long long instrucoes = 0;
    std::string erro;
    for (auto _ : state) {
        state.PauseTiming();
        const QString codigo = b.estocaPallet(caixas);
        const qint64 antes = b.pesagens();
        e.Tela().Limpa();
        const quint64 idasAntes = b.db().RoundTrips();
        const unsigned long long instrucoesAntes = quelt::bench::RelayStatements();
        state.ResumeTiming();

        e.LeEtiqueta(codigo);
        if (tipo == Pallet::Tendal)
            e.ConfirmaPeso(quelt::station::Gramas::DeQuilos(11.0 * caixas));

        state.PauseTiming();
        idas += b.db().RoundTrips() - idasAntes;
        instrucoes += quelt::bench::RelayStatements() - instrucoesAntes;
        const qint64 gravadas = b.pesagens() - antes;
        state.ResumeTiming();
        if (gravadas != caixas) {
            erro = QStringLiteral("%1 of %2 boxes recorded: %3")
                       .arg(gravadas)
                       .arg(caixas)
                       .arg(b.ultimaMensagem())
                       .toStdString();
            state.SkipWithError(erro.c_str());
            break;
        }
    }
    const double pallets = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["round_trips_per_box"] = double(idas) / (pallets * caixas);
    state.counters["round_trips"] = double(idas) / pallets;
    if (quelt::bench::Relay())
        state.counters["statements"] = double(instrucoes) / pallets;
    state.counters["peak_rss_MiB"] = picoDeMemoriaMiB();
}

void PalletArmazenado(benchmark::State& state)
{
    LePallet(state, Pallet::Armazenado);
}
void PalletTendal(benchmark::State& state)
{
    LePallet(state, Pallet::Tendal);
}

using quelt::bench::MinTime;
using quelt::bench::Size;

BENCHMARK(PalletArmazenado)->Arg(Size(200))->Arg(Size(400))->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(MinTime(3.0));
BENCHMARK(PalletTendal)->Arg(Size(200))->Arg(Size(400))->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(MinTime(3.0));

const bool razoes = [] {
    for (const auto& [tipo, nome] : {std::pair{"stored", "PalletArmazenado"}, std::pair{"rail", "PalletTendal"}}) {
        const std::string de200 = std::string(nome) + "/200/min_time:3.000/real_time";
        const std::string de400 = std::string(nome) + "/400/min_time:3.000/real_time";
        quelt::bench::RegisterRatio(std::string(tipo) + " pallet: 400 boxes / 200 boxes", de400, de200, 2.1);
        quelt::bench::RegisterGoal(std::string(tipo) + " pallet of 200: statements", de200, "statements", 10);
        quelt::bench::RegisterGoal(std::string(tipo) + " pallet of 200: round trips", de200, "round_trips", 10);
        if (quelt::bench::LatencyMs() <= 0)
            quelt::bench::RegisterGoal(std::string(tipo) + " pallet of 200, local: ms", de200, "", 250);
        else if (quelt::bench::LatencyMs() == 1.0)
            quelt::bench::RegisterGoal(std::string(tipo) + " pallet of 200 at 1 ms each way: ms", de200, "", 300);
    }
    return true;
}();

} // namespace
