#pragma once

#include <QEvent>
#include <QObject>

class QTimer;

namespace quelt::production {

// What the weighing station posts to its own window when the operator
// confirms a weighing: operator activity for the idle detection, whatever
// the input that led to it (a scale that confirms by itself, a reader).
inline constexpr QEvent::Type kEventoAtividadeEstacao = QEvent::Type(QEvent::User + 0x0401);

// Posts that activity to a window; the detector sees it when it arrives.
void SinalizaAtividade(QObject* janela);

// True for what counts as the operator's activity: a key press, a left or
// right mouse button press, a shortcut, a context menu, the station's
// activity. Timer events and everything else do not count.
bool EhAtividadeDoOperador(const QEvent& event);

// Tells when the whole application went without operator activity for the
// idle interval. Whenever the application's event loop has nothing left to
// do it switches its timer on (a running timer keeps running), and every
// operator activity in any window switches it off, so the timer fires only
// after an uninterrupted idle period. It watches through an application
// event filter, installed by Instala() until the detector goes.
class DetectorOcioso : public QObject {
    Q_OBJECT
public:
    explicit DetectorOcioso(QObject* parent = nullptr);
    ~DetectorOcioso() override;

    void SetIntervalo(int ms);
    int Intervalo() const;

    // Starts watching; calling it again changes nothing.
    void Instala();
    bool Instalado() const { return instalado_; }
    // Stops the countdown; it starts again at the next idle moment.
    void Interrompe();

    // The idle timer ("TimerOcioso").
    QTimer* Timer() const { return timer_; }

signals:
    // The idle interval has passed without operator activity.
    void Ocioso();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void aplicacaoOciosa();

    QTimer* timer_;
    bool instalado_ = false;
};

} // namespace quelt::production
