#pragma once

#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "devices/balanca.h"
#include "frame/terminal_parametros.h"
#include "labels/etiqueta.h"
#include "platform/text/format_settings.h"
#include "screens/base/global_forms.h"
#include "screens/returns/core/dados_retorno.h"
#include "screens/station/core/fila_entrada.h"
#include "screens/station/core/gramas.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class QToolButton;

namespace quelt::serial {
class DeviceLink;
class SerialLink;
class TcpLink;
} // namespace quelt::serial
namespace quelt::sql {
class DatasetModel;
}
namespace quelt::station {
class ContextoLista;
class EsperaDecodificacao;
} // namespace quelt::station

namespace quelt::screens {

class TMediaPlayer;
class TNumEdit;

// What the weighing station hands the return screen: its terminal
// parameters (the scale item chosen), its reel tare and its label printer.
struct OrigemRetorno {
    frame::TParametrizacaoPeriferico parametroPeriferico;
    station::Gramas taraCarretilha;
    QString portaImpressora;
};

// "Pesagem Retorno de Matéria-Prima": raw material that comes back from
// production is weighed against the label of the box it came from and
// becomes a new stock unit with its own label; returns are reprinted and
// reversed from here.
//
// Works on the production entry list's current order and line. Every way
// in (scale strings, reader codes, keys, buttons, exits of fields) goes
// through one ordered queue, as at the station: an operation runs alone
// and what arrives meanwhile runs after it. What decides and writes lives
// in screens/returns/core.
class TF_PesagemDesossaRetorno : public TF_Single_Form5 {
    Q_OBJECT
public:
    TF_PesagemDesossaRetorno(station::ContextoLista& lista, const OrigemRetorno& origem, QWidget* parent = nullptr);
    ~TF_PesagemDesossaRetorno() override;

    // Fields of the screen.
    devices::TBalanca objBalanca;
    frame::TParametrizacaoPeriferico parametroPeriferico;
    labels::TEtiqueta etq;
    QString nomeTerminal;
    QString CodBarra;
    int qtd_dig = 0;
    station::Gramas PesoMinimoNovaPesagem;
    bool Nova_Pesagem = false;
    bool Pesando = false;
    bool erro = false;
    bool erro_codigo_barras = false;
    bool Estorno = false;

    // Controls.
    QToolButton* btnAbrirPesagem = nullptr;
    QToolButton* btnEstorno = nullptr;
    QToolButton* btnSegundaViaGarrao = nullptr;
    QPushButton* btnConfirma = nullptr;
    QLabel* LedConfirma = nullptr;
    QLabel* lblTara = nullptr;
    TNumEdit* edtTara = nullptr;
    QCheckBox* chkPesagemAuto = nullptr;
    QLabel* lblPecas = nullptr;
    QSpinBox* edtPecas = nullptr;
    QLabel* lblPesoBruto = nullptr;
    QLabel* lblTaraPeso = nullptr;
    QLabel* lblLiquido = nullptr;
    QLabel* txtPesoBruto = nullptr;
    QLabel* txtTara = nullptr;
    QLabel* txtPesoLiquido = nullptr;
    QLabel* lblPesagemDesativada = nullptr;
    QLabel* lblAguardandoPesagem = nullptr;
    QCheckBox* chkManual = nullptr;
    QLineEdit* edtManualID = nullptr;
    QToolButton* btnEtiqueta = nullptr;
    QLineEdit* edtProduto = nullptr;
    QToolButton* btnProduto = nullptr;
    QLabel* lblDescricaoProduto = nullptr;
    QLabel* txtDataProducao = nullptr;
    QLabel* txtDataValidade = nullptr;
    QLabel* txtPesoEtiqueta = nullptr;
    QLabel* lblMensagem = nullptr;
    QGroupBox* grpRetornos = nullptr; // "Pesagem Retorno Produção"
    QTableView* grdRetornos = nullptr;
    QLabel* lblEstadoDispositivos = nullptr;

