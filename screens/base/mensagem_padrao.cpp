/*
 * Shows a titled message that stays on top, with up to three buttons and an optional error sound.
 * The constructor creates all the buttons; the caller hides those it does not want and sets the
 * sound flag before showing, because showEvent reads it. ExibeMensagemPadrao does this for a
 * message that only needs confirming, and drops the result.
 */
#include "screens/base/mensagem_padrao.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "frame/error_handling.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/message_look.h"
#include "screens/base/modal_result.h"
#include "screens/base/sounds.h"

namespace quelt::screens {

TF_MensagemPadrao::TF_MensagemPadrao(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_MensagemPadrao"));
    setWindowTitle(tr("Mensagem"));
    // CustomizeWindowHint with only the title hint asks for a title bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    pnlMsg = new QFrame(this);
    pnlMsg->setObjectName(QStringLiteral("pnlMsg"));
    pnlMsg->setFrameShape(QFrame::StyledPanel);
    auto* panel = new QVBoxLayout(pnlMsg);
    lblMsg = new QLabel(pnlMsg);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setWordWrap(true);
    lblMsg->setMinimumWidth(kLarguraMensagem);
    panel->addWidget(lblMsg);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(14);
    panel->setContentsMargins(24, 24, 24, 24);
    lblMsg->setMinimumHeight(100);
    layout->addWidget(pnlMsg, 1);

    btnSim = MessageButton(this, QStringLiteral("btnSim"), tr("&Sim"));
    btnOk = MessageButton(this, QStringLiteral("btnOk"), tr("Ok"));
    btnNao = MessageButton(this, QStringLiteral("btnNao"), tr("&Não"));
    layout->addLayout(MessageButtonRow({btnSim, btnOk, btnNao}));
    btnOk->setDefault(true);

    PlayerErro = new TMediaPlayer(ArquivoSomErro(), this);
    PlayerErro->setObjectName(QStringLiteral("PlayerErro"));

    // The results differ from those of TF_Mensagem: here "&Sim" gives mrYes (6) and "&Não" gives
    // mrNo (7), not mrOk and mrCancel.
    connect(btnOk, &QPushButton::clicked, this, frame::Guarded(this, [this] { done(mrOk); }));
    connect(btnSim, &QPushButton::clicked, this, frame::Guarded(this, [this] { done(mrYes); }));
    connect(btnNao, &QPushButton::clicked, this, frame::Guarded(this, [this] { done(mrNo); }));
}

void TF_MensagemPadrao::SetMensagem(const QString& text, int fontSize)
{
    lblMsg->setText(text);
    SetTamanhoFonte(lblMsg, fontSize);
    setProperty(kMessageTextProperty, text);
}

void TF_MensagemPadrao::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (DisparaSomErro)
        PlayerErro->Play();
    // Handles pending events at once, so other handlers can run before showEvent returns.
    QCoreApplication::processEvents();
}

void ExibeMensagemPadrao(const QString& text, int fontSize, bool playSound)
{
    auto form = std::make_unique<TF_MensagemPadrao>(QApplication::activeWindow());
    // Everything is set up before exec(), which returns only when the message is closed.
    form->SetMensagem(text.trimmed(), fontSize);
    form->btnSim->hide();
    form->btnNao->hide();
    form->DisparaSomErro = playSound;
    ui::DialogService::instance().exec(*form);
}

} // namespace quelt::screens
