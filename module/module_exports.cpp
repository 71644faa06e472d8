// The module's three entry points, the only symbols it exports. Everything
// else is compiled with hidden visibility and the export list is fixed by
// the linker script beside this file.
//
// Errors leave DBSync and Ex_F_PesagemDesossa as C++ exceptions derived
// from std::exception (a host written in C++ catches them; what() is one
// readable line).
#include "module/etiquetas_modulo.h"
#include "frame/f_erro.h"
#include "frame/module_lifecycle.h"
#include "screens/base/processar_contabilizacao_inconsistencia.h"
#include "screens/base/global_lookups.h"
#include "screens/production/pesagem_desossa.h"
#include "screens/production/report/cria_impressao_pesagem.h"
#include "screens/station/pesagem_desossa_detalhe.h"

#define QUELT_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Connects the parts of the module that other libraries provide: the global
// lookup dialogs (quelt::frame::RegisterGlobalDialog, in their order), the
// production entry list (quelt::frame::SetProductionListFactory) and the
// screens it opens (the weighing station, the weighing report), and the
// label worker (its messages, the printing surface of "TSPRN"/"PRN", the
// wait for running workers at LibExit).
void WireModule()
{
    static bool wired = false;
    if (wired)
        return;
    wired = true;
    using namespace quelt::screens;
    quelt::frame::RegisterGlobalDialog({QStringLiteral("F_PesquisaGlobal"), CriaPesquisaGlobal, LiberaPesquisaGlobal});
    quelt::frame::RegisterGlobalDialog({QStringLiteral("F_PesquisaGlobal2"), CriaPesquisaGlobal2, LiberaPesquisaGlobal2});
    quelt::frame::RegisterGlobalDialog({QStringLiteral("F_PesquisaGlobal5"), CriaPesquisaGlobal5, LiberaPesquisaGlobal5});
    quelt::frame::RegisterGlobalDialog(
        {QStringLiteral("F_PesquisaGlobal5Report"), CriaPesquisaGlobal5Report, LiberaPesquisaGlobal5Report});
    quelt::frame::SetProductionListFactory(CriaPesagemDesossa);
    quelt::frame::SetExibidorInconsistencias(quelt::frame::ExibeInconsistenciasContabeis);
    quelt::frame::InstalaEtiquetasNoModulo();
    SetImpressaoPesagemFactory(quelt::production::CriaImpressaoPesagem);
    SetEstacaoPesagemFactory(CriaPesagemDesossaDetalhe);
}

} // namespace

QUELT_EXPORT void DBSync(void* /*ignored*/, void* hostConnection)
{
    WireModule();
    quelt::frame::ModuleDBSync(static_cast<pg_conn*>(hostConnection));
}

QUELT_EXPORT void Ex_F_PesagemDesossa(void* /*ignored*/, bool modal)
{
    WireModule();
    quelt::frame::ModuleExPesagemDesossa(modal);
}

QUELT_EXPORT void LibExit(void)
{
    quelt::frame::ModuleLibExit();
}
