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
#include "screens/station/mensagens_pesagem_desossa.h"
#include "screens/station/core/dados_estacao.h"
#include "screens/station/core/dados_leitura.h"
#include "screens/station/core/estado_estacao.h"
#include "screens/station/core/estorno.h"
#include "screens/station/core/etiqueta_estorno.h"
#include "screens/station/core/fila_entrada.h"
#include "screens/station/core/gravacao_grupo.h"
#include "screens/station/core/leitura_codigo.h"
#include "screens/station/core/posto_leitura.h"
#include "screens/station/core/instantaneo.h"
#include "screens/station/core/leitura_balanca.h"
#include "screens/station/core/confirmacao.h"
#include "screens/station/core/mensagem_estacao.h"
#include "screens/station/core/pallet.h"
#include "screens/station/core/regras_estacao.h"
#include "screens/station/core/validacao.h"
#include "screens/station/core/taras.h"
#include "screens/station/core/verificacao_etiqueta.h"
#include "screens/station/tcf_pesagem_desossa_detalhe.h"

class QProgressBar;

namespace quelt::labels {
class RenderizadorZpl;
class TF_PesagemQuarteioImpressora;
}
namespace quelt::serial {
class SerialLink;
}
namespace quelt::station {
class ContextoLista;
class DadosLeitura;
class DadosConfirmacao;
class EsperaDecodificacao;
class ListaBalancas;
class Validacao;
struct ContextoConfirmacao;
struct CondicoesEstacao;
struct SaidaConfirmacao;
}

