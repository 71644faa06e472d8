/*
 * Runs the dialog in which a station operator reads or types a label, sees what it belongs to and
 * confirms its reversal. Serial packets and typed text share one path: ComDataPacket1Packet queues
 * what arrives during processing, processa looks the code up, and mostra either fills the details
 * or refuses it. A found label is kept in leitura_, and the OK button is enabled with it and
 * disabled again by limpaDetalhes. A box is handed over through the station's record and the
 * dialog's mrOk result, while a hook rack is reversed from here before the dialog closes. The port
 * has to be closed through fechaPorta, which also saves its settings.
 */
#include "screens/station/pesagem_desossa_detalhe_estorno.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/device_rotinas.h"
#include "frame/error_handling.h"
#include "frame/shared_routines.h"
#include "platform/serial/serial_link.h"
#include "platform/sql/database.h"
#include "platform/text/format_date_time.h"
#include "platform/text/format_float.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/mensagem.h"
#include "screens/base/modal_result.h"
#include "screens/production/configuracao_porta_serial.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/estorno.h"
#include "screens/station/core/valores.h"

namespace quelt::screens {
namespace {

// Builds one bold value label of the details group. Its text can be selected with the mouse, so a
// serial number or a bar code can be copied from the screen.
QLabel* valor(QWidget* parent, const char* nome)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(nome));
    l->setMinimumWidth(180);
    l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// Shows a weight in kilograms with three decimals, which keeps whole grams visible: 12500 g is
// formatted from 12.5.
QString peso(station::Gramas g)
{
    return text::FormatFloat(QStringLiteral("0.000"), g.Quilos());
}

} // namespace

