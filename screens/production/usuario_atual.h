#pragma once

#include <QString>

namespace quelt::screens {

// The database user of the module's session, as the login dialogs show it.
QString UsuarioAtual();

} // namespace quelt::screens
