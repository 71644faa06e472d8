#pragma once

#include <QString>

namespace quelt::frame {

// Statements of the terminal's parameters.
struct TerminalParametrosQueries {
    // The terminal's scale parameters, each scale item's column over the
    // terminal's (:NOME_ESTACAO, :CODIGO_EMPRESA; :ITEM_BALANCA, 0 for the
    // default item), one row per item in id order.
    static QString Parametros();
    // Keeps the serial port a scale item was found on (:P_ID_PARAMETRO_BALANCA_ITEM, :P_PORTA).
    static QString SetarPortaSerialBalanca();
};

} // namespace quelt::frame
