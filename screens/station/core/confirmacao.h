#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QUuid>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "screens/station/core/gramas.h"

namespace quelt::station {

class DadosConfirmacao;
struct EtiquetasAdiadas;
class TelaEstacao;
struct ContextoConfirmacao;
struct EstadoEstacao;
struct InstantaneoPesagem;

// What a confirmation came to.
enum class ResultadoConfirmacao {
    Gravada,     // the box's rows are written (committed, or joined to the owner's transaction) and its labels printed
    NaoGravada,  // nothing to write: no new weighing, the weight refused or not above zero
    Recusada,    // a check refused the box, before or during the write: nothing is written
    Falhou,      // an error undid the write: nothing is written, the operator saw why
    Ignorada,    // the confirm button was disabled
    Pallet,      // the box is a pallet's: its own confirmation ran
};

struct SaidaConfirmacao {
    ResultadoConfirmacao resultado = ResultadoConfirmacao::NaoGravada;
    std::vector<qint64> idsPesagem;  // the weighings written (or tried, when the commit failed)
    double ultimoNumero = 0;         // NUMERO of the last weighing written
    int etiquetas = 0;               // labels written to the printer
    QStringList linhasEtiquetas;     // Gravada: the lines written to the printer for this box (none when deferred)
    // Recusada: the refusal came inside the write (a unit refused), after
    // the box was taken.
    bool recusadaNaEscrita = false;
    // The connection was lost while committing: whether the box was kept is
    // unknown until it is looked up again.
    bool desfechoIncerto = false;
    // The box's key (chave_operacao.h): recorded with it when Gravada.
    QUuid chave;
    // Falhou because the session was lost: nothing is shown here; the
    // caller rethrows it once the station is ready for the box again, so the
    // module's lost-database message tells the operator.
    std::exception_ptr conexaoPerdida;
};

// The checks and the write of a confirmed box, without widgets: the
// station's B_ConfirmaClick runs it between its own first and closing
// steps, and the stress driver and the benchmark run the very same code.
//
// It runs the checks in order (messages shown through the TelaEstacao as
// they are met), takes the go or no-go decision, then writes every unit of
// the box, composes its labels and writes them to the printer inside one
// transaction (a savepoint of the caller's when a hook rack or pallet owns
// one), and commits. Any refusal inside the write, any error, a label that
// cannot be composed or written, undo everything the box wrote; what went
// wrong is shown once the transaction is over, never while it holds locks.
// The caller's failure marks are set on every way nothing was written.
class Confirmacao {
    Q_DECLARE_TR_FUNCTIONS(quelt::station::Confirmacao)

public:
    Confirmacao(DadosConfirmacao& dados, EstadoEstacao& estado, const ContextoConfirmacao& contexto, TelaEstacao& tela);

    // The pallet flows of the scan flow take over a box of a pallet being
    // read (the hanging-rail pallet, the pallet grouped by lot): label
    // code and weight.
    std::function<void(const QString& etiqueta, Gramas peso)> ConfirmaPalletTendal;
    std::function<void(const QString& etiqueta, Gramas peso)> ConfirmaPalletAgrupadoPorLote;

    // Inside a group (a hook rack) the box's labels are composed here and
    // written by the group's owner once every unit is recorded; alone they
    // are written before the commit.
    EtiquetasAdiadas* etiquetasAdiadas = nullptr;

    SaidaConfirmacao Confirma(const InstantaneoPesagem& caixa);

    // What the operator is told when labels went out for a box whose
    // write was then undone.
    static QString TextoDescarteEtiquetas();
    // The connection fell during the commit and the new session found the
    // box's key unrecorded: the box is in hand for F5.
    static QString TextoCaixaNaoGravadaNaQueda();
    // The failure box's last line and caption.
    static QString TextoProcessoCancelado();
    static QString TituloErro();

    // The weight range of one unit of a product whose reference weight is
    // `pesoBruto`: the "Peso Inválido" text for `media` outside it, nothing
    // inside it.
    static std::optional<QString> TextoForaDaFaixa(Gramas media, Gramas pesoBruto, const ContextoConfirmacao& contexto);
    // The least weight of one unit of that product.
    static Gramas PesoMinimo(Gramas pesoBruto, const ContextoConfirmacao& contexto);
    // The weighing log row's text for a weight refused as out of range.
    static QString TextoLogPesoInvalido(qint64 idPesagem, double numero, Gramas peso);

private:
    DadosConfirmacao& dados_;
    EstadoEstacao& estado_;
    const ContextoConfirmacao& contexto_;
    TelaEstacao& tela_;
};

} // namespace quelt::station
