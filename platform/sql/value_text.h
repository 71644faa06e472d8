#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

#include "platform/sql/types.h"

namespace quelt::sql {

// Server type oid -> kind of field (see FieldKind).
FieldKind KindForTypeOid(unsigned oid);

// A value in the server's text format -> typed value:
// Integer qint64, Float/Numeric double, DateTime QDateTime, Blob QByteArray,
// Boolean bool, Text/Other QString.
QVariant ParseServerText(const char* text, int length, FieldKind kind, unsigned oid);

// The conversions every field offers, in the classic desktop style
// (AsString of a number uses the process decimal separator; of a moment,
// the short date and, when not midnight, the time).
QString ValueToString(const QVariant& value, FieldKind kind);
double ValueToFloat(const QVariant& value);
qint64 ValueToInteger(const QVariant& value);
// A database id typed or read as text ("123", " 0042 ", "12.0"); none
// when the text is not a whole number that fits in 64 bits.
std::optional<qint64> IdFromText(const QString& text);
QDateTime ValueToDateTime(const QVariant& value);

// A value as grids show it: numbers and moments through the display mask
// when one is given, otherwise as ValueToString.
QString DisplayString(const QVariant& value, FieldKind kind, const QString& mask);

// Value converted to the natural type of a field of the given kind, for
// values written into a record by the program.
QVariant CoerceToKind(const QVariant& value, FieldKind kind);

} // namespace quelt::sql
