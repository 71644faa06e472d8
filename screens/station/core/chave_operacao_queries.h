#pragma once

#include <QString>

namespace quelt::station {

// Holds SQL text only; callers bind and run it.
struct ChaveOperacaoQueries {
    static QString OperacaoRegistrada();
};

} // namespace quelt::station