// The station and the list context are kept as references, so both must outlive the dialog. The
// port is the dialog's own object and is not opened here; FormShow does that once the terminal's
// parameters are loaded.
TF_PesagemDesossaDetalheEstorno::TF_PesagemDesossaDetalheEstorno(station::EstacaoEstorno& estacao,
                                                                   station::ContextoLista& lista, QWidget* parent)
    : TFilter5(parent),
      estacao_(estacao),
      lista_(lista),
      dados_(std::make_unique<station::DadosEstorno>(sql::Database::Shared())),
      ComPort3_(std::make_unique<serial::SerialLink>(QStringLiteral("ComPort3")))
{
    setObjectName(QStringLiteral("F_PesagemDesossaDetalheEstorno"));
    setWindowTitle(tr("Informe o Número da Etiqueta...."));
    SpeedButton2->setText(tr("<F5> &OK"));
    SpeedButton1->setText(tr("<F4> &Cancel"));
    SpeedButton3 = AddToolButton(QStringLiteral("SpeedButton3"), tr("<F8> Configurar"),
                                 tr("Configurar a porta do leitor"), QStringLiteral("preferences-system"),
                                 QStyle::SP_FileDialogDetailedView);
    connect(SpeedButton3, &QToolButton::clicked, this, frame::Guarded(this, [this] { SpeedButton3Click(); }));

    QWidget* client = ClientArea();
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(14, 10, 14, 14);

    // The input: how the label comes in, the port's lamp and the label.
    grpFormaEntrada = new QGroupBox(tr("Forma de Entrada"), client);
    grpFormaEntrada->setObjectName(QStringLiteral("grpFormaEntrada"));
    auto* entrada = new QGridLayout(grpFormaEntrada);
    chkLeitor = new QRadioButton(tr("Leitor"), grpFormaEntrada);
    chkLeitor->setObjectName(QStringLiteral("chkLeitor"));
    chkManual = new QRadioButton(tr("Manual"), grpFormaEntrada);
    chkManual->setObjectName(QStringLiteral("chkManual"));
    chkLeitor->setChecked(true);
    ComLed3 = new QLabel(grpFormaEntrada);
    ComLed3->setObjectName(QStringLiteral("ComLed3"));
    ComLed3->setFixedSize(22, 22);
    auto* rotuloEtiqueta = new QLabel(tr("Etiqueta"), grpFormaEntrada);
    edtEtiqueta = new QLineEdit(grpFormaEntrada);
    edtEtiqueta->setObjectName(QStringLiteral("edtEtiqueta"));
    edtEtiqueta->setMinimumWidth(320);
    edtEtiqueta->setMaxLength(60);
    rotuloEtiqueta->setBuddy(edtEtiqueta);
    entrada->addWidget(chkLeitor, 0, 0);
    entrada->addWidget(chkManual, 0, 1);
    entrada->addWidget(ComLed3, 0, 2, Qt::AlignRight);
    entrada->addWidget(rotuloEtiqueta, 1, 0);
    entrada->addWidget(edtEtiqueta, 1, 1, 1, 2);
    entrada->setColumnStretch(1, 1);
    layout->addWidget(grpFormaEntrada);
    // The entry mode shows where the focus is.
    for (QRadioButton* r : {chkLeitor, chkManual})
        r->setStyleSheet(QStringLiteral("QRadioButton { color: black; } QRadioButton:focus { color: red; } "
                                        "QRadioButton:disabled { color: #9a9a9a; }"));

    grpDetalhes = new QGroupBox(tr("Detalhes da Etiqueta"), client);
    grpDetalhes->setObjectName(QStringLiteral("grpDetalhes"));
    auto* detalhes = new QGridLayout(grpDetalhes);
    lblProduto = valor(grpDetalhes, "lblProduto");
    lblDataProducao = valor(grpDetalhes, "lblDataProducao");
    lblQuantidade = valor(grpDetalhes, "lblQuantidade");
    lblNumeroSerie = valor(grpDetalhes, "lblNumeroSerie");
    lblPesoBruto = valor(grpDetalhes, "lblPesoBruto");
    lblTara = valor(grpDetalhes, "lblTara");
    lblPesoLiquido = valor(grpDetalhes, "lblPesoLiquido");
    lblLote = valor(grpDetalhes, "lblLote");
    lblUsuario = valor(grpDetalhes, "lblUsuario");
    lblEtiqueta = valor(grpDetalhes, "lblEtiqueta");
    for (QLabel* peso : {lblPesoBruto, lblTara, lblPesoLiquido, lblQuantidade})
        peso->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each row holds caption and value pairs: the caption goes to col and the value to col + 1.
    // With col 2 the value lands in column 3, beside the pair that starts at column 0. A span of 3
    // lets the value run over columns 1 to 3, as the product and the label text need.
    auto linha = [&](int row, int col, const QString& rotulo, QLabel* campo, int span = 1) {
        detalhes->addWidget(new QLabel(rotulo, grpDetalhes), row, col);
        detalhes->addWidget(campo, row, col + 1, 1, span);
    };
    linha(0, 0, tr("Produto"), lblProduto, 3);
    linha(1, 0, tr("Data de Produção"), lblDataProducao);
    linha(1, 2, tr("Quantidade"), lblQuantidade);
    linha(2, 0, tr("Número de Série"), lblNumeroSerie);
    linha(2, 2, tr("Peso Bruto"), lblPesoBruto);
    linha(3, 0, tr("Lote"), lblLote);
    linha(3, 2, tr("Tara"), lblTara);
    linha(4, 0, tr("Usuário"), lblUsuario);
    linha(4, 2, tr("Peso Líquido"), lblPesoLiquido);
    linha(5, 0, tr("Etiqueta"), lblEtiqueta, 3);
    // The value columns 1 and 3 take the extra width, and the captions keep their own size.
    detalhes->setColumnStretch(1, 1);
    detalhes->setColumnStretch(3, 1);
    layout->addWidget(grpDetalhes);

    PopupMenu1 = AddPopupMenu(QStringLiteral("PopupMenu1"));
    // F5 and F4 are keys without a menu item: a hidden item's action is a
    // disabled one, which its key would find and not trigger.
    auto soTecla = [this](const QString& nome, const QString& texto, Qt::Key tecla) {
        auto* acao = new QAction(texto, this);
        acao->setObjectName(nome);
        BindKey(QKeySequence(tecla), acao);
        return acao;
    };
    QAction* ok = soTecla(QStringLiteral("Ok1"), tr("Ok"), Qt::Key_F5);
    // F5 takes a label still being typed first, so it may confirm with the
    // button disabled until then.
    connect(ok, &QAction::triggered, this, frame::Guarded(this, [this] { SpeedButton2Click(); }));
    QAction* cancela = soTecla(QStringLiteral("Cancela1"), tr("Cancela"), Qt::Key_F4);
    connect(cancela, &QAction::triggered, this, frame::Guarded(this, [this] { SpeedButton1Click(); }));
    // Searching has nothing to search here: the label is the search.
    AddMenuItem(PopupMenu1, QStringLiteral("ExecutaPesquisa1"), tr("&Executa Pesquisa"), QKeySequence(Qt::Key_F9));
    // The menu item and the button do the same: the port's setup. Confirming
    // is F5's alone, and only with a label found.
    QAction* configurar =
        AddMenuItem(PopupMenu1, QStringLiteral("Configurar1"), tr("Configurar"), QKeySequence(Qt::Key_F8));
    // Hiding the button does not disable this action, so F8 checks it here. Without a serial
    // reader FormShow hides the button, and the key then does nothing.
    connect(configurar, &QAction::triggered, this, frame::Guarded(this, [this] {
                if (!SpeedButton3->isHidden())
                    SpeedButton3Click();
            }));
    SetPopupMenu(PopupMenu1);

    // Qt emits clicked for the user's action but not for setChecked, so code that changes the mode
    // has to call the handler itself, as FormShow does.
    connect(chkLeitor, &QRadioButton::clicked, this, frame::Guarded(this, [this] { chkLeitorClick(); }));
    connect(chkManual, &QRadioButton::clicked, this, frame::Guarded(this, [this] { chkManualClick(); }));
    // Latin-1 maps each byte to one character, so no byte of a packet is lost or merged before
    // processa trims it.
    connect(ComPort3_.get(), &serial::DeviceLink::packetReceived, this,
            frame::Guarded(this, [this](const QByteArray& p) { ComDataPacket1Packet(QString::fromLatin1(p)); }));
    // Leaving the field is what submits a typed label; there is no separate search button.
    SetOnExit(edtEtiqueta, [this] { edtEtiquetaExit(); });
    ForcaCaixa(edtEtiqueta, CaixaTexto::Maiuscula);
    SpeedButton2->setEnabled(false);
    atualizaLampada();
    resize(640, 470);
}

