/*
 * Keeps an ordered list of records with one current position and lets callers read, search and
 * edit them. setStructure opens the dataset with rows that only point into a source; a row gets
 * values of its own once an edit of it is posted. An edit works on a buffer beside the row, and
 * Post either hands the change to applyChange at once or, with cached updates on, logs it in
 * pending_. That log holds one entry per row id, which ApplyUpdates replays and CancelUpdates
 * undoes. Moving the cursor posts an open edit first, and observers hear of changes through
 * notify.
 */
#include "platform/sql/dataset.h"

#include <algorithm>
#include <utility>

#include "platform/sql/sql_error.h"
#include "platform/sql/value_text.h"

namespace quelt::sql {

Dataset::Dataset() = default;
Dataset::~Dataset() = default;

// ---- structure -------------------------------------------------------------

void Dataset::setStructure(std::vector<FieldDef> defs, int sourceRows)
{
    defs_ = std::move(defs);
    fields_.clear();
    for (int i = 0; i < int(defs_.size()); ++i)
        fields_.emplace_back(this, i);
    // nextRowId_ is not reset here, so row ids stay unique across reopens and a log entry can't
    // match a row of an earlier opening.
    rows_.clear();
    rows_.reserve(sourceRows);
    for (int i = 0; i < sourceRows; ++i)
        rows_.push_back(Row{i, nullptr, nextRowId_++});
    pending_.clear();
    editBuffer_.clear();
    editOriginal_.clear();
    editRow_ = -1;
    // The cursor starts on row 0 with bof_ set; an empty result has eof_ set as well, so a loop
    // testing Eof() does not run.
    current_ = 0;
    bof_ = true;
    eof_ = rows_.empty();
    state_ = DatasetState::Browse;
    notify(DatasetEvent::Opened);
}

// Drops an open edit and all logged changes without posting them. Field references handed out
// earlier end here, while display settings, observers and the cached-updates switch survive for
// the next opening.
void Dataset::Close()
{
    if (state_ == DatasetState::Inactive)
        return;
    state_ = DatasetState::Inactive;
    rows_.clear();
    fields_.clear();
    defs_.clear();
    pending_.clear();
    editBuffer_.clear();
    editOriginal_.clear();
    editRow_ = -1;
    current_ = 0;
    bof_ = eof_ = true;
    notify(DatasetEvent::Closed);
}

void Dataset::requireActive() const
{
    if (state_ == DatasetState::Inactive)
        throw SqlError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

Field& Dataset::Fields(int index)
{
    // Casting const away is sound because this overload runs only on a non-const dataset; the
    // checks stay in the const overload.
    return const_cast<Field&>(std::as_const(*this).Fields(index));
}

const Field& Dataset::Fields(int index) const
{
    requireActive();
    if (index < 0 || index >= int(fields_.size()))
        throw SqlError(QStringLiteral("Field index %1 out of range").arg(index));
    return fields_[index];
}

// Names match without regard to case, and the first of several equal names wins. A closed dataset
// has no definitions, so the answer is then -1 and FieldByName reports a missing field, not a
// closed dataset.
int Dataset::FieldIndex(const QString& name) const
{
    for (int i = 0; i < int(defs_.size()); ++i)
        if (defs_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

Field* Dataset::FindField(const QString& name)
{
    const int i = FieldIndex(name);
    return i < 0 ? nullptr : &fields_[i];
}

const Field* Dataset::FindField(const QString& name) const
{
    const int i = FieldIndex(name);
    return i < 0 ? nullptr : &fields_[i];
}

Field& Dataset::FieldByName(const QString& name)
{
    return const_cast<Field&>(std::as_const(*this).FieldByName(name));
}

const Field& Dataset::FieldByName(const QString& name) const
{
    if (const Field* f = FindField(name))
        return *f;
    throw SqlError(QStringLiteral("Field '%1' not found").arg(name));
}

// ---- values ----------------------------------------------------------------

QVariant Dataset::sourceValue(int, int) const
{
    return {};
}

// The base versions of this and sourceString go through sourceValue, so a derived class has to
// override only sourceValue; the other two can be overridden where the source has a more direct
// way.
bool Dataset::sourceIsNull(int sourceRow, int column) const
{
    return sourceValue(sourceRow, column).isNull();
}

QString Dataset::sourceString(int sourceRow, int column) const
{
    return ValueToString(sourceValue(sourceRow, column), defs_[column].kind);
}

// A row's own values win over the source. An open edit is not seen here, as it lives in the edit
// buffer until Post.
QVariant Dataset::cellValue(const Row& row, int column) const
{
    if (row.values)
        return (*row.values)[column];
    return sourceValue(row.source, column);
}

std::vector<QVariant> Dataset::rowValues(const Row& row) const
{
    if (row.values)
        return *row.values;
    std::vector<QVariant> values(defs_.size());
    for (int c = 0; c < int(defs_.size()); ++c)
        values[c] = sourceValue(row.source, c);
    return values;
}

QVariant Dataset::currentValue(int column) const
{
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert)
        return editBuffer_[column];
    if (rows_.empty())
        return {};
    return cellValue(rows_[current_], column);
}

// The old value comes from the first of three places that applies: the snapshot taken when the
// edit began, the logged change for this row, or the cell itself. A row changed and posted twice
// under cached updates therefore still reports the value from before the first change.
QVariant Dataset::currentOldValue(int column) const
{
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert)
        return editOriginal_[column];
    if (rows_.empty())
        return {};
    const Row& row = rows_[current_];
    for (const PendingChange& change : pending_)
        if (change.rowId == row.id)
            return change.oldValues[column];
    return cellValue(row, column);
}

void Dataset::setCurrentValue(int column, const QVariant& value)
{
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        throw SqlError(QStringLiteral("Dataset not in edit or insert mode"));
    // Only the buffer changes; the row keeps its former value until Post, so Cancel has nothing to
    // restore.
    editBuffer_[column] = CoerceToKind(value, defs_[column].kind);
}

bool Dataset::currentModified(int column) const
{
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        return false;
    const QVariant& now = editBuffer_[column];
    const QVariant& before = editOriginal_[column];
    // Null is settled first: two nulls count as unchanged, and null against any value counts as
    // modified.
    if (now.isNull() || before.isNull())
        return now.isNull() != before.isNull();
    return now != before;
}

// The row under edit is read from the buffer, so a grid shows what has been typed so far. Neither
// index is checked: row must lie within 0 to RecordCount() - 1.
QVariant Dataset::ValueAt(int row, int column) const
{
    if (row == editRow_ && (state_ == DatasetState::Edit || state_ == DatasetState::Insert))
        return editBuffer_[column];
    return cellValue(rows_[row], column);
}

QString Dataset::StringAt(int row, int column) const
{
    const Row& r = rows_[row];
    // Rows with their own values or an open edit are formatted from the value; an untouched row
    // takes its text from the source.
    if (r.values || (row == editRow_ && state_ != DatasetState::Browse))
        return ValueToString(ValueAt(row, column), defs_[column].kind);
    return sourceString(r.source, column);
}

// ---- navigation ------------------------------------------------------------

void Dataset::requireBrowse(const char*) const
{
    requireActive();
}

void Dataset::setCurrent(int row)
{
    // Post comes before current_ moves: if it throws, the cursor still stands on the record being
    // edited.
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert)
        Post();
    // Out-of-range rows are clamped: with 10 rows, 25 becomes 9 and -3 becomes 0.
    current_ = rows_.empty() ? 0 : std::clamp(row, 0, int(rows_.size()) - 1);
    notify(DatasetEvent::Scrolled, RecNo());
}

void Dataset::SetRecNo(int row)
{
    requireActive();
    setCurrent(row);
    bof_ = rows_.empty() || current_ == 0;
    eof_ = rows_.empty();
}

void Dataset::First()
{
    requireActive();
    setCurrent(0);
    bof_ = true;
    eof_ = rows_.empty();
}

void Dataset::Last()
{
    requireActive();
    setCurrent(int(rows_.size()) - 1);
    eof_ = true;
    bof_ = rows_.empty();
}

void Dataset::Next()
{
    requireActive();
    // eof_ is set only by a step past the last row. With 3 rows, Next on row 2 leaves the cursor
    // there and sets eof_, so a loop until Eof() handles the last record once.
    if (current_ + 1 < int(rows_.size())) {
        setCurrent(current_ + 1);
        bof_ = false;
    } else {
        if (state_ != DatasetState::Browse)
            Post();
        eof_ = true;
    }
}

void Dataset::Prior()
{
    requireActive();
    if (current_ > 0) {
        setCurrent(current_ - 1);
        eof_ = false;
    } else {
        if (state_ != DatasetState::Browse)
            Post();
        bof_ = true;
    }
}

namespace {

bool sameValue(const QVariant& cell, FieldKind kind, const QVariant& wanted, LocateOptions options)
{
    // Null matches only null, and is settled before the conversions below.
    if (cell.isNull() || wanted.isNull())
        return cell.isNull() && wanted.isNull();
    try {
        if (isNumericKind(kind))
            return ValueToFloat(cell) == ValueToFloat(wanted);
        if (kind == FieldKind::DateTime)
            return ValueToDateTime(cell) == ValueToDateTime(wanted);
    } catch (const SqlError&) {
        // A value that can't be converted to the column's kind is a mismatch, so the search goes
        // on with the next row.
        return false;
    }
    const QString a = ValueToString(cell, kind);
    const QString b = ValueToString(wanted, FieldKind::Other);
    const Qt::CaseSensitivity cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // partialKey acts only on kinds compared as text; numbers and dates have already returned
    // above and must be equal.
    return options.partialKey ? a.startsWith(b, cs) : a.compare(b, cs) == 0;
}

} // namespace

bool Dataset::Locate(const QString& fieldNames, const QVariant& values, LocateOptions options)
{
    requireActive();
    // The open edit is posted before the search, so the rows hold its values. This happens even
    // when nothing is found.
    if (state_ != DatasetState::Browse)
        Post();
    const QStringList names = fieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    std::vector<int> columns;
    for (const QString& name : names)
        columns.push_back(FieldByName(name.trimmed()).Index());
    QVariantList wanted;
    // A single field takes the value as it is; several fields need a list with one value each, in
    // the order of the names.
    if (columns.size() == 1)
        wanted << values;
    else
        wanted = values.toList();
    if (wanted.size() != qsizetype(columns.size()))
        throw SqlError(QStringLiteral("Locate: %1 fields but %2 values").arg(columns.size()).arg(wanted.size()));

    for (int r = 0; r < int(rows_.size()); ++r) {
        bool match = true;
        for (std::size_t i = 0; i < columns.size() && match; ++i)
            match = sameValue(cellValue(rows_[r], columns[i]), defs_[columns[i]].kind, wanted[int(i)], options);
        if (match) {
            setCurrent(r);
            bof_ = eof_ = false;
            return true;
        }
    }
    return false;
}

// ---- editing ---------------------------------------------------------------

void Dataset::Edit()
{
    requireActive();
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert)
        return;
    // With no record to edit, Edit starts a new one, so the state becomes Insert.
    if (rows_.empty()) {
        Append();
        return;
    }
    editBuffer_ = rowValues(rows_[current_]);
    editOriginal_ = editBuffer_;
    editRow_ = current_;
    state_ = DatasetState::Edit;
}

