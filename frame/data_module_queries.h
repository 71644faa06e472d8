#pragma once

#include <QString>

namespace quelt::frame {

// Statements of the shared data module.
struct DataModuleQueries {
    // The host's "*BDE*" rows of this session, read and deleted at once,
    // in n_value order (NAME, C_VALUE).
    static QString ParametrosSessao();
    // The package variables of the host's session that the module reads
    // (NOME, VALOR; VALOR null when unset), kept so that a connection
    // replacing a lost one gets them again.
    static QString VariaveisPacoteSessao();
};

} // namespace quelt::frame
