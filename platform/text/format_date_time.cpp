/*
 * Turns a moment into text by walking a mask from left to right, and reads typed dates back. The
 * three-argument FormatDateTime does the formatting; the shorter forms supply a mask or the
 * process-wide settings and end there. Parsing is separate: it matches a fixed day, month, year
 * pattern and does not look at the settings, so a changed shortDateFormat alters the output but
 * not what is accepted.
 */
#include "platform/text/format_date_time.h"

#include <QLocale>
#include <QRegularExpression>

namespace quelt::text {
namespace {

// c must already be lower case, since just the mask side is lowered; "Mm" thus counts as a run of
// two.
int runLength(const QString& mask, int pos, QChar c)
{
    int n = 0;
    while (pos + n < mask.size() && mask[pos + n].toLower() == c)
        ++n;
    return n;
}

QString pad(int value, int width)
{
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

} // namespace

QString FormatDateTime(const QString& mask, const QDateTime& value, const FormatSettings& settings)
{
    if (!value.isValid())
        return {};
    const QDate date = value.date();
    const QTime time = value.time();
    const QLocale portuguese(QLocale::Portuguese, QLocale::Brazil);
    QString out;
    // Separators, quoted text and other literals leave this flag alone, so in "hh:mm" at 09:05 the
    // mm still follows an hour and gives 05, while in "dd/mm" it gives the month.
    bool lastWasHour = false;
    for (int i = 0; i < mask.size();) {
        const QChar c = mask[i];
        const QChar lower = c.toLower();
        // A quote without its partner takes the rest of the mask as literal text; i then lands
        // past the end and the loop stops.
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int end = mask.indexOf(c, i + 1);
            const int stop = end < 0 ? int(mask.size()) : end;
            out += mask.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        // The two formats used here must not hold an unquoted c themselves, or the call would
        // recurse without end.
        if (lower == QLatin1Char('c')) {
            out += FormatDateTime(settings.shortDateFormat, value, settings);
            if (time != QTime(0, 0))
                out += QLatin1Char(' ') + FormatDateTime(settings.longTimeFormat, value, settings);
            ++i;
            continue;
        }
        if (c == QLatin1Char('/')) {
            out += settings.dateSeparator;
            ++i;
            continue;
        }
        if (c == QLatin1Char(':')) {
            out += settings.timeSeparator;
            ++i;
            continue;
        }
        const int n = runLength(mask, i, lower);
        if (lower == QLatin1Char('d')) {
            if (n >= 4)
                out += portuguese.dayName(date.dayOfWeek(), QLocale::LongFormat);
            else if (n == 3)
                out += portuguese.dayName(date.dayOfWeek(), QLocale::ShortFormat);
            else
                out += pad(date.day(), n);
            // At most four letters are consumed, so a fifth d starts a new token and adds the day
            // number after the long name.
            i += std::min(n, 4);
            lastWasHour = false;
        } else if (lower == QLatin1Char('m')) {
            if (lastWasHour && n <= 2)
                out += pad(time.minute(), n);
            else if (n >= 4)
                out += portuguese.monthName(date.month(), QLocale::LongFormat);
            else if (n == 3)
                out += portuguese.monthName(date.month(), QLocale::ShortFormat);
            else
                out += pad(date.month(), n);
            i += std::min(n, 4);
            lastWasHour = false;
        } else if (lower == QLatin1Char('y')) {
            // For 2005, y and yy give 05; three or more letters give 2005.
            out += n <= 2 ? pad(date.year() % 100, 2) : pad(date.year(), 4);
            i += n;
            lastWasHour = false;
        } else if (lower == QLatin1Char('h')) {
            out += pad(time.hour(), std::min(n, 2));
            i += n;
            lastWasHour = true;
        } else if (lower == QLatin1Char('n')) {
            out += pad(time.minute(), std::min(n, 2));
            i += n;
            lastWasHour = false;
        } else if (lower == QLatin1Char('s')) {
            out += pad(time.second(), std::min(n, 2));
            i += n;
            lastWasHour = false;
        } else if (lower == QLatin1Char('z')) {
            out += n >= 3 ? pad(time.msec(), 3) : QString::number(time.msec());
            i += n;
            lastWasHour = false;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

QString FormatDateTime(const QString& mask, const QDateTime& value)
{
    return FormatDateTime(mask, value, formatSettings());
}

QString DateTimeToStr(const QDateTime& value)
{
    return FormatDateTime(QStringLiteral("c"), value);
}

QString DateToStr(const QDate& value)
{
    return FormatDateTime(formatSettings().shortDateFormat, QDateTime(value, QTime(0, 0)));
}

QDateTime StrToDateTimeOrNull(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*(\d{1,2})\D(\d{1,2})\D(\d{2,4})(?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?\s*$)"));
    const auto m = pattern.match(text);
    if (!m.hasMatch())
        return {};
    int year = m.captured(3).toInt();
    // Two-digit years pivot at 50: 49 becomes 2049 and 50 becomes 1950.
    if (m.captured(3).size() <= 2)
        year += year < 50 ? 2000 : 1900;
    const QDate date(year, m.captured(2).toInt(), m.captured(1).toInt());
    // Groups absent from the text convert to 0, so a date without a time becomes midnight.
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

} // namespace quelt::text
