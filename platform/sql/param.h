#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <vector>

#include "platform/sql/types.h"

namespace quelt::sql {

// One named statement parameter: a type and a value (null allowed).
class Param {
public:
    explicit Param(QString name = {}) : name_(std::move(name)) {}

    const QString& Name() const { return name_; }
    ParamType Type() const { return type_; }
    bool IsNull() const { return null_; }
    // False until a value or a null was given.
    bool Assigned() const { return assigned_; }
    const QVariant& Value() const { return value_; }

    void SetAsString(const QString& v);
    void SetAsInteger(qint64 v);
    void SetAsFloat(double v);
    void SetAsDateTime(const QDateTime& v);
    void SetAsDate(const QDate& v);
    void SetAsBlob(const QByteArray& v);
    // Chooses the type from the variant (null variant = untyped null).
    void SetValue(const QVariant& v);
    // Null of the given type (keeps the current type when Unknown is given).
    void Clear(ParamType type = ParamType::Unknown);

    // The text sent to the server (empty for null); Blob is sent as raw bytes.
    QByteArray ServerValue() const;

private:
    QString name_;
    ParamType type_ = ParamType::Unknown;
    QVariant value_;
    bool null_ = true;
    bool assigned_ = false;
};

// Ordered, case-insensitive list of parameters.
class Params {
public:
    Param* Find(const QString& name);
    const Param* Find(const QString& name) const;
    Param& ByName(const QString& name);  // throws SqlError when absent
    Param& Add(const QString& name);     // existing one when present
    int Count() const { return int(items_.size()); }
    Param& operator[](int i) { return items_[i]; }
    const Param& operator[](int i) const { return items_[i]; }
    void Clear() { items_.clear(); }

    // Rebuilds the list for new names, keeping the values of names kept.
    void Rebuild(const QStringList& names);

private:
    std::vector<Param> items_;
};

} // namespace quelt::sql
