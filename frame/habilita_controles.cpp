#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <typeinfo>

#include "frame/shared_routines.h"

namespace quelt::frame {
namespace {

// How each kind of Qt control is locked:
//   plain QLineEdit (the exact class)           -> read-only
//   QLineEdit subclasses (numeric edits), QTextEdit, QPlainTextEdit,
//   QAbstractSpinBox (spin, date and time editors), QAbstractButton (push,
//   tool, check and radio buttons), QComboBox (lookup combos),
//   QAbstractItemView (grids, lists, trees)     -> enabled / disabled
//   anything else (labels, frames, group boxes, pictures) -> left as it is,
//   but searched for controls inside it.
enum class Category { ReadOnlyEdit, Enableable, Other };

Category categoryOf(QWidget* w)
{
    if (typeid(*w) == typeid(QLineEdit))
        return Category::ReadOnlyEdit;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)
        || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)
        || qobject_cast<QAbstractItemView*>(w))
        return Category::Enableable;
    return Category::Other;
}

} // namespace

void HabilitaControles(QWidget* container, bool enable)
{
    if (!container)
        return;
    const auto children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->isWindow())
            continue;  // a dialog owned by the screen is not one of its controls
        const Category category = categoryOf(child);
        // Controls are switched as a whole; their inner parts (a spin box's
        // editor, a grid's viewport) are not controls of the screen.
        if (category == Category::Other)
            HabilitaControles(child, enable);
        switch (category) {
        case Category::ReadOnlyEdit:
            static_cast<QLineEdit*>(child)->setReadOnly(!enable);
            break;
        case Category::Enableable:
            child->setEnabled(enable);
            break;
        case Category::Other:
            break;
        }
    }
}

} // namespace quelt::frame
