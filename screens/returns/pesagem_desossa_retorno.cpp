// The raw-material return screen: creation, the queue every event goes
// through, keys, opening and closing the weighing, the scale, the label
// read and the product.
#include "screens/returns/pesagem_desossa_retorno.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>

#include "frame/device_rotinas.h"
#include "frame/error_handling.h"
#include "frame/terminal_parametros.h"
#include "platform/serial/serial_link.h"
#include "platform/serial/tcp_link.h"
#include "platform/sql/database.h"
#include "platform/sql/dataset_model.h"
#include "platform/sql/query.h"
#include "platform/text/format_date_time.h"
#include "platform/text/format_float.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/mensagem.h"
#include "screens/base/mensagem_padrao.h"
#include "screens/base/num_edit.h"
#include "screens/base/pesquisa_global5.h"
#include "screens/base/global_lookups.h"
#include "screens/base/sounds.h"
#include "screens/returns/core/etiqueta_digitada.h"
#include "screens/returns/core/retorno_queries.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/decodificador_balanca.h"
#include "screens/station/core/espera_decodificacao.h"
#include "screens/station/core/valores.h"

namespace quelt::screens {

using station::Gramas;
using station::Numero;
using station::Id;
using station::Texto;

namespace {

// A code outside 1 to 255 gives an empty array, so a delimiter left at 0 adds no character to the
// framing; 65 gives the single byte "A".
QByteArray caractere(int codigo)
{
    return codigo > 0 && codigo < 256 ? QByteArray(1, char(codigo)) : QByteArray();
}

// Scale strings and the weights shown use "." for decimals while the
// screen is open.
void separadores()
{
    // These settings are shared with code outside the screen, so Reinicia and both scale handlers
    // set them again before they work with weights.
    text::formatSettings().decimalSeparator = QLatin1Char('.');
    text::formatSettings().thousandSeparator = QLatin1Char(',');
}

QString peso(Gramas g)
{
    return text::FormatFloat(QStringLiteral("###0.000"), g.Quilos());
}

// Sets both text roles because the function colours labels, which draw with WindowText, and
// buttons, which draw with ButtonText.
void pinta(QWidget* w, const char* cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor(QLatin1String(cor)));
    p.setColor(QPalette::ButtonText, QColor(QLatin1String(cor)));
    w->setPalette(p);
}

// The field becomes read-only, not disabled, so it can still pass podeFocar and receive the focus,
// and setText can still fill it from the serial reader.
void somenteLeitura(QLineEdit* edit, bool somente)
{
    edit->setReadOnly(somente);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, somente ? QColor(0xe0, 0xe0, 0xe0) : QColor(Qt::white));
    edit->setPalette(p);
}

// Asked before Foca because a disabled widget does not take the focus and a hidden one would get
// it only later, when shown.
bool podeFocar(const QWidget* w)
{
    return w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

// A null date gives an empty text; without the test an invalid date would be formatted.
QString textoData(const QVariant& valor)
{
    return valor.isNull() ? QString() : text::DateToStr(valor.toDateTime().date());
}

} // namespace

// Exceptions from queued operations end in frame::HandleException through the handler given to
// fila_, so the event methods need no catch of their own for database errors.
TF_PesagemDesossaRetorno::TF_PesagemDesossaRetorno(station::ContextoLista& lista, const OrigemRetorno& origem,
                                                   QWidget* parent)
    : TF_Single_Form5(parent),
      parametroPeriferico(origem.parametroPeriferico),
      lista_(lista),
      portaImpressora_(origem.portaImpressora),
      dados_(std::make_unique<returns::DadosRetorno>(sql::Database::Shared())),
      fila_([this](const std::exception_ptr& e) { frame::HandleException(this, e); })
{
    // Saved before separadores changes the settings; saved afterwards, the destructor would
    // restore the screen's own separators.
    formatoAnterior_ = text::formatSettings();
    separadores();
    espera_ = new station::EsperaDecodificacao(this);
    PlayerOK = new TMediaPlayer(ArquivoSomOk(), this);
    // Fires once, 3 seconds after Reinicia starts it, so the waiting label appears only when no
    // reset has come in that time.
    aguardandoPesagem_.setSingleShot(true);
    aguardandoPesagem_.setInterval(3000);
    // The widgets have to exist before the tare is set and before conecta wires them.
    montaTela();
    edtTara->SetValue(origem.taraCarretilha.Quilos());
    conecta();
}

TF_PesagemDesossaRetorno::~TF_PesagemDesossaRetorno()
{
    // Gives the rest of the program its number format back, whichever way the screen ended.
    text::formatSettings() = formatoAnterior_;
}

