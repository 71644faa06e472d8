/*
 * Builds a small dialog with a confirm and a cancel button, and on top of it a login form with a
 * user name, a password and a database object of its own. Both buttons first run the exit handler
 * of the focused control, then close through done(), so FormCloseQuery can still keep the dialog
 * open.
 */
#include "screens/base/filter5.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/error_handling.h"
#include "platform/sql/database.h"
#include "screens/base/modal_result.h"

namespace quelt::screens {

TFilter5::TFilter5(QWidget* parent) : FormBase(parent)
{
    SetKeyPreview(true);
    SetEnterMode(EnterMode::Dialog);
    SpeedButton2 = AddToolButton(QStringLiteral("SpeedButton2"), tr("&OK"), QString(),
                                 QStringLiteral("dialog-ok"), QStyle::SP_DialogOkButton);
    SpeedButton1 = AddToolButton(QStringLiteral("SpeedButton1"), tr("&Cancela"), QString(),
                                 QStringLiteral("dialog-cancel"), QStyle::SP_DialogCancelButton);
    connect(SpeedButton2, &QToolButton::clicked, this, frame::Guarded(this, [this] { SpeedButton2Click(); }));
    connect(SpeedButton1, &QToolButton::clicked, this, frame::Guarded(this, [this] { SpeedButton1Click(); }));
}

void TFilter5::SpeedButton2Click()
{
    // Tool buttons take no focus, so a click on one does not make the edited control lose it; its
    // exit handler has to be run here. If that handler throws, done() is not reached and the
    // dialog stays open.
    SaiDoControle();
    done(mrOk);
}

void TFilter5::SpeedButton1Click()
{
    SaiDoControle();
    done(mrCancel);
}

TCF_Login::TCF_Login(QWidget* parent) : TFilter5(parent)
{
    setWindowTitle(tr("Login"));
    auto* layout = new QVBoxLayout(ClientArea());
    layout->setContentsMargins(16, 12, 16, 16);
    Label1 = new QLabel(tr("Digite o nome e a Senha do Usuário"), ClientArea());
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);

    auto* form = new QFormLayout();
    Edit1 = new QLineEdit(ClientArea());
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label2 = new QLabel(tr("Usuário"), ClientArea());
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setBuddy(Edit1);
    form->addRow(Label2, Edit1);
    Edit2 = new QLineEdit(ClientArea());
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEchoMode(QLineEdit::Password);
    // Typing "AbC" leaves "abc" in the box; text set by code is not changed.
    ForcaCaixa(Edit2, CaixaTexto::Minuscula);
    Label3 = new QLabel(tr("Senha"), ClientArea());
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setBuddy(Edit2);
    form->addRow(Label3, Edit2);
    layout->addLayout(form);
    Edit1->setMinimumWidth(280);

    Database_Login = std::make_unique<sql::Database>(QStringLiteral("Database_Login"));
}

// Defined here, where sql::Database is a complete type, because the unique_ptr needs its
// destructor.
TCF_Login::~TCF_Login() = default;

} // namespace quelt::screens
