/*
 * Gives the stock audit's SQL text through one static function.
 */
#pragma once

#include <QString>

namespace quelt::tools {

struct AuditoriaQueries {
    static QString Auditoria();
};

} // namespace quelt::tools
