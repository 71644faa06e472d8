#pragma once

class QDialog;
class QWidget;

namespace quelt::production {

// The weighing report screen for the order selected in the newest
// production entry list, on the module's connection, with the company's logo.
QDialog* CriaImpressaoPesagem(QWidget* owner);

} // namespace quelt::production
