#pragma once

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/sql/query.h"
#include "screens/station/core/mensagem_estacao.h"
#include "screens/station/core/pallet.h"

namespace quelt::station {

class ContextoLista;
class DadosConfirmacao;
class DadosEstacao;
class DadosLeitura;
class PostoLeitura;
class Validacao;
struct CondicoesEstacao;
struct ContextoConfirmacao;
struct EtiquetaValidada;
struct EstadoEstacao;
struct EtiquetasAdiadas;
struct FimGravacaoGrupo;
struct LoteEntrada;
struct PassosLeituraCaixa;
struct QuarteioAutomatico;
struct UnidadePallet;

// How the last code read ended.
enum class DesfechoLeitura {
    Nenhum,     // no code, or nothing done with it yet
    Recusada,   // refused: the station is disarmed
    Aguarda,    // the unit or pallet waits for its weight
    Coletada,   // one more label of a hook rack read piece by piece
    Gravada,    // recorded at once (a box, a hook rack, a stored pallet)
};

// What reading a code came to.
struct SaidaLeitura {
    DesfechoLeitura desfecho = DesfechoLeitura::Nenhum;
    // The code went past its first checks: the station's closing steps of
    // a read (focus, the label field) follow.
    bool fechamento = true;
    // The database was lost while the code was read (a group's transaction
    // has unwound): the caller tells it once the station is ready again.
    std::exception_ptr conexaoPerdida;
};

// The reading of a label code at the weighing station, without widgets:
// what kind of code it is, the checks every code goes through, the stock
// label flow, box and traceability labels, hook racks, stored pallets,
// pallets weighed together (a hanging rail, a lot) and the order the raw
// material leads to. A code goes in, its outcome comes out; every refusal
// is told through the station (PostoLeitura) once and disarms it.
//
// It owns the transaction of a hook rack or a pallet (every unit recorded
// or none, labels written only for a group recorded whole) and confirms
// each unit through the station's confirmation, never through a control.
// The station's form and the screenless station read codes through it.
class LeituraCodigo {
    Q_DECLARE_TR_FUNCTIONS(quelt::station::LeituraCodigo)

public:
    LeituraCodigo(DadosEstacao& dados, DadosConfirmacao& dadosConfirmacao, DadosLeitura& dadosLeitura,
                  ContextoLista& lista, EstadoEstacao& estado, PostoLeitura& posto);
    ~LeituraCodigo();
    LeituraCodigo(const LeituraCodigo&) = delete;
    LeituraCodigo& operator=(const LeituraCodigo&) = delete;

    // Reads `codigo` (the station's CodBarra): refused unless a path takes it.
    SaidaLeitura Le(const QString& codigo);
    DesfechoLeitura Desfecho() const { return desfecho_; }

    // A pallet weighed together (hanging rail, grouped by lot) takes the
    // confirmation of the box on the scale: label and weight.
    void ConfirmaPalletTendal(const QString& etiqueta, Gramas peso);
    void ConfirmaPalletAgrupadoPorLote(const QString& etiqueta, Gramas peso);
    // Loads the group of boxes of a grouping label ("OP"/"RP" + plan or
    // reception + product), as the pallet weighed by lot.
    bool alimentarPalletAgrupadoPorLote();
    // The lookup of the grouping labels the product entered has boxes for
    // (by plan, "OP", and by reception, "RP"): the statement for the lookup
    // dialog, the fourth column being the label. Nothing without a product.
    std::optional<sql::BoundStatement> PesquisaAgrupados() const;
    // Takes a pallet apart in the database (its boxes leave it).
    void DesmontaPallet(qint64 idPallet);
    // The pallets loaded, their marks cleared.
    void LimpaPallets();
    const ListaPallet& cdsPalletTendal() const { return cdsPalletTendal_; }
    const ListaPallet& cdsPalletAgrupadoPorLote() const { return cdsPalletAgrupadoPorLote_; }

