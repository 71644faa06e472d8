/*
 * Keeps field definitions in defs_ and passes them to the base dataset, with zero source rows,
 * whenever it is created or emptied.
 */
#include "platform/sql/mem_dataset.h"

#include "platform/sql/sql_error.h"

namespace quelt::sql {

void MemDataset::AddFieldDef(const QString& name, FieldKind kind, int size)
{
    if (Active())
        throw SqlError(QStringLiteral("Cannot add a field to an open dataset"));
    defs_.push_back(FieldDef{name.toUpper(), kind, 0, size, {}});
}

void MemDataset::CreateDataSet()
{
    setStructure(defs_, 0);
}

void MemDataset::EmptyDataSet()
{
    if (State() != DatasetState::Browse)
        Cancel();
    setStructure(defs_, 0);
}

void MemDataset::AppendRecord(const QVariantList& values)
{
    Append();
    // A short list leaves the remaining fields unset; surplus values are ignored.
    for (int i = 0; i < values.size() && i < FieldCount(); ++i)
        Fields(i).SetValue(values[i]);
    Post();
}

} // namespace quelt::sql
