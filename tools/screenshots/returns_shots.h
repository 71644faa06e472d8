#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace quelt::tools {

// Draws the raw-material return screen of the demo's scale order, weighing
// material back from its box with the simulated scale's weight, and its
// reversal dialog, with `salva`.
void FotografaRetorno(const std::function<void(QWidget&, const QString&)>& salva);

} // namespace quelt::tools