    returns::DadosRetorno& Dados() { return *dados_; }
    // The box read (Q_DadosEtiqueta's row), when a label was read.
    const std::optional<returns::CaixaLida>& CaixaLida() const { return caixa_; }
    station::ContextoLista& Lista() { return lista_; }
    // Net weight of the last scale string.
    station::Gramas PesoLiquido() const { return pesoLiquido_; }
    // The returns grid for the list's current order.
    qint64 OrdemAtual() const;
    // The request/response scale (PRIX): confirmations ask the scale.
    bool ModoPrix() const { return parametroPeriferico.protocoloBalancaPrix == 1; }
    // Hands an operation to the screen's queue (runs now when idle).
    void Executa(std::function<void()> operacao);

    // Handlers.
    void btnAbrirPesagemClick();
    void btnEstornoClick();
    void btnConfirmaClick(QObject* sender = nullptr);
    void btnSegundaViaGarraoClick();
    void btnProdutoClick();
    void btnEtiquetaClick();
    void edtManualIDExit();
    void edtProdutoExit();
    void edtPecasExit();
    void chkManualClick();
    void ComDataPacketLeitorPacket(const QString& pacote);
    void ComDataPacketBalancaPacket(const QString& str);
    void ssClientBalancaRead(const QString& str);
    void FormKeyDown(int tecla, Qt::KeyboardModifiers mods);

    // After every confirmation, failed label and dialog: the grid again,
    // the box read forgotten, the weights zeroed and the scale strings not
    // processed until the next label.
    void Reinicia();
    // The weighing is open ("F1-E&ncerrar Pesagem" shown).
    bool PesagemAberta() const;
    // Moves the focus (to the next control when none is given) without
    // running the exit handler of the field left: what the screen moves
    // the focus away from was handled already.
    void Foca(QWidget* campo);
    // The message line, in red when it warns.
    void Mensagem(const QString& texto, bool alerta = false);

protected:
    void FormShow() override;
    void FormClose() override;
    bool FormCloseQuery() override;
    bool KeyPreview(QWidget* target, QKeyEvent* event) override;

private:
    void montaTela();
    void conecta();
    void abreBalanca();
    void abreLeitor();
    void fechaLeitor();
    void recebeBalanca(const QByteArray& pacote, bool serial);
    void trataLeitura(const QString& str);
    void segueModo();
    void habilitaConfirmacao(bool habilitada);
    void fechaPesagem();
    void abrePesagem();
    void mostraPeso(station::Gramas bruto, station::Gramas tara, station::Gramas liquido);
    void mostraCaixa();
    void falhaEtiqueta(const QString& mensagem);
    void avisoEtiqueta(const QString& texto);
    void confirma();
    // Tells the operator when the order has no returns yet.
    bool semRetornos();
    // Runs a dialog with the weighing closed and the reader free; both come
    // back afterwards, also when the dialog failed.
    void comPesagemSuspensa(const std::function<void()>& dialogo);
    void imprime(const labels::TEtiqueta& pedido);
    void atualizaEstadoDispositivos();
    returns::PedidoRetorno pedido() const;
    returns::LinhaRetorno linha() const;
    QString portaImpressora() const;

    station::ContextoLista& lista_;
    QString portaImpressora_;
    std::unique_ptr<returns::DadosRetorno> dados_;
    std::unique_ptr<sql::DatasetModel> modeloRetornos_;
    std::optional<returns::CaixaLida> caixa_;
    station::FilaEntrada fila_;
    station::EsperaDecodificacao* espera_ = nullptr;
    std::unique_ptr<serial::SerialLink> ComDataPacketBalanca;
    std::unique_ptr<serial::TcpLink> ssClientBalanca;
    std::unique_ptr<serial::SerialLink> ComDataPacketLeitor;
    TMediaPlayer* PlayerOK = nullptr;
    QTimer aguardandoPesagem_;
    station::Gramas pesoLiquido_;
    text::FormatSettings formatoAnterior_;
    bool preparada_ = false;
    bool movendoFoco_ = false; // the reader's code moves the focus on; the label was read already
};

// Releases nothing of the caller: shows the return screen modally for the
// list's current order and returns when it closed.
void ExibePesagemRetorno(station::ContextoLista& lista, const OrigemRetorno& origem, QWidget* parent);

} // namespace quelt::screens