void TF_PesagemDesossaRetorno::Executa(std::function<void()> operacao)
{
    fila_.Executa(std::move(operacao));
}

void TF_PesagemDesossaRetorno::conecta()
{
    // Wraps a handler so that the signal merely hands it to the queue. The wrapper takes no
    // arguments, so the checked state that clicked carries is dropped and handlers read the widget
    // instead.
    auto em = [this](auto handler) { return [this, handler] { Executa(handler); }; };
    connect(btnAbrirPesagem, &QToolButton::clicked, this, em([this] { btnAbrirPesagemClick(); }));
    connect(btnEstorno, &QToolButton::clicked, this, em([this] { btnEstornoClick(); }));
    connect(btnSegundaViaGarrao, &QToolButton::clicked, this, em([this] { btnSegundaViaGarraoClick(); }));
    connect(btnConfirma, &QPushButton::clicked, this, em([this] { btnConfirmaClick(); }));
    connect(btnProduto, &QToolButton::clicked, this, em([this] { btnProdutoClick(); }));
    connect(btnEtiqueta, &QToolButton::clicked, this, em([this] { btnEtiquetaClick(); }));
    connect(chkManual, &QCheckBox::clicked, this, em([this] { chkManualClick(); }));
    // Goes straight to the label without the queue, as it changes nothing but its visibility.
    connect(&aguardandoPesagem_, &QTimer::timeout, lblAguardandoPesagem, &QWidget::show);
    // The exit handlers run for focus changes made by the operator. Without the movendoFoco_ test,
    // a move made by Foca would start them again: ComDataPacketLeitorPacket, which calls
    // edtManualIDExit itself and then moves on, would read the same label twice.
    SetOnExit(edtManualID, [this] {
        if (!movendoFoco_)
            Executa([this] { edtManualIDExit(); });
    });
    SetOnExit(edtProduto, [this] {
        if (!movendoFoco_)
            Executa([this] { edtProdutoExit(); });
    });
    SetOnExit(edtPecas, [this] {
        if (!movendoFoco_)
            Executa([this] { edtPecasExit(); });
    });
    // The grid's row chosen with the mouse is the return a second copy reprints.
    connect(grdRetornos->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                // Rows count from 0 and must lie inside the dataset, so an invalid index or one
                // past its end leaves the current record as it is.
                if (atual.isValid() && atual.row() < Dados().Q_PesagemRetorno->RecordCount())
                    Dados().Q_PesagemRetorno->SetRecNo(atual.row());
            });
    // Numbers typed with a decimal comma are read as the operator meant.
    connect(edtTara, &QLineEdit::textEdited, edtTara, [this](const QString& t) {
        if (t.contains(QLatin1Char(','))) {
            // setText puts the cursor at the end, so its place is kept and restored. One character
            // replaces one, so the old position still fits, and setText does not emit textEdited,
            // so this handler does not call itself.
            const int cursor = edtTara->cursorPosition();
            edtTara->setText(QString(t).replace(QLatin1Char(','), QLatin1Char('.')));
            edtTara->setCursorPosition(cursor);
        }
    });
    // CompletaEtiqueta compares with the capitals "R", "A" and "PA", so letters typed in lower
    // case would otherwise miss those cases.
    ForcaCaixa(edtManualID, CaixaTexto::Maiuscula);
}

qint64 TF_PesagemDesossaRetorno::OrdemAtual() const
{
    // Read from the list at each call and not kept, because edtProdutoExit can move the list to
    // another order.
    return Numero(lista_.Ordem(QStringLiteral("ID_ORDEM_PRODUCAO")));
}

void TF_PesagemDesossaRetorno::Foca(QWidget* campo)
{
    // The flag covers just the focus change itself. It is cleared afterwards rather than restored,
    // so calls to Foca must not be nested. A null field means the next one in the tab order.
    movendoFoco_ = true;
    if (campo)
        campo->setFocus();
    else
        focusNextChild();
    movendoFoco_ = false;
}

bool TF_PesagemDesossaRetorno::PesagemAberta() const
{
    // The open or closed state lives in this property of the button, written by abrePesagem and
    // fechaPesagem. Before the first write it is missing and converts to false, which means
    // closed.
    return btnAbrirPesagem->property("aberta").toBool();
}

void TF_PesagemDesossaRetorno::Mensagem(const QString& texto, bool alerta)
{
    lblMensagem->setText(texto);
    pinta(lblMensagem, alerta ? "#c0392b" : "#1b5e20");
}

// ---- showing and closing ----

