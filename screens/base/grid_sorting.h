#pragma once

class QTableView;

namespace quelt::sql {
class Query;
struct FieldDef;
}

namespace quelt::screens {

// The query and field shown in a grid column (a grid over a DatasetModel
// whose dataset is a Query); nullptr when the grid shows something else.
sql::Query* QueryDaGrade(QTableView* grid);
const sql::FieldDef* CampoDaColuna(QTableView* grid, int column);

// Sorts a list grid by the column whose title was clicked, rewriting the
// ORDER BY part of its query's statement and reopening it (wait cursor
// shown meanwhile).
void CliqueTitulo(QTableView* grid, int column);

// Clicking a title of the grid sorts by that column.
void OrdenaPeloTitulo(QTableView* grid);

// Keeps the dataset's current record on the grid's current row and back.
void SincronizaRegistroAtual(QTableView* grid);

} // namespace quelt::screens
