#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

namespace quelt::sql {
class Database;
class Dataset;
class Query;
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
// The value as a database id: Numero rounded to a whole number.
qint64 Id(const QVariant& valor);
inline qint64 ValorId(const sql::Dataset& d, const QString& campo) { return Id(Valor(d, campo)); }
inline QString ValorTexto(const sql::Dataset& d, const QString& campo) { return Texto(Valor(d, campo)); }

// Named binds of a query: a null value binds as a null text.
using BindsConsulta = std::vector<std::pair<const char*, QVariant>>;
// Opens `texto` on `db` with `binds`.
std::unique_ptr<sql::Query> AbreConsulta(sql::Database& db, const QString& texto, const BindsConsulta& binds);

} // namespace quelt::station