void TF_PesagemDesossaRetorno::FormShow()
{
    TF_Single_Form5::FormShow();
    // Shown once; a window system showing it again must not prepare it twice.
    if (preparada_)
        return;
    // Set before the work is queued, so a second show that comes while the first preparation is
    // still waiting is ignored too.
    preparada_ = true;
    Executa([this] {
        Dados().AbreRetornos(OrdemAtual());
        station::ConfiguraDecodificador(objBalanca, parametroPeriferico);
        espera_->SetEspera(parametroPeriferico.TempoEspera);
        Mensagem(QString());
        // Nothing can be confirmed until Reinicia or a reading decides otherwise.
        habilitaConfirmacao(false);
        Estorno = false;
        chkPesagemAuto->setEnabled(false);
        // The tare stays disabled until the operator first opens or closes the weighing in
        // btnAbrirPesagemClick.
        edtTara->setEnabled(false);
        if (parametroPeriferico.TerminalSemPortaSerial == 0)
            abreBalanca();
        chkManual->setChecked(parametroPeriferico.TipoLeitor == QLatin1String("L"));
        // With a minimum of zero, a gross weight of 0 or less counts as an empty scale and
        // anything above it as a load.
        PesoMinimoNovaPesagem = Gramas(0);
        Reinicia();
        nomeTerminal = frame::NomeEstacao();
        // Has to follow Reinicia, which shows zero weights and their captions; this blanks them
        // again, as the screen starts with the weighing closed.
        fechaPesagem();
        // setChecked does not emit clicked, so the reader choice is applied by this call. It comes
        // after fechaPesagem because the label field depends on whether the weighing is open.
        chkManualClick();
        // In this mode the serial scale handler confirms after a reading by itself, so the
        // automatic option is cleared and locked.
        if (ModoPrix())
            chkPesagemAuto->setChecked(false);
        chkPesagemAuto->setEnabled(!ModoPrix());
        atualizaEstadoDispositivos();
    });
}

bool TF_PesagemDesossaRetorno::FormCloseQuery()
{
    // Scale strings that arrive while the screen is closing are no longer weighed; the close
    // itself is never refused here.
    Pesando = false;
    return true;
}

void TF_PesagemDesossaRetorno::FormClose()
{
    // Nothing queued runs on a closed screen; its devices are released
    // here, after it closed, not in the destructor.
    fila_.Encerra();
    // Scale packets still held here would otherwise queue more operations for a closed screen.
    espera_->Descarta();
    aguardandoPesagem_.stop();
    Pesando = false;
    // The same parameters that chose the device in abreBalanca choose what to close, and the
    // pointer test covers a device that was never created.
    if (parametroPeriferico.TerminalSemPortaSerial == 0 && ComDataPacketBalanca)
        frame::FechaDispositivo(ComDataPacketBalanca.get());
    if (parametroPeriferico.balancaComunicacao == QLatin1String("I") && ssClientBalanca)
        frame::FechaDispositivo(ssClientBalanca.get());
    fechaLeitor();
}

// ---- devices ----

void TF_PesagemDesossaRetorno::abreBalanca()
{
    // "I" selects the scale on the network; any other value selects the serial port. One of the
    // two links is created, and atualizaEstadoDispositivos reports the one that exists.
    if (parametroPeriferico.balancaComunicacao == QLatin1String("I")) {
        // The link is created and connected once and then reused; connecting it again at a later
        // opening would deliver each packet twice.
        if (!ssClientBalanca) {
            ssClientBalanca = std::make_unique<serial::TcpLink>();
            connect(ssClientBalanca.get(), &serial::DeviceLink::packetReceived, this,
                    [this](const QByteArray& p) { recebeBalanca(p, false); });
        }
        frame::AbreBalanca(ssClientBalanca.get(), parametroPeriferico);
        frame::VerificaConexaoBalancaIP(*ssClientBalanca);
        return;
    }
    if (!ComDataPacketBalanca) {
        ComDataPacketBalanca = std::make_unique<serial::SerialLink>(QStringLiteral("ComDataPacketBalanca"));
        connect(ComDataPacketBalanca.get(), &serial::DeviceLink::packetReceived, this,
                [this](const QByteArray& p) { recebeBalanca(p, true); });
    }
    // Set before the port is opened, and again at each opening, so the first bytes received are
    // already cut by the configured start and end characters.
    ComDataPacketBalanca->setFraming(
        {caractere(parametroPeriferico.CaracterInicio), caractere(parametroPeriferico.CaracterFim), 0, true});
    frame::AbreBalanca(ComDataPacketBalanca.get(), parametroPeriferico);
}

