#pragma once

#include <QString>
#include <QVariant>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "platform/sql/field.h"

namespace quelt::sql {

enum class DatasetState { Inactive, Browse, Edit, Insert };

enum class DatasetEvent { Opened, Closed, RecordChanged, RecordInserted, RecordRemoved, Scrolled };

class Dataset;

class DatasetObserver {
public:
    virtual ~DatasetObserver() = default;
    // row: the record concerned (RecordChanged/Inserted/Removed, Scrolled) or -1.
    virtual void datasetEvent(Dataset& dataset, DatasetEvent event, int row) = 0;
};

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;  // text fields: the field begins with the value
};

enum class ChangeKind { Insert, Modify, Delete };

// The record interface shared by query results and in-memory lists: a
// current record, navigation, fields by name, local editing
// (Edit/Append/Insert/Post/Cancel/Delete) and cached updates.
//
// Records read from the server stay in the server's result until one is
// edited; an edited record keeps its own values.
class Dataset {
public:
    Dataset();
    virtual ~Dataset();
    Dataset(const Dataset&) = delete;
    Dataset& operator=(const Dataset&) = delete;

    bool Active() const { return state_ != DatasetState::Inactive; }
    DatasetState State() const { return state_; }
    virtual void Close();

    // Navigation. RecNo is 0-based; -1 when there is no record. Moving the
    // current record (SetRecNo, First, Last, Next, Prior, Locate) posts a
    // pending Edit or Insert first; when that post fails the cursor stays
    // and the error is raised.
    int RecordCount() const { return int(rows_.size()); }
    bool IsEmpty() const { return rows_.empty(); }
    int RecNo() const { return rows_.empty() ? -1 : current_; }
    void SetRecNo(int row);
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    // Moves to the first record whose fields (names separated by ';') hold
    // the value (a QVariantList for several fields); False leaves the cursor.
    bool Locate(const QString& fieldNames, const QVariant& values, LocateOptions options = {});

    // Fields.
    int FieldCount() const { return int(defs_.size()); }
    const std::vector<FieldDef>& FieldDefs() const { return defs_; }
    Field& Fields(int index);
    Field& FieldByName(const QString& name);  // throws SqlError when absent
    Field* FindField(const QString& name);
    // Read-only access for callers that hold a const dataset.
    const Field& Fields(int index) const;
    const Field& FieldByName(const QString& name) const;
    const Field* FindField(const QString& name) const;
    int FieldIndex(const QString& name) const;  // -1 when absent

    // Local editing.
    void Edit();
    void Append();
    void Insert();
    void Post();
    void Cancel();
    void Delete();

    // Cached updates: with CachedUpdates on, posts and deletes are logged
    // and reach the server only through ApplyUpdates.
    bool CachedUpdates() const { return cachedUpdates_; }
    void SetCachedUpdates(bool on);
    bool UpdatesPending() const { return !pending_.empty(); }
    void ApplyUpdates();
    void CommitUpdates();
    void CancelUpdates();

    // Display settings by field name (kept across reopen).
    void SetDisplayLabel(const QString& field, const QString& label);
    void SetDisplayFormat(const QString& field, const QString& mask);
    void SetVisible(const QString& field, bool visible);

    void AddObserver(DatasetObserver* observer);
    void RemoveObserver(DatasetObserver* observer);

    // Value of any record, for grids (row = 0-based record index).
    QVariant ValueAt(int row, int column) const;
    QString StringAt(int row, int column) const;

protected:
    // Records that come from a source (the server's result).
    virtual QVariant sourceValue(int sourceRow, int column) const;
    virtual bool sourceIsNull(int sourceRow, int column) const;
    virtual QString sourceString(int sourceRow, int column) const;
    // Writes one change where it belongs (a query runs its update
    // statements); the base class keeps changes local.
    virtual void applyChange(ChangeKind kind, const std::vector<QVariant>& oldValues,
                             const std::vector<QVariant>& newValues);

    void setStructure(std::vector<FieldDef> defs, int sourceRows);
    void notify(DatasetEvent event, int row = -1);

private:
    friend class Field;

    struct Row {
        int source = -1;  // row in the source, or -1
        std::shared_ptr<std::vector<QVariant>> values;  // own values once edited
        quint64 id = 0;
    };
    struct PendingChange {
        ChangeKind kind;
        quint64 rowId;
        std::vector<QVariant> oldValues;
        std::vector<QVariant> newValues;
        int position = 0;  // for a delete: where the record stood
    };
    struct Display {
        QString label;
        QString format;
        bool visible = true;
    };

    std::vector<QVariant> rowValues(const Row& row) const;
    QVariant cellValue(const Row& row, int column) const;
    void requireActive() const;
    void requireBrowse(const char* operation) const;
    void setCurrent(int row);
    void finishEditing();
    // A new, empty row at that position becomes the current one, in insert state.
    void insertEmptyRow(int at);
    void logChange(ChangeKind kind, const Row& row, std::vector<QVariant> oldValues, int position);
    int rowIndexById(quint64 id) const;

    const Field& field(int index) const { return fields_[index]; }
    QVariant currentValue(int column) const;
    QVariant currentOldValue(int column) const;
    void setCurrentValue(int column, const QVariant& value);
    bool currentModified(int column) const;
    const Display* display(const QString& name) const;
    Display& displayFor(const QString& name);

    std::vector<FieldDef> defs_;
    std::deque<Field> fields_;
    std::vector<Row> rows_;
    int current_ = 0;
    bool eof_ = true;
    bool bof_ = true;
    DatasetState state_ = DatasetState::Inactive;
    std::vector<QVariant> editBuffer_;
    std::vector<QVariant> editOriginal_;
    int editRow_ = -1;
    quint64 nextRowId_ = 1;
    bool cachedUpdates_ = false;
    std::vector<PendingChange> pending_;
    std::map<QString, Display> display_;
    std::vector<DatasetObserver*> observers_;
};

} // namespace quelt::sql
