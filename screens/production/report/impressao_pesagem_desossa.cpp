/*
 * Carries out one press of a report button by opening the chosen report's query, stopping with a
 * message when it has no rows, and otherwise printing or previewing while that query is still
 * open.
 */
#include "screens/production/report/impressao_pesagem_desossa.h"

#include <QCoreApplication>

#include "platform/core/app_error.h"
#include "platform/report/view/report_printing.h"
#include "platform/ui/dialog_service.h"
#include "screens/production/report/tf_preview.h"

namespace quelt::production {

ImpressaoPesagemDesossa::ImpressaoPesagemDesossa(sql::Database& database, QWidget* owner,
                                                 RelatorioPesagemDesossa::Logotipo logotipo)
    : relatorio_(database, std::move(logotipo)), owner_(owner)
{
}

void ImpressaoPesagemDesossa::Executa(BotaoImpressao botao, const ParametrosRelatorioPesagem& parametros)
{
    // The report queries are closed afterwards, whatever happens.
    struct Fechamento {
        RelatorioPesagemDesossa& r;
        ~Fechamento() { r.Fecha(); }
    } fechamento{relatorio_};

    if (!relatorio_.Abre(parametros)) {
        ui::DialogService::instance().information(
            QCoreApplication::translate("TF_PesagemDesossaImpressao", "Não há nada a ser impresso!!!"));
        return;
    }
    if (botao == BotaoImpressao::Imprime) {
        // Only a Failed outcome becomes an error; any other outcome ends the call without a
        // message.
        if (report::printWithDialog(relatorio_.Gera(), owner_) == report::PrintOutcome::Failed)
            throw AppError(MensagemRelatorioNaoImpresso());
        return;
    }
    TF_Preview preview(owner_);
    // RelatorioEscolhido follows the report type stored by Abre, so it gives the right layout only
    // after that call.
    preview.Execute(relatorio_.RelatorioEscolhido());
}

} // namespace quelt::production