void TF_PesagemDesossaRetorno::abreLeitor()
{
    // Does nothing unless the reader is serial and the terminal has a serial port, so
    // chkManualClick can call it without checking the reader type.
    if (parametroPeriferico.TipoLeitor != QLatin1String("S") || parametroPeriferico.TerminalSemPortaSerial != 0)
        return;
    if (!ComDataPacketLeitor) {
        ComDataPacketLeitor = std::make_unique<serial::SerialLink>(QStringLiteral("ComDataPacketLeitor"));
        connect(ComDataPacketLeitor.get(), &serial::DeviceLink::packetReceived, this, [this](const QByteArray& p) {
            // The text is copied here because the queued operation may run after the packet
            // reference has stopped being valid.
            const QString codigo = QString::fromLatin1(p);
            Executa([this, codigo] { ComDataPacketLeitorPacket(codigo); });
        });
    }
    frame::AbreLeitor(ComDataPacketLeitor.get(), parametroPeriferico);
    // Drops what was received before the reader was wanted, so an old scan is not taken as a
    // label.
    if (ComDataPacketLeitor->isOpen())
        ComDataPacketLeitor->clearBuffers();
    atualizaEstadoDispositivos();
}

void TF_PesagemDesossaRetorno::fechaLeitor()
{
    // The link object is kept after closing, so abreLeitor can open it again without a new
    // connection to its signal.
    if (parametroPeriferico.TipoLeitor == QLatin1String("S") && ComDataPacketLeitor)
        frame::FechaDispositivo(ComDataPacketLeitor.get());
    atualizaEstadoDispositivos();
}

void TF_PesagemDesossaRetorno::atualizaEstadoDispositivos()
{
    QStringList estado;
    // A link that exists but is not open is shown as disconnected; "Sem balança" means that
    // neither link was created, as on a terminal without a serial port.
    if (ComDataPacketBalanca)
        estado << (ComDataPacketBalanca->isOpen() ? tr("Balança %1 conectada") : tr("Balança %1 desconectada"))
                      .arg(ComDataPacketBalanca->description());
    else if (ssClientBalanca)
        estado << (ssClientBalanca->connected() ? tr("Balança %1 conectada") : tr("Balança %1 desconectada"))
                      .arg(ssClientBalanca->description());
    else
        estado << tr("Sem balança");
    if (parametroPeriferico.TipoLeitor == QLatin1String("S") && ComDataPacketLeitor)
        estado << (ComDataPacketLeitor->isOpen() ? tr("Leitor %1 conectado") : tr("Leitor %1 desconectado"))
                      .arg(ComDataPacketLeitor->description());
    else if (parametroPeriferico.TipoLeitor == QLatin1String("L"))
        estado << tr("Leitor de teclado");
    lblEstadoDispositivos->setText(estado.join(QStringLiteral("   ·   ")));
}

// ---- keys ----

bool TF_PesagemDesossaRetorno::KeyPreview(QWidget* target, QKeyEvent* event)
{
    const int tecla = event->key();
    // The keypad flag is masked so that it does not make a plain key look like a combination.
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    if (tecla == Qt::Key_F3 && mods == Qt::NoModifier && (target == edtProduto || target == edtManualID)) {
        if (target == edtProduto)
            Executa([this] {
                // Tested when the operation runs, not when the key is pressed, because an
                // operation queued earlier may have closed the weighing and disabled the button.
                if (btnProduto->isEnabled())
                    btnProdutoClick();
            });
        else
            Executa([this] {
                if (btnEtiqueta->isEnabled())
                    btnEtiquetaClick();
            });
        return true;
    }
    const bool nossa = tecla == Qt::Key_F1 || tecla == Qt::Key_F2 || tecla == Qt::Key_F5 || tecla == Qt::Key_F6 ||
        tecla == Qt::Key_F8 || tecla == Qt::Key_F10;
    // Ctrl is accepted with F2 alone; the other function keys with a modifier go on to the base
    // screen. A key accepted here is consumed even if its button later proves disabled.
    if (nossa && (mods == Qt::NoModifier || (tecla == Qt::Key_F2 && mods == Qt::ControlModifier))) {
        Executa([this, tecla, mods] { FormKeyDown(tecla, mods); });
        return true;
    }
    return TF_Single_Form5::KeyPreview(target, event);
}

void TF_PesagemDesossaRetorno::FormKeyDown(int tecla, Qt::KeyboardModifiers mods)
{
    switch (tecla) {
    case Qt::Key_F1:
        if (btnAbrirPesagem->isEnabled())
            btnAbrirPesagemClick();
        break;
    case Qt::Key_F2:
        chkManual->setFocus();
        // F2 alone just moves the focus to the check box; Ctrl+F2 does that and also starts the
        // reversal.
        if ((mods & Qt::ControlModifier) && btnEstorno->isEnabled())
            btnEstornoClick();
        break;
    case Qt::Key_F5:
        if (btnConfirma->isEnabled())
            btnConfirmaClick();
        break;
    case Qt::Key_F6:
        // Changing the box from code does not emit clicked, so the handler is called explicitly;
        // otherwise the reader and the label field would keep the old mode.
        chkManual->setChecked(!chkManual->isChecked());
        chkManualClick();
        break;
    case Qt::Key_F8:
        edtTara->setFocus();
        break;
    case Qt::Key_F10:
        if (btnSegundaViaGarrao->isVisible())
            btnSegundaViaGarraoClick();
        break;
    default:
        break;
    }
}

