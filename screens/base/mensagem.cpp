/*
 * Shows an operator message in a borderless modal window that holds two layouts in one grid cell.
 * The caption of Panel1 decides between them when the window appears: with text there the covering
 * pnlMsgLinhas is hidden, otherwise it stays in front. Texts must therefore be set before showing.
 * ExibeMensagem uses the second layout, points F_Mensagem at its own window while it runs and then
 * restores the earlier pointer.
 */
#include "screens/base/mensagem.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "frame/error_handling.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/message_look.h"
#include "screens/base/modal_result.h"
#include "screens/base/sounds.h"

namespace quelt::screens {

TF_Mensagem* F_Mensagem = nullptr;

TPanel::TPanel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("Caption"));
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setWordWrap(true);
    caption_->setMinimumWidth(kLarguraMensagem);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption_, 1);
}

QString TPanel::Caption() const
{
    return caption_->text();
}

// An empty caption hides the label as well, so it takes no room in the panel's layout.
void TPanel::SetCaption(const QString& caption)
{
    caption_->setText(caption);
    caption_->setVisible(!caption.isEmpty());
}

TF_Mensagem::TF_Mensagem(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Mensagem"));
    setWindowTitle(tr("Mensagem"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setModal(true);

    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setLineWidth(3);
    SetTamanhoFonte(Panel1->CaptionLabel(), 20);
    // The cast relies on TPanel's constructor installing a QVBoxLayout; another layout type there
    // would break this line.
    auto* p1 = static_cast<QVBoxLayout*>(Panel1->layout());
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    p1->addWidget(Label1);
    auto* details = new QGridLayout();
    // Fills two label members through references to their pointers and puts them side by side in
    // one row, for example Label2 and Label5 in row 0. Both start hidden.
    auto detail = [&](QLabel*& caption, const char* name, const QString& text, QLabel*& value, const char* valueName,
                      int row) {
        caption = new QLabel(text, Panel1);
        caption->setObjectName(QLatin1String(name));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value = new QLabel(Panel1);
        value->setObjectName(QLatin1String(valueName));
        details->addWidget(caption, row, 0);
        details->addWidget(value, row, 1);
        caption->hide();
        value->hide();
    };
    detail(Label2, "Label2", tr("Produto:"), Label5, "Label5", 0);
    detail(Label3, "Label3", tr("Número Caixa:"), Label6, "Label6", 1);
    detail(Label4, "Label4", tr("Peso Bruto:"), Label7, "Label7", 2);
    detail(Label8, "Label8", tr("Tara:"), Label9, "Label9", 3);
    detail(Label10, "Label10", tr("Peso Líquido:"), Label11, "Label11", 4);
    Label1->hide();
    p1->addLayout(details);
    SpeedButton2 = MessageButton(Panel1, QStringLiteral("SpeedButton2"), tr("&Sim"));
    SpeedButton1 = MessageButton(Panel1, QStringLiteral("SpeedButton1"), tr("&Ok <F5>"));
    SpeedButton3 = MessageButton(Panel1, QStringLiteral("SpeedButton3"), tr("&Não"));
    p1->addLayout(MessageButtonRow({SpeedButton2, SpeedButton1, SpeedButton3}));
    // Needs the object name set above, because the style sheet selects the panel by it.
    MessageFrame(Panel1);
    outer->addWidget(Panel1, 0, 0);

    pnlMsgLinhas = new QFrame(this);
    pnlMsgLinhas->setObjectName(QStringLiteral("pnlMsgLinhas"));
    pnlMsgLinhas->setFrameShape(QFrame::StyledPanel);
    pnlMsgLinhas->setLineWidth(3);
    pnlMsgLinhas->setAutoFillBackground(true);
    auto* p2 = new QVBoxLayout(pnlMsgLinhas);
    lblPnlMsg = new QLabel(pnlMsgLinhas);
    lblPnlMsg->setObjectName(QStringLiteral("lblPnlMsg"));
    lblPnlMsg->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblPnlMsg->setWordWrap(true);
    lblPnlMsg->setMinimumWidth(kLarguraMensagem);
    p2->addWidget(lblPnlMsg, 1);
    btnOkMsg = MessageButton(pnlMsgLinhas, QStringLiteral("btnOkMsg"), tr("&Ok <F5>"));
    p2->addWidget(btnOkMsg, 0, Qt::AlignHCenter);
    MessageFrame(pnlMsgLinhas);
    lblPnlMsg->setMinimumHeight(120);
    // Second layout drawn over the first, as long as it is shown.
    outer->addWidget(pnlMsgLinhas, 0, 0);
    pnlMsgLinhas->raise();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Nao1 = PopupMenu1->addAction(tr("&Não"));
    Nao1->setObjectName(QStringLiteral("Nao1"));
    Nao1->setShortcut(QKeySequence(Qt::Key_Escape));
    Nao1->setVisible(false);

    PlayerErro = new TMediaPlayer(ArquivoSomErro(), this);
    PlayerErro->setObjectName(QStringLiteral("PlayerErro"));

    connect(SpeedButton2, &QPushButton::clicked, this, frame::Guarded(this, [this] { SpeedButton2Click(); }));
    connect(SpeedButton1, &QPushButton::clicked, this, frame::Guarded(this, [this] { SpeedButton1Click(); }));
    // Both Ok buttons share one handler, so the result is the same in either layout.
    connect(btnOkMsg, &QPushButton::clicked, this, frame::Guarded(this, [this] { SpeedButton1Click(); }));
    connect(SpeedButton3, &QPushButton::clicked, this, frame::Guarded(this, [this] { SpeedButton3Click(); }));
}

void TF_Mensagem::SetMensagemPainel(const QString& text, int fontSize)
{
    Panel1->SetCaption(text);
    SetTamanhoFonte(Panel1->CaptionLabel(), fontSize);
    // Both layouts' setters write this same property, so it holds the text that was set last.
    setProperty(kMessageTextProperty, text);
}

void TF_Mensagem::SetMensagemLinhas(const QString& text, int fontSize)
{
    lblPnlMsg->setText(text);
    SetTamanhoFonte(lblPnlMsg, fontSize);
    setProperty(kMessageTextProperty, text);
}

// Closes with mrOk, the same result as Ok, so by the result a caller can tell only "&Não"
// (mrCancel, 2) from the other buttons.
void TF_Mensagem::SpeedButton2Click()
{
    if (QWidget* w = focusWidget())
        w->clearFocus();
    done(mrOk);
}

void TF_Mensagem::SpeedButton1Click()
{
    done(mrOk);
}

void TF_Mensagem::SpeedButton3Click()
{
    if (QWidget* w = focusWidget())
        w->clearFocus();
    done(mrCancel);
}

// The default button is chosen here and not in the constructor, because isVisible() is false for a
// child of a window that is not shown yet.
void TF_Mensagem::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!Panel1->Caption().trimmed().isEmpty()) {
        // With a caption in use, Label1 and the detail rows are hidden too, which leaves the
        // caption and the buttons.
        pnlMsgLinhas->hide();
        for (QLabel* l : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11})
            l->hide();
    }
    // Enter confirms with the visible "&Ok <F5>".
    QPushButton* ok = pnlMsgLinhas->isVisible() ? btnOkMsg : SpeedButton1;
    if (ok->isVisible()) {
        ok->setDefault(true);
        ok->setFocus();
    }
    PlayerErro->Play();
}

