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
};

} // namespace quelt::tools
