#pragma once

#include <QWidget>
#include <QPointer>

#include "screens/production/report/relatorio_pesagem_desossa.h"

namespace quelt::production {

enum class BotaoImpressao { Visualiza, Imprime };

// What the weighing report screen does when "&Visualiza" or "&Imprime" is
// pressed: open the chosen report's query, say when there is nothing to
// print, then either show the preview or print through the print dialog.
// The screen passes the values it reads from the order list at the click.
class ImpressaoPesagemDesossa {
public:
    ImpressaoPesagemDesossa(sql::Database& database, QWidget* owner, RelatorioPesagemDesossa::Logotipo logotipo);

    void Executa(BotaoImpressao botao, const ParametrosRelatorioPesagem& parametros);

    RelatorioPesagemDesossa& Relatorio() { return relatorio_; }

private:
    RelatorioPesagemDesossa relatorio_;
    QPointer<QWidget> owner_;
};

} // namespace quelt::production
