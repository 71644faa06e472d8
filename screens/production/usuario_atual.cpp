#include "screens/production/usuario_atual.h"

#if __has_include("frame/shared_routines.h")
#include "frame/shared_routines.h"
#define QUELT_HAS_SHARED_ROUTINES 1
#endif

namespace quelt::screens {

QString UsuarioAtual()
{
#ifdef QUELT_HAS_SHARED_ROUTINES
    return UsuarioBanco();
#else
    // PENDING the shared routine UsuarioBanco of the module frame.
    return QString();
#endif
}

} // namespace quelt::screens
