/*
 * Converts values between the server's text form, QVariant, and the text shown to users.
 * KindForTypeOid reduces a column's type to a FieldKind, and ParseServerText uses that kind to
 * build the QVariant that the other functions convert further. Dates and numbers convert into each
 * other as days counted from 30/12/1899, and both directions must keep that same base. Null passes
 * through as an empty result or zero, while a string that cannot be read as the requested number
 * or date raises SqlError without a SQLSTATE.
 */
#include "platform/sql/value_text.h"

#include <QTimeZone>

#include <cmath>
#include <cstdlib>

#include "platform/sql/sql_error.h"
#include "platform/text/format_date_time.h"
#include "platform/text/format_float.h"

namespace quelt::sql {
namespace {

// PostgreSQL gives its built-in types these fixed numbers, so they can be compared without asking
// the catalog.
enum Oid : unsigned {
    BoolOid = 16, ByteaOid = 17, CharOid = 18, NameOid = 19, Int8Oid = 20, Int2Oid = 21,
    Int4Oid = 23, TextOid = 25, OidOid = 26, Float4Oid = 700, Float8Oid = 701,
    BpcharOid = 1042, VarcharOid = 1043, DateOid = 1082, TimeOid = 1083,
    TimestampOid = 1114, TimestamptzOid = 1184, NumericOid = 1700,
};

// Reads exactly n characters without checking that they are digits; the caller must have made sure
// that the text is long enough. "07" gives 0 * 10 + 0, then 0 * 10 + 7 = 7.
int digits(const char* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i)
        v = v * 10 + (p[i] - '0');
    return v;
}

// Reads by fixed positions, which relies on the server sending dates in ISO order. Text that is
// too short, or has no dash after a four-digit year, gives an invalid QDateTime.
QDateTime parseMoment(const char* text, int length, unsigned oid)
{
    if (oid == TimeOid) {
        if (length < 8)
            return {};
        // A time of day is placed on the zero day of the day count, so as a number it is only a
        // fraction: 06:00:00 becomes 0.25.
        return QDateTime(QDate(1899, 12, 30), QTime(digits(text, 2), digits(text + 3, 2), digits(text + 6, 2)));
    }
    // yyyy-mm-dd[ hh:mm:ss[.ffffff]][+zz[:zz]]; "infinity" and BC dates are not moments we keep.
    if (length < 10 || text[4] != '-')
        return {};
    const QDate date(digits(text, 4), digits(text + 5, 2), digits(text + 8, 2));
    if (length < 19)
        return QDateTime(date, QTime(0, 0));
    int msec = 0;
    int pos = 19;
    if (pos < length && text[pos] == '.') {
        // The scale falls 100, 10, 1 and then 0, so digits after the third add nothing: ".25"
        // gives 200 + 50 = 250 and ".123456" gives 123.
        int scale = 100;
        for (++pos; pos < length && text[pos] >= '0' && text[pos] <= '9'; ++pos, scale /= 10)
            msec += (text[pos] - '0') * scale;
    }
    QDateTime moment(date, QTime(digits(text + 11, 2), digits(text + 14, 2), digits(text + 17, 2), msec));
    if (oid == TimestamptzOid && pos < length) {
        // What is left after the seconds and fraction is the offset. "-03:30" gives 3 * 3600 + 30
        // * 60 = 12600, negated by the sign; with "+02" the missing minutes count as 0. The moment
        // is then turned into this machine's local time.
        const QString zone = QString::fromLatin1(text + pos, length - pos);
        const int sign = zone.startsWith(QLatin1Char('-')) ? -1 : 1;
        const QStringList parts = zone.mid(1).split(QLatin1Char(':'));
        int offset = parts.value(0).toInt() * 3600 + parts.value(1).toInt() * 60;
        moment = QDateTime(moment.date(), moment.time(), QTimeZone(sign * offset)).toLocalTime();
        moment = QDateTime(moment.date(), moment.time());
    }
    return moment;
}

QByteArray parseBytea(const char* text, int length)
{
    // The server's hex form: "\x4142" decodes to the two bytes "AB". Text without the prefix is
    // copied as it stands.
    if (length >= 2 && text[0] == '\\' && text[1] == 'x')
        return QByteArray::fromHex(QByteArray::fromRawData(text + 2, length - 2));
    return QByteArray(text, length);
}

double parseFloatText(const QString& text)
{
    QString t = text.trimmed();
    bool ok = false;
    double v = t.toDouble(&ok);
    // The comma is tried only after the plain reading fails, so "3,5" is read as 3.5. "1,234.5"
    // becomes "1.234.5" and is refused.
    if (!ok) {
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        v = t.toDouble(&ok);
    }
    if (!ok)
        throw SqlError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

} // namespace

FieldKind KindForTypeOid(unsigned oid)
{
    switch (oid) {
    case Int2Oid:
    case Int4Oid:
    case Int8Oid:
    case OidOid:
        return FieldKind::Integer;
    case Float4Oid:
    case Float8Oid:
        return FieldKind::Float;
    case NumericOid:
        return FieldKind::Numeric;
    case DateOid:
    case TimeOid:
    case TimestampOid:
    case TimestamptzOid:
        return FieldKind::DateTime;
    case TextOid:
    case VarcharOid:
    case BpcharOid:
    case CharOid:
    case NameOid:
        return FieldKind::Text;
    case ByteaOid:
        return FieldKind::Blob;
    case BoolOid:
        return FieldKind::Boolean;
    default:
        return FieldKind::Other;
    }
}

// The number branches ignore length and read up to the first character that does not fit, so text
// must end with a null character. The OID is needed as well as the kind because time, date and
// both timestamps share DateTime.
QVariant ParseServerText(const char* text, int length, FieldKind kind, unsigned oid)
{
    switch (kind) {
    case FieldKind::Integer:
        return QVariant(qint64(std::strtoll(text, nullptr, 10)));
    case FieldKind::Float:
    case FieldKind::Numeric:
        return QVariant(std::strtod(text, nullptr)); // also reads NaN and Infinity
    case FieldKind::DateTime:
        return QVariant(parseMoment(text, length, oid));
    case FieldKind::Blob:
        return QVariant(parseBytea(text, length));
    case FieldKind::Boolean:
        // The server writes booleans as "t" and "f".
        return QVariant(length > 0 && text[0] == 't');
    case FieldKind::Text:
    case FieldKind::Other:
        break;
    }
    return QVariant(QString::fromUtf8(text, length));
}

// The column's kind decides the format first; for Text and Other the type stored in the QVariant
// decides, so a double still goes through FloatToStr.
QString ValueToString(const QVariant& value, FieldKind kind)
{
    if (value.isNull())
        return {};
    switch (kind) {
    case FieldKind::Integer:
        return QString::number(value.toLongLong());
    case FieldKind::Float:
    case FieldKind::Numeric:
        return text::FloatToStr(value.toDouble());
    case FieldKind::DateTime:
        return text::DateTimeToStr(value.toDateTime());
    case FieldKind::Boolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldKind::Blob:
        return QString::fromUtf8(value.toByteArray());
    case FieldKind::Text:
    case FieldKind::Other:
        break;
    }
    switch (value.typeId()) {
    case QMetaType::Double:
        return text::FloatToStr(value.toDouble());
    case QMetaType::QDateTime:
        return text::DateTimeToStr(value.toDateTime());
    default:
        return value.toString();
    }
}

double ValueToFloat(const QVariant& value)
{
    if (value.isNull())
        return 0.0;
    switch (value.typeId()) {
    case QMetaType::QString:
        return parseFloatText(value.toString());
    case QMetaType::QDateTime: {
        // Days since 30/12/1899, fraction = time of day.
        const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
        // Milliseconds divided by those in a day: 31/12/1899 06:00 gives 1.25.
        return double(base.msecsTo(value.toDateTime())) / 86400000.0;
    }
    case QMetaType::Bool:
        return value.toBool() ? 1.0 : 0.0;
    default:
        return value.toDouble();
    }
}

qint64 ValueToInteger(const QVariant& value)
{
    if (value.isNull())
        return 0;
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        // Integers are returned directly because a detour through double would lose digits above
        // 2^53.
        return value.toLongLong();
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::QString: {
        bool ok = false;
        // Only whole-number text is accepted here, so "12.0" throws, although IdFromText takes it.
        const qint64 v = value.toString().trimmed().toLongLong(&ok);
        if (!ok)
            throw SqlError(QStringLiteral("'%1' is not a valid integer value").arg(value.toString()));
        return v;
    }
    default:
        // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
        return qint64(std::llround(ValueToFloat(value)));
    }
}

