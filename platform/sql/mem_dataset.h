#pragma once

#include <QVariantList>

#include "platform/sql/dataset.h"

namespace quelt::sql {

// A dataset kept in memory, for lists a screen builds itself. Same record
// interface as a query; its records are always the dataset's own.
class MemDataset : public Dataset {
public:
    MemDataset() = default;
    explicit MemDataset(std::vector<FieldDef> defs) : defs_(std::move(defs)) {}

    void AddFieldDef(const QString& name, FieldKind kind, int size = 0);
    // Opens the dataset empty with the field definitions given.
    void CreateDataSet();
    void Open() { if (!Active()) CreateDataSet(); }
    // Removes every record; the dataset stays open.
    void EmptyDataSet();
    // Appends and posts one record (values in field order).
    void AppendRecord(const QVariantList& values);

private:
    std::vector<FieldDef> defs_;
};

} // namespace quelt::sql