// Defined here and not in the header, because there SerialLink is only forward declared and the
// unique_ptr needs the complete type to delete it.
TF_PesagemDesossaDetalheEstorno::~TF_PesagemDesossaDetalheEstorno() = default;

// Tells whether the terminal's reader type is "S", the case in which the dialog opens its own
// port. It reads parametroPeriferico, so the answer is meaningful once FormShow has loaded it.
bool TF_PesagemDesossaDetalheEstorno::leitorSerial() const
{
    return parametroPeriferico.TipoLeitor == QLatin1String("S");
}

void TF_PesagemDesossaDetalheEstorno::FormShow()
{
    TFilter5::FormShow();
    // Whatever the station's record held is not this dialog's to confirm.
    station::LimparEtiqueta(estacao_.Etiqueta());
    leitura_ = station::LeituraEstorno();
    // The terminal's parameters.
    parametroPeriferico = frame::CarregaParametrizacaoPeriferico(station::Id(frame::EmpresaAtual()),
                                                                 frame::NomeEstacao(), 0);
    // Without a serial reader, codes are typed.
    if (!leitorSerial()) {
        // The two radio buttons exclude each other, so checking chkManual also unchecks chkLeitor,
        // and the mode call further down picks the manual branch.
        SpeedButton3->hide();
        chkLeitor->setEnabled(false);
        chkManual->setChecked(true);
        edtEtiqueta->setFocus();
    } else {
        SpeedButton3->show();
        chkLeitor->setEnabled(true);
        // The port is closed first so that the reader is opened afresh with the parameters just
        // loaded. This must come after the load, since fechaPorta asks leitorSerial whether a
        // closed port's settings are to be saved.
        fechaPorta();
        // Errors opening the reader are told by AbreLeitor; the label can
        // still be typed.
        if (frame::AbreLeitor(ComPort3_.get(), parametroPeriferico)) {
            // Whatever the terminal's reader ends its codes with, this
            // dialog's reader ends them with CR LF.
            serial::PacketFramer::Settings framing = ComPort3_->framer().settings();
            // The framing is changed after the opening, on a copy of the current settings, so the
            // rest of what AbreLeitor set up stays. Clearing the buffers then drops bytes gathered
            // under the former stop string.
            framing.stopString = QByteArrayLiteral("\r\n");
            ComPort3_->setFraming(framing);
            ComPort3_->clearBuffers();
        }
        chkLeitor->setChecked(true);
        chkLeitor->setFocus();
    }
    // Start clear, in the chosen entry mode.
    limpaDetalhes();
    // setChecked above did not run the mode's handler, so it is called here to set the field's
    // read-only state and colour.
    chkLeitor->isChecked() ? chkLeitorClick() : chkManualClick();
    SpeedButton2->setEnabled(false);
    atualizaLampada();
}

