#pragma once

#include <QString>

namespace quelt::frame {

// Statements of the accounting inconsistencies screen.
struct InconsistenciaQueries {
    // Every inconsistency, oldest first.
    static QString Inconsistencias();
};

} // namespace quelt::frame