void Dataset::Append()
{
    requireActive();
    if (state_ != DatasetState::Browse)
        Post();
    insertEmptyRow(int(rows_.size()));
}

void Dataset::Insert()
{
    requireActive();
    if (state_ != DatasetState::Browse)
        Post();
    // The new row takes the current position and pushes the current record down by one; Append
    // puts it after the last.
    insertEmptyRow(rows_.empty() ? 0 : current_);
}

void Dataset::insertEmptyRow(int at)
{
    // Until Post this row has neither a source nor values, so its cells exist only in the edit
    // buffer. Reading it through cellValue would ask the source for row -1.
    rows_.insert(rows_.begin() + at, Row{-1, nullptr, nextRowId_++});
    current_ = at;
    editBuffer_.assign(defs_.size(), QVariant());
    // The originals are all null, so each column given a value counts as modified.
    editOriginal_ = editBuffer_;
    editRow_ = current_;
    state_ = DatasetState::Insert;
    bof_ = eof_ = false;
    notify(DatasetEvent::RecordInserted, current_);
}

void Dataset::finishEditing()
{
    state_ = DatasetState::Browse;
    editBuffer_.clear();
    editOriginal_.clear();
    editRow_ = -1;
}

void Dataset::Post()
{
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        return;
    const ChangeKind kind = state_ == DatasetState::Insert ? ChangeKind::Insert : ChangeKind::Modify;
    if (!cachedUpdates_)
        applyChange(kind, editOriginal_, editBuffer_);  // may throw: the edit stays open
    Row& row = rows_[editRow_];
    // The values must be stored before logChange, which reads the new values from the row.
    row.values = std::make_shared<std::vector<QVariant>>(editBuffer_);
    if (cachedUpdates_)
        logChange(kind, row, editOriginal_, editRow_);
    // finishEditing resets editRow_, so the index is saved first; observers are told once the
    // dataset is back in Browse.
    const int changed = editRow_;
    finishEditing();
    notify(DatasetEvent::RecordChanged, changed);
}

