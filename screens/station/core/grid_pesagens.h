#pragma once

#include <QStringList>

namespace quelt::sql {
class Dataset;
}

namespace quelt::station {

// The cells of one weighing in the station's grid: product, species,
// number ("0000"), weight ("##,###,##0.000"), typing, quality, lot, entry
// form in words, the traceability label and whether its label was read back.
QStringList CelulasPesagem(const sql::Dataset& pesagens, int linha);

// Totals as shown: counts "0000", weights "##,###,##0.00".
QString TextoQuantidade(double quantidade);
QString TextoPeso(double quilos);

} // namespace quelt::station
