#pragma once

#include <QString>

#include "screens/station/core/confirmacao.h"
#include "screens/station/core/mensagem_estacao.h"

namespace quelt::station {

struct ContextoConfirmacao;
struct EtiquetaGancheira;
struct InstantaneoPesagem;

// The station as the reading of a code sees it: what the operator has set
// on it, and what it shows or opens when a code asks for it. The station's
// screen implements it with its controls; the screenless station with
// fields of its own, so both read codes through the very same rules.
class PostoLeitura : public TelaEstacao {
public:
    // ---- what the operator has set ----
    virtual int Modo() const = 0;                  // the entry mode
    virtual QString Produto() const = 0;           // the product entered, trimmed
    virtual bool ProdutoEditavel() const = 0;      // the product can be entered now
    virtual bool DigitacaoEtiqueta() const = 0;    // labels are typed (the typing check box)
    virtual bool PesagemManual() const = 0;        // the weight is typed ("Pesagem Manual")
    virtual bool Gancheira() const = 0;            // the hook-rack option
    virtual int PecasGancheira() const = 0;        // the pieces of the hook rack
    virtual int PecasMaximasGancheira() const = 0;
    // The scale shows a settled weight now.
    virtual bool BalancaEstavel() const = 0;
    // The box as the station holds it now, for a confirmation.
    virtual InstantaneoPesagem Instantaneo() const = 0;
    // The context a check or a confirmation works in, as the list and the
    // terminal stand now.
    virtual ContextoConfirmacao Contexto() const = 0;

    // ---- what a code asks of it ----
    // The product entered as by the operator (its lot, tares and, in the
    // second generation, its order and mode follow). False when refused:
    // the refusal was told and v_erro is set.
    virtual bool EntraProduto(const QString& codigo) = 0;
    // The product and description shown, without entering them.
    virtual void MostraProduto(const QString& codigo, const QString& descricao) = 0;
    // The label in hand shown in the label field (a group's unit).
    virtual void MostraEtiqueta(const QString& codigo) = 0;
    // The weight shown in the weight field.
    virtual void MostraPeso(const QString& peso) = 0;
    // The current order changed: its number, combo and grids are shown.
    virtual void MostraOrdem() = 0;
    virtual void MudaModo(int modo) = 0;
    // The unit's pieces: the hook-rack option follows (on above one).
    virtual void DefinePecas(int pecas) = 0;
    // A traced piece's species, typing and quality, fixed for its weighing.
    virtual void FixaClassificacao(qint64 especie, qint64 tipificacao, qint64 qualidade) = 0;
    // A group weighed whole carries no reel or hook-rack tare.
    virtual void ZeraTarasDoGrupo() = 0;
    // The message panel of a unit waiting for its weight.
    virtual void MostraPainelUnidade(bool visivel) = 0;
    // F1 may be pressed for the unit read.
    virtual void LiberaPesagem() = 0;
    // The weighing opens for the unit read (the scale is read).
    virtual void AbrePesagem() = 0;
    // The weight field takes the focus, a typed weight to come.
    virtual void FocaPeso() = 0;
    // The unit read confirmed at once, with the weight the station holds:
    // the box confirmation and its closing steps.
    virtual ResultadoConfirmacao ConfirmaUnidade() = 0;
    // The database changed the lot of raw material to closed: nothing more
    // is entered at this station.
    virtual void EncerraEntrada() = 0;
    // The progress of a group's units, shown while they are processed.
    virtual void Progresso(int feitos, int total) = 0;
    virtual void EscondeProgresso() = 0;
    // A group ended: the grids show what the database holds; not recorded,
    // the entry is cleared; the label field is ready for the next code.
    virtual void MostraFimGrupo(bool gravado) = 0;
    // After a pallet: the totals refreshed and the classification lookups
    // free again while the plan has pieces left.
    virtual void TestaNumeracaoPecas() = 0;
    // Everything about the unit in front of the operator is forgotten: the
    // reading closes, the unit read is cleared, the message panel hides.
    virtual void Desarma() = 0;

    // ---- the pieces of a hook rack read one label each ----
    virtual bool PecaLida(const QString& codigo) const = 0;
    // The list of pieces shown (created when absent); its rows.
    virtual int AbrePecasLidas() = 0;
    virtual void AcrescentaPeca(const EtiquetaGancheira& peca) = 0;
    virtual void AtualizaResumoPecas() = 0;
    virtual void EscondePecasLidas() = 0;
    // The list goes, its pieces given up.
    virtual void LiberaPecasLidas() = 0;
};

} // namespace quelt::station
