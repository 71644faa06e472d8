#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace quelt::tools {

// Draws the label reversal dialog over the demo's scale order with the
// box "0006900107" typed and found, with `salva`.
void FotografaEstorno(const std::function<void(QWidget&, const QString&)>& salva);

} // namespace quelt::tools
