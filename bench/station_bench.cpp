// Scale strings to the station's screen: how many strings a second the
// station decodes and shows, from its handler and from a pseudo-terminal,
// and how long a string takes from its arrival to the weight on screen.
// Goals: far above the 53 strings a second a 9600-baud indicator sends, and
// the weight on screen within one frame (16 ms).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QLabel>
#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <unistd.h>

#include "bench/support/bench_database.h"
#include "bench/support/bench_main.h"
#include "bench/support/latency_relay.h"
#include "frame/shared_routines.h"
#include "platform/sql/database.h"
#include "screens/base/num_edit.h"
#include "screens/base/sounds.h"
#include "screens/production/pesagem_desossa.h"
#include "screens/station/contexto_lista_pesagem.h"
#include "screens/station/pesagem_desossa_detalhe.h"

namespace {

using quelt::sql::Database;
using quelt::screens::TF_PesagemDesossaDetalhe;

// One station on a scale at the far end of a pty pair, over a database of
// its own cloned from the benchmark's schema.
class Bancada {
public:
    static Bancada& instancia()
    {
        static Bancada b;
        return b;
    }

    TF_PesagemDesossaDetalhe& estacao() { return *estacao_; }
    Database& db() { return *db_; }

    // The station as "I&niciar" opens it (the list's factory), shown, its
    // pending events run: ready for the first weight.
    void abre()
    {
        estacao_.reset(static_cast<TF_PesagemDesossaDetalhe*>(quelt::screens::CriaPesagemDesossaDetalhe(*lista_, nullptr)));
        estacao_->show();
        QCoreApplication::processEvents();
    }
    // Closes the open station (its port with it).
    void fecha()
    {
        estacao_.reset();
        QCoreApplication::processEvents();
    }

    void envia(const QByteArray& dados)
    {
        balanca_.write(dados);
        balanca_.waitForBytesWritten(1000);
    }

private:
    Bancada()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("ClientName", "BANCADA_BALANCA");
        static int argc = 1;
        static char arg0[] = "station_bench";
        static char* argv[] = {arg0, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        quelt::screens::SetObservadorSom([](const QString&) {});

        const QString modulo = dir_.filePath(QStringLiteral("balanca"));
        socat_.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=") + modulo,
                                               QStringLiteral("pty,raw,echo=0,link=") + modulo + QStringLiteral(".peer")});
        for (int i = 0; i < 400 && !(QFileInfo::exists(modulo) && QFileInfo::exists(modulo + ".peer")); ++i)
            QThread::msleep(10);
        balanca_.setPortName(modulo + QStringLiteral(".peer"));
        balanca_.open(QIODevice::ReadWrite);

        db_ = quelt::bench::OpenOwnDatabase(QStringLiteral("station_bench"), QStringLiteral("Data_Base"));
        db_->ExecuteDirect(QStringLiteral(R"(
INSERT INTO quelt_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa');
INSERT INTO quelt.config_quelt (versao_controle_estoque, utiliza_rendimento) VALUES (1, 0);
INSERT INTO quelt_pcp.parametros (id_parametros, codigo_empresa, limite_peso_minimo) VALUES (1, 1, 10);
INSERT INTO quelt_pcp.procedencia (id_procedencia, descricao) VALUES (1, 'Própria');
INSERT INTO quelt_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo,
                                      forma_entrada_padrao)
VALUES (1, 1, 'Desossa', 1, 'D', 'B');
INSERT INTO quelt_pcp.usuario_linha_producao (id_linha_producao, usuario) VALUES (1, session_user);
INSERT INTO quelt_ven.produto (sequencial_produto, codigo_produto, descricao, peso_bruto) VALUES (1001, '1001', 'Dianteiro', 20);
INSERT INTO quelt_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, data_programacao,
                                  operacao, situacao, situacao_tabela_pcp, origem)
VALUES (1, 1, 1, 'Plano', current_date, 'N', 'A', 'Iniciada', 'P');
INSERT INTO quelt_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data,
                                      sequencial_produto, quantidade, codigo_unidade_medida, situacao)
VALUES (1, 1, 1, 1, current_date, 1001, 100, 'KG', 'P');
INSERT INTO quelt_pcp.balanca (id_balanca, nome_modelo_balanca, rotina) VALUES (1, 'Genérica', 'G');
INSERT INTO quelt_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, terminal_sem_porta_serial,
    tipo_leitor, bits_segundos, bits_dados, bits_parada, inicio_string, fim_string, posicoes_estab, caracter_estab,
    posicoes_peso, tamanho_string, numero_decimais, utiliza_estabilizacao_balanca)
VALUES (1, 1, 'BANCADA_BALANCA', 0, 'L', 115200, 8, 1, 2, 13, 2, 'S', 3, 6, 3, 1);
INSERT INTO quelt_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, padrao,
                                              comunicacao, porta)
