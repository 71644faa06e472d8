/*
 * Shows a message with two ways out and reports the outcome to the station through the
 * EstacaoPesagemMensagem interface. FormShow lowers the station's cancelled flag, closing raises
 * it, and both buttons have the station write its log. The continue button first runs a login
 * dialog and leaves the message open unless that login connected.
 */
#include "screens/station/mensagens_pesagem_desossa.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "frame/error_handling.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/message_look.h"
#include "screens/base/modal_result.h"
#include "screens/base/sounds.h"
#include "screens/production/login_liberacao.h"

namespace quelt::screens {

// The station is held by reference and has to outlive this window.
TF_MensagensPesagemDesossa::TF_MensagensPesagemDesossa(EstacaoPesagemMensagem& station, QWidget* parent)
    : TF_Single_Form5(parent), station_(station)
{
    setObjectName(QStringLiteral("F_MensagensPesagemDesossa"));
    setWindowTitle(tr("Mensagem"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    Panel_ToolBar->hide();
    Bevel_Panel->hide();

    auto* layout = new QVBoxLayout(ClientArea());
    layout->setContentsMargins(16, 16, 16, 16);
    Label1 = new QLabel(ClientArea());
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setMinimumWidth(kLarguraMensagem);
    layout->addWidget(Label1, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    B_Continuar = new QToolButton(ClientArea());
    B_Continuar->setObjectName(QStringLiteral("B_Continuar"));
    B_Continuar->setText(tr("&Continuar"));
    B_Continuar->setToolTip(tr("Liberação para Aceitar o Peso"));
    B_Cancelar = new QToolButton(ClientArea());
    B_Cancelar->setObjectName(QStringLiteral("B_Cancelar"));
    B_Cancelar->setText(tr("Cancela&r"));
    B_Cancelar->setToolTip(tr("Fecha a Janela"));
    for (QToolButton* b : {B_Continuar, B_Cancelar}) {
        QFont f = b->font();
        f.setPointSize(16);
        f.setBold(true);
        b->setFont(f);
        b->setMinimumSize(180, 56);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    PlayerErro = new TMediaPlayer(ArquivoSomErro(), this);
    PlayerErro->setObjectName(QStringLiteral("PlayerErro"));

    connect(B_Continuar, &QToolButton::clicked, this, frame::Guarded(this, [this] { B_ContinuarClick(); }));
    connect(B_Cancelar, &QToolButton::clicked, this, frame::Guarded(this, [this] { B_CancelarClick(); }));
}

void TF_MensagensPesagemDesossa::SetMensagem(const QString& text, int fontSize)
{
    Label1->setText(text);
    SetTamanhoFonte(Label1, fontSize);
    // The text is also kept as a property of the window, so it can be read without going through
    // the label.
    setProperty(kMessageTextProperty, text);
}

void TF_MensagensPesagemDesossa::FormShow()
{
    TF_Single_Form5::FormShow();
    // Lowered at each showing, since the previous close left it raised.
    station_.SetCancelou(false);
}

void TF_MensagensPesagemDesossa::FormClose()
{
    // However the screen closes, the weighing counts as cancelled.
    station_.SetCancelou(true);
}

void TF_MensagensPesagemDesossa::B_CancelarClick()
{
    // Raised before GravaLog, so the row is written with the flag up; FormClose then only sets the
    // same value again.
    station_.SetCancelou(true);
    close();
    station_.GravaLog();
}

void TF_MensagensPesagemDesossa::B_ContinuarClick()
{
    // Held until the handler ends because Conected is read after exec has returned.
    auto login = std::make_unique<TF_LoginLiberacaoPesagemDesossa>(this);
    ui::DialogService::instance().exec(*login);
    if (login->Conected) {
        // The log comes before close here, because FormClose raises the cancelled flag; written
        // the other way round, the row would see it up.
        station_.GravaLog();
        close();
    }
}

} // namespace quelt::screens
