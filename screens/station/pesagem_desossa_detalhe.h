#pragma once

#include <QByteArray>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "devices/balanca.h"
#include "frame/terminal_parametros.h"
#include "platform/text/format_settings.h"
#include "screens/station/core/dados_estacao.h"
#include "screens/station/core/estado_estacao.h"
#include "screens/station/core/fila_entrada.h"
#include "screens/station/core/instantaneo.h"
#include "screens/station/core/leitura_balanca.h"
#include "screens/station/core/regras_estacao.h"
#include "screens/station/core/taras.h"
#include "screens/station/tcf_pesagem_desossa_detalhe.h"

namespace quelt::labels {
class TF_PesagemQuarteioImpressora;
}
namespace quelt::serial {
class SerialLink;
}
namespace quelt::station {
class ContextoLista;
class EsperaDecodificacao;
class ListaBalancas;
}

namespace quelt::screens {

class TMediaPlayer;

// The weighing station "Detalhes Entrada Produção": one production order
// of one line, its boxes weighed on a serial or network scale, typed by
// hand or read from labels.
//
// Every way in (scale strings, reader codes, keys, buttons, the exit of a
// control, timers) goes through one ordered queue: an operation runs alone,
// and what arrives while it runs (a message box is open, a device is being
// waited for) is handled right after it, in order, never inside it and
// never dropped. Handlers keep their original names and can be called
// directly (tests, the later parts of the station); what they decide and
// read lives in the widget-free classes of screens/station/core.
class TF_PesagemDesossaDetalhe : public TCF_PesagemDesossaDetalhe {
    Q_OBJECT
public:
    // `lista`: the production entry list the station reads while it runs.
    explicit TF_PesagemDesossaDetalhe(station::ContextoLista& lista, QWidget* parent = nullptr);
    ~TF_PesagemDesossaDetalhe() override;

    station::EstadoEstacao& Estado() { return estado_; }
    const station::EstadoEstacao& Estado() const { return estado_; }
    station::DadosEstacao& Dados() { return *dados_; }
    station::FilaEntrada& Fila() { return fila_; }
    station::ListaBalancas& Balancas() { return *balancas_; }
    devices::TBalanca& objBalanca() { return objBalanca_; }
    frame::TParametrizacaoPeriferico parametroPeriferico;
    station::Funcionario Funcionario() const { return funcionario_; }

    // The entry mode (cxRadioGroup1's item index).
    int Modo() const;
    // The tares in force, read from the tare controls.
    station::Taras TarasAtuais() const;
    // What an operation on the current box works on.
    station::InstantaneoPesagem Instantaneo() const;
    // Hands an operation to the station's queue (runs now when idle).
    void Executa(std::function<void()> operacao);

    // Setup and closing.
    void B_SairClick() override;

    // Modes and orders.
    void cxRadioGroup1Editing();
    void cxRadioGroup1Click();
    void cmbOrdemProducaoClick();
    void AtualizaGrids();

    // Weight acquisition.
    void cmbBalancaClick();
    void ComDataPacketBalancaPacket(const QString& str);
    void ssClientBalancaRead(const QString& str);
    void LeituraFixa(const QString& str);
    void LeituraGenerica(const QString& vString);
    void SpeedButton10Click();
    void b_LigaOn();
    void b_LigaOff();
    void ChkPesagemManualClick();
    void Edit2Exit();
    void nEdtQtdManualExit();
    void Timer1Timer();
    // "Peso Confirmado!" for three seconds (shown by the confirmation).
    void MostraPesoConfirmado();
    // The scale's last net weight was taken by a confirmation starting:
    // the weighing waits for the next box (called by the confirmation).
    void InicioConfirmacao();

    // Product, lot, species and weight fields.
    void Edit3Enter();
    void Edit3Exit();
    void SpeedButton1Click();
    void Edit4Exit();
    void SpeedButton12Click();
    void SpeedButton13Click();
    void SpeedButton9Click();
    void SpeedButton8Click();
    void SpeedButton7Click();
    void SpeedButton6Click();
    void SpeedButton5Click();

    // Tares.
    void SpeedButton2Click();
    void SpeedButton4Click();
    void cbGancheiraClick();
    void chkBalancimClick();
    void NumEdit1Exit();
    void edtTaraGancheiraExit();
    void cmbRecipienteIndustrialCloseUp();
    void edtVarasExit();
    void habilitaPaineisTara(const QString& vCodigoProduto);
    void setTaraRecipiente();
    void CarregaTaraFixa();
    void RecipienteUltimaPesagem();
    double ValorParametro(const QString& coluna);
    bool ExisteOrdemAtivaProduto();

    // Labels.
    void CheckBox2Click();
    void DataPacketLeitorPacket(QObject* sender, const QString& str);
    void Edit6Exit();

    // Buttons whose work belongs to the confirmation, the scan flow, the
    // reversal, the returns and the stop control; see the .cpp.
    void B_ConfirmaClick(QObject* sender = nullptr);
    void SpeedButton11Click();
    void btnEstornarEtiquetasClick();
    void b_pararClick();
    void btnRetornarMateriaPrimaClick();
    void btnOpClick();
    void B_ConfLeitorClick();
    void b_ImpressoraClick();
    void B_CarregarGRFClick();

