#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "platform/sql/dataset.h"

namespace quelt::sql {

// A table model over a dataset for grids: the dataset's visible fields as
// columns, captions from the display labels, values through the display
// masks, numbers aligned right. Follows the dataset as it opens, closes and
// changes.
class DatasetModel : public QAbstractTableModel, private DatasetObserver {
    Q_OBJECT
public:
    explicit DatasetModel(Dataset& dataset, QObject* parent = nullptr);
    ~DatasetModel() override;

    Dataset& dataset() const { return *dataset_; }
    // Field index of a model column, and back (-1 when not shown).
    int fieldIndex(int column) const;
    int columnOf(const QString& fieldName) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void datasetEvent(Dataset& dataset, DatasetEvent event, int row) override;
    void rebuildColumns();

    Dataset* dataset_;
    std::vector<int> columns_;
};

} // namespace quelt::sql
