/*
 * Links list grids to the queries behind them: a title click becomes a new order and a reopened
 * query, and moving through the rows moves the dataset's record. The lookups step from grid to
 * model to dataset and yield null when a link is absent or of another kind.
 */
#include "screens/base/grid_sorting.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include "frame/error_handling.h"
#include "platform/sql/dataset_model.h"
#include "platform/sql/query.h"
#include "screens/base/form_base.h"
#include "screens/base/sql_clauses.h"

namespace quelt::screens {
namespace {

sql::DatasetModel* modelOf(QTableView* grid)
{
    return grid ? qobject_cast<sql::DatasetModel*>(grid->model()) : nullptr;
}

} // namespace

sql::Query* QueryDaGrade(QTableView* grid)
{
    sql::DatasetModel* model = modelOf(grid);
    return model ? dynamic_cast<sql::Query*>(&model->dataset()) : nullptr;
}

const sql::FieldDef* CampoDaColuna(QTableView* grid, int column)
{
    sql::DatasetModel* model = modelOf(grid);
    if (!model)
        return nullptr;
    // The model turns the grid column into a field number, which is checked against the field
    // count before it is used as an index.
    const int field = model->fieldIndex(column);
    if (field < 0 || field >= model->dataset().FieldCount())
        return nullptr;
    return &model->dataset().FieldDefs()[field];
}

void CliqueTitulo(QTableView* grid, int column)
{
    sql::Query* query = QueryDaGrade(grid);
    const sql::FieldDef* field = CampoDaColuna(grid, column);
    if (!query || !field)
        return;
    WaitCursor wait;
    const sql::FieldDef chosen = *field;  // the fields are rebuilt on reopen
    OrdenaPorColuna(query->SQL(), chosen);
    query->Close();
    query->Open();
}

// The grid must not be null. Each call adds another connection, so call it once per grid.
void OrdenaPeloTitulo(QTableView* grid)
{
    grid->horizontalHeader()->setSectionsClickable(true);
    QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, grid,
                     frame::Guarded(grid, [grid](int section) { CliqueTitulo(grid, section); }));
}

// Call this after setModel(): the connection is made to the selection model the grid has at that
// moment, and Qt creates a new one for a new model.
void SincronizaRegistroAtual(QTableView* grid)
{
    sql::DatasetModel* model = modelOf(grid);
    if (!model || !grid->selectionModel())
        return;
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, grid,
                     [model](const QModelIndex& current) {
                         sql::Dataset& d = model->dataset();
                         // Outside the Browse state the record stays where it is, even when the
                         // grid's row changes.
                         if (current.isValid() && d.Active() && current.row() < d.RecordCount()
                             && d.State() == sql::DatasetState::Browse)
                             d.SetRecNo(current.row());
                     });
}

} // namespace quelt::screens
