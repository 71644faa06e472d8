/*
 * Gives typed access to one column at the dataset's current record. A field holds only a dataset
 * pointer and a column index; definitions, values and display settings stay in the dataset. Typed
 * reads fetch a variant through Value() and convert it, writes go to the dataset's
 * setCurrentValue, and display settings are looked up by field name.
 */
#include "platform/sql/field.h"

#include "platform/sql/dataset.h"
#include "platform/sql/value_text.h"

namespace quelt::sql {

const QString& Field::FieldName() const
{
    return dataset_->defs_[index_].name;
}

FieldKind Field::Kind() const
{
    return dataset_->defs_[index_].kind;
}

int Field::Size() const
{
    return dataset_->defs_[index_].size;
}

bool Field::IsNull() const
{
    const Dataset& d = *dataset_;
    // A browsed row without values of its own still lives in the source, which can answer the null
    // test without building a variant. Other states, an empty dataset and rows with their own
    // values go through currentValue.
    if (d.state_ == DatasetState::Browse && !d.rows_.empty()) {
        const auto& row = d.rows_[d.current_];
        if (!row.values)
            return d.sourceIsNull(row.source, index_);
    }
    return d.currentValue(index_).isNull();
}

QVariant Field::Value() const
{
    return dataset_->currentValue(index_);
}

QVariant Field::OldValue() const
{
    return dataset_->currentOldValue(index_);
}

QString Field::AsString() const
{
    const Dataset& d = *dataset_;
    if (d.state_ == DatasetState::Browse && !d.rows_.empty()) {
        const auto& row = d.rows_[d.current_];
        if (!row.values)
            return d.sourceString(row.source, index_);
    }
    return ValueToString(Value(), Kind());
}

double Field::AsFloat() const
{
    return ValueToFloat(Value());
}

qint64 Field::AsInteger() const
{
    return ValueToInteger(Value());
}

QDateTime Field::AsDateTime() const
{
    return ValueToDateTime(Value());
}

QByteArray Field::AsBytes() const
{
    const QVariant v = Value();
    // Values that are not binary become their text in UTF-8, so the integer 12 gives the two bytes
    // of "12".
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
}

bool Field::AsBoolean() const
{
    const QVariant v = Value();
    if (v.typeId() == QMetaType::QString) {
        // Spaces and case do not matter: " t " is true, while "yes" and "2" are false, since text
        // is not tried as a number.
        const QString s = v.toString().trimmed().toUpper();
        return s == QLatin1String("TRUE") || s == QLatin1String("T") || s == QLatin1String("S") || s == QLatin1String("1");
    }
    return !v.isNull() && ValueToFloat(v) != 0.0;
}

void Field::SetValue(const QVariant& v)
{
    dataset_->setCurrentValue(index_, v);
}

bool Field::Modified() const
{
    return dataset_->currentModified(index_);
}

QString Field::DisplayLabel() const
{
    const auto* d = dataset_->display(FieldName());
    return d && !d->label.isEmpty() ? d->label : FieldName();
}

QString Field::DisplayFormat() const
{
    const auto* d = dataset_->display(FieldName());
    return d ? d->format : QString();
}

bool Field::Visible() const
{
    const auto* d = dataset_->display(FieldName());
    return d ? d->visible : true;
}

void Field::SetDisplayLabel(const QString& label)
{
    dataset_->SetDisplayLabel(FieldName(), label);
}

void Field::SetDisplayFormat(const QString& mask)
{
    dataset_->SetDisplayFormat(FieldName(), mask);
}

void Field::SetVisible(bool visible)
{
    dataset_->SetVisible(FieldName(), visible);
}

QString Field::DisplayText() const
{
    return DisplayString(Value(), Kind(), DisplayFormat());
}

} // namespace quelt::sql
