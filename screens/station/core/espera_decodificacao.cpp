/*
 * Queues tasks with their arrival times and runs them when due. Recebe adds a task, agenda aims
 * the single-shot timer at the oldest one, and venceu runs whatever is due before scheduling the
 * rest.
 */
#include "screens/station/core/espera_decodificacao.h"

#include <QScopeGuard>
#include <algorithm>
#include <utility>

namespace quelt::station {

EsperaDecodificacao::EsperaDecodificacao(QObject* parent) : QObject(parent)
{
    relogio_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &EsperaDecodificacao::venceu);
}

void EsperaDecodificacao::SetEspera(int milissegundos)
{
    esperaMs_ = std::max(0, milissegundos);
    agenda();
}

void EsperaDecodificacao::Recebe(Tarefa tarefa)
{
    fila_.push_back({std::move(tarefa), relogio_.elapsed()});
    if (esperaMs_ == 0 && fila_.size() == 1) {
        venceu();
        return;
    }
    agenda();
}

void EsperaDecodificacao::Descarta()
{
    fila_.clear();
    timer_.stop();
}

void EsperaDecodificacao::agenda()
{
    if (fila_.empty() || executando_) {
        timer_.stop();
        return;
    }
    const qint64 vence = fila_.front().chegouMs + esperaMs_;
    // A string that arrived at 1000 with a wait of 300, seen at 1100, gets 200 ms; an overdue one
    // gets 0.
    timer_.start(int(std::max<qint64>(0, vence - relogio_.elapsed())));
}

void EsperaDecodificacao::venceu()
{
    // A handling that shows a message lets timers run meanwhile: the
    // strings behind it keep waiting until it is over.
    if (executando_)
        return;
    executando_ = true;
    const auto fim = qScopeGuard([this] {
        executando_ = false;
        agenda();
    });
    while (!fila_.empty() && fila_.front().chegouMs + esperaMs_ <= relogio_.elapsed()) {
        // The task leaves the queue before it runs, because it may itself call Recebe or Descarta
        // and change fila_.
        Tarefa tarefa = std::move(fila_.front().tarefa);
        fila_.pop_front();
        tarefa();
    }
}

} // namespace quelt::station
