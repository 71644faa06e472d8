#include "screens/production/login_liberacao.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "frame/shared_routines.h"
#include "platform/sql/database.h"
#include "platform/ui/dialog_service.h"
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
    // Nothing of the session is needed here: a session the server ended
    // since the list last spoke to it (the release writes on a connection
    // of its own) is replaced rather than reported.
    sql::Database::Shared().ReconnectIfLost();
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
    ResultadoLogin result = ResultadoLogin::Recusado;
    QString user = Edit1->text().trimmed();
    try {
        // Likewise for a session ended while the dialog was open.
        shared.ReconnectIfLost();
        user = NomeDoUsuario(shared, user);
        result = ConectaSupervisor(*Database_Login, shared, user, Edit2->text());
    } catch (const std::exception&) {
        // A lost server counts as credentials that do not match.
    }
    Edit2->clear();  // the password is not kept after use
    Conected = result == ResultadoLogin::Aceito;
    if (Conected) {
        Username = user;
        UserCode = CodigoUsuario(shared, Username);
    } else {
        ui::DialogService::instance().error(MensagemRecusa(result, user));
    }
    done(mrOk);
}

QString TF_LoginLiberacaoPesagemDesossa::MensagemRecusa(ResultadoLogin result, const QString& user)
{
    switch (result) {
    case ResultadoLogin::SemSenha:
        return tr("A liberação exige o usuário e a senha de um supervisor.");
    case ResultadoLogin::MesmoOperador:
        return tr("A liberação deve ser feita por outra pessoa, não pelo usuário conectado.");
    case ResultadoLogin::NaoSupervisor:
        return tr("O usuário %1 não é supervisor.").arg(user);
    case ResultadoLogin::Aceito:
    case ResultadoLogin::Recusado:
        break;
    }
    return tr("Senha e usuário não combinam !");
}

void TF_LoginLiberacaoPesagemDesossa::SpeedButton1Click()
{
    Database_Login->Close();
    Edit2->clear();
    done(mrCancel);
}

} // namespace quelt::screens
