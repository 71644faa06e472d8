#include "screens/station/core/valores.h"

#include "platform/sql/dataset.h"

namespace quelt::station {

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
    if (valor.isNull())
        return 0;
    bool ok = false;
    const double n = valor.toDouble(&ok);
    if (ok)
        return n;
    // Numbers read as text (numeric columns keep their exact digits).
    const double t = valor.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? t : 0;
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