void Dataset::Cancel()
{
    if (state_ == DatasetState::Insert) {
        const int removed = editRow_;
        // An unposted insert was never logged or applied, so removing the row is enough.
        // Cancelling an appended row 5 after rows 0 to 4 leaves the cursor on 4, wherever it stood
        // before.
        rows_.erase(rows_.begin() + removed);
        finishEditing();
        current_ = rows_.empty() ? 0 : std::min(removed, int(rows_.size()) - 1);
        eof_ = rows_.empty();
        notify(DatasetEvent::RecordRemoved, removed);
    } else if (state_ == DatasetState::Edit) {
        const int row = editRow_;
        finishEditing();
        notify(DatasetEvent::RecordChanged, row);
    }
}

void Dataset::Delete()
{
    requireActive();
    // A record still being inserted exists nowhere else, so deleting it is the same as cancelling
    // it.
    if (state_ == DatasetState::Insert) {
        Cancel();
        return;
    }
    if (rows_.empty())
        throw SqlError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    if (state_ == DatasetState::Edit)
        Cancel();
    const Row row = rows_[current_];
    std::vector<QVariant> old = rowValues(row);
    // The change is applied before the row is removed: if applyChange throws, the record stays in
    // the list.
    if (!cachedUpdates_)
        applyChange(ChangeKind::Delete, old, {});
    else
        logChange(ChangeKind::Delete, row, std::move(old), current_);
    const int removed = current_;
    rows_.erase(rows_.begin() + removed);
    current_ = rows_.empty() ? 0 : std::min(removed, int(rows_.size()) - 1);
    eof_ = rows_.empty();
    notify(DatasetEvent::RecordRemoved, removed);
}

