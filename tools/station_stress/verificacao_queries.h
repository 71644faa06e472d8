#pragma once

#include <QString>

namespace quelt::tools {

// Statements of the stress run's check. Binds: :ID_ORDEM_PRODUCAO, and
// :IDS (weighing ids as a numeric array literal).
struct VerificacaoQueries {
    static QString NumerosDaOrdem();
    static QString PesagensPresentes();
    static QString PesagensIncompletas();
    static QString QuarteiosSemPesagem();
    // Binds: :CHAVES (operation keys as a uuid array literal).
    static QString ChavesPresentes();
};

} // namespace quelt::tools