// ---- the weighing ----

void TF_PesagemDesossaRetorno::Reinicia()
{
    // Puts the screen back to waiting for a label: grid reloaded, box forgotten, weights at zero.
    // The weighing stays open or closed as it was, and the typed product and label are left in
    // their fields.
    Dados().AbreRetornos(OrdemAtual());
    caixa_.reset();
    mostraCaixa();
    separadores();
    if (podeFocar(edtProduto))
        Foca(edtProduto);
    erro = false;
    // Scale strings are ignored again until edtManualIDExit accepts another label.
    Pesando = false;
    // A load still on the scale must not count as a new one: trataLeitura sets this back to true
    // only after a reading shows the scale empty or below zero.
    Nova_Pesagem = false;
    // The weighing closed keeps saying so.
    lblPesagemDesativada->setVisible(!PesagemAberta());
    for (QLabel* l : {lblPesoBruto, lblTaraPeso, lblLiquido})
        l->show();
    mostraPeso(Gramas(0), Gramas(0), Gramas(0));
    // Stopped first so that a wait started earlier cannot show the label; in ModoPrix the full 3
    // seconds begin again.
    aguardandoPesagem_.stop();
    habilitaConfirmacao(ModoPrix());
    if (ModoPrix())
        aguardandoPesagem_.start();
    else
        lblAguardandoPesagem->hide();
    Mensagem(QString());
}

void TF_PesagemDesossaRetorno::mostraPeso(Gramas bruto, Gramas tara, Gramas liquido)
{
    txtPesoBruto->setText(peso(bruto));
    // The tare is shown as a deduction: 1.5 appears as "-1.500".
    txtTara->setText(QLatin1Char('-') + text::FormatFloat(QStringLiteral("0.000"), tara.Quilos()));
    txtPesoLiquido->setText(peso(liquido));
    pinta(txtPesoLiquido, "#7fff00");
}

void TF_PesagemDesossaRetorno::habilitaConfirmacao(bool habilitada)
{
    btnConfirma->setEnabled(habilitada);
    // The light and its hint follow the button, so the enabled state should be changed through
    // this method and not on the button directly.
    LedConfirma->setStyleSheet(
        habilitada ? QStringLiteral("background: #2ecc40; border: 2px solid #1b7a2b; border-radius: 14px;")
                   : QStringLiteral("background: #5a5a5a; border: 2px solid #3a3a3a; border-radius: 14px;"));
    LedConfirma->setToolTip(habilitada ? tr("Confirmação possível") : tr("Aguardando peso estável"));
}

void TF_PesagemDesossaRetorno::segueModo()
{
    // Used for readings that offer no new stable load: the button stays available in ModoPrix and
    // is disabled otherwise.
    habilitaConfirmacao(ModoPrix());
}

void TF_PesagemDesossaRetorno::btnAbrirPesagemClick()
{
    if (!btnAbrirPesagem->isEnabled())
        return;
    chkPesagemAuto->setEnabled(!ModoPrix());
    edtTara->setEnabled(true);
    // Cleared before the switch, because abrePesagem fills the product again from the order;
    // cleared later, that product would be lost.
    edtManualID->clear();
    edtProduto->clear();
    if (PesagemAberta())
        fechaPesagem();
    else
        abrePesagem();
    // Comes last because the label field becomes editable or read-only according to the state just
    // set, and because it leaves the focus on that field.
    chkManualClick();
}

void TF_PesagemDesossaRetorno::fechaPesagem()
{
    btnAbrirPesagem->setText(tr("F1-&Abrir Pesagem"));
    // From here PesagemAberta answers false, so a label read now no longer starts the weighing.
    btnAbrirPesagem->setProperty("aberta", false);
    pinta(btnAbrirPesagem, "#1b7a2b");
    Nova_Pesagem = false;
    Pesando = false;
    edtPecas->hide();
    lblPecas->hide();
    lblPesagemDesativada->show();
    // The captions are emptied as well as the values; abrePesagem writes them again.
    for (QLabel* l : {lblPesoBruto, lblTaraPeso, lblLiquido, txtPesoBruto, txtTara, txtPesoLiquido})
        l->clear();
    edtProduto->clear();
    somenteLeitura(edtProduto, true);
    lblDescricaoProduto->clear();
    btnProduto->setEnabled(false);
    btnEtiqueta->setEnabled(false);
}