void Dataset::applyChange(ChangeKind, const std::vector<QVariant>&, const std::vector<QVariant>&)
{
}

// ---- cached updates --------------------------------------------------------

void Dataset::SetCachedUpdates(bool on)
{
    // Switching off is refused while changes are logged, since later posts would be applied ahead
    // of them.
    if (!on && !pending_.empty())
        throw SqlError(QStringLiteral("Cached updates are pending"));
    cachedUpdates_ = on;
}

// Folds each change into the row's single entry. Old values stay those of the first change: a
// price changed from 10 to 12 and then to 15 is logged as 10 to 15. Modify followed by delete
// becomes a delete with the old value 10, and insert followed by delete leaves no entry.
void Dataset::logChange(ChangeKind kind, const Row& row, std::vector<QVariant> oldValues, int position)
{
    auto existing = std::find_if(pending_.begin(), pending_.end(),
                                 [&](const PendingChange& c) { return c.rowId == row.id; });
    if (existing == pending_.end()) {
        // A deleted row may never have had values of its own, so row.values is not read for a
        // delete.
        std::vector<QVariant> now = kind == ChangeKind::Delete ? std::vector<QVariant>{} : *row.values;
        pending_.push_back(PendingChange{kind, row.id, std::move(oldValues), std::move(now), position});
        return;
    }
    switch (kind) {
    case ChangeKind::Modify:
        existing->newValues = *row.values;  // an insert stays an insert
        break;
    case ChangeKind::Delete:
        if (existing->kind == ChangeKind::Insert) {
            pending_.erase(existing);  // never reached the server
        } else {
            existing->kind = ChangeKind::Delete;
            existing->newValues.clear();
            existing->position = position;
        }
        break;
    case ChangeKind::Insert:
        break;
    }
}

