/*
 * Turns the formatted text of a numeric box back into a double.
 */
#include "screens/base/num_edit_value.h"

namespace quelt::screens {

double ValorNumEdit(const QString& text, QChar decimalSeparator, const QString& controlName)
{
    if (!controlName.isEmpty() && text == controlName)
        return 0.0;
    QString digits;
    bool separatorSeen = false;
    for (QChar c : text) {
        if (c.isDigit()) {
            digits += c;
        } else if (c == decimalSeparator && !separatorSeen) {
            separatorSeen = true;
            digits += QLatin1Char('.');
        }
    }
    bool ok = false;
    const double value = digits.toDouble(&ok);
    // Text without digits ends here and reads as 0.
    if (!ok)
        return 0.0;
    return text.trimmed().startsWith(QLatin1Char('-')) ? -value : value;
}

} // namespace quelt::screens
