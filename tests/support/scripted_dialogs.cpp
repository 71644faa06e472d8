/*
 * Puts itself in place as the dialog service's responder and restores the previous one when
 * destroyed. Each then... call queues one function, so a test chains them in the order the dialogs
 * will come. answer() records the request, takes the front function and returns what it builds.
 * The screen helpers are layered: thenClick() goes through thenShownScreen(), which goes through
 * thenScreen().
 */
#include "tests/support/scripted_dialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>

#include <gtest/gtest.h>

namespace quelt::test {

ScriptedDialogs::ScriptedDialogs() : previous_(ui::DialogService::instance().setResponder(this)) {}

ScriptedDialogs::~ScriptedDialogs()
{
    ui::DialogService::instance().setResponder(previous_);
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted dialog answer(s) were never used";
}

ScriptedDialogs& ScriptedDialogs::thenButton(ui::DialogButton button)
{
    answers_.push_back([button](const ui::DialogRequest&) { return ui::DialogAnswer{button, {}, 0}; });
    return *this;
}

ScriptedDialogs& ScriptedDialogs::thenText(const QString& text)
{
    answers_.push_back([text](const ui::DialogRequest&) { return ui::DialogAnswer{ui::DialogButton::Ok, text, 0}; });
    return *this;
}

ScriptedDialogs& ScriptedDialogs::thenScreen(std::function<int(QDialog&)> handler)
{
    answers_.push_back([handler](const ui::DialogRequest& r) {
        // If a message comes where a screen was expected, the test fails, the handler is not run
        // and the default answer goes back.
        ui::DialogAnswer a;
        if (r.screen)
            a.result = handler(*r.screen);
        else
            ADD_FAILURE() << "expected a screen, got a message: " << r.text.toStdString();
        return a;
    });
    return *this;
}

ScriptedDialogs& ScriptedDialogs::thenShownScreen(std::function<void(QDialog&)> handler)
{
    return thenScreen([handler](QDialog& screen) {
        // Clearing the result keeps a value from an earlier showing from passing as this one's.
        // Events run after show() so that pending show steps precede the handler, and again after
        // it so that work its clicks posted is done before the result is read.
        screen.setResult(0);
        screen.show();
        QCoreApplication::processEvents();
        handler(screen);
        QCoreApplication::processEvents();
        const int result = screen.result();
        screen.hide();
        return result;
    });
}

ScriptedDialogs& ScriptedDialogs::thenClick(const QString& objectName)
{
    return thenShownScreen([objectName](QDialog& screen) {
        // A button wins over an action with the same name.
        if (auto* button = screen.findChild<QAbstractButton*>(objectName))
            button->click();
        else if (auto* action = screen.findChild<QAction*>(objectName))
            action->trigger();
        else
            ADD_FAILURE() << "no button " << objectName.toStdString() << " on " << screen.objectName().toStdString();
    });
}

QStringList ScriptedDialogs::texts() const
{
    QStringList list;
    for (const Asked& a : asked_)
        list << a.text;
    return list;
}

ui::DialogAnswer ScriptedDialogs::answer(const ui::DialogRequest& request)
{
    // Recorded before the queue is checked, so unexpected dialogs appear in texts() too.
    asked_.push_back({request.kind, request.caption, request.text, request.screenName});
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected dialog: [" << request.caption.toStdString() << "] "
                      << (request.screen ? request.screenName.toStdString() : request.text.toStdString());
        ui::DialogAnswer a;
        // Takes the most cautious button offered: a box with Yes and No gets No.
        a.button = request.buttons.contains(ui::DialogButton::Cancel) ? ui::DialogButton::Cancel
                   : request.buttons.contains(ui::DialogButton::No)   ? ui::DialogButton::No
                                                                      : ui::DialogButton::Ok;
        a.result = QDialog::Rejected;
        return a;
    }
    // Removed before it runs, so a dialog opened from inside the handler takes the next answer,
    // not this one again.
    auto next = std::move(answers_.front());
    answers_.pop_front();
    return next(request);
}

} // namespace quelt::test
