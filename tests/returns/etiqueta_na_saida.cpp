// Built into a copy of the module for the exit test: as LibExit begins
// (its first step, registered when the module is loaded, before the
// module's own), a label worker starts printing the layout and to the
// port the test names, so LibExit finds a worker still printing.
#include <QByteArray>

#include "frame/module_lifecycle.h"
#include "labels/gera_etiqueta_testeira.h"

namespace {

const bool registrado = [] {
    quelt::frame::RegisterExitStep([] {
        const QByteArray porta = qgetenv("QUELT_TESTE_PORTA_ETIQUETA");
        if (porta.isEmpty())
            return;
        quelt::labels::TEtiqueta e;
        e.idLayoutImpressao = qEnvironmentVariableIntValue("QUELT_TESTE_LAYOUT_ETIQUETA");
        e.portaImpressora = QString::fromLocal8Bit(porta);
        e.numeroCaixa = QStringLiteral("00001234");
        e.imprimeTesteira = true;
        e.qtdEtiquetas = 1;
        quelt::labels::TGeraEtiquetaTesteira::CriarEtq(e);
    });
    return true;
}();

} // namespace