namespace quelt::screens {

class TMediaPlayer;
class TF_PesagemDesossaLeituraEtiqueta;
class TF_PesagemDesossa;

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
class TF_PesagemDesossaDetalhe : public TCF_PesagemDesossaDetalhe,
                                 public EstacaoPesagemMensagem,
                                 public station::PostoLeitura {
    Q_OBJECT
public:
    // `lista`: the production entry list the station reads while it runs.
    explicit TF_PesagemDesossaDetalhe(station::ContextoLista& lista, QWidget* parent = nullptr);
    ~TF_PesagemDesossaDetalhe() override;

    station::EstadoEstacao& Estado() { return estado_; }
    const station::EstadoEstacao& Estado() const { return estado_; }
    station::DadosEstacao& Dados() { return *dados_; }
    station::DadosConfirmacao& DadosConfirmacao() { return *dadosConfirmacao_; }
    station::FilaEntrada& Fila() { return fila_; }
    station::ListaBalancas& Balancas() { return *balancas_; }
    devices::TBalanca& objBalanca() { return objBalanca_; }
    frame::TParametrizacaoPeriferico parametroPeriferico;
    station::Funcionario Funcionario() const { return funcionario_; }

    // The entry mode (cxRadioGroup1's item index).
    int Modo() const override;
    // The tares in force, read from the tare controls.
    station::Taras TarasAtuais() const;
    // What an operation on the current box works on.
    station::InstantaneoPesagem Instantaneo() const override;
    // Hands an operation to the station's queue (runs now when idle).
    void Executa(std::function<void()> operacao);

    // Setup and closing.
    void B_SairClick() override;

    // Modes and orders.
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

    // The raw-material scan flow: a code read is handed to the station's
    // code reading (station::LeituraCodigo) through the queue.
    void LerCodigoBarraAcumulado(const QString& StringLida);
    // The label reading window of a hook rack read piece by piece; null
    // while none is open.
    TF_PesagemDesossaLeituraEtiqueta* LeituraEtiquetas() const;
    const station::ListaPallet& cdsPalletTendal() const { return leitura_->cdsPalletTendal(); }
    const station::ListaPallet& cdsPalletAgrupadoPorLote() const { return leitura_->cdsPalletAgrupadoPorLote(); }
    // The progress of a hook rack's or pallet's units (pnlProgresso).
    QFrame* pnlProgresso = nullptr;
    QProgressBar* ProgressBarProgressoValidacao = nullptr;
    // How the last code read ended.
    using DesfechoLeitura = station::DesfechoLeitura;
    DesfechoLeitura Desfecho() const { return leitura_->Desfecho(); }

signals:
    // A unit of a hook rack or pallet was processed (`feitos` of `total`).
    void progressoGrupo(int feitos, int total);

public:

    // Confirmation (pesagem_desossa_detalhe_confirmacao.cpp). One runs at a
    // time: a press, a scale packet or a confirming exit that arrives while
    // one runs does nothing (it would write the same box twice).
    void B_ConfirmaClick(QObject* sender = nullptr);
    bool Confirmando() const { return confirmando_; }
    void TestaNumeracaoPecas() override;
    // The weighing log row of a closed logged message (the weighing message form).
    void GravaLog() override;
    void SetCancelou(bool cancelou) override { estado_.Cancelou = cancelou; }
    // The context a confirmation or a check works in, as the list and the
    // terminal stand now.
    station::ContextoConfirmacao ContextoConfirmacao() const;
    // Messages held back while a transaction was open (a hook rack's or a
    // pallet's): shown now, in order. The owner of such a transaction calls
    // it once the transaction ended.
    void MostraAvisosPendentes();

    // What the confirmation and the checks ask of the screen (TelaEstacao).
    void Exibe(const station::MensagemEstacao& mensagem) override;
    void Aplica(station::EfeitoTela efeito) override;

    // What the code reading reads and asks of the station (PostoLeitura,
    // pesagem_desossa_detalhe_leitura.cpp).
    QString Produto() const override;
    bool ProdutoEditavel() const override;
    bool DigitacaoEtiqueta() const override;
    bool PesagemManual() const override;
    bool Gancheira() const override;
    int PecasGancheira() const override;
    int PecasMaximasGancheira() const override;
    bool BalancaEstavel() const override;
    station::ContextoConfirmacao Contexto() const override;
    bool EntraProduto(const QString& codigo) override;
    void MostraProduto(const QString& codigo, const QString& descricao) override;
    void MostraEtiqueta(const QString& codigo) override;
    void MostraPeso(const QString& peso) override;
    void MostraOrdem() override;
    void MudaModo(int modo) override;
    void DefinePecas(int pecas) override;
    void FixaClassificacao(qint64 especie, qint64 tipificacao, qint64 qualidade) override;
    void ZeraTarasDoGrupo() override;
    void MostraPainelUnidade(bool visivel) override;
    void LiberaPesagem() override;
    void AbrePesagem() override;
    void FocaPeso() override;
    station::ResultadoConfirmacao ConfirmaUnidade() override;
    void EncerraEntrada() override;
    void Progresso(int feitos, int total) override;
    void EscondeProgresso() override;
    void MostraFimGrupo(bool gravado) override;
    bool PecaLida(const QString& codigo) const override;
    int AbrePecasLidas() override;
    void AcrescentaPeca(const station::EtiquetaGancheira& peca) override;
    void AtualizaResumoPecas() override;
    void EscondePecasLidas() override;
    void LiberaPecasLidas() override;

    // Reversal (pesagem_desossa_detalhe_estornos.cpp): the last weighing
    // (F10) and the labels of the label reversal dialog (Alt+F10). The
    // record is the one weighing to reverse; it is cleared once used.
    station::TEtiqueta Etiqueta;
    void SpeedButton11Click();
    void btnEstornarEtiquetasClick();
    // Reverses the confirmed records in one transaction, all or none, tells
    // a refusal, then shows the order as it is now.
    station::DesfechoEstorno estornarEtiquetas(station::TEtiqueta E);
    station::DesfechoEstorno estornarEtiquetas(const std::vector<station::TEtiqueta>& etiquetas);

    // Buttons of the returns, the grouped pallets, the stop control and the
    // devices; see the .cpp.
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
        std::function<bool(TF_PesagemDesossaDetalhe&)> leituraEtiquetasAberta;             // the label reading window is open
        // The labels of the hook rack read label by label (the label reading window's rows).
        std::function<std::vector<station::EtiquetaGancheira>(TF_PesagemDesossaDetalhe&)> etiquetasGancheira;
    };
    static void SetExtensoes(Extensoes extensoes);
    static const Extensoes& Extensao();

    // Message shown in the station's big message screen at a font size.
    void MensagemDialogo(const QString& texto, int tamanho);
    // The message screen's top panel at size 20, only its first button.
    void MensagemPainel(const QString& texto, int tamanho = 20);
    void TocarSom(int Tipo) override;
    // Everything about the box in front of the operator is forgotten:
    // the reading closes, the read unit and its ids are cleared and the
    // message panel hides, so a refused box is never weighed afterwards.
    void Desarma() override;
    // The displays and the entry data after a box (and after a refusal).
    void LimpaDados();

    // The weighing grid, the order and the totals shown.
    station::Totais TotaisAtuais() const { return totais_; }
    qint64 OrdemAtual() const;
    qint64 TabelaAtual() const;

    // The printer chosen for labels.
    QString PortaImpressora() const;

