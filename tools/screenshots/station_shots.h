#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace quelt::screens {
class TF_PesagemDesossaDetalhe;
}
namespace quelt::station {
class ContextoListaPesagem;
}

namespace quelt::tools {

// Runs `fotos` with the production entry list opened on a demo order (by
// default the scale order), as the screens opened from the list see it
// (nothing when the list lacks the order).
void NaListaDemo(const std::function<void(station::ContextoListaPesagem&)>& fotos, qint64 ordem = 7);

// Runs `fotos` on the weighing station of a demo order (by default the
// scale order), opened from the production entry list (nothing when the
// list lacks the order).
void NaEstacaoDemo(const std::function<void(screens::TF_PesagemDesossaDetalhe&)>& fotos, qint64 ordem = 7);

// Draws the weighing station of the demo's scale order (the list of the
// module's demo terminal must be readable) with `salva`.
void FotografaEstacao(const std::function<void(QWidget&, const QString&)>& salva);

} // namespace quelt::tools
