/*
 * Presents a dataset as a flat Qt table. Model rows are dataset records by position, while model
 * columns go through columns_, a list of visible field indexes that rebuildColumns fills. Cell and
 * header requests first turn a column into a field with fieldIndex and then read the dataset, so
 * no values are stored here. Dataset events arrive in datasetEvent, which refreshes one row or
 * resets the whole model.
 */
#include "platform/sql/dataset_model.h"

#include "platform/sql/value_text.h"

namespace quelt::sql {

DatasetModel::DatasetModel(Dataset& dataset, QObject* parent) : QAbstractTableModel(parent), dataset_(&dataset)
{
    dataset_->AddObserver(this);
    rebuildColumns();
}

DatasetModel::~DatasetModel()
{
    // The dataset is called here, so it must outlive the model.
    dataset_->RemoveObserver(this);
}

void DatasetModel::rebuildColumns()
{
    columns_.clear();
    if (!dataset_->Active())
        return;
    // Positions are model columns and entries are field indexes: with four fields and field 1
    // hidden, columns_ is {0, 2, 3}, so model column 1 shows field 2.
    for (int i = 0; i < dataset_->FieldCount(); ++i)
        if (dataset_->Fields(i).Visible())
            columns_.push_back(i);
}

int DatasetModel::fieldIndex(int column) const
{
    return column >= 0 && column < int(columns_.size()) ? columns_[column] : -1;
}

int DatasetModel::columnOf(const QString& fieldName) const
{
    const int field = dataset_->FieldIndex(fieldName);
    for (int c = 0; c < int(columns_.size()); ++c)
        if (columns_[c] == field)
            return c;
    return -1;
}

int DatasetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !dataset_->Active() ? 0 : dataset_->RecordCount();
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= dataset_->RecordCount())
        return {};
    const int field = fieldIndex(index.column());
    if (field < 0)
        return {};
    const FieldKind kind = dataset_->FieldDefs()[field].kind;
    switch (role) {
    case Qt::DisplayRole: {
        const QString mask = dataset_->Fields(field).DisplayFormat();
        if (mask.isEmpty())
            return dataset_->StringAt(index.row(), field);
        return DisplayString(dataset_->ValueAt(index.row(), field), kind, mask);
    }
    case Qt::EditRole:
        return dataset_->ValueAt(index.row(), field);
    case Qt::TextAlignmentRole:
        return isNumericKind(kind) ? int(Qt::AlignRight | Qt::AlignVCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const int field = fieldIndex(section);
    return field < 0 ? QVariant() : QVariant(dataset_->Fields(field).DisplayLabel());
}

void DatasetModel::datasetEvent(Dataset&, DatasetEvent event, int row)
{
    switch (event) {
    case DatasetEvent::RecordChanged:
        // Without a row or a visible column there is no valid index to report.
        if (row >= 0 && !columns_.empty())
            emit dataChanged(index(row, 0), index(row, int(columns_.size()) - 1));
        break;
    case DatasetEvent::Scrolled:
        break;
    case DatasetEvent::Opened:
    case DatasetEvent::Closed:
    case DatasetEvent::RecordInserted:
    case DatasetEvent::RecordRemoved:
        beginResetModel();
        // Recomputed between begin and end, since attached views must not use the column mapping
        // while it changes.
        rebuildColumns();
        endResetModel();
        break;
    }
}

} // namespace quelt::sql
