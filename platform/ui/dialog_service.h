#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace quelt::ui {

enum class DialogKind { Information, Warning, Error, Confirmation, Input, Screen };

// Buttons of a message box; also its answer. None = closed without a button.
enum class DialogButton { None, Ok, Cancel, Yes, No, Abort, Retry, Ignore };

// What the module asked the operator.
struct DialogRequest {
    DialogKind kind = DialogKind::Information;
    QString caption;
    QString text;
    QList<DialogButton> buttons;       // message boxes
    DialogButton defaultButton = DialogButton::None;
    QString defaultText;               // input boxes
    QDialog* screen = nullptr;         // the module's own message screens
    QString screenName;                // objectName of that screen
};

// The operator's answer.
struct DialogAnswer {
    DialogButton button = DialogButton::None;
    QString text;        // input boxes
    int result = 0;      // the module's own screens: QDialog::DialogCode or a screen's result
};

// Answers dialogs instead of the operator (tests install one).
class DialogResponder {
public:
    virtual ~DialogResponder() = default;
    virtual DialogAnswer answer(const DialogRequest& request) = 0;
};

// Every modal message, question, input box and operator message screen of
// the module goes through here. Without a responder the real dialog is shown,
// owned by the active window, on top, in the station's large font.
class DialogService {
public:
    static DialogService& instance();

    // Installs a responder (nullptr restores the real dialogs); returns the previous one.
    DialogResponder* setResponder(DialogResponder* responder);
    DialogResponder* responder() const { return responder_; }

    DialogButton message(DialogKind kind, const QString& caption, const QString& text,
                         QList<DialogButton> buttons = {DialogButton::Ok},
                         DialogButton defaultButton = DialogButton::None);
    void information(const QString& text, const QString& caption = {});
    void warning(const QString& text, const QString& caption = {});
    void error(const QString& text, const QString& caption = {});
    // Yes/No (or the buttons given); answers the button chosen.
    DialogButton question(const QString& text, const QString& caption = {},
                          QList<DialogButton> buttons = {DialogButton::Yes, DialogButton::No},
                          DialogButton defaultButton = DialogButton::Yes);
    // The text typed, or nothing when cancelled.
    std::optional<QString> input(const QString& caption, const QString& prompt, const QString& defaultText = {});
    // Shows one of the module's own screens modally and returns its result.
    // A responder is told the screen's caption and, for message screens,
    // the text held in its "messageText" property.
    int exec(QDialog& screen);

private:
    DialogService() = default;
    DialogResponder* responder_ = nullptr;
};

// Captions of the standard boxes, translated.
QString defaultCaption(DialogKind kind);

} // namespace quelt::ui
