/*
 * Drives screens with real key events and checks where the focus lands, what text results and how
 * the screen closes. KeyScreen puts the same four controls on whichever base form it is given, so
 * a difference in behaviour between two tests comes from that base. Its constructor already shows
 * and activates the window, which leaves a test only to set the focus and press keys. The
 * remaining tests cover how the numeric edit formats and reads text, and a window of fixed size.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "screens/base/filter5.h"
#include "screens/base/global_forms.h"
#include "screens/base/num_edit.h"
#include "platform/core/app_error.h"
#include "tests/support/scripted_dialogs.h"

using namespace quelt::screens;

namespace {

// A screen of either branch with an edit, a memo, another edit and a grid,
// in that tab order.
template <typename Base>
struct KeyScreen : Base {
    // Qt's default tab order follows the order of creation, so moving one of these declarations
    // would change which control Enter is expected to reach.
    QLineEdit* first = new QLineEdit(this->ClientArea());
    QPlainTextEdit* memo = new QPlainTextEdit(this->ClientArea());
    QLineEdit* second = new QLineEdit(this->ClientArea());
    QTableView* grid = new QTableView(this->ClientArea());
    // The grid only points at this model. As a member it is destroyed before Base deletes the
    // grid, which Qt allows: a view drops a model that goes away.
    QStandardItemModel model{2, 3};

    KeyScreen()
    {
        auto* layout = new QVBoxLayout(this->ClientArea());
        for (QWidget* w : std::initializer_list<QWidget*>{first, memo, second, grid})
            layout->addWidget(w);
        grid->setModel(&model);
        this->show();
        this->activateWindow();
        // Focus and key handling depend on an active window. ASSERT_ macros cannot be used in a
        // constructor, so a window that never activates is recorded as a failure and the test
        // carries on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
    }
};

void enter(QWidget* w)
{
    QTest::keyClick(w, Qt::Key_Return);
}

} // namespace

TEST(Keyboard, EnterInAnEditMovesToTheNextControl)
{
    KeyScreen<TF_Single_Form5> screen;
    screen.first->setFocus();
    enter(screen.first);
    EXPECT_EQ(screen.focusWidget(), screen.memo);
}

TEST(Keyboard, EnterInAMemoOfAListScreenBreaksTheLine)
{
    KeyScreen<TF_Single_Form5> screen;
    screen.memo->setFocus();
    QTest::keyClicks(screen.memo, "a");
    enter(screen.memo);
    QTest::keyClicks(screen.memo, "b");
    EXPECT_EQ(screen.memo->toPlainText(), "a\nb");
    EXPECT_EQ(screen.focusWidget(), screen.memo);
}

TEST(Keyboard, EnterInAMemoOfADialogMovesOn)
{
    KeyScreen<TFilter5> screen;
    screen.memo->setFocus();
    enter(screen.memo);
    // Still empty, so the Enter was consumed by moving on; had the memo received it too, the text
    // would be a line break.
    EXPECT_EQ(screen.memo->toPlainText(), "");
    EXPECT_EQ(screen.focusWidget(), screen.second);
}

TEST(Keyboard, EnterInAGridMovesTheColumnAndWraps)
{
    for (bool dialog : {false, true}) {
        // The two screens are unrelated types, so the loop keeps what they share: the QDialog
        // base, which owns the screen, and a borrowed pointer to its grid.
        std::unique_ptr<QDialog> owner;
        QTableView* grid;
        if (dialog) {
            auto* s = new KeyScreen<TFilter5>();
            owner.reset(s);
            grid = s->grid;
        } else {
            auto* s = new KeyScreen<TF_Single_Form5>();
            owner.reset(s);
            grid = s->grid;
        }
        grid->setFocus();
        // From column 1 of 0 to 2, the first Enter gives 2 and the second gives 0, with the row
        // staying at 1.
        grid->setCurrentIndex(grid->model()->index(1, 1));
        enter(grid);
        EXPECT_EQ(grid->currentIndex().column(), 2);
        enter(grid);
        EXPECT_EQ(grid->currentIndex().column(), 0) << "wraps from the last column to the first";
        EXPECT_EQ(grid->currentIndex().row(), 1);
        EXPECT_EQ(owner->focusWidget(), grid);
    }
}

TEST(Keyboard, EscClosesASingleScreen)
{
    KeyScreen<TF_Single_Form5> screen;
    screen.first->setFocus();
    QTest::keyClick(screen.first, Qt::Key_Escape);
    EXPECT_FALSE(screen.isVisible());
}

TEST(Keyboard, FilterButtonsCloseWithTheirResults)
{
    KeyScreen<TFilter5> screen;
    screen.SpeedButton2->click();
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    screen.show();
    screen.SpeedButton1->click();
    // SpeedButton1 closes with 2, which is neither Accepted (1) nor Rejected (0), so a caller
    // comparing with Rejected would miss it.
    EXPECT_EQ(screen.result(), 2);
}

TEST(NumEdit, ShowsGroupsAndDecimalsAndReadsWhatWasTyped)
{
    TNumEdit edit;
    edit.setObjectName("NumEdit1");
    EXPECT_EQ(edit.alignment() & Qt::AlignRight, Qt::AlignRight);
    edit.SetValue(1234.5);
    EXPECT_EQ(edit.text(), "1.234,50");
    edit.setText("-12.345,678");
    EXPECT_DOUBLE_EQ(edit.Value(), -12345.678);
    // Emitted by hand because setText does not raise it. The value keeps its third decimal until
    // then; the handler rewrites the text with two, so 12.345,678 becomes 12.345,68.
    emit edit.editingFinished();
    EXPECT_EQ(edit.text(), "-12.345,68");
    edit.setText("NumEdit1");
    EXPECT_DOUBLE_EQ(edit.Value(), 0.0);
    edit.SetDecimals(3);
    edit.SetValue(0.5);
    EXPECT_EQ(edit.text(), "0,500");
}

namespace {

// A failing exit handler on the first edit of a screen, and whether the
// error reached the operator when Enter moved on.
template <typename Base>
QStringList errorsWhenEnterLeavesAFailingControl(bool reported)
{
    quelt::test::ScriptedDialogs dialogs;
    if (reported)
        dialogs.thenButton(quelt::ui::DialogButton::Ok);
    KeyScreen<Base> screen;
    screen.SetOnExit(screen.first, [] { throw quelt::AppError(QStringLiteral("saída falhou")); });
    screen.first->setFocus();
    enter(screen.first);
    // The focus has moved in both cases: a failing exit handler does not hold the operator in the
    // control, whether or not the error is shown.
    EXPECT_EQ(screen.focusWidget(), screen.memo);
    return dialogs.texts();
}

} // namespace

TEST(Keyboard, EnterInASmallDialogIgnoresWhatFailsWhileMovingOnAndOtherScreensReportIt)
{
    EXPECT_TRUE(errorsWhenEnterLeavesAFailingControl<TFilter5>(false).isEmpty());
    EXPECT_EQ(errorsWhenEnterLeavesAFailingControl<TF_Single_Form5>(true), QStringList{QStringLiteral("saída falhou")});
}

TEST(ScreenBorder, AFixedBorderKeepsItsSizeOnLinuxToo)
{
    TF_Global_Form5 fixed;
    fixed.resize(500, 300);
    fixed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixed));
    EXPECT_EQ(fixed.minimumSize(), fixed.maximumSize());
    EXPECT_EQ(fixed.maximumSize(), QSize(500, 300));

    TF_Single_Form5 sizeable;
    sizeable.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sizeable));
    EXPECT_NE(sizeable.minimumSize(), sizeable.maximumSize());
}
