#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace quelt::tools {

// Draws labels read at the demo's label order: a pallet in progress, the
// label reading list ("Etiquetas Lidas") and each kind of refusal, with
// `salva`.
void FotografaLeitura(const std::function<void(QWidget&, const QString&)>& salva);

} // namespace quelt::tools
