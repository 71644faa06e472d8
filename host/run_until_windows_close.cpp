/*
 * Runs the event loop until none of the application's windows is visible. An event filter on the
 * application notices each window that hides or closes and queues one look at the windows left;
 * that look quits the loop when it finds none. The filter is a local object, so it is taken off
 * before the function that runs the loop returns.
 */
#include "host/run_until_windows_close.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace quelt::host {
namespace {

bool anyWindowVisible()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && (type == Qt::Window || type == Qt::Dialog))
            return true;
    }
    return false;
}

// Looks again, once the event that hid or closed a window is over, whether
// any window is left.
class WindowWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Hide || type == QEvent::Close) && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow() && !checkQueued_) {
            checkQueued_ = true;
            // Queued because a Close event arrives while its window is still visible: a check made
            // here would count it.
            QMetaObject::invokeMethod(this, &WindowWatch::check, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void check()
    {
        checkQueued_ = false;
        if (!anyWindowVisible())
            QCoreApplication::quit();
    }

    bool checkQueued_ = false;
};

} // namespace

void RunUntilNoWindowIsVisible()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !anyWindowVisible())
        return;
    WindowWatch watch;
    QCoreApplication::instance()->installEventFilter(&watch);
    QCoreApplication::exec();
    QCoreApplication::instance()->removeEventFilter(&watch);
}

} // namespace quelt::host
