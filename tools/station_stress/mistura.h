#pragma once

#include <QString>
#include <map>

#include "tools/station_stress/posto_carga.h"

namespace quelt::sql {
class Database;
}

namespace quelt::tools {

// The operations of a mixed run, in the order the JSON line lists them.
// Each station picks one at random for every step, on raw material all
// stations share, so they collide on the same units on purpose:
//   box             a box on the scale (the scale mode)
//   label           a stock box read by its label (the reader mode)
//   rack            a hook rack read by its label
//   pallet          a stored pallet read by its label
//   rail_pallet     a hanging-rail pallet read and weighed whole
//   resplit         a group weighed by lot ("OP") weighed at less than it
//                   holds: its boxes re-split
//   reversal_last   F10: the order's last weighing (its whole rack, if any)
//   reversal_label  a box's weighing reversed by its label
//   return          material of a box weighed in the order given back
//   return_reversal one of the order's returns reversed
const QStringList& OperacoesMistura();

// What the stations reported for one operation.
struct ContagemOperacao {
    int feitas = 0;
    int recusadas = 0;
    int falhas = 0;
};

// The raw material of a mixed run on order `idOrdemProducao`, marked
// `marca`: stock boxes of the order's product in the line's store, hook
// racks and stored pallets of three boxes, rail pallets of three, groups
// weighed by lot of three (boxes of a plan id no plan has), read by
// 8-digit box labels (a barcode layout read whole is added for that length,
// and for the length of the box numbers a re-split makes, when the
// database has none). Throws SqlError.
void PreparaMistura(sql::Database& db, qint64 idOrdemProducao, int postos, int operacoes, const QString& marca);

// One station of a mixed run: `posto.caixas` operations, each reported as
// "MIX <operation> DONE|REFUSED|FAILED", then "DONE <reconnects>".
int ExecutaPostoMistura(const PostoCarga& posto);

} // namespace quelt::tools
