#pragma once

#include <QString>

namespace quelt::frame {

// Statements of the error presenter.
struct FErroQueries {
    // Whether the database translates error texts (EXISTE).
    static QString ExisteMensagemErro();
    // The database's text for an error text (:1; MENSAGEM, null when it has none).
    static QString MensagemErro();
    // Records the accounting inconsistencies found so far.
    static QString GravaInconsistencias();
    // Clears them, both statements in one string so they run in one transaction.
    static QString ZeraInconsistencias();
};

} // namespace quelt::frame