VALUES (11, 1, 1, 1, 'S', '%1');
)")
                               .arg(modulo));
        quelt::frame::SetEmpresa(*db_, 1);

        lista_ = std::make_unique<quelt::screens::TF_PesagemDesossa>();
        lista_->show();
        QCoreApplication::processEvents();
        abre();
        estacao_->NumEdit1->SetValue(0);
        estacao_->SpeedButton10Click();  // the reading open
        quelt::bench::AtEnd([this] {
            estacao_.reset();
            lista_.reset();
            balanca_.close();
            socat_.kill();
            socat_.waitForFinished();
            db_.reset();
        });
    }

    std::unique_ptr<QApplication> app_;
    QTemporaryDir dir_;
    QProcess socat_;
    QSerialPort balanca_;
    std::unique_ptr<Database> db_;
    std::unique_ptr<quelt::screens::TF_PesagemDesossa> lista_;
    std::unique_ptr<TF_PesagemDesossaDetalhe> estacao_;
};

QByteArray quadro(int gramas, bool estavel)
{
    return QByteArray("\x02") + (estavel ? 'S' : 'M') + QByteArray::number(gramas).rightJustified(6, '0') + "\r";
}

QString mostrado(int gramas)
{
    return QStringLiteral("%1.%2").arg(gramas / 1000).arg(gramas % 1000, 3, 10, QLatin1Char('0'));
}

// Decoding and showing one string, handed to the station's scale handler.
void BM_EstacaoDecodificaEMostra(benchmark::State& state)
{
    auto& e = Bancada::instancia().estacao();
    int g = 10000;
    for (auto _ : state) {
        ++g;
        const QString s = QString::fromLatin1(quadro(g, g % 3 == 0));
        e.ComDataPacketBalancaPacket(s);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["strings_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EstacaoDecodificaEMostra);

// Batches of strings written to the pty until the last one is on screen.
void BM_EstacaoDaPortaATela(benchmark::State& state)
{
    auto& b = Bancada::instancia();
    auto& e = b.estacao();
    const int lote = int(state.range(0));
    int g = 20000;
    for (auto _ : state) {
        QByteArray dados;
        for (int i = 0; i < lote; ++i)
            dados += quadro(++g, false);
        b.envia(dados);
        const QString ultimo = mostrado(g);
        while (e.Label8->text() != ultimo)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    state.SetItemsProcessed(state.iterations() * lote);
    state.counters["strings_per_s"] =
        benchmark::Counter(double(state.iterations() * lote), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EstacaoDaPortaATela)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// One string: from its write to the pty until its weight is on screen.
void BM_EstacaoAtrasoAteATela(benchmark::State& state)
{
    auto& b = Bancada::instancia();
    auto& e = b.estacao();
    int g = 30000;
    for (auto _ : state) {
        const QString esperado = mostrado(++g);
        QElapsedTimer relogio;
        relogio.start();
        b.envia(quadro(g, false));
        while (e.Label8->text() != esperado)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        state.SetIterationTime(double(relogio.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_EstacaoAtrasoAteATela)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(quelt::bench::Size(200));

// "I&niciar": from the list's factory call to the station shown and idle,
// ready for the first weight (its port open, its order and settings read).
void BM_EstacaoAbre(benchmark::State& state)
{
    auto& b = Bancada::instancia();
    quint64 idas = 0;
    unsigned long long instrucoes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.fecha();
        const quint64 antes = b.db().RoundTrips();
        const unsigned long long instrucoesAntes = quelt::bench::RelayStatements();
        state.ResumeTiming();
        b.abre();
        state.PauseTiming();
        idas += b.db().RoundTrips() - antes;
        instrucoes += quelt::bench::RelayStatements() - instrucoesAntes;
        state.ResumeTiming();
    }
    const double vezes = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["round_trips"] = double(idas) / vezes;
    if (quelt::bench::Relay())
        state.counters["statements"] = double(instrucoes) / vezes;
}
BENCHMARK(BM_EstacaoAbre)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(quelt::bench::Size(20));

// F1 on a station whose reading is closed, then the scale's string: from
// the key to the weight on screen.
void BM_EstacaoF1AtePrimeiroPeso(benchmark::State& state)
{
    auto& b = Bancada::instancia();
    int g = 40000;
    for (auto _ : state) {
        auto& e = b.estacao();
        e.NumEdit1->SetValue(0);
        if (!e.SpeedButton10->property("abrir").toBool())
            e.SpeedButton10Click();  // closed again
        QCoreApplication::processEvents();
        const QString esperado = mostrado(++g);
        QWidget* alvo = e.focusWidget() ? e.focusWidget() : &e;
        QElapsedTimer relogio;
        relogio.start();
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QCoreApplication::sendEvent(alvo, &f1);
        b.envia(quadro(g, false));
        while (e.Label8->text() != esperado && relogio.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        state.SetIterationTime(double(relogio.nsecsElapsed()) / 1e9);
        if (e.Label8->text() != esperado) {
            state.SkipWithError("F1 did not open the weighing: the weight was not shown");
            break;
        }
    }
}
BENCHMARK(BM_EstacaoF1AtePrimeiroPeso)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(quelt::bench::Size(50));

const bool metas = [] {
    quelt::bench::RegisterGoal("\"I&niciar\" to the station ready: ms", "BM_EstacaoAbre/iterations:20/real_time", "", 300);
    quelt::bench::RegisterGoal("F1 to the first weight shown: ms", "BM_EstacaoF1AtePrimeiroPeso/iterations:50/manual_time",
                               "", 50);
    return true;
}();

} // namespace