void TF_PesagemDesossaDetalheEstorno::FormClose()
{
    fechaPorta();
}

void TF_PesagemDesossaDetalheEstorno::fechaPorta()
{
    // The reader's settings are kept in "PORT.INI" of the local folder on
    // every close, also those set with "Configurar" on a closed port.
    if (ComPort3_->isOpen())
        frame::FechaDispositivo(ComPort3_.get());
    else if (leitorSerial())
        frame::GravaConfiguracaoPorta(ComPort3_.get());
    atualizaLampada();
}

void TF_PesagemDesossaDetalheEstorno::atualizaLampada()
{
    const bool aberta = ComPort3_->isOpen();
    ComLed3->setStyleSheet(aberta ? QStringLiteral("background: #1fae3c; border-radius: 11px;")
                                  : QStringLiteral("background: #d22; border-radius: 11px;"));
    ComLed3->setToolTip(aberta ? tr("Leitor %1 conectado").arg(ComPort3_->portName())
                               : tr("Leitor desconectado"));
}

// In reader mode the field is read-only and takes the button colour. Changing the mode also clears
// the details, so a label found in the other mode has to be read again before it can be confirmed.
void TF_PesagemDesossaDetalheEstorno::chkLeitorClick()
{
    edtEtiqueta->setReadOnly(true);
    QPalette p = edtEtiqueta->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Button));
    edtEtiqueta->setPalette(p);
    limpaDetalhes();
}

void TF_PesagemDesossaDetalheEstorno::chkManualClick()
{
    edtEtiqueta->setReadOnly(false);
    QPalette p = edtEtiqueta->palette();
    p.setColor(QPalette::Base, Qt::white);
    edtEtiqueta->setPalette(p);
    limpaDetalhes();
}

// Returns the dialog to the state without a label. leitura_, etiqueta_gancheira and the OK button
// are reset together, because SpeedButton2Click relies on an enabled button meaning a label in
// leitura_. The station's record is not touched here: callers that need it empty clear it
// themselves.
void TF_PesagemDesossaDetalheEstorno::limpaDetalhes()
{
    for (QLabel* l : {lblProduto, lblLote, lblDataProducao, lblQuantidade, lblNumeroSerie, lblUsuario, lblEtiqueta})
        l->clear();
    for (QLabel* l : {lblPesoBruto, lblTara, lblPesoLiquido})
        l->setText(QStringLiteral("0.0"));
    edtEtiqueta->clear();
    // The details shown are the only label that can be confirmed.
    leitura_ = station::LeituraEstorno();
    etiqueta_gancheira.clear();
    SpeedButton2->setEnabled(false);
}

// processa empties the field, so leaving it again does not submit the same label twice. In reader
// mode nothing is submitted from here.
void TF_PesagemDesossaDetalheEstorno::edtEtiquetaExit()
{
    if (chkManual->isChecked() && !edtEtiqueta->text().trimmed().isEmpty())
        ComDataPacket1Packet(edtEtiqueta->text());
}

