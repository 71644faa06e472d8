#pragma once

class QDialog;
class QWidget;

namespace quelt::screens {
class TF_PesagemDesossa;
}

namespace quelt::production {

// The weighing report screen for the order selected in the given production
// entry list (read at each click), on the module's connection, with the
// company's logo.
QDialog* CriaImpressaoPesagem(screens::TF_PesagemDesossa& lista, QWidget* owner);

} // namespace quelt::production