    // The station's current order becomes `idOrdemProducao` (the list's row
    // follows, and the next weighing number).
    void TornaOrdemAtual(qint64 idOrdemProducao);
    qint64 OrdemAtual() const;
    // The order the carcass of a label leads to becomes current and its
    // product is entered (the carcass checks refuse otherwise).
    void ValidaCarcacaOrdem(qint64 sequencialProduto, qint64 idRegistroAbate);

    // The labels a group's confirmations compose while it is recorded (null
    // outside one): the box confirmation hands its labels there.
    EtiquetasAdiadas* EtiquetasDoGrupo() const { return etiquetasDoGrupo_; }

private:
    // ---- the code and its kind ----
    bool ChecaEtiquetaCarcaca();
    bool ChecaEtiquetaCaixa();
    bool RecusaFormaMovimentacao();
    void ProcessaEtiquetaLida();
    void FluxoEtiquetaEstoque();
    void LocalizaOrdemMateriaPrima();
    bool ProcedenciaNaoPermitida();
    std::optional<bool> AplicaQuarteioAutomatico(const std::optional<QuarteioAutomatico>& automatico);
    bool OrdemTendalAtiva();
    bool RecusaValidade(const LoteEntrada& caixa);
    bool RecusaBloqueio(const LoteEntrada& caixa);
    bool RecusaAlmoxarifadoDevolucao(const LoteEntrada& caixa);

    // ---- box and traceability labels ----
    void LeituraEtiquetaCaixa();
    void LeituraEtiquetaRastreabilidade();
    void ConcluiLeituraEtiqueta();
    void AceitaCaixa(const EtiquetaValidada& e);
    bool AplicaPecasDaCaixa(double quantidade);
    EtiquetaValidada ValidaCaixa(const PassosLeituraCaixa* passos);
    bool ConfirmaLida();

    // ---- groups: a hook rack, a stored pallet ----
    void FluxoGancheira();
    void FluxoPallet();
    void FluxoPalletArmazenado(qint64 ordemAntes);
    struct PalletLido {
        qint64 id = 0;
        std::vector<UnidadePallet> unidades;
    };
    PalletLido LePallet();
    FimGravacaoGrupo GravaGrupo(bool& lendo, const std::function<bool()>& unidades);
    void FimGrupo(bool gravado, const QString& erro);

    // ---- pallets weighed together ----
    bool alimentarPalletTendal();
    enum class FaixaPeso { Checada, Livre };
    bool GravaCaixaDePallet(Gramas peso, const QString& codigoProduto, FaixaPeso faixa);
    bool RecusaPesoPallet(Gramas peso, Gramas total);
    void FechaPallet(bool gravado, const QString& erro);

    // ---- helpers ----
    void Recusa(FormaMensagem forma, const QString& texto, int tamanho, bool som, MarcasFalha marcas,
                std::vector<EfeitoTela> efeitos = {});
    CondicoesEstacao Condicoes() const;
    std::unique_ptr<Validacao> ValidacaoDaEtiqueta(ContextoConfirmacao& contexto);
    bool ValidaExigenciasDestino(const QString& lado);
    qint64 Empresa() const;
    bool Reclassifica() const;
    QString ProdutoDaOrdem() const;

    DadosEstacao& dados_;
    DadosConfirmacao& dadosConfirmacao_;
    DadosLeitura& dadosLeitura_;
    ContextoLista& lista_;
    EstadoEstacao& estado_;
    PostoLeitura& posto_;
    DesfechoLeitura desfecho_ = DesfechoLeitura::Nenhum;
    QString codigoLido_;  // the code as it was read (a side letter not yet mapped)
    ListaPallet cdsPalletTendal_;
    ListaPallet cdsPalletAgrupadoPorLote_;
    QString vTipoEtqAgrupadaPorLote;
    EtiquetasAdiadas* etiquetasDoGrupo_ = nullptr;
};

} // namespace quelt::station
