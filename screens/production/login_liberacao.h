#pragma once

#include "screens/base/filter5.h"
#include "screens/production/supervisor_login.h"

namespace quelt::screens {

// Release by a supervisor: a person other than the operator types a user
// and password that the module's own server accepts, and the server counts
// that user as a supervisor. The user name is taken as NomeDoUsuario reads
// it (a name typed in capitals is the role of lower-case name). A refusal
// says why and closes the dialog with Conected false. Accepted, the
// supervisor's connection (Database_Login) stays open: the caller writes
// the release on it (quelt.grava_liberacao), so the server records who
// released.
class TF_LoginLiberacaoPesagemDesossa : public TCF_Login {
    Q_OBJECT
public:
    explicit TF_LoginLiberacaoPesagemDesossa(QWidget* parent = nullptr);

    bool Conected = false;
    QString Username;
    qint64 UserCode = 0;

    void SpeedButton2Click() override;  // "&OK"
    void SpeedButton1Click() override;  // "&Cancela"

    // The operator's text for a refused release.
    static QString MensagemRecusa(ResultadoLogin result, const QString& user);

protected:
    void FormShow() override;
    bool KeyPreview(QWidget* target, QKeyEvent* event) override;
};

} // namespace quelt::screens
