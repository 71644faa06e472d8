#pragma once

#include <QString>

namespace quelt::station {

// Statements of scan-to-verify: the terminal's setting, the label a
// weighing expects, and what reading it back marks. Values always reach
// them as binds.
struct VerificacaoEtiquetaQueries {
    static QString ModoDoTerminal();
    static QString Espera();
    static QString UltimaEsperada();
    static QString EtiquetaDoTerminal();
    static QString Marca();
    static QString GravaLiberacao();
};

} // namespace quelt::station
