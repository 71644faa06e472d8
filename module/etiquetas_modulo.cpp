#include "module/etiquetas_modulo.h"

#include <QtDebug>

#include "frame/module_lifecycle.h"
#include "labels/gera_etiqueta_testeira.h"
#include "labels/label_messages.h"
#include "platform/print/qprinter_surface.h"
#include "screens/base/mensagem_padrao.h"

namespace quelt::frame {

void InstalaEtiquetasNoModulo()
{
    labels::DefinirExibidorMensagens(screens::ExibeMensagemPadrao);
    print::InstallQPrinterSurface();
    // A worker is never left running in a module about to be unloaded. Each
    // label has a write deadline, so only an operator who leaves a message
    // open holds the wait past it; the messages show while it waits.
    RegisterExitStep([] {
        if (!labels::TGeraEtiquetaTesteira::AguardarTodos(kPrazoEtiquetasNaSaida))
            qWarning("LibExit: label workers still running after %lld s", qlonglong(kPrazoEtiquetasNaSaida.count()));
    });
}

} // namespace quelt::frame
