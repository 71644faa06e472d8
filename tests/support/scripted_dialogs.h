#pragma once

#include <QDialog>
#include <deque>
#include <functional>
#include <vector>

#include "platform/ui/dialog_service.h"

namespace quelt::test {

// Answers the module's dialogs from a queue and records what was asked.
// A dialog nobody expected fails the test; answers left over fail it too.
class ScriptedDialogs : public ui::DialogResponder {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Next message box is answered with this button.
    ScriptedDialogs& thenButton(ui::DialogButton button);
    // Next input box is answered with OK and this text.
    ScriptedDialogs& thenText(const QString& text);
    // Next screen of the module is handed to this function, which may look at
    // it and click its buttons; its return value is the screen's result.
    ScriptedDialogs& thenScreen(std::function<int(QDialog&)> handler);
    // Next screen is shown (its show steps run, offscreen), handed to the
    // function, which clicks or types as the operator would, and hidden
    // again; the answer is the result the screen closed with.
    ScriptedDialogs& thenShownScreen(std::function<void(QDialog&)> handler);
    // Next screen is shown and the button (or action) with this objectName
    // clicked; the answer is the result the screen closed with.
    ScriptedDialogs& thenClick(const QString& objectName);

    struct Asked {
        ui::DialogKind kind;
        QString caption;
        QString text;
        QString screenName;
    };
    const std::vector<Asked>& asked() const { return asked_; }
    // Texts asked so far, in order (for one-line assertions).
    QStringList texts() const;
    int pending() const { return int(answers_.size()); }

    ui::DialogAnswer answer(const ui::DialogRequest& request) override;

private:
    std::deque<std::function<ui::DialogAnswer(const ui::DialogRequest&)>> answers_;
    std::vector<Asked> asked_;
    ui::DialogResponder* previous_;
};

} // namespace quelt::test
