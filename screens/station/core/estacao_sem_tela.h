#pragma once

#include <QString>
#include <memory>

#include "screens/station/core/confirmacao.h"
#include "screens/station/core/contexto_confirmacao.h"
#include "screens/station/core/estado_estacao.h"
#include "screens/station/core/gramas.h"
#include "screens/station/core/tela_sem_operador.h"

namespace quelt::sql {
class Database;
}

namespace quelt::station {

class ContextoListaOrdem;
class DadosConfirmacao;
class DadosEstacao;

// A weighing station without a screen, on one connection, weighing one
// order on the scale: what the stress driver and the benchmark confirm
// boxes with. Its setup reads what the station's setup reads for a
// confirmation; each box then runs the station's own confirmation.
class EstacaoSemTela {
public:
    // Throws SqlError when the order does not exist or the connection fails.
    EstacaoSemTela(sql::Database& db, double idOrdemProducao, const QString& nomeTerminal,
                   const QString& portaImpressora);
    ~EstacaoSemTela();
    EstacaoSemTela(const EstacaoSemTela&) = delete;
    EstacaoSemTela& operator=(const EstacaoSemTela&) = delete;

    // One box on the scale in the scale mode, its settled net weight
    // accepted as a new weighing.
    SaidaConfirmacao ConfirmaBalanca(Gramas peso);

    EstadoEstacao& Estado() { return estado_; }
    TelaSemOperador& Tela() { return tela_; }
    const ContextoConfirmacao& Contexto() const { return contexto_; }
    QString CodigoProduto() const { return codigoProduto_; }

private:
    sql::Database& db_;
    std::unique_ptr<ContextoListaOrdem> lista_;
    std::unique_ptr<DadosEstacao> dados_;
    std::unique_ptr<DadosConfirmacao> dadosConfirmacao_;
    EstadoEstacao estado_;
    TelaSemOperador tela_;
    ContextoConfirmacao contexto_;
    double idOrdemProducao_;
    double idTabelaPcp_ = 0;
    QString codigoProduto_;
    // The first species, typing and quality the station's lists offer.
    double idEspecie_ = 0;
    double idTipificacao_ = 0;
    double idQualidade_ = 0;
};

} // namespace quelt::station