// Replays the log in the order in which rows first changed, and stops at the first change that
// throws. An open edit is posted first so that it is part of the log.
void Dataset::ApplyUpdates()
{
    requireActive();
    if (state_ != DatasetState::Browse)
        Post();
    // The log stays until CommitUpdates, so a failure inside the caller's
    // transaction loses nothing: roll back, mend, apply again.
    for (const PendingChange& change : pending_)
        applyChange(change.kind, change.oldValues, change.newValues);
}

void Dataset::CommitUpdates()
{
    // Forgets how to undo the changes; the rows keep their values, which from now on also count as
    // the old ones.
    pending_.clear();
}

int Dataset::rowIndexById(quint64 id) const
{
    for (int i = 0; i < int(rows_.size()); ++i)
        if (rows_[i].id == id)
            return i;
    return -1;
}

void Dataset::CancelUpdates()
{
    if (state_ != DatasetState::Browse)
        Cancel();
    // Undone newest first, so that saved positions fit. Deleting B and then C from A, B, C, D logs
    // position 1 twice; going back, C returns at 1 and then B at 1, which restores the order.
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
        const int index = rowIndexById(it->rowId);
        switch (it->kind) {
        case ChangeKind::Insert:
            if (index >= 0)
                rows_.erase(rows_.begin() + index);
            break;
        case ChangeKind::Modify:
            if (index >= 0)
                rows_[index].values = std::make_shared<std::vector<QVariant>>(it->oldValues);
            break;
        case ChangeKind::Delete: {
            const int at = std::min(it->position, int(rows_.size()));
            // The row comes back with its former id but no source link, so it lives on its logged
            // old values.
            rows_.insert(rows_.begin() + at,
                         Row{-1, std::make_shared<std::vector<QVariant>>(it->oldValues), it->rowId});
            break;
        }
        }
    }
    pending_.clear();
    current_ = rows_.empty() ? 0 : std::min(current_, int(rows_.size()) - 1);
    eof_ = rows_.empty();
    notify(DatasetEvent::Opened);
}

// ---- display and observers -------------------------------------------------

const Dataset::Display* Dataset::display(const QString& name) const
{
    // Keys are upper-cased to match the case-blind field lookup. This lookup adds no entry,
    // whereas displayFor creates one with defaults.
    auto it = display_.find(name.toUpper());
    return it == display_.end() ? nullptr : &it->second;
}

Dataset::Display& Dataset::displayFor(const QString& name)
{
    return display_[name.toUpper()];
}

void Dataset::SetDisplayLabel(const QString& field, const QString& label)
{
    displayFor(field).label = label;
}

void Dataset::SetDisplayFormat(const QString& field, const QString& mask)
{
    displayFor(field).format = mask;
}

void Dataset::SetVisible(const QString& field, bool visible)
{
    displayFor(field).visible = visible;
    // Opened is also sent here and by CancelUpdates, so observers can't take it to mean that new
    // records were loaded.
    notify(DatasetEvent::Opened);
}

// Adding an observer twice has no effect. The pointer is not owned, so an observer must be removed
// before it is destroyed.
void Dataset::AddObserver(DatasetObserver* observer)
{
    if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void Dataset::RemoveObserver(DatasetObserver* observer)
{
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void Dataset::notify(DatasetEvent event, int row)
{
    const auto observers = observers_;  // an observer may detach itself
    for (DatasetObserver* o : observers)
        o->datasetEvent(*this, event, row);
}

} // namespace quelt::sql
