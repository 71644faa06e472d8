#pragma once

#include <QDateTime>
#include <QString>

#include "platform/text/format_settings.h"

namespace quelt::text {

// Formats a moment with a classic desktop date mask:
//   d dd ddd dddd  day (ddd/dddd: short/long day name)
//   m mm mmm mmmm  month, or minutes right after an hour token
//   yy yyyy        year
//   h hh  n nn  s ss  z zzz   hour, minute, second, millisecond
//   /  :           the settings' date and time separators
//   "x" 'x'        literal text
//   c              short date followed by the long time (time omitted at midnight)
QString FormatDateTime(const QString& mask, const QDateTime& value, const FormatSettings& settings);
QString FormatDateTime(const QString& mask, const QDateTime& value);

// Short date, plus the long time when the moment is not midnight.
QString DateTimeToStr(const QDateTime& value);
QString DateToStr(const QDate& value);

// Parses a date typed in the short date format (day, month, year); null when invalid.
QDateTime StrToDateTimeOrNull(const QString& text);

} // namespace quelt::text
