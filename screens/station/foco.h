#pragma once

#include <QWidget>

namespace quelt::screens {

// A control the station may move the focus to: shown, enabled and taking
// the focus.
inline bool PodeFocar(const QWidget* w)
{
    return w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

} // namespace quelt::screens