void TF_PesagemDesossaDetalheEstorno::ComDataPacket1Packet(const QString& str)
{
    // A label that comes while one is processed (its message is open) waits
    // for it, then is processed in turn.
    if (processando_) {
        pendentes_ << str;
        return;
    }
    // The flag covers the whole drain of the queue. If A is refused and B and C arrive while its
    // message is open, both are queued, and B then C are processed once the message closes; the
    // details left on screen are those of C.
    processando_ = true;
    try {
        processa(str);
        while (!pendentes_.isEmpty())
            processa(pendentes_.takeFirst());
    } catch (...) {
        // Without this reset a single failed lookup would leave the flag set, and later labels
        // would be queued and never processed. The waiting labels are dropped with the failure.
        processando_ = false;
        pendentes_.clear();
        throw;
    }
    processando_ = false;
}

void TF_PesagemDesossaDetalheEstorno::processa(const QString& texto)
{
    // Each code starts from a clear label.
    limpaDetalhes();
    // The record is emptied before the lookup, so a blank code, an ignored one or a failed lookup
    // leaves no earlier box in it.
    station::LimparEtiqueta(estacao_.Etiqueta());
    DadosEntrada = texto.trimmed();
    if (DadosEntrada.isEmpty())
        return;
    // Some readers pad their codes with nulls.
    const bool serial = ComPort3_->isOpen();
    // The port's state was taken once above, so the framer is restored under the same condition
    // that changed it, on the normal path and on the failing one.
    if (serial)
        ComPort3_->framer().setDiscardNul(true);
    // The result goes to a local first; leitura_ is set by mostra after the label is accepted, so
    // an exception leaves nothing to confirm.
    station::LeituraEstorno leitura;
    try {
        leitura = station::LeEtiquetaEstorno(*dados_, DadosEntrada,
                                             station::Id(lista_.Ordem(QStringLiteral("ID_ORDEM_PRODUCAO"))),
                                             station::Id(frame::EmpresaAtual()));
    } catch (...) {
        if (serial) {
            ComPort3_->clearBuffers();
            ComPort3_->framer().setDiscardNul(false);
        }
        throw;
    }
    if (serial) {
        ComPort3_->clearBuffers();
        ComPort3_->framer().setDiscardNul(false);
    }
    mostra(leitura);
}

// Refused and ignored codes return early, so the lines after the switch run just for a box or a
// rack. The caller must have cleared the details: for a box, etiqueta_gancheira is expected to be
// empty already.
void TF_PesagemDesossaDetalheEstorno::mostra(const station::LeituraEstorno& leitura)
{
    using Tipo = station::LeituraEstorno::Tipo;
    switch (leitura.tipo) {
    case Tipo::Ignorada:
        return;
    case Tipo::NaGancheira:
    case Tipo::NaoEncontrada:
    case Tipo::CodigoInvalido:
        recusa(station::MensagemLeituraEstorno(leitura));
        return;
    case Tipo::Caixa: {
        const station::TEtiqueta& e = leitura.etiqueta;
        // The box is copied to the station's record for display at this point; the confirmation
        // mark is set later, in SpeedButton2Click.
        estacao_.Etiqueta() = e;
        lblProduto->setText(e.codigoProduto + QStringLiteral(" - ") + e.descricaoProduto);
        lblLote->setText(e.numeroLote);
        lblDataProducao->setText(e.dataProducao.isValid() ? text::DateToStr(e.dataProducao) : QString());
        lblQuantidade->setText(text::FormatFloat(QStringLiteral("0000"), e.quantidade));
        lblNumeroSerie->setText(e.numeroCaixa);
        lblPesoBruto->setText(peso(e.pesoBruto));
        lblTara->setText(peso(e.taraTotal));
        lblPesoLiquido->setText(peso(e.peso));
        lblEtiqueta->setText(e.CodigoBarras);
        break;
    }
    case Tipo::Gancheira: {
        // The rack summary is dereferenced without a check, so a reading of type Gancheira must
        // carry one. The station's record stays cleared, because a rack is not reversed through
        // it.
        const station::ResumoGancheira& g = *leitura.gancheira;
        lblProduto->setText(g.codigoProduto + QStringLiteral(" - ") + g.descricaoProduto);
        lblLote->clear();
        lblDataProducao->setText(g.dataCriacao.isValid() ? text::DateToStr(g.dataCriacao) : QString());
        lblQuantidade->setText(text::FormatFloat(QStringLiteral("0000"), g.quantidade));
        lblNumeroSerie->clear();
        lblPesoBruto->setText(peso(g.pesoBruto));
        lblTara->setText(peso(g.taraTotal));
        lblPesoLiquido->setText(peso(g.pesoLiquido));
        lblEtiqueta->setText(leitura.texto);
        etiqueta_gancheira = g.idGancheira;
        break;
    }
    }
    lblUsuario->setText(frame::UsuarioBanco());
    leitura_ = leitura;
    SpeedButton2->setEnabled(true);
}