    // Where the later parts of the station plug in. Each is called with
    // the station and replaces the "not yet" behaviour of its handler.
    struct Extensoes {
        std::function<void(TF_PesagemDesossaDetalhe&, QObject* sender)> confirma;          // B_ConfirmaClick
        std::function<void(TF_PesagemDesossaDetalhe&, QObject* sender, const QString&)> leitura;  // after DataPacketLeitorPacket's first steps
        std::function<void(TF_PesagemDesossaDetalhe&)> estornaUltima;                      // F10
        std::function<void(TF_PesagemDesossaDetalhe&)> estornaEtiquetas;                   // Alt+F10
        std::function<void(TF_PesagemDesossaDetalhe&)> palletAgrupado;                     // btnOp
        std::function<bool(TF_PesagemDesossaDetalhe&)> leituraEtiquetasAberta;             // the label reading window is open
    };
    static void SetExtensoes(Extensoes extensoes);
    static const Extensoes& Extensao();

    // Message shown in the station's big message screen at a font size.
    void MensagemDialogo(const QString& texto, int tamanho);
    // The message screen's top panel at size 20, only its first button.
    void MensagemPainel(const QString& texto, int tamanho = 20);
    void TocarSom(int Tipo);
    // Everything about the box in front of the operator is forgotten:
    // the reading closes, the read unit and its ids are cleared and the
    // message panel hides, so a refused box is never weighed afterwards.
    void Desarma();
    // The displays and the entry data after a box (and after a refusal).
    void LimpaDados();

    // The weighing grid, the order and the totals shown.
    station::Totais TotaisAtuais() const { return totais_; }
    double OrdemAtual() const;
    double TabelaAtual() const;

    // The printer chosen for labels.
    QString PortaImpressora() const;

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose() override;
    bool KeyPreview(QWidget* target, QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void conecta();
    void FormCreate();
    void Setup();
    void FormKeyDown(int tecla, Qt::KeyboardModifiers mods);

    // Setup and modes (pesagem_desossa_detalhe_modos.cpp).
    void AplicaSeletorBalanca();
    void AbreDispositivoBalanca();
    void ConfiguraDecodificador();
    void PreencheCombo(QComboBox* combo, const sql::Query& q, const QString& chave, const QString& texto);
    void AplicaModoDasFlags(const QString& codigo);
    void ProdutoSomenteLeitura(bool somenteLeitura);

    // Acquisition (pesagem_desossa_detalhe_aquisicao.cpp).
    void RecebePacote(const QByteArray& pacote);
    station::ContextoLeitura contextoLeitura() const;
    void AplicaLeitura(const station::ResultadoLeitura& r);
    void AceitaPeso();
    void RegraConfirma();
    void FechaLeitura();
    void AbreLeitura();
    void SetBotaoLeitura(bool abrir);
    void SetBalancaLigada(bool ligada);
    void AtualizaEstadoDispositivos();

    // Entry (pesagem_desossa_detalhe_entrada.cpp).
    station::RegraBuscaProduto regraBuscaProduto() const;
    void RecusaProduto(const QString& mensagem);
    void AplicaLote(const std::optional<station::Lote>& lote);
    void VaiParaCampo(QWidget* campo);
    void DesligaBalanca();

    // Tares (pesagem_desossa_detalhe_taras.cpp).
    void MostraTara();
    void MostraLiquidoComTara();
    void SetTara(TNumEdit* edit, station::Gramas tara);
    void cbGancheiraAlterada(bool manterTaraAnunciada);
    void AlternaGancheira(bool peloBotao);

    // Totals (pesagem_desossa_detalhe_totais.cpp).
    void MostraTotais();
    void PreencheGrid();
    void AbrePrincipal();

    station::ContextoLista& lista_;
    std::unique_ptr<station::DadosEstacao> dados_;
    station::EstadoEstacao estado_;
    station::FilaEntrada fila_;
    station::Funcionario funcionario_;
    station::Totais totais_;
    devices::TBalanca objBalanca_;
    station::ConfiguracaoLeituraFixa leituraFixa_;
    station::ListaBalancas* balancas_ = nullptr;
    station::EsperaDecodificacao* espera_ = nullptr;
    labels::TF_PesagemQuarteioImpressora* impressora_ = nullptr;
    std::unique_ptr<serial::SerialLink> ComPortLeitor;
    TMediaPlayer* PlayerOK = nullptr;
    TMediaPlayer* PlayerErro = nullptr;
    QTimer Timer1;
    std::vector<double> layoutsEmUso_;
    text::FormatSettings formatoAnterior_;
    bool gancheiraEmCurso_ = false;   // the hook-rack option handler is running
    bool configurada_ = false;        // setup ran
};

// Creates the station for the order selected on the module's production
// entry list (the list's station factory).
QDialog* CriaPesagemDesossaDetalhe(QWidget* owner);

} // namespace quelt::screens
