#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>

namespace quelt::station {

// Hands each scale string to its routine a fixed time after it arrived
// (the terminal's TempoEspera), strictly one after another and in the
// order they came, without holding the screen: the wait is a timer, not a
// sleep, so the screen keeps painting and other input keeps coming in
// meanwhile. With no wait a string is handled as it arrives.
class EsperaDecodificacao : public QObject {
    Q_OBJECT
public:
    using Tarefa = std::function<void()>;

    explicit EsperaDecodificacao(QObject* parent = nullptr);

    void SetEspera(int milissegundos);
    int Espera() const { return esperaMs_; }

    // The string's handling, to run once its wait is over.
    void Recebe(Tarefa tarefa);
    // Drops what has not run yet (another scale chosen, the screen closing).
    void Descarta();
    std::size_t Pendentes() const { return fila_.size(); }

private:
    void agenda();
    void venceu();

    struct Chegada {
        Tarefa tarefa;
        qint64 chegouMs;
    };
    std::deque<Chegada> fila_;
    QElapsedTimer relogio_;
    QTimer timer_;
    int esperaMs_ = 0;
    bool executando_ = false;
};

} // namespace quelt::station
