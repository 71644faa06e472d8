#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace quelt::tools {

// Draws the weighing station of the demo's scale order (the list of the
// module's demo terminal must be readable) with `salva`.
void FotografaEstacao(const std::function<void(QWidget&, const QString&)>& salva);

} // namespace quelt::tools
