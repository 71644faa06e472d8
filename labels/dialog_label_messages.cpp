/*
 * Routes the label code's messages to the dialog service's error box, passing on only the text.
 */
#include "labels/dialog_label_messages.h"

#include "labels/label_messages.h"
#include "platform/ui/dialog_service.h"

namespace quelt::labels {

void InstalarMensagensEtiquetaDialogo()
{
    DefinirExibidorMensagens([](const QString& texto, int, bool) { ui::DialogService::instance().error(texto); });
}

} // namespace quelt::labels
