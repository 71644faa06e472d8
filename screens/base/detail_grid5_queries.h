#pragma once

#include <QString>

namespace quelt::screens {

// Statements of the detail grid forms.
struct DetailGridQueries {
    // The session's switches that forbid inserting, updating and deleting
    // (NO_INSERT, NO_UPDATE, NO_DELETE: 1 forbids).
    static QString Proibicoes();
};

} // namespace quelt::screens
