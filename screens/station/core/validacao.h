#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "screens/station/core/mensagem_estacao.h"

namespace quelt::station {

class DadosConfirmacao;
struct ContextoConfirmacao;
struct EstadoEstacao;
struct FatosConfirmacao;
struct LoteEntrada;
struct UnidadeLida;

// The destination rules of an order (Q_VerificaDestino's one row).
struct ExigenciasDestino {
    int dataAbate = 0;            // equal slaughter dates required
    int ph = 0;
    int tempoMaturacao = 0;
    int classificadoAbate = 0;
    int imprimeEtiqueta = 0;
    QDate dataAbateOp;            // the order's slaughter date, 01/01/1900 when none
    QVariant layout;
    QVariant ativo;
    double qtdeTempoMaturacao = 0;
    int modeloRastreabilidade = 0;
    int exigenciaCronologia = 0;
    double mesMinimoCronologia = 0;
    double mesMaximoCronologia = 99;
    double minimoPh = 0;
    double maximoPh = 99;
    double minimoPhMaturado = 0;
    double maximoPhMaturado = 99;
    int ordemExportacao = 0;
};

// What the failure marks depend on besides the state: the entry mode, the
// typing check box and the terminal's kind of reader.
struct CondicoesEstacao {
    int modo = 0;
    bool digitacaoEtiqueta = false;  // CheckBox2
    QString tipoLeitor;
};

// Applies a refusal: its message (the error sound first when it has one),
// its marks under their conditions, then its screen effects in order.
void AplicaRecusa(const Recusa& recusa, TelaEstacao& tela, EstadoEstacao& estado, const CondicoesEstacao& condicoes);
void AplicaMarcas(const MarcasFalha& marcas, EstadoEstacao& estado, const CondicoesEstacao& condicoes);

// What validarEtiqueta decided for the screen (the box of a pallet label).
struct EtiquetaValidada {
    bool aceita = false;
    QString codigoProduto;      // Edit3 and Label13 get the box's product unless kept
    QString descricaoProduto;
    bool mantemProduto = false;
    std::optional<QString> pesoExibido;  // Edit2 shows the box weight
    std::optional<int> modo;             // the entry mode the order item chooses (second generation)
    bool direta = false;                 // taken by direct acceptance, without the carcass checks
    double quantidade = 0;               // the pieces the box holds
};

// What the scan flow's box path checks besides validarEtiqueta's steps.
// Each hook shows its own refusal and returns true when it refused.
struct PassosLeituraCaixa {
    std::function<bool(const QString& numeroCaixa)> gancheira;       // after the piece type is read, before the box number's length is checked
    std::function<bool(const LoteEntrada& caixa)> rastreio;           // right after the "DEV" check
    std::function<bool(const LoteEntrada& caixa)> antesDaAceitacao;   // a unit not shipped, before direct acceptance
    bool somMateriaPrimaInativa = false;  // the first refusal for an inactive raw material plays the error sound
};

// The order a carcass label leads to (ValidaCarcacaOrdem).
struct OrdemCarcaca {
    qint64 idOrdemProducao = 0;
    qint64 idTabelaPcp = 0;
    QString codigoProduto;
};

// The label and carcass checks. Each refusal is shown by the check itself,
// once, with its message and size, and sets the marks it names; the caller
// learns the outcome from the result. They change no database rows.
class Validacao {
    Q_DECLARE_TR_FUNCTIONS(quelt::station::Validacao)

public:
    // `unidade`: the raw-material label the checks are about (the station's,
    // or the snapshot a confirmation works on); `idOrdemProducao`: the
    // station's current order.
    Validacao(DadosConfirmacao& dados, EstadoEstacao& estado, UnidadeLida& unidade, const ContextoConfirmacao& contexto,
              const CondicoesEstacao& condicoes, qint64 idOrdemProducao, TelaEstacao& tela);

    bool ValidaProdutoRecepcao(const FatosConfirmacao& fatos);
    bool ValidaFamiliaProduto(const QString& codigoProduto, const FatosConfirmacao& fatos);
    bool ValidaExigenciasDestino(const QString& lado);
    bool ValidaDataAbateLote();
    bool ExigeMesmaDataAbate();
    bool CaixaSemQuarteioAbate(const QString& numeroCaixa);
    QString DesclassificacaoLoteAbate(qint64 idLoteAbate, qint64 idOrdemProducao);
    // Nothing when the carcass's order was not found (a refusal may have
    // been shown; v_erro tells).
    std::optional<OrdemCarcaca> ValidaCarcacaOrdem(qint64 sequencialProduto, qint64 idRegistroAbate);
    // False after showing the origins allowed for the order.
    bool ValidaProcedenciaOrdem(qint64 idOrdemProducao, qint64 idDestinoAbate);
    // The box of a pallet label (CodBarra of the unit).
    // With `passos`, the box path of the scan flow.
    EtiquetaValidada validarEtiqueta(const QString& codigoProdutoAtual, const PassosLeituraCaixa* passos = nullptr);

    ExigenciasDestino LeExigenciasDestino();

    // The unit's inspection number (SIF) against the order's: false after
    // showing the refusal with `marcas`.
    bool ValidaSif(const LoteEntrada& caixa, MarcasFalha marcas);

private:
    void recusa(const Recusa& r);
    Recusa recusaDialogo(const QString& texto, int tamanho, bool som, MarcasFalha marcas);

    DadosConfirmacao& dados_;
    EstadoEstacao& estado_;
    UnidadeLida& unidade_;
    const ContextoConfirmacao& contexto_;
    CondicoesEstacao condicoes_;
    qint64 idOrdemProducao_;
    TelaEstacao& tela_;
};

} // namespace quelt::station