// Reports text that is not a whole number as nullopt instead of throwing: "42" and "42.0" give 42,
// while "42.5" and an empty text give nothing.
std::optional<qint64> IdFromText(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const qint64 id = t.toLongLong(&ok);
    if (ok)
        return id;
    // A whole number written with decimals, as a float column gives it.
    const double d = t.toDouble(&ok);
    // The limits lie just inside the qint64 range, about 9.22e18, since casting a double outside
    // it is undefined. NaN fails the trunc comparison and infinity fails the limits.
    if (!ok || d != std::trunc(d) || d < -9.2e18 || d > 9.2e18)
        return std::nullopt;
    return qint64(d);
}

QDateTime ValueToDateTime(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        return QDateTime(value.toDate(), QTime(0, 0));
    case QMetaType::QString: {
        const QDateTime parsed = text::StrToDateTimeOrNull(value.toString());
        if (!parsed.isValid())
            throw SqlError(QStringLiteral("'%1' is not a valid date").arg(value.toString()));
        return parsed;
    }
    default: {
        const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
        // Reverses ValueToFloat: 1.25 gives 31/12/1899 06:00. Rounding to the nearest millisecond
        // keeps a fraction that is not exact in binary from falling one short.
        return base.addMSecs(qint64(std::llround(value.toDouble() * 86400000.0)));
    }
    }
}

QString DisplayString(const QVariant& value, FieldKind kind, const QString& mask)
{
    // A mask affects only numeric and DateTime kinds; the others show their plain text even when
    // one is set.
    if (mask.isEmpty() || value.isNull())
        return ValueToString(value, kind);
    if (isNumericKind(kind))
        return text::FormatFloat(mask, ValueToFloat(value));
    if (kind == FieldKind::DateTime)
        return text::FormatDateTime(mask, ValueToDateTime(value));
    return ValueToString(value, kind);
}

// Makes a value match what ParseServerText yields for the same kind. Null of any type becomes an
// invalid QVariant, and SqlError from the conversions passes through to the caller.
QVariant CoerceToKind(const QVariant& value, FieldKind kind)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (kind) {
    case FieldKind::Integer:
        return QVariant(ValueToInteger(value));
    case FieldKind::Float:
    case FieldKind::Numeric:
        return QVariant(ValueToFloat(value));
    case FieldKind::DateTime:
        return QVariant(ValueToDateTime(value));
    case FieldKind::Blob:
        // Bytes are kept exactly; anything else is stored as the UTF-8 of its text.
        return QVariant(value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8());
    case FieldKind::Boolean:
        return QVariant(value.toBool());
    case FieldKind::Text:
    case FieldKind::Other:
        break;
    }
    // Passing Other makes the value's own type choose the format, so a date put into a text column
    // is written by DateTimeToStr.
    return QVariant(ValueToString(value, FieldKind::Other));
}

} // namespace quelt::sql