void TF_PesagemDesossaRetorno::abrePesagem()
{
    btnAbrirPesagem->setText(tr("F1-E&ncerrar Pesagem"));
    btnAbrirPesagem->setProperty("aberta", true);
    pinta(btnAbrirPesagem, "#b71c1c");
    // The first load counts at once, without the scale having to be seen empty first.
    Nova_Pesagem = true;
    // Opening alone does not start the weighing; a label has to be accepted before scale strings
    // are used.
    Pesando = false;
    edtPecas->show();
    lblPecas->show();
    lblPesagemDesativada->hide();
    lblPesoBruto->setText(tr("Peso Bruto"));
    lblTaraPeso->setText(tr("Tara"));
    lblLiquido->setText(tr("Líquido"));
    mostraPeso(Gramas(0), Gramas(0), Gramas(0));
    somenteLeitura(edtProduto, false);
    btnProduto->setEnabled(true);
    btnEtiqueta->setEnabled(true);
    // Starts from the product of the list's current order. The exit handler is called directly,
    // since setting the text causes no focus change, and it loads the description and the order's
    // returns.
    edtProduto->setText(Texto(lista_.Ordem(QStringLiteral("CODIGO_PRODUTO"))));
    edtProdutoExit();
}

void TF_PesagemDesossaRetorno::chkManualClick()
{
    if (chkManual->isChecked()) {
        // Typing is allowed only while the weighing is open. The serial reader is closed in this
        // mode, so the label has a single source.
        somenteLeitura(edtManualID, !PesagemAberta());
        edtManualID->clear();
        fechaLeitor();
    } else {
        // The serial reader fills the field from code, which read-only does not prevent.
        somenteLeitura(edtManualID, true);
        abreLeitor();
    }
    if (podeFocar(edtManualID))
        Foca(edtManualID);
    Mensagem(QString());
}

// ---- the scale ----

void TF_PesagemDesossaRetorno::recebeBalanca(const QByteArray& pacote, bool serial)
{
    // The bytes of a scale are 8-bit text.
    const QString texto = QString::fromLatin1(pacote);
    // The packet first passes through espera_ and then through the queue, so it is decoded in turn
    // with the other events. The flag picks the handler of the link it came from.
    espera_->Recebe([this, texto, serial] {
        Executa([this, texto, serial] { serial ? ComDataPacketBalancaPacket(texto) : ssClientBalancaRead(texto); });
    });
}

void TF_PesagemDesossaRetorno::ComDataPacketBalancaPacket(const QString& str)
{
    if (parametroPeriferico.TerminalSemPortaSerial != 0)
        return;
    separadores();
    // A packet can have been queued before the weighing was reset or closed, so the state is
    // tested here, when it is handled.
    if (!Pesando)
        return;
    trataLeitura(str);
    // In this mode a serial reading leads to a confirmation without waiting for the button or the
    // automatic option.
    if (ModoPrix())
        btnConfirmaClick(ComDataPacketBalanca.get());
}

void TF_PesagemDesossaRetorno::ssClientBalancaRead(const QString& str)
{
    // Set before the string is decoded, since its decimals are written with a point.
    separadores();
    if (Pesando)
        trataLeitura(str);
}

void TF_PesagemDesossaRetorno::trataLeitura(const QString& str)
{
    Gramas bruto;
    try {
        // A string that cannot be decoded ends here with a message: the last weight stays on
        // screen and the weighing state is unchanged.
        objBalanca.processarString(str);
        bruto = Gramas::DeQuilos(objBalanca.FPeso);
    } catch (const std::exception& e) {
        ui::DialogService::instance().error(tr("Erro na Rotina de Pesagem Genérica. Erro:") +
                                            QString::fromUtf8(e.what()));
        return;
    }
    const Gramas tara = Gramas::DeQuilos(edtTara->Value());
    // A gross of 12.500 with a tare of 1.500 gives 11.000. The result may be negative when the
    // tare exceeds the load.
    pesoLiquido_ = bruto - tara;
    mostraPeso(bruto, tara, pesoLiquido_);
    // The new weight is on screen before anything else happens.
    txtPesoLiquido->repaint();

    if (!objBalanca.FPesoEstavel) {
        // A moving scale is normally not judged, but a gross below zero already shows that the
        // load was taken off, so the next load may count.
        if (!Nova_Pesagem && bruto < Gramas(0))
            Nova_Pesagem = true;
        segueModo();
        return;
    }
    // Example with the minimum at 0: after a reset a stable 8.000 is ignored, a stable 0.000 sets
    // Nova_Pesagem, and the next stable 8.000 reaches the last branch.
    if (!Nova_Pesagem && bruto <= PesoMinimoNovaPesagem) {
        Nova_Pesagem = true; // the scale was emptied
        segueModo();
    } else if (bruto <= PesoMinimoNovaPesagem) {
        // An empty scale: nothing more.
    } else if (!Nova_Pesagem) {
        // The load has been on the scale since before the last reset, so it is not offered for
        // confirmation again.
        segueModo();
    } else {
        // A stable load above the minimum on a scale ready for a new weighing: the operator may
        // confirm, or the automatic option does it right away.
        habilitaConfirmacao(true);
        if (chkPesagemAuto->isChecked())
            btnConfirmaClick();
    }
}

