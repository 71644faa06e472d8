/*
 * Stores statement parameters and turns their values into the bytes the server receives. Each
 * setter records a type, a value and the null and assigned flags together, and ServerValue later
 * picks the conversion from the recorded type. Params finds entries by name without regard to
 * case, and Rebuild carries values over to a new list of names.
 */
#include "platform/sql/param.h"

#include <charconv>

#include "platform/sql/sql_error.h"

namespace quelt::sql {

void Param::SetAsString(const QString& v)
{
    type_ = ParamType::Text;
    value_ = v;
    null_ = false;
    assigned_ = true;
}

void Param::SetAsInteger(qint64 v)
{
    type_ = ParamType::Integer;
    value_ = v;
    null_ = false;
    assigned_ = true;
}

void Param::SetAsFloat(double v)
{
    type_ = ParamType::Float;
    value_ = v;
    null_ = false;
    assigned_ = true;
}

void Param::SetAsDateTime(const QDateTime& v)
{
    type_ = ParamType::DateTime;
    value_ = v;
    // An invalid date-time becomes a null that still has the DateTime type.
    null_ = !v.isValid();
    assigned_ = true;
}

void Param::SetAsDate(const QDate& v)
{
    type_ = ParamType::Date;
    value_ = v;
    null_ = !v.isValid();
    assigned_ = true;
}

void Param::SetAsBlob(const QByteArray& v)
{
    type_ = ParamType::Blob;
    value_ = v;
    null_ = false;
    assigned_ = true;
}

void Param::SetValue(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) {
        // Clear is called without a type, so a type set earlier stays.
        Clear();
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        SetAsInteger(v.toLongLong());
        break;
    case QMetaType::Bool:
        SetAsInteger(v.toBool() ? 1 : 0);
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        SetAsFloat(v.toDouble());
        break;
    case QMetaType::QDateTime:
        SetAsDateTime(v.toDateTime());
        break;
    case QMetaType::QDate:
        SetAsDate(v.toDate());
        break;
    case QMetaType::QByteArray:
        SetAsBlob(v.toByteArray());
        break;
    default:
        SetAsString(v.toString());
        break;
    }
}

void Param::Clear(ParamType type)
{
    if (type != ParamType::Unknown)
        type_ = type;
    value_ = QVariant();
    null_ = true;
    // A null counts as assigned, which tells it apart from a parameter that was not set.
    assigned_ = true;
}

QByteArray Param::ServerValue() const
{
    if (null_)
        return {};
    switch (type_) {
    case ParamType::Integer:
        return QByteArray::number(value_.toLongLong());
    case ParamType::Float: {
        char buffer[64];
        // to_chars ignores the locale and writes the shortest digits that read back as the same
        // double, so 0.1 is sent as "0.1", without a decimal comma.
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value_.toDouble());
        return ec == std::errc() ? QByteArray(buffer, int(end - buffer)) : QByteArray("NaN");
    }
    case ParamType::DateTime:
        return value_.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
    case ParamType::Date:
        return value_.toDate().toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
    case ParamType::Blob:
        return value_.toByteArray();
    case ParamType::Text:
    case ParamType::Unknown:
        break;
    }
    return value_.toString().toUtf8();
}

Param* Params::Find(const QString& name)
{
    for (Param& p : items_)
        if (p.Name().compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

const Param* Params::Find(const QString& name) const
{
    return const_cast<Params*>(this)->Find(name);
}

Param& Params::ByName(const QString& name)
{
    if (Param* p = Find(name))
        return *p;
    throw SqlError(QStringLiteral("Parameter '%1' not found").arg(name));
}

Param& Params::Add(const QString& name)
{
    if (Param* p = Find(name))
        return *p;
    items_.emplace_back(name.toUpper());
    // The reference points into the vector, so a later Add that makes it grow, or a Rebuild,
    // leaves it dangling.
    return items_.back();
}

void Params::Rebuild(const QStringList& names)
{
    std::vector<Param> rebuilt;
    rebuilt.reserve(names.size());
    for (const QString& name : names) {
        // A kept name copies the whole parameter, type and flags included: going from A, B to B, C
        // keeps B's value, drops A and starts C unassigned. The old list must stay until the end
        // because Find reads it.
        if (const Param* old = Find(name))
            rebuilt.push_back(*old);
        else
            rebuilt.emplace_back(name);
    }
    items_ = std::move(rebuilt);
}

} // namespace quelt::sql