    // Scan-to-verify and the last label (pesagem_desossa_detalhe_verificacao.cpp).
    // The terminal's verification; null before setup.
    station::VerificacaoEtiqueta* Verificacao() const { return verificacao_.get(); }
    // The lines written for the last box recorded (its label's printer commands).
    const QStringList& UltimaEtiqueta() const { return ultimaEtiqueta_; }
    // The last label enlarged, with what its picture does not show.
    void btnUltimaEtiquetaClick();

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

    // The scan flow's side of the screen (pesagem_desossa_detalhe_leitura.cpp
    // and pesagem_desossa_detalhe_etiquetas.cpp).
    void ProcessaCodigo();
    void AbreLeituraEtiquetas();
    void DescartaLeituraEtiquetas();
    bool ListaEtiquetasAberta();
    std::vector<station::EtiquetaGancheira> EtiquetasDaLista();
    void LiberaLeituraEtiquetas();

    // Confirmation (pesagem_desossa_detalhe_confirmacao.cpp).
    void ConfirmaCaixa(QObject* sender);
    // B_ConfirmaClick's work once it is this operation's turn.
    void ConfirmaNaVez(QObject* sender);
    void FechamentoEscrita();
    void CaudaConfirmacao(const station::InstantaneoPesagem& caixa);
    void FimComum();
    void EsperaBalanca(bool pesandoDepois);
    void FimEsperaBalanca();
    void MostraMensagem(const station::MensagemEstacao& mensagem);
    station::CondicoesEstacao Condicoes() const;
    void AplicaRecusa(const station::Recusa& recusa);

    // Scan-to-verify and the last label (pesagem_desossa_detalhe_verificacao.cpp).
    void PreparaVerificacaoEtiqueta();
    // A box was recorded: its label becomes the last one, and is expected back.
    void EtiquetaGravada(const station::SaidaConfirmacao& saida);
    // A code read: true when it was a label read back (the scan flow never sees it).
    bool VerificaEtiquetaLida(const QString& codigo);
    // With "require", the next box waits for the last label: false when refused.
    bool LiberaProximaCaixa();
    void MostraVerificacao();

    // Totals (pesagem_desossa_detalhe_totais.cpp).
    void MostraTotais();
    void PreencheGrid();
    void AbrePrincipal();

    station::ContextoLista& lista_;
    std::unique_ptr<station::DadosEstacao> dados_;
    std::unique_ptr<station::DadosConfirmacao> dadosConfirmacao_;
    std::unique_ptr<station::DadosLeitura> dadosLeitura_;
    station::EstadoEstacao estado_;
    station::FilaEntrada fila_;
    station::Funcionario funcionario_;
    station::Totais totais_;
    devices::TBalanca objBalanca_;
    station::ConfiguracaoLeituraFixa leituraFixa_;
    QPointer<TF_PesagemDesossaLeituraEtiqueta> leituraEtiquetas_;
    std::unique_ptr<station::LeituraCodigo> leitura_;
    // How the last confirmation ended (a hook rack needs every unit written).
    station::ResultadoConfirmacao ultimoResultado_{};
    station::ListaBalancas* balancas_ = nullptr;
    station::EsperaDecodificacao* espera_ = nullptr;
    labels::TF_PesagemQuarteioImpressora* impressora_ = nullptr;
    std::unique_ptr<serial::SerialLink> ComPortLeitor;
    TMediaPlayer* PlayerOK = nullptr;
    TMediaPlayer* PlayerErro = nullptr;
    QTimer Timer1;
    std::vector<qint64> layoutsEmUso_;
    text::FormatSettings formatoAnterior_;
    bool gancheiraEmCurso_ = false;   // the hook-rack option handler is running
    bool confirmando_ = false;        // B_ConfirmaClick is running
    // The request/response scale's pause after a confirmation (it blocked
    // the screen for three seconds; here only confirmations wait).
    QTimer esperaBalanca_;
    bool pesandoAposEspera_ = false;
    std::vector<station::MensagemEstacao> avisosPendentes_;
    bool configurada_ = false;        // setup ran
    std::unique_ptr<station::VerificacaoEtiqueta> verificacao_;
    std::unique_ptr<labels::RenderizadorZpl> previa_;
    QStringList ultimaEtiqueta_;
};

// Creates the station for the order selected on the given production entry
// list, which stays its context (the list's station factory).
QDialog* CriaPesagemDesossaDetalhe(TF_PesagemDesossa& lista, QWidget* owner);

} // namespace quelt::screens
