/*
 * Opens queries with named binds and turns field values into plain C++ types. Valor yields a null
 * QVariant when there is nothing to read, and the converters turn that null into 0, an empty text
 * or an invalid date, so callers can chain them unchecked.
 */
#include "screens/station/core/valores.h"

#include "platform/sql/dataset.h"
#include "platform/sql/query.h"

#include <cmath>

namespace quelt::station {

std::unique_ptr<sql::Query> AbreConsulta(sql::Database& db, const QString& texto, const BindsConsulta& binds)
{
    auto q = std::make_unique<sql::Query>(db);
    q->SetSQL(texto);
    for (const auto& [nome, valor] : binds) {
        sql::Param& p = q->ParamByName(QLatin1String(nome));
        valor.isNull() ? p.Clear(sql::ParamType::Text) : p.SetValue(valor);
    }
    q->Open();
    return q;
}

QVariant Valor(const sql::Dataset& dataset, const QString& campo)
{
    if (!dataset.Active() || dataset.IsEmpty())
        return {};
    const int coluna = dataset.FieldIndex(campo);
    if (coluna < 0)
        return {};
    return dataset.ValueAt(dataset.RecNo(), coluna);
}

double Numero(const QVariant& valor)
{
    // A null has to leave here, before the conversions below.
    if (valor.isNull())
        return 0;
    bool ok = false;
    const double n = valor.toDouble(&ok);
    if (ok)
        return n;
    // Numbers read as text (numeric columns keep their exact digits).
    const double t = valor.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // "12,5" fails the first conversion, becomes "12.5" and gives 12.5; "1.234,5" becomes
    // "1.234.5", fails again and gives 0.
    return ok ? t : 0;
}

qint64 Id(const QVariant& valor)
{
    // Halves round away from zero, so 2.5 gives 3.
    return std::llround(Numero(valor));
}

QDate Data(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    const QDateTime momento = valor.toDateTime();
    return momento.isValid() ? momento.date() : valor.toDate();
}

QString Texto(const QVariant& valor)
{
    return valor.isNull() ? QString() : valor.toString().trimmed();
}

} // namespace quelt::station
