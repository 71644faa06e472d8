/*
 * Keeps a numeric box formatted: when editing ends, the text is read as a number and written back
 * through a mask.
 */
#include "screens/base/num_edit.h"

#include "platform/text/format_float.h"
#include "platform/text/format_settings.h"
#include "screens/base/num_edit_value.h"

namespace quelt::screens {

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // setText() does not emit editingFinished, so reformatting cannot trigger itself.
    connect(this, &QLineEdit::editingFinished, this, &TNumEdit::reformat);
    SetValue(0.0);
}

void TNumEdit::SetDecimals(int decimals)
{
    decimals_ = qMax(0, decimals);
    reformat();
}

double TNumEdit::Value() const
{
    return ValorNumEdit(text(), text::formatSettings().decimalSeparator, objectName());
}

void TNumEdit::SetValue(double value)
{
    QString mask = QStringLiteral("#,##0");
    // With 2 decimals the mask becomes #,##0.00; with 0 it stays #,##0.
    if (decimals_ > 0)
        mask += QLatin1Char('.') + QString(decimals_, QLatin1Char('0'));
    setText(text::FormatFloat(mask, value));
}

void TNumEdit::reformat()
{
    SetValue(Value());
}

} // namespace quelt::screens
