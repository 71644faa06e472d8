#pragma once

#include "screens/base/filter5.h"

namespace quelt::screens {

// Release by a supervisor: a person other than the operator types a user
// and password that the server accepts.
class TF_LoginLiberacaoPesagemDesossa : public TCF_Login {
    Q_OBJECT
public:
    explicit TF_LoginLiberacaoPesagemDesossa(QWidget* parent = nullptr);

    bool Conected = false;
    QString Username;
    qint64 UserCode = 0;

    void SpeedButton2Click() override;  // "&OK"
    void SpeedButton1Click() override;  // "&Cancela"

protected:
    void FormShow() override;
    bool KeyPreview(QWidget* target, QKeyEvent* event) override;
};

} // namespace quelt::screens
