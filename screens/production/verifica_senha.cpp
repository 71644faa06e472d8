/*
 * Login dialog that proves a user by opening a second connection with the typed name and password.
 * OK first checks that the shared connection answers, resolves the name to a role and lets
 * ConectaUsuario try the login on Database_Login. Success sets Conectou and closes with mrOk; any
 * other outcome shows one message and leaves the dialog open.
 */
#include "screens/production/verifica_senha.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/shared_routines.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/modal_result.h"
#include "screens/production/supervisor_login.h"
#include "screens/production/supervisor_login_queries.h"

namespace quelt::screens {

TF_VerificaSenha::TF_VerificaSenha(QWidget* parent) : TFilter5(parent)
{
    setObjectName(QStringLiteral("F_VerificaSenha"));
    setWindowTitle(tr("Login"));
    auto* layout = new QVBoxLayout(ClientArea());
    layout->setContentsMargins(16, 12, 16, 16);
    Label1 = new QLabel(tr("Digite o nome do usuário e a senha"), ClientArea());
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);
    auto* form = new QFormLayout();
    Usuario = new QLineEdit(ClientArea());
    Usuario->setObjectName(QStringLiteral("Usuario"));
    Usuario->setMinimumWidth(280);
    form->addRow(tr("Usuário"), Usuario);
    Senha = new QLineEdit(ClientArea());
    Senha->setObjectName(QStringLiteral("Senha"));
    Senha->setEchoMode(QLineEdit::Password);
    ForcaCaixa(Senha, CaixaTexto::Minuscula);
    form->addRow(tr("Senha"), Senha);
    layout->addLayout(form);

    // Leaving the field rewrites the name in upper case, so what is shown can differ from the
    // role's real spelling; NomeDoUsuario settles that when OK is pressed.
    SetOnExit(Usuario, [this] { Usuario->setText(Usuario->text().toUpper()); });

    Database_Login = std::make_unique<sql::Database>(QStringLiteral("Database_Login"));
    encerra_item = false;
}

TF_VerificaSenha::~TF_VerificaSenha() = default;

// Each showing starts from the session's user and clears Conectou, so an earlier success does not
// carry over.
void TF_VerificaSenha::FormShow()
{
    Usuario->setText(frame::UsuarioBanco());
    Conectou = false;
    if (Senha->isEnabled())
        Senha->setFocus();
}

bool TF_VerificaSenha::KeyPreview(QWidget* target, QKeyEvent* event)
{
    // The keypad modifier is masked out so that Enter on the numeric keypad counts as a plain key.
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool esc = event->key() == Qt::Key_Escape;
    if (plain && ((enter && target == Senha) || (esc && (target == Senha || target == Usuario)))) {
        SpeedButton2->click();
        return true;
    }
    return TFilter5::KeyPreview(target, event);
}

void TF_VerificaSenha::SpeedButton2Click()
{
    SaiDoControle();
    sql::Database& shared = sql::Database::Shared();
    // The probe query is created at the first OK and reused; closing it before opening makes the
    // statement run again on each attempt.
    if (!Query1) {
        Query1 = std::make_unique<sql::Query>(shared);
        Query1->SetSQL(production::SupervisorLoginQueries::Conectado());
    }
    // The field shows the name in upper case: the role is read from it as
    // the release dialog reads its name (NomeDoUsuario).
    ResultadoLogin result = ResultadoLogin::Recusado;
    // result starts as Recusado, so an exception in any of these steps falls through to the
    // refusal below.
    try {
        Query1->Close();
        Query1->Open();
        const QString usuario = NomeDoUsuario(shared, Usuario->text().trimmed());
        // The final false accepts the operator's own login here, unlike in ConectaSupervisor. Once
        // accepted, Database_Login stays open.
        result = ConectaUsuario(*Database_Login, shared, usuario, Senha->text(), false);
    } catch (const std::exception&) {
        // A lost server counts as credentials that do not match.
    }
    Senha->clear();  // the password is not kept after use
    if (result == ResultadoLogin::Aceito) {
        Conectou = true;
        done(mrOk);
        return;
    }
    Conectou = false;
    ui::DialogService::instance().error(tr("Senha e usuário não combinam !"));
    Senha->setFocus();
}

void TF_VerificaSenha::SpeedButton1Click()
{
    SaiDoControle();
    Conectou = false;
    done(mrCancel);
}

} // namespace quelt::screens
