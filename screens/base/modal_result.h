#pragma once

#include <QDialog>

namespace quelt::screens {

// Results of the module's screens. mrOk equals QDialog::Accepted and mrNone
// QDialog::Rejected (a window closed without a button).
enum ModalResult : int { mrNone = QDialog::Rejected, mrOk = QDialog::Accepted, mrCancel = 2, mrYes = 6, mrNo = 7 };

} // namespace quelt::screens
