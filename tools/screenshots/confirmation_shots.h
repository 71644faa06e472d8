#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace quelt::tools {

// Draws what confirming a box shows at the demo's scale order: the weight
// confirmed, and each way a refusal or failure is told (the message screen,
// its top panel, the logged weighing message, the failure box), with `salva`.
void FotografaConfirmacao(const std::function<void(QWidget&, const QString&)>& salva);

} // namespace quelt::tools