void TF_Mensagem::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier) {
        // click() works on a hidden button as long as it is enabled, so F5 confirms the second
        // layout too, although SpeedButton1 lies in the hidden Panel1.
        SpeedButton1->click();
        return;
    }
    // QDialog would reject the dialog on Esc, so the key has to stop before the base class sees
    // it.
    if (event->key() == Qt::Key_Escape)
        return;  // the hidden "&Não" item takes Esc and does nothing
    QDialog::keyPressEvent(event);
}

void ExibeMensagem(const QString& text, int fontSize)
{
    // A message may open while another one is showing (a nested event
    // loop): each call has its own screen and gives the global back.
    auto form = std::make_unique<TF_Mensagem>(QApplication::activeWindow());
    // Declared after form, so it is destroyed first: F_Mensagem gets its earlier value back before
    // the window is deleted, also when an exception leaves the function. With message B opened
    // over message A, it names A again once B closes.
    struct Restore {
        TF_Mensagem* previous;
        ~Restore() { F_Mensagem = previous; }
    } restore{F_Mensagem};
    F_Mensagem = form.get();
    // The empty caption is what makes showEvent keep the second layout.
    form->Panel1->SetCaption(QString());
    form->Panel1->hide();
    form->pnlMsgLinhas->show();
    form->SetMensagemLinhas(text, fontSize);
    // Handles pending events before the modal loop starts; their handlers already see F_Mensagem
    // set.
    QCoreApplication::processEvents();
    ui::DialogService::instance().exec(*form);
}

} // namespace quelt::screens
