#pragma once

#include <memory>

#include "screens/base/form_base.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace quelt::sql {
class Database;
}

namespace quelt::screens {

// Small dialogs: key preview, "&OK" and "&Cancela".
class TFilter5 : public FormBase {
    Q_OBJECT
public:
    explicit TFilter5(QWidget* parent = nullptr);

    QToolButton* SpeedButton2 = nullptr;  // "&OK"
    QToolButton* SpeedButton1 = nullptr;  // "&Cancela"

    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();
};

// The login layout: a user name, a password and a second connection of its
// own to the module's server.
class TCF_Login : public TFilter5 {
    Q_OBJECT
public:
    explicit TCF_Login(QWidget* parent = nullptr);
    ~TCF_Login() override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;  // "Usuário"
    QLabel* Label3 = nullptr;
    QLineEdit* Edit2 = nullptr;  // "Senha", lower-case, shown as "*"

    std::unique_ptr<sql::Database> Database_Login;
};

} // namespace quelt::screens