// Clears before it tells: the message box may stay open for a while, and during that time neither
// the details nor the record hold a label.
void TF_PesagemDesossaDetalheEstorno::recusa(const QString& mensagem)
{
    limpaDetalhes();
    station::LimparEtiqueta(estacao_.Etiqueta());
    estacao_.TocarSom(1);
    ExibeMensagem(mensagem, 27);
}

void TF_PesagemDesossaDetalheEstorno::SpeedButton2Click()
{
    // A label typed and not yet processed is processed now: what is
    // confirmed is what the field shows, never a label found before.
    SaiDoControle();
    // The check has to follow SaiDoControle, because processing a typed label disables the button
    // and enables it again only if that label is found. A refused label therefore ends here.
    if (!SpeedButton2->isEnabled())
        return;
    using Tipo = station::LeituraEstorno::Tipo;
    if (leitura_.tipo == Tipo::Caixa) {
        station::TEtiqueta& etiqueta = estacao_.Etiqueta();
        // The record is filled again from leitura_, so what is marked as confirmed is the label on
        // display. The caller reverses it after mrOk.
        etiqueta = leitura_.etiqueta;
        etiqueta.ConfimadoEstorno = true;
        fechaPorta();
        done(mrOk);
        return;
    }
    if (leitura_.tipo != Tipo::Gancheira)
        return;
    // Every box of the rack is looked up before any is reversed.
    station::EtiquetasDaGancheira caixas = station::LeEtiquetasDaGancheira(
        *dados_, etiqueta_gancheira, station::Id(lista_.Ordem(QStringLiteral("ID_ORDEM_PRODUCAO"))));
    // An incomplete rack reverses nothing. The details stay on screen and OK stays enabled, so the
    // operator can try the same rack again.
    if (!caixas.completa()) {
        estacao_.TocarSom(1);
        ExibeMensagem(station::MensagemGancheiraIncompleta(), 27);
        return;
    }
    for (station::TEtiqueta& e : caixas.etiquetas)
        e.ConfimadoEstorno = true;
    const station::DesfechoEstorno desfecho = estacao_.estornarEtiquetas(caixas.etiquetas);
    if (desfecho.resultado != station::ResultadoEstorno::Estornado) {
        // The station told why; what was shown no longer holds.
        limpaDetalhes();
        return;
    }
    // Nothing is left for the station to reverse.
    station::LimparEtiqueta(estacao_.Etiqueta());
    fechaPorta();
    done(mrOk);
}

// Cancelling empties the station's record, since mostra may already have copied a box into it.
void TF_PesagemDesossaDetalheEstorno::SpeedButton1Click()
{
    fechaPorta();
    station::LimparEtiqueta(estacao_.Etiqueta());
    done(mrCancel);
}

void TF_PesagemDesossaDetalheEstorno::SpeedButton3Click()
{
    // The setup dialog works on this dialog's own port object, so the lamp is refreshed afterwards
    // in case the port was opened or closed there.
    TF_ConfiguracaoPortaSerial configuracao(*ComPort3_, this);
    ui::DialogService::instance().exec(configuracao);
    atualizaLampada();
}

} // namespace quelt::screens
