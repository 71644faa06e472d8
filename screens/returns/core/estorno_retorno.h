#pragma once

#include <QString>

namespace quelt::sql {
class Database;
}

namespace quelt::returns {

enum class ResultadoEstorno {
    Estornado,     // the return row and the unit it created are deleted
    Expedido,      // the unit was shipped: nothing deleted
    Cancelado,     // the unit was cancelled or consumed: nothing deleted
    EmUso,         // the unit is reserved, on a pallet or on a hook rack: nothing deleted
    NaoEncontrado, // the return is no longer there (reversed meanwhile): nothing deleted
};

// Undoes one return in one transaction, with the session company of the
// line: deletes the return row and the stock unit it created. The deletes
// carry their own conditions, so a unit shipped, consumed or put away by
// another station after the operator chose it is never deleted; either
// both rows go or neither. Database errors are raised (nothing deleted).
ResultadoEstorno EstornaRetorno(sql::Database& db, qint64 codigoEmpresa, qint64 idEntradaDesossaRetorno,
                                qint64 idLoteEntradaRetorno);

// The operator's text for a reversal that did not happen (empty for Estornado).
QString MensagemEstorno(ResultadoEstorno resultado);

} // namespace quelt::returns
