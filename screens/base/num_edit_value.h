#pragma once

#include <QChar>
#include <QString>

namespace quelt::screens {

// The value of a numeric edit box's text: only the digits and the first
// decimal separator count; negative when the text begins with "-". A text
// equal to the control's own name (an untouched box) reads as 0.
double ValorNumEdit(const QString& text, QChar decimalSeparator, const QString& controlName = {});

} // namespace quelt::screens
