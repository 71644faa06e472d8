#pragma once

#include <QString>

namespace quelt::station {

// Statements of the reversal of weighings at the station and in the label
// reversal dialog. Values always reach them as binds.
struct EstornoQueries {
    // Q_Etiqueta: a box of the order, not shipped nor allocated to a sales
    // order, by its box number or by the traceability label of its weighing.
    static QString Etiqueta();
    // The same columns for one weighing, whatever its box.
    static QString EtiquetaPesagem();
    // Q_UltimoPeso: the order's last weighing at the production place.
    static QString UltimoPeso();
    // Q_EtiquetaGancheira: a hook rack with its product and the totals of
    // its boxes that are neither shipped nor allocated.
    static QString EtiquetaGancheira();
    // The reversal of one weighing (pkg_pesagem_desossa.estornar_pesagem).
    static QString EstornaPesagem();
};

} // namespace quelt::station
