#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

#include "screens/station/core/dados_confirmacao.h"
#include "screens/station/core/gramas.h"
#include "screens/station/core/mensagem_estacao.h"

namespace quelt::station {

struct ContextoConfirmacao;
struct EstadoEstacao;
struct InstantaneoPesagem;
struct UnidadeLida;

// The weighing log text of a logged message: " ID_PESAGEM: <id> NÚMERO:
// <number> PESO: <weight> " (numbers in the plain float text form).
QString TextoLogPesagem(qint64 idPesagem, double numero, Gramas peso);

// How the unit loop ended.
enum class FimGravacao {
    Gravada,   // every unit has its rows
    Recusada,  // a check refused a unit: the caller rolls the whole box back and shows `recusa`
    Abortada,  // the lot of a hook-rack label is not allowed: rolled back as a failure after `recusa`
};

struct ResultadoGravacao {
    FimGravacao fim = FimGravacao::Gravada;
    std::optional<Recusa> recusa;
    std::vector<qint64> idsPesagem;   // the weighing ids written, in order
    double ultimoNumero = 0;          // NUMERO of the last weighing written
    int quarteios = 0;                // automatic quarters written
    // With AdiaRegistros: the record blocks not yet sent, in order, for the
    // caller's one call (DadosConfirmacao::GravaCaixa), with the hide
    // record when `capote`.
    std::vector<ValoresPrincipalGrava> pendentes;
    bool capote = false;
};

// The unit loop of a confirmed box: one weighing row per unit, with the
// automatic quarter, the tare checks, the storage address, the yield
// checks, the already-shipped test, the RFID release and the record block
// (Q_PrincipalGrava, then Q_PesagemCapote) per unit. It runs inside the
// caller's transaction and shows nothing: a refusal comes back for the
// caller to show once the transaction is over.
class GravacaoPesagem {
    Q_DECLARE_TR_FUNCTIONS(quelt::station::GravacaoPesagem)

public:
    GravacaoPesagem(DadosConfirmacao& dados, EstadoEstacao& estado, const ContextoConfirmacao& contexto);

    // `caixa`: the box as the confirmation took it; `unidade`: the label
    // read, as the checks left it; `fatos`: what the confirmation read;
    // `unidades`: N; the first weighing id is fatos' (drawn already).
    ResultadoGravacao Grava(const InstantaneoPesagem& caixa, UnidadeLida& unidade, const FatosConfirmacao& fatos,
                            int unidades);

    // A box of a pallet weighed together: no automatic quarter, no hide
    // record, no already-shipped test and no RFID release.
    void SetCaixaDePallet(bool pallet) { pallet_ = pallet; }
    // The record blocks are left in ResultadoGravacao::pendentes for the
    // caller to send in one call, as long as nothing the loop reads or
    // shows depends on an earlier unit's rows (a read of the database, the
    // yield log's number): those are sent first, one by one, as before.
    // The weighing ids of the units after the first are fatos' idsSeguintes
    // when it has them.
    void AdiaRegistros(bool adiar) { adiar_ = adiar; }

private:
    // Sends the units left pending, in order.
    void descarrega(ResultadoGravacao& resultado);

    bool pallet_ = false;
    bool adiar_ = false;
    DadosConfirmacao& dados_;
    EstadoEstacao& estado_;
    const ContextoConfirmacao& contexto_;
};

} // namespace quelt::station
