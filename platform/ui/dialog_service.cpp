/*
 * Routes messages, questions, input boxes and screens either to a real modal Qt dialog or to an
 * installed responder. The convenience calls end in message, while input and exec build their own
 * requests. In all three the responder is tried before a dialog is run, so with one installed the
 * caller gets its answer and no dialog opens here. The responder is held by the singleton, so
 * installing one redirects the whole process.
 */
#include "platform/ui/dialog_service.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace quelt::ui {
namespace {

// Must stay the inverse of fromStandard: a button missing there would be shown and then reported
// as None.
QMessageBox::StandardButton toStandard(DialogButton b)
{
    switch (b) {
    case DialogButton::Ok: return QMessageBox::Ok;
    case DialogButton::Cancel: return QMessageBox::Cancel;
    case DialogButton::Yes: return QMessageBox::Yes;
    case DialogButton::No: return QMessageBox::No;
    case DialogButton::Abort: return QMessageBox::Abort;
    case DialogButton::Retry: return QMessageBox::Retry;
    case DialogButton::Ignore: return QMessageBox::Ignore;
    case DialogButton::None: break;
    }
    return QMessageBox::NoButton;
}

DialogButton fromStandard(int b)
{
    switch (b) {
    case QMessageBox::Ok: return DialogButton::Ok;
    case QMessageBox::Cancel: return DialogButton::Cancel;
    case QMessageBox::Yes: return DialogButton::Yes;
    case QMessageBox::No: return DialogButton::No;
    case QMessageBox::Abort: return DialogButton::Abort;
    case QMessageBox::Retry: return DialogButton::Retry;
    case QMessageBox::Ignore: return DialogButton::Ignore;
    default: return DialogButton::None;
    }
}

QMessageBox::Icon iconFor(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Warning: return QMessageBox::Warning;
    case DialogKind::Error: return QMessageBox::Critical;
    case DialogKind::Confirmation: return QMessageBox::Question;
    default: return QMessageBox::Information;
    }
}

// message puts these over Qt's own labels, so the wording does not depend on Qt's translations
// being loaded.
QString buttonText(DialogButton b)
{
    switch (b) {
    case DialogButton::Ok: return QApplication::translate("DialogService", "OK");
    case DialogButton::Cancel: return QApplication::translate("DialogService", "Cancelar");
    case DialogButton::Yes: return QApplication::translate("DialogService", "&Sim");
    case DialogButton::No: return QApplication::translate("DialogService", "&Não");
    case DialogButton::Abort: return QApplication::translate("DialogService", "Abortar");
    case DialogButton::Retry: return QApplication::translate("DialogService", "Repetir");
    case DialogButton::Ignore: return QApplication::translate("DialogService", "Ignorar");
    case DialogButton::None: break;
    }
    return {};
}

void makeReadable(QWidget& w)
{
    QFont f = w.font();
    // A font sized in pixels reports -1 here and so also becomes 14 points.
    if (f.pointSize() < 14)
        f.setPointSize(14);
    w.setFont(f);
    // Changing a window flag hides a visible widget, so this has to run before exec.
    w.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

} // namespace

QString defaultCaption(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Warning: return QApplication::translate("DialogService", "Aviso");
    case DialogKind::Error: return QApplication::translate("DialogService", "Erro");
    case DialogKind::Confirmation: return QApplication::translate("DialogService", "Confirmação");
    default: return QApplication::translate("DialogService", "Informação");
    }
}

DialogService& DialogService::instance()
{
    static DialogService service;
    return service;
}

// The service does not take ownership: the responder must stay alive until it is replaced. Putting
// the returned pointer back lets installations nest.
DialogResponder* DialogService::setResponder(DialogResponder* responder)
{
    DialogResponder* previous = responder_;
    responder_ = responder;
    return previous;
}

DialogButton DialogService::message(DialogKind kind, const QString& caption, const QString& text,
                                    QList<DialogButton> buttons, DialogButton defaultButton)
{
    // An explicitly empty list still gives the operator one button to leave by.
    if (buttons.isEmpty())
        buttons = {DialogButton::Ok};
    DialogRequest request{kind, caption.isEmpty() ? defaultCaption(kind) : caption, text, buttons, defaultButton};
    // The responder's button is passed on without being checked against the list offered.
    if (responder_)
        return responder_->answer(request).button;

    QMessageBox box(iconFor(kind), request.caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    for (DialogButton b : buttons) {
        QPushButton* button = box.addButton(toStandard(b));
        button->setText(buttonText(b));
        // A defaultButton that is not in the list, such as None, leaves the choice of default to
        // Qt.
        if (b == defaultButton)
            box.setDefaultButton(button);
    }
    makeReadable(box);
    return fromStandard(box.exec());
}

void DialogService::information(const QString& text, const QString& caption)
{
    message(DialogKind::Information, caption, text);
}

void DialogService::warning(const QString& text, const QString& caption)
{
    message(DialogKind::Warning, caption, text);
}

void DialogService::error(const QString& text, const QString& caption)
{
    message(DialogKind::Error, caption, text);
}

DialogButton DialogService::question(const QString& text, const QString& caption, QList<DialogButton> buttons,
                                     DialogButton defaultButton)
{
    return message(DialogKind::Confirmation, caption, text, std::move(buttons), defaultButton);
}

std::optional<QString> DialogService::input(const QString& caption, const QString& prompt, const QString& defaultText)
{
    DialogRequest request{DialogKind::Input, caption, prompt, {DialogButton::Ok, DialogButton::Cancel},
                          DialogButton::Ok, defaultText};
    if (responder_) {
        const DialogAnswer a = responder_->answer(request);
        // Any button but Ok counts as cancelled, and nullopt keeps that apart from an empty text
        // confirmed with Ok.
        if (a.button != DialogButton::Ok)
            return std::nullopt;
        return a.text;
    }
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    makeReadable(box);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

int DialogService::exec(QDialog& screen)
{
    // The screen is not shown on this path, so its show handling runs just if the responder shows
    // it through request.screen.
    if (responder_) {
        DialogRequest request;
        request.kind = DialogKind::Screen;
        request.caption = screen.windowTitle();
        request.screen = &screen;
        request.screenName = screen.objectName();
        // A screen without this property gives empty text.
        request.text = screen.property("messageText").toString();
        return responder_->answer(request).result;
    }
    return screen.exec();
}

} // namespace quelt::ui
