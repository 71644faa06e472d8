/*
 * Builds the common look of the large message windows: font size, big bold buttons, the button row
 * and the frame.
 */
#include "screens/base/message_look.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace quelt::screens {

// Zero or a negative size keeps the current one, as QFont accepts only positive point sizes.
void SetTamanhoFonte(QWidget* widget, int pointSize)
{
    QFont f = widget->font();
    if (pointSize > 0)
        f.setPointSize(pointSize);
    widget->setFont(f);
}

QPushButton* MessageButton(QWidget* parent, const QString& objectName, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    QFont f = b->font();
    f.setPointSize(16);
    f.setBold(true);
    b->setFont(f);
    b->setMinimumSize(160, 56);
    return b;
}

// The row has no parent yet; the caller must add it to a layout, which then owns it.
QHBoxLayout* MessageButtonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    row->addStretch(1);
    return row;
}

// Set the object name and the layout first: the name goes into the selector, such as #Panel1,
// which keeps the border off the child widgets.
void MessageFrame(QWidget* panel)
{
    panel->setStyleSheet(QStringLiteral("#%1 { border: 4px solid #37474f; background: #fafafa; }")
                             .arg(panel->objectName()));
    if (QLayout* layout = panel->layout()) {
        layout->setContentsMargins(28, 24, 28, 20);
        layout->setSpacing(14);
    }
}

} // namespace quelt::screens
