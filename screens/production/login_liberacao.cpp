#include "screens/production/login_liberacao.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "frame/shared_routines.h"
#include "platform/sql/database.h"
#include "screens/base/modal_result.h"
#include "screens/production/supervisor_login.h"

namespace quelt::screens {

TF_LoginLiberacaoPesagemDesossa::TF_LoginLiberacaoPesagemDesossa(QWidget* parent) : TCF_Login(parent)
{
    setObjectName(QStringLiteral("F_LoginLiberacaoPesagemDesossa"));
    setWindowTitle(tr("Login para Liberação"));
}

void TF_LoginLiberacaoPesagemDesossa::FormShow()
{
    Edit1->setText(frame::UsuarioBanco());
    Edit2->setFocus();
}

bool TF_LoginLiberacaoPesagemDesossa::KeyPreview(QWidget* target, QKeyEvent* event)
{
    if (event->modifiers() & ~Qt::KeypadModifier)
        return TCF_Login::KeyPreview(target, event);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        SpeedButton2->click();
        return true;
    case Qt::Key_Escape:
        SpeedButton1->click();
        return true;
    default:
        return TCF_Login::KeyPreview(target, event);
    }
}

void TF_LoginLiberacaoPesagemDesossa::SpeedButton2Click()
{
    sql::Database& shared = sql::Database::Shared();
    const QString user = Edit1->text();
    const ResultadoLogin result = ConectaUsuario(*Database_Login, shared, user, Edit2->text(), true);
    Edit2->clear();  // the password is not kept after use
    if (result == ResultadoLogin::Aceito) {
        Conected = true;
        Username = user;
        UserCode = CodigoUsuario(shared, Username);
    } else {
        Conected = false;
    }
    done(mrOk);
}

void TF_LoginLiberacaoPesagemDesossa::SpeedButton1Click()
{
    Database_Login->Close();
    Edit2->clear();
    done(mrCancel);
}

} // namespace quelt::screens
