/*
 * Runs each label request on its own thread and lets whole requests print one after another.
 * CriarEtq builds the worker on the caller's thread, where the constructor copies the connection
 * settings, and starts it; run then calls Execute, drops the connection and emits PedidoConcluido.
 * Execute makes a box number where one is needed and prints through ImprimirEtiqueta, which takes
 * the second copy's transaction or goes straight to ImprimirLayout. Workers share the lock and
 * counters below, and AguardarTodos waits for ativos to reach 0, which takes the deletion of the
 * workers and not just the end of their threads.
 */
#include "labels/gera_etiqueta_testeira.h"

#include <cmath>
#include <QCoreApplication>
#include <QEvent>
#include <QtDebug>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "labels/etiqueta_zpl.h"
#include "labels/label_messages.h"
#include "labels/label_routines.h"
#include "frame/shared_routines.h"
#include "frame/terminal_parametros.h"
#include "labels/layout_campos.h"
#include "labels/layout_pedido.h"
#include "labels/numero_caixa.h"
#include "labels/parametros_etiqueta.h"
#include "labels/segunda_via.h"
#include "platform/core/app_error.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/transaction.h"
#include "platform/text/format_float.h"

namespace quelt::labels {
namespace {

// Execute takes it before opening the connection, so a worker still waiting has no session on the
// server.
std::mutex travaImpressao;  // whole requests print one after another
// A worker counts from the end of its constructor until its destructor, so one whose thread has
// ended still counts until it is deleted.
std::atomic<int> ativos{0};
std::atomic<int> aguardandoTrava{0};
std::atomic<int> sequenciaConexao{0};
std::atomic<unsigned long> pausaMs{800};

// Wakes AguardarTodos when a worker's thread ends.
std::mutex fimMutex;
std::condition_variable fimDeTrabalhador;

// Ends the request at once (after a message that was already shown).
struct FimDoPedido {};

} // namespace

int TGeraEtiquetaTesteira::Ativos() { return ativos; }
int TGeraEtiquetaTesteira::AguardandoTrava() { return aguardandoTrava; }
// Read at each pause, so a new value also reaches workers already running.
void TGeraEtiquetaTesteira::DefinirPausaEntreEtiquetas(unsigned long ms) { pausaMs = ms; }

bool TGeraEtiquetaTesteira::AguardarTodos(std::chrono::milliseconds prazo)
{
    const auto limite = std::chrono::steady_clock::now() + prazo;
    for (;;) {
        // Messages of running workers and the deletion of finished ones run here.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents may leave deferred deletions waiting, so they are sent here; otherwise
        // ativos could stay above 0 until the deadline.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Checked before the deadline, so a prazo of 0 still handles events once and can return
        // true.
        if (ativos == 0)
            return true;
        if (std::chrono::steady_clock::now() >= limite)
            return false;
        std::unique_lock lock(fimMutex);
        // Kept short because this thread must go back to handling events, which a worker showing a
        // message waits for. A notify that comes between the check and this wait costs 10 ms at
        // most.
        fimDeTrabalhador.wait_for(lock, std::chrono::milliseconds(10));
    }
}

QPointer<TGeraEtiquetaTesteira> TGeraEtiquetaTesteira::CriarEtq(const TEtiqueta& etq)
{
    return CriarEtq(etq, sql::Database::Shared());
}

QPointer<TGeraEtiquetaTesteira> TGeraEtiquetaTesteira::CriarEtq(const TEtiqueta& etq, sql::Database& modulo)
{
    return CriarEtq(etq, modulo, {});
}

QPointer<TGeraEtiquetaTesteira> TGeraEtiquetaTesteira::CriarEtq(const TEtiqueta& etq, sql::Database& modulo,
                                                                AoConcluir aoConcluir)
{
    // If the constructor throws, the caller gets the exception, and nothing has been started or
    // counted.
    auto* worker = new TGeraEtiquetaTesteira(etq, modulo);
    // With the application object as context, the callback runs on that object's thread, not on
    // the worker's.
    if (aoConcluir)
        connect(worker, &TGeraEtiquetaTesteira::PedidoConcluido, QCoreApplication::instance(), std::move(aoConcluir));
    // The worker object belongs to the thread that called CriarEtq, so that thread must handle
    // events for the deletion to happen.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
    return worker;
}

// Copies what is needed from modulo and keeps no reference to it, since run works on another
// thread. The counter gives each worker its own connection name: data_base_etiqueta_1, then
// data_base_etiqueta_2.
TGeraEtiquetaTesteira::TGeraEtiquetaTesteira(const TEtiqueta& etq, sql::Database& modulo)
    : etiqueta(etq),
      dataBaseNameThread(QStringLiteral("data_base_etiqueta_%1").arg(++sequenciaConexao)),
      keywords_(modulo.ConnectionParameters()),
      params_(modulo.Params()),
      afterConnect_(modulo.AfterConnect),
      estacao_(frame::NomeEstacao())
{
    // The session company lives in the module's session; the worker's own
    // session gets the same one.
    try {
        empresa_ = frame::EmpresaAtual(modulo);
    } catch (const sql::ConnectionError&) {
        // A connection error goes to the caller of CriarEtq and no worker starts; another SQL
        // error is only logged and the request goes on.
        throw;
    } catch (const sql::SqlError& e) {
        // The worker's session then keeps the company its own login gives.
        qWarning().noquote() << "label worker: session company not read:" << e.message();
    }
    // Counted only once made: a worker that failed here has no destructor
    // to count it out, and LibExit would wait for it until its deadline.
    ++ativos;
}

TGeraEtiquetaTesteira::~TGeraEtiquetaTesteira()
{
    // A QThread must not be destroyed while its thread runs. The count goes down before the
    // notify, so a woken AguardarTodos sees the new value.
    wait();
    --ativos;
    fimDeTrabalhador.notify_all();
}

void TGeraEtiquetaTesteira::run()
{
    Execute();
    // Dropped on the thread that opened it, and before the signal, so receivers find the worker
    // done with its session.
    db_.reset();
    // Sent also when the request ended early, for example 2 of 5. Execute has already raised a
    // count below 1 to 1.
    emit PedidoConcluido(impressas_, etiqueta.qtdEtiquetas);
    fimDeTrabalhador.notify_all();
}

void TGeraEtiquetaTesteira::abrirConexao()
{
    // Parameters and AfterConnect are set before OpenWith, so they are in place when the
    // connection opens.
    db_ = std::make_unique<sql::Database>(dataBaseNameThread);
    db_->SetParams(params_);
    db_->AfterConnect = afterConnect_;
    db_->OpenWith(keywords_);
    // A null or 0 company leaves the session as the login set it up. The value is read as a
    // double, and llround makes it a whole number again.
    if (!empresa_.isNull() && empresa_.toDouble() != 0)
        frame::SetEmpresa(*db_, std::llround(empresa_.toDouble()));
}

void TGeraEtiquetaTesteira::ExibirMensagem(const QString& texto, int tamanhoFonte, bool somErro)
{
    mensagemSincronizada = texto;
    tamanhoFonteMsg = tamanhoFonte;
    disparaSomErro = somErro;
    ExibeMensagemEtiqueta(mensagemSincronizada, tamanhoFonteMsg, disparaSomErro);
}

void TGeraEtiquetaTesteira::Execute()
{
    ++aguardandoTrava;
    std::unique_lock trava(travaImpressao);
    --aguardandoTrava;
    etiqueta.iteracaoEtiquetas = 0;
    if (etiqueta.qtdEtiquetas < 1)
        etiqueta.qtdEtiquetas = 1;
    try {
        abrirConexao();
    } catch (const std::exception& e) {
        ExibirMensagem(TextoDoErro(e), 20, true);
        return;
    }
    for (int i = 0; i < etiqueta.qtdEtiquetas; ++i) {
        ++etiqueta.iteracaoEtiquetas;
        bool impresso = false;
        try {
            // The first label keeps a number that came with the request; later ones get a new one.
            // With 3 labels and number 100 given, the first is 100 and two numbers are generated.
            // ISENTO turns this off for all.
            if (etiqueta.numeroCaixa.toUpper() != QLatin1String("ISENTO")
                && (etiqueta.numeroCaixa.isEmpty() || etiqueta.iteracaoEtiquetas > 1)) {
                try {
                    etiqueta.numeroCaixa = GerarNumeroCaixa();
                } catch (const std::exception& e) {
                    // A label without its box number is never printed.
                    ExibirMensagem(tr("Não foi possível gerar o número da caixa; a etiqueta não foi impressa.\n%1")
                                       .arg(TextoDoErro(e)),
                                   20, true);
                    // The failed label uses up its turn: if one number fails in a request for 3,
                    // at most 2 are printed.
                    continue;
                }
            }
            if (etiqueta.imprimeTesteira)
                impresso = ImprimirEtiqueta();
        } catch (const FimDoPedido&) {
            // FimDoPedido is not a std::exception, so it needs its own catch, which ends the
            // request without a second message.
            return;
        } catch (const std::exception& e) {
            // The request ends; the operator always learns why.
            ExibirMensagem(TextoDoErro(e), 20, true);
            return;
        }
        if (impresso)
            ++impressas_;
        // A request that does not print pauses here too; a label that should have printed but did
        // not goes on without a pause.
        if (impresso || !etiqueta.imprimeTesteira)
            QThread::msleep(pausaMs);
    }
}

bool TGeraEtiquetaTesteira::ImprimirEtiqueta()
{
    return etiqueta.seta2ViaImpressa ? ImprimirSegundaVia() : ImprimirLayout();
}

bool TGeraEtiquetaTesteira::ImprimirSegundaVia()
{
    // The box's row stays locked until the transaction ends: what the
    // operator must read waits until then.
    MensagensAdiadas adiadas;
    bool impresso = false;
    // The exception is held back so that tx is gone, and the row lock with it, before the messages
    // are shown.
    std::exception_ptr erro;
    try {
        sql::Transaction tx(*db_);
        RegistrarSegundaVia(*db_, etiqueta.numeroCaixa, etiqueta.idLoteEntrada, etiqueta.idMotivoSegundaVia,
                            etiqueta.nomeTerminal);
        impresso = ImprimirLayout();
        if (impresso)
            tx.Commit();
        else
            tx.Rollback();
    } catch (...) {
        erro = std::current_exception();  // shown after the messages it followed
    }
    adiadas.Exibir();
    // This may also be a FimDoPedido; rethrowing the pointer keeps its type, so Execute still
    // tells it from an error.
    if (erro)
        std::rethrow_exception(erro);
    return impresso;
}

bool TGeraEtiquetaTesteira::ImprimirLayout()
{
    const ResultadoLayout resultado = ImprimirLayoutPedido(*db_, etiqueta, estacao_, Impressaodll);
    Impressaodll = false;
    // The remaining labels use the same request data, so the whole request ends and not just this
    // label.
    if (resultado == ResultadoLayout::SemLayout)
        throw FimDoPedido{};
    etiquetaImpressa = resultado == ResultadoLayout::Impresso;
    return etiquetaImpressa;
}

QString TGeraEtiquetaTesteira::GerarNumeroCaixa()
{
    try {
        QString codigo;
        // Read into a local, so a false result leaves the request's own factory code in place.
        if (LerCodigoFabrica(*db_, etiqueta.idLinhaProducao, codigo))
            etiqueta.codigoFabricaCodBar = codigo;
    } catch (const sql::ConnectionError&) {
        throw;
    } catch (const sql::SqlError& e) {
        // The factory code stays as it was; the number itself is what matters.
        qWarning().noquote() << "factory code not read:" << e.message();
    }
    // The labels:: prefix is needed: without it the name would find this member function, not the
    // free one.
    return labels::GerarNumeroCaixa(*db_, etiqueta.idLinhaProducao, etiqueta.codigoFabricaCodBar);
}

} // namespace quelt::labels
