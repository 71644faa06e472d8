/*
 * Measures how long the application goes without operator input, with one single-shot timer driven
 * from two sides. The event dispatcher starts it when the loop is about to wait, and an
 * application-wide event filter stops it on activity; if it runs out, Ocioso is emitted. After a
 * stop or a timeout the next wait of the loop starts a full interval again. Instala() connects
 * both sides, so the countdown does not begin by itself before that call.
 */
#include "screens/production/detector_ocioso.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>

namespace quelt::production {

void SinalizaAtividade(QObject* janela)
{
    // The event queue takes ownership of the event and deletes it after delivery, so it has to be
    // created on the heap.
    if (janela)
        QCoreApplication::postEvent(janela, new QEvent(kEventoAtividadeEstacao));
}

bool EhAtividadeDoOperador(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto button = static_cast<const QMouseEvent&>(event).button();
        return button == Qt::LeftButton || button == Qt::RightButton;
    }
    default:
        return event.type() == kEventoAtividadeEstacao;
    }
}

DetectorOcioso::DetectorOcioso(QObject* parent) : QObject(parent), timer_(new QTimer(this))
{
    timer_->setObjectName(QStringLiteral("TimerOcioso"));
    timer_->setSingleShot(true);
    timer_->setInterval(30'000);
    connect(timer_, &QTimer::timeout, this, &DetectorOcioso::Ocioso);
}

DetectorOcioso::~DetectorOcioso()
{
    // The application object may already be gone when the detector is destroyed.
    if (instalado_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void DetectorOcioso::SetIntervalo(int ms)
{
    timer_->setInterval(ms);
}

int DetectorOcioso::Intervalo() const
{
    return timer_->interval();
}

void DetectorOcioso::Instala()
{
    if (instalado_ || !QCoreApplication::instance())
        return;
    instalado_ = true;
    QCoreApplication::instance()->installEventFilter(this);
    // "Nothing left to do" is the moment the event loop is about to wait:
    // in the main loop and in every modal screen's loop alike.
    if (auto* dispatcher = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &DetectorOcioso::aplicacaoOciosa);
}

void DetectorOcioso::Interrompe()
{
    timer_->stop();
}

void DetectorOcioso::aplicacaoOciosa()
{
    // start() on a running timer would begin the count again. The loop also waits after timer
    // events, so without this test a screen with a one-second timer would keep the 30 seconds from
    // ever passing.
    if (!timer_->isActive())
        timer_->start();
}

bool DetectorOcioso::eventFilter(QObject* watched, QEvent* event)
{
    if (EhAtividadeDoOperador(*event))
        timer_->stop();
    // The base class returns false, so the event is only observed and still reaches its receiver.
    return QObject::eventFilter(watched, event);
}

} // namespace quelt::production
