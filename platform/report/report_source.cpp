/*
 * Serves a report's rows from a dataset; a closed dataset counts as empty, and a missing field
 * reads the same as a null one.
 */
#include "platform/report/report_source.h"

#include "platform/sql/dataset.h"

namespace quelt::report {

int DatasetSource::rowCount() const
{
    return dataset_.Active() ? dataset_.RecordCount() : 0;
}

void DatasetSource::moveTo(int row)
{
    dataset_.SetRecNo(row);
}

QVariant DatasetSource::value(const QString& field) const
{
    sql::Field* f = dataset_.FindField(field);
    return f == nullptr || f->IsNull() ? QVariant() : f->Value();
}

} // namespace quelt::report
