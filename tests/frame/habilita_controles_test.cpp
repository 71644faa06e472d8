/*
 * Checks how HabilitaControles locks and unlocks the controls of a screen. One screen holds a
 * control of each kind, some of them inside nested containers; the test locks it, checks every
 * control, then unlocks it and checks again. Plain edits become read-only, other input controls
 * are disabled, and labels and containers stay as they are.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "frame/shared_routines.h"
#include "tests/frame/qt_printers.h"

using quelt::frame::HabilitaControles;

namespace {

// A numeric edit box is a QLineEdit of its own class.
class NumEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
};

} // namespace

TEST(HabilitaControles, LocksEachKindOfControlAsItsCategorySays)
{
    // The widgets are created without a parent; adding them to the layouts hands them to this
    // screen, which deletes them at the end of the test.
    QWidget screen;
    auto* layout = new QVBoxLayout(&screen);
    auto* edit = new QLineEdit;
    auto* label = new QLabel(QStringLiteral("Produto"));
    auto* group = new QGroupBox(QStringLiteral("Forma"));
    auto* groupLayout = new QVBoxLayout(group);
    auto* radio = new QRadioButton(QStringLiteral("Balança"));
    auto* nested = new QWidget;
    auto* nestedLayout = new QVBoxLayout(nested);
    auto* nestedEdit = new QLineEdit;
    nestedLayout->addWidget(nestedEdit);
    groupLayout->addWidget(radio);
    groupLayout->addWidget(nested);
    auto* numEdit = new NumEdit;
    auto* memo = new QPlainTextEdit;
    auto* spin = new QDoubleSpinBox;
    auto* date = new QDateEdit;
    auto* button = new QPushButton(QStringLiteral("&Confirma"));
    auto* speed = new QToolButton;
    auto* check = new QCheckBox;
    auto* combo = new QComboBox;
    // Only an editable combo has an inner line edit; otherwise lineEdit() would be null in the
    // check below.
    combo->setEditable(true);
    auto* grid = new QTableView;
    for (QWidget* w : std::initializer_list<QWidget*>{edit, label, group, numEdit, memo, spin, date, button, speed,
                                                       check, combo, grid})
        layout->addWidget(w);

    HabilitaControles(&screen, false);

    EXPECT_TRUE(edit->isEnabled());
    // Read-only but still enabled, so the text can be selected and copied while locked.
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_TRUE(nestedEdit->isReadOnly());  // found inside nested containers
    EXPECT_TRUE(nestedEdit->isEnabled());
    // numEdit is disabled although it derives from QLineEdit, so the read-only treatment does not
    // extend to derived classes.
    for (QWidget* w : std::initializer_list<QWidget*>{radio, numEdit, memo, spin, date, button, speed, check, combo,
                                                       grid})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    EXPECT_TRUE(label->isEnabled());
    // Containers must stay enabled, because Qt disables everything inside a disabled parent and
    // nestedEdit would then be disabled too.
    EXPECT_TRUE(group->isEnabled());
    EXPECT_TRUE(nested->isEnabled());
    // The inner editors of composite controls are theirs, not the screen's.
    EXPECT_FALSE(spin->findChild<QLineEdit*>()->isReadOnly());
    EXPECT_FALSE(combo->lineEdit()->isReadOnly());

    // Unlocking has to undo both forms of locking, the read-only flag and the disabled state.
    HabilitaControles(&screen, true);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_FALSE(nestedEdit->isReadOnly());
    for (QWidget* w : std::initializer_list<QWidget*>{radio, numEdit, memo, spin, date, button, speed, check, combo,
                                                       grid})
        EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();

    HabilitaControles(nullptr, false);  // nothing to do
}