// ---- the label read ----

void TF_PesagemDesossaRetorno::ComDataPacketLeitorPacket(const QString& pacote)
{
    const QString codigo = pacote.trimmed();
    // A packet of blanks alone must not replace the label already in the field.
    if (codigo.isEmpty())
        return;
    const bool serial = parametroPeriferico.TipoLeitor == QLatin1String("S") && ComDataPacketLeitor;
    if (serial)
        ComDataPacketLeitor->framer().setDiscardNul(true);
    edtManualID->setText(codigo);
    // Called directly because text set from code does not make the field lose the focus; the focus
    // moves on afterwards under the guard in Foca.
    edtManualIDExit();
    Foca(nullptr);
    if (serial) {
        // Labels scanned while this one was being handled, perhaps with a notice on screen, are
        // discarded instead of being read as the next box.
        ComDataPacketLeitor->clearBuffers();
        ComDataPacketLeitor->framer().setDiscardNul(false);
    }
    Mensagem(QString());
}

void TF_PesagemDesossaRetorno::avisoEtiqueta(const QString& texto)
{
    TF_Mensagem mensagem(this);
    mensagem.Panel1->SetCaption(QString());
    mensagem.Panel1->hide();
    mensagem.pnlMsgLinhas->show();
    mensagem.SetMensagemLinhas(texto, 16);
    ui::DialogService::instance().exec(mensagem);
}

void TF_PesagemDesossaRetorno::falhaEtiqueta(const QString& mensagem)
{
    // The text is empty when the caller has already shown its own notices.
    if (!mensagem.isEmpty())
        ExibeMensagemPadrao(mensagem, 24, true);
    // Before the focus call, because Reinicia may put the focus on the product while a refused
    // label has to be read again.
    Reinicia();
    if (podeFocar(edtManualID))
        Foca(edtManualID);
}

void TF_PesagemDesossaRetorno::edtManualIDExit()
{
    const QString lido = edtManualID->text().trimmed();
    if (lido.isEmpty())
        return;
    // Keeps the label as it was read, before any zeros are added.
    CodBarra = lido;
    // Only labels typed by hand are completed; a scan from the serial reader is searched exactly
    // as received. "R123" is searched as "R", 12 zeros and "123", with qtd_dig at 12.
    if (lido != QLatin1String("PA") && chkManual->isChecked() && lido.size() < returns::kTamanhoEtiqueta) {
        const returns::EtiquetaCompletada c =
            returns::CompletaEtiqueta(lido, Dados().QtdDigitosNumeroCaixa(int(lido.size())));
        qtd_dig = c.qtdDig;
        edtManualID->setText(c.texto);
    }
    // Replaces the previous box even when nothing is found, so a refused label cannot leave the
    // earlier box in use.
    caixa_ = Dados().LeCaixa(edtManualID->text(), OrdemAtual());
    const QString semOrdem = QLatin1Char('\r') + tr("Não foi encontrada a Ordem de Produção para a Etiqueta Lida!");
    if (!caixa_) {
        avisoEtiqueta(QLatin1Char('\r') + tr("Etiqueta inválida, ou não Efetuada a Entrada na Desossa!"));
        avisoEtiqueta(semOrdem);
        falhaEtiqueta(QString());
        return;
    }
    // Zero stands for a box without a plan; it is caught here so that the next check is not made
    // with an identifier that matches no plan.
    if (caixa_->idTabelaPcpProducao == 0) {
        avisoEtiqueta(semOrdem);
        falhaEtiqueta(QString());
        return;
    }
    // A box from a plan that has ended is refused with its order, line and date, and the screen
    // goes back to waiting for a label.
    if (!Dados().OrdemAtiva(caixa_->idTabelaPcpProducao)) {
        falhaEtiqueta(
            tr("Atenção! \rA Ordem de Produção %1 Linha: %2 Data: %3\r , não esta ativa no Controle de Produção!")
                .arg(QString::number(qint64(caixa_->idTabelaPcpProducao)), caixa_->descricaoLinha,
                     textoData(caixa_->dataProgramacao)));
        return;
    }
    mostraCaixa();
    // Scale strings count only while the weighing is open.
    if (!erro && PesagemAberta())
        Pesando = true;
}

