#pragma once

#include <memory>

#include "screens/base/filter5.h"

class QLabel;
class QLineEdit;

namespace quelt::sql {
class Database;
class Query;
}

namespace quelt::screens {

// Password check before a second copy of a label: the server must accept
// the user and password typed.
class TF_VerificaSenha : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_VerificaSenha(QWidget* parent = nullptr);
    ~TF_VerificaSenha() override;

    QLabel* Label1 = nullptr;
    QLineEdit* Usuario = nullptr;  // upper-case
    QLineEdit* Senha = nullptr;    // lower-case, shown as "*"
    std::unique_ptr<sql::Database> Database_Login;
    std::unique_ptr<sql::Query> Query1;
    bool Conectou = false;
    bool encerra_item = false;

    void SpeedButton2Click() override;  // "&OK"
    void SpeedButton1Click() override;  // "&Cancela"

protected:
    void FormShow() override;
    bool KeyPreview(QWidget* target, QKeyEvent* event) override;
};

} // namespace quelt::screens
