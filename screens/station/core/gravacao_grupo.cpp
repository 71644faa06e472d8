/*
 * Records a group of units in one transaction: unidades() records them, the order is marked, the
 * deferred labels are written, then the commit. Leaving the block without Commit undoes the rows,
 * and the caller's lendo_ and atualizouOrdem_ flags are put back to match.
 */
#include "screens/station/core/gravacao_grupo.h"

#include "labels/label_messages.h"
#include "platform/sql/database.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/transaction.h"
#include "screens/station/core/confirmacao.h"
#include "screens/station/core/dados_confirmacao.h"
#include "screens/station/core/etiqueta_caixa.h"

namespace quelt::station {

GravacaoGrupo::GravacaoGrupo(DadosConfirmacao& dados, bool& lendo, bool& atualizouOrdem)
    : dados_(dados), lendo_(lendo), atualizouOrdem_(atualizouOrdem)
{
}

FimGravacaoGrupo GravacaoGrupo::Grava(const QString& porta, qint64 idOrdemProducao, const std::function<bool()>& unidades)
{
    FimGravacaoGrupo fim;
    const bool ordemJaMarcada = atualizouOrdem_;
    etiquetas_ = EtiquetasAdiadas();
    lendo_ = true;
    try {
        sql::Transaction tx(dados_.DB());
        if (unidades()) {
            if (!atualizouOrdem_) {
                dados_.AtualizaOrdemProducao(idOrdemProducao);
                atualizouOrdem_ = true;
            }
            if (!etiquetas_.linhas.isEmpty()) {
                EtiquetaCaixa::EscreveLinhas(etiquetas_.linhas, porta);
                fim.etiquetasEscritas = true;
            }
            tx.Commit();
            fim.gravado = true;
        }
    } catch (const sql::ConnectionError&) {
        lendo_ = false;
        // The rethrow skips the code after the try block, so both flags are restored here too.
        atualizouOrdem_ = ordemJaMarcada;
        throw;
    } catch (const std::exception& e) {
        fim.erro = labels::TextoDoErro(e);
    }
    lendo_ = false;
    if (!fim.gravado)
        atualizouOrdem_ = ordemJaMarcada;
    // Both hold when the failure came after the labels were written, as in a failed commit: that
    // paper names units that were undone.
    if (!fim.erro.isEmpty() && fim.etiquetasEscritas)
        fim.erro += QLatin1Char('\r') + Confirmacao::TextoDescarteEtiquetas();
    return fim;
}

} // namespace quelt::station