void TF_PesagemDesossaRetorno::mostraCaixa()
{
    // Also called with no box, from Reinicia, to blank the fields. The weight shown is the limit
    // GravaRetorno applies to the total returned from the box.
    txtDataProducao->setText(caixa_ ? textoData(caixa_->dataProducao) : QString());
    txtDataValidade->setText(caixa_ ? textoData(caixa_->dataValidade) : QString());
    txtPesoEtiqueta->setText(caixa_ ? text::FormatFloat(QStringLiteral("##,###,##0.000"), caixa_->pesoDesossa.Quilos())
                                    : QString());
}

void TF_PesagemDesossaRetorno::edtPecasExit()
{
    // After the piece count the operator is led back to the label field, if it can take the focus.
    if (podeFocar(edtManualID))
        Foca(edtManualID);
}

// ---- product and label lookups ----

void TF_PesagemDesossaRetorno::btnProdutoClick()
{
    if (!btnProduto->isEnabled() || !F_PesquisaGlobal5)
        return;
    const sql::BoundStatement pesquisa{returns::RetornoQueries::PesquisaProdutos(),
                                       {{QStringLiteral("ID_TABELA_PCP"), Id(lista_.Ordem(QStringLiteral("ID_TABELA_PCP")))}}};
    const QVariant escolhido = F_PesquisaGlobal5->Open(pesquisa, 1, 2, 3, pgWordSearch);
    // A null choice means nothing was picked, and the product already typed stays.
    if (escolhido.isNull())
        return;
    edtProduto->setText(escolhido.toString().trimmed());
    // Setting the text does not fire the exit handler, so the chosen product is processed by this
    // call as if it had been typed.
    edtProdutoExit();
}

void TF_PesagemDesossaRetorno::edtProdutoExit()
{
    const QString codigo = edtProduto->text().trimmed();
    if (codigo.isEmpty()) {
        lblDescricaoProduto->clear();
        return;
    }
    // The product is searched among the weighings of the list's current plan, so a valid code from
    // another plan is reported as not found.
    const auto produto = Dados().Produto(Id(lista_.Ordem(QStringLiteral("ID_TABELA_PCP"))), codigo);
    if (!produto) {
        lblDescricaoProduto->clear();
        ui::DialogService::instance().warning(tr("Produto não Localizado!"));
        return;
    }
    lblDescricaoProduto->setText(produto->descricao);
    // The product decides the order: once the list has moved, OrdemAtual answers with the new
    // order, and later label reads search in it. The grid has to be reloaded after the move, or it
    // would show the previous order's returns.
    lista_.MoveParaOrdem(produto->idOrdemProducao);
    Dados().AbreRetornos(OrdemAtual());
}

void TF_PesagemDesossaRetorno::btnEtiquetaClick()
{
    if (!btnEtiqueta->isEnabled() || !F_PesquisaGlobal5)
        return;
    const QString codigo = edtProduto->text().trimmed();
    if (codigo.isEmpty()) {
        ui::DialogService::instance().warning(tr("É Necessário Informar o Produto!"));
        return;
    }
    // Looked up again instead of relying on the last exit of the field, because the list of labels
    // needs the product's sequencialProduto and the text may have changed since.
    const auto produto = Dados().Produto(Id(lista_.Ordem(QStringLiteral("ID_TABELA_PCP"))), codigo);
    if (!produto) {
        ui::DialogService::instance().warning(tr("Produto não Localizado!"));
        return;
    }
    const sql::BoundStatement pesquisa{returns::RetornoQueries::PesquisaEtiquetas(),
                                       {{QStringLiteral("ID_ORDEM_PRODUCAO"), OrdemAtual()},
                                        {QStringLiteral("SEQUENCIAL_PRODUTO"), produto->sequencialProduto}}};
    const QVariant escolhido = F_PesquisaGlobal5->Open(pesquisa, 1, 1, 3, pgWordSearch);
    if (escolhido.isNull())
        return;
    edtManualID->setText(escolhido.toString().trimmed());
    // A label picked from the list goes through the same checks as one typed or scanned.
    edtManualIDExit();
}

void ExibePesagemRetorno(station::ContextoLista& lista, const OrigemRetorno& origem, QWidget* parent)
{
    // The screen lives on the stack for as long as the dialog runs; when exec returns, its
    // destructor puts back the number format.
    TF_PesagemDesossaRetorno tela(lista, origem, parent);
    ui::DialogService::instance().exec(tela);
}

} // namespace quelt::screens
