#pragma once

#include <QString>

#include "platform/text/format_settings.h"

namespace quelt::text {

// Formats a number with a picture mask in the classic desktop style:
//   0  digit, shown even when it is a leading or trailing zero
//   #  digit, shown only when significant
//   .  decimal point (the first one), written as the settings' decimal separator
//   ,  anywhere before the decimal point: group the integer part by thousands
//   "x" or 'x'  literal text; any other character is written as it is
//   ;  separates the sections for positive;negative;zero values
// An empty mask formats like a general number.
QString FormatFloat(const QString& mask, double value, const FormatSettings& settings);
QString FormatFloat(const QString& mask, double value);

// General number text: shortest form that reads back the same, no exponent
// for ordinary magnitudes, the settings' decimal separator.
QString FloatToStr(double value, const FormatSettings& settings);
QString FloatToStr(double value);

} // namespace quelt::text
