#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace quelt::sql {
class Dataset;
}

namespace quelt::station {

// Reading a field of a dataset's current record without changing the
// dataset: null when it is closed, empty or has no such field.
QVariant Valor(const sql::Dataset& dataset, const QString& campo);
// The value as a number (0 when null or not a number) or as trimmed text.
double Numero(const QVariant& valor);
QString Texto(const QVariant& valor);
// The date of a date or date-and-time value; an invalid date for null.
QDate Data(const QVariant& valor);
inline double ValorNumero(const sql::Dataset& d, const QString& campo) { return Numero(Valor(d, campo)); }
inline QString ValorTexto(const sql::Dataset& d, const QString& campo) { return Texto(Valor(d, campo)); }

} // namespace quelt::station
