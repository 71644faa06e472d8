/*
 * Lets the operator pick one return of the return screen's order and reverse it. The newest row, a
 * typed label and a serial packet all end in carrega, which reloads the query, puts its cursor on
 * the chosen row, fills the details and decides whether OK is enabled. That open query is the
 * shared state, and edtEtiqueta carries the matching box number. OK looks the label up once more,
 * refuses rows marked EXPEDIDO or CANCELADO, and otherwise hands the row's ids to EstornaRetorno.
 * The dialog then closes whatever the outcome.
 */
#include "screens/returns/pesagem_desossa_retorno_estorno.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/device_rotinas.h"
#include "frame/error_handling.h"
#include "screens/labels/impressao_2via.h"
#include "platform/serial/serial_link.h"
#include "platform/sql/query.h"
#include "platform/text/format_date_time.h"
#include "platform/text/format_float.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/mensagem.h"
#include "screens/base/modal_result.h"
#include "screens/returns/core/estorno_retorno.h"
#include "screens/returns/core/etiqueta_digitada.h"
#include "screens/returns/core/retorno_queries.h"
#include "screens/returns/pesagem_desossa_retorno.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/valores.h"

namespace quelt::screens {

using station::Numero;
using station::Id;
using station::Texto;
using station::Valor;

namespace {

// Pairs the read-only flag with a grey or white base colour, so the operator can see whether
// typing is possible. A bare setReadOnly would leave the old colour in place.
void somenteLeitura(QLineEdit* edit, bool somente)
{
    edit->setReadOnly(somente);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, somente ? QColor(0xe0, 0xe0, 0xe0) : QColor(Qt::white));
    edit->setPalette(p);
}

QLabel* detalhe(QWidget* parent, const char* nome)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(nome));
    l->setMinimumWidth(260);
    l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}

} // namespace

// The peripheral parameters are copied here, so a later change on the return screen does not reach
// an existing dialog. The screen itself is kept by reference and must outlive this object.
TF_PesagemDesossaRetornoEstorno::TF_PesagemDesossaRetornoEstorno(TF_PesagemDesossaRetorno& retorno)
    : TFilter5(&retorno),
      retorno_(retorno),
      parametroPeriferico_(retorno.parametroPeriferico)
{
    setObjectName(QStringLiteral("F_PesagemDesossaRetornoEstorno"));
    setWindowTitle(tr("Estorno Pesagem"));
    SpeedButton2->setText(tr("<F5> &OK"));
    SpeedButton1->setText(tr("<F4> &Cancel"));

    QWidget* client = ClientArea();
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(14, 10, 14, 14);

    grpFormaEntrada = new QGroupBox(tr("Forma de Entrada"), client);
    grpFormaEntrada->setObjectName(QStringLiteral("grpFormaEntrada"));
    auto* forma = new QHBoxLayout(grpFormaEntrada);
    rdbEntradaLeitor = new QRadioButton(tr("Leitor"), grpFormaEntrada);
    rdbEntradaLeitor->setObjectName(QStringLiteral("rdbEntradaLeitor"));
    rdbEntradaManual = new QRadioButton(tr("Manual"), grpFormaEntrada);
    rdbEntradaManual->setObjectName(QStringLiteral("rdbEntradaManual"));
    forma->addWidget(rdbEntradaLeitor);
    forma->addWidget(rdbEntradaManual);
    forma->addStretch(1);
    layout->addWidget(grpFormaEntrada);

    // The two choices are a group of their own, apart from the entry mode.
    auto* escolha = new QWidget(client);
    auto* linhaEscolha = new QHBoxLayout(escolha);
    linhaEscolha->setContentsMargins(0, 0, 0, 0);
    rdbUltimaPesagem = new QRadioButton(tr("<F2> Última Pesagem"), escolha);
    rdbUltimaPesagem->setObjectName(QStringLiteral("rdbUltimaPesagem"));
    rdbEtiqueta = new QRadioButton(tr("<F3> Etiqueta"), escolha);
    rdbEtiqueta->setObjectName(QStringLiteral("rdbEtiqueta"));
    linhaEscolha->addWidget(rdbUltimaPesagem);
    linhaEscolha->addWidget(rdbEtiqueta);
    linhaEscolha->addStretch(1);
    layout->addWidget(escolha);

    auto* linhaEtiqueta = new QHBoxLayout;
    edtEtiqueta = new QLineEdit(client);
    edtEtiqueta->setObjectName(QStringLiteral("edtEtiqueta"));
    edtEtiqueta->setMinimumWidth(280);
    edtEtiqueta->setMaxLength(40);
    btnPesquisar = new QToolButton(client);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnPesquisar->setText(tr("Pesquisar"));
    // Without focus of its own, the button leaves the cursor in edtEtiqueta when clicked.
    // Otherwise the click would first run the field's exit handler and then look the same label up
    // a second time.
    btnPesquisar->setFocusPolicy(Qt::NoFocus);
    linhaEtiqueta->addWidget(edtEtiqueta, 1);
    linhaEtiqueta->addWidget(btnPesquisar);
    layout->addLayout(linhaEtiqueta);

    grpDetalhes = new QGroupBox(tr("Detalhes da Etiqueta"), client);
    grpDetalhes->setObjectName(QStringLiteral("grpDetalhes"));
    auto* detalhes = new QFormLayout(grpDetalhes);
    txtProduto = detalhe(grpDetalhes, "txtProduto");
    txtDataProducao = detalhe(grpDetalhes, "txtDataProducao");
    txtDataValidade = detalhe(grpDetalhes, "txtDataValidade");
    txtPecas = detalhe(grpDetalhes, "txtPecas");
    txtPeso = detalhe(grpDetalhes, "txtPeso");
    detalhes->addRow(tr("Produto:"), txtProduto);
    detalhes->addRow(tr("Data Produção:"), txtDataProducao);
    detalhes->addRow(tr("Data Validade:"), txtDataValidade);
    detalhes->addRow(tr("Peças Etiqueta:"), txtPecas);
    detalhes->addRow(tr("Peso Etiqueta:"), txtPeso);
    layout->addWidget(grpDetalhes);

    // The entry mode shows where the focus is.
    for (QRadioButton* r : {rdbEntradaLeitor, rdbEntradaManual})
        r->setStyleSheet(
            QStringLiteral("QRadioButton:focus { color: red; } QRadioButton:disabled { color: #9a9a9a; }"));

    // The query runs on the return screen's own connection, so it works on the same database
    // session as the list behind the dialog.
    Q_DadosEtiqueta = std::make_unique<sql::Query>(retorno.Dados().DB());
    Q_DadosEtiqueta->SetSQL(returns::RetornoQueries::DadosEstorno());
    F_ImpressaoEtiquetasMensagem = new labels::TF_ImpressaoEtiquetasMensagem(this);

    // These are tied to clicked, which Qt does not emit for setChecked. Code that selects a button
    // itself, as FormShow and KeyPreview do, therefore has to call the handler as well.
    connect(rdbEntradaLeitor, &QRadioButton::clicked, this, frame::Guarded(this, [this] { rdbEntradaLeitorClick(); }));
    connect(rdbEntradaManual, &QRadioButton::clicked, this, frame::Guarded(this, [this] { rdbEntradaManualClick(); }));
    connect(rdbUltimaPesagem, &QRadioButton::clicked, this, frame::Guarded(this, [this] { rdbUltimaPesagemClick(); }));
    connect(rdbEtiqueta, &QRadioButton::clicked, this, frame::Guarded(this, [this] { rdbEtiquetaClick(); }));
    connect(btnPesquisar, &QToolButton::clicked, this, frame::Guarded(this, [this] { edtEtiquetaExit(); }));
    SetOnExit(edtEtiqueta, [this] {
        // ComDataPacketLeitorPacket moves the focus after it has already looked the label up; the
        // flag keeps that move from repeating the lookup and, for an unknown label, its message.
        if (!movendoFoco_)
            edtEtiquetaExit();
    });
    ForcaCaixa(edtEtiqueta, CaixaTexto::Maiuscula);
    resize(560, 460);
}

TF_PesagemDesossaRetornoEstorno::~TF_PesagemDesossaRetornoEstorno() = default;

// Each entry handler already loads the newest return, so the details are filled, or the operator
// told there is none, as soon as the dialog shows. A TipoLeitor of "L" disables reader entry and
// starts in manual mode; other values start in reader mode.
void TF_PesagemDesossaRetornoEstorno::FormShow()
{
    TFilter5::FormShow();
    if (parametroPeriferico_.TipoLeitor != QLatin1String("L")) {
        rdbEntradaLeitor->setEnabled(true);
        rdbEntradaLeitor->setFocus();
        rdbEntradaLeitor->setChecked(true);
        rdbEntradaLeitorClick();
    } else {
        rdbEntradaLeitor->setEnabled(false);
        rdbEntradaManual->setFocus();
        rdbEntradaManual->setChecked(true);
        rdbEntradaManualClick();
    }
    if (parametroPeriferico_.TipoLeitor == QLatin1String("S") && parametroPeriferico_.TerminalSemPortaSerial == 0) {
        // The link is created once and kept across closings. Creating it only when absent also
        // keeps packetReceived from being connected twice, which would handle each packet twice.
        if (!ComDataPacketLeitor) {
            ComDataPacketLeitor = std::make_unique<serial::SerialLink>(QStringLiteral("ComDataPacketLeitor"));
            connect(ComDataPacketLeitor.get(), &serial::DeviceLink::packetReceived, this,
                    frame::Guarded(this,
                                   [this](const QByteArray& p) { ComDataPacketLeitorPacket(QString::fromLatin1(p)); }));
        }
        frame::AbreLeitor(ComDataPacketLeitor.get(), parametroPeriferico_);
        // AbreLeitor may leave the link closed, hence the test. Clearing the buffers drops bytes
        // that were waiting from before the dialog was shown, so they are not taken as a label.
        if (ComDataPacketLeitor->isOpen())
            ComDataPacketLeitor->clearBuffers();
    }
    CodBarra.clear();
}

void TF_PesagemDesossaRetornoEstorno::FormClose()
{
    if (ComDataPacketLeitor)
        frame::FechaDispositivo(ComDataPacketLeitor.get());
}

// Plain function keys are consumed even when their button is disabled, so the base class never
// sees them. A key with another modifier passes through: Alt+F4 is not taken for the F4 cancel.
// The keypad flag is ignored because it says where the key sits, not what it means.
bool TF_PesagemDesossaRetornoEstorno::KeyPreview(QWidget* target, QKeyEvent* event)
{
    if (!(event->modifiers() & ~Qt::KeypadModifier)) {
        switch (event->key()) {
        case Qt::Key_F2:
            if (rdbUltimaPesagem->isEnabled()) {
                rdbUltimaPesagem->setChecked(true);
                rdbUltimaPesagemClick();
            }
            return true;
        case Qt::Key_F3:
            if (rdbEtiqueta->isEnabled()) {
                rdbEtiqueta->setChecked(true);
                rdbEtiquetaClick();
            }
            return true;
        case Qt::Key_F5:
            if (SpeedButton2->isEnabled())
                SpeedButton2->click();
            return true;
        case Qt::Key_F4:
            SpeedButton1->click();
            return true;
        default:
            break;
        }
    }
    return TFilter5::KeyPreview(target, event);
}

void TF_PesagemDesossaRetornoEstorno::campoEtiqueta(bool editavel)
{
    somenteLeitura(edtEtiqueta, !editavel);
    btnPesquisar->setEnabled(editavel);
}

// Reader mode locks both choices and shows the newest return until a packet arrives. OK is
// disabled first and only carrega enables it again, so a lookup that throws leaves it disabled.
void TF_PesagemDesossaRetornoEstorno::rdbEntradaLeitorClick()
{
    edtEtiqueta->clear();
    edtEtiqueta->setReadOnly(true);
    SpeedButton2->setEnabled(false);
    rdbUltimaPesagem->setEnabled(false);
    rdbEtiqueta->setEnabled(false);
    rdbUltimaPesagemClick();
}

// Manual mode also starts on the newest return. The field is unlocked here but
// rdbUltimaPesagemClick locks it again, so typing becomes possible only after choosing
// rdbEtiqueta.
void TF_PesagemDesossaRetornoEstorno::rdbEntradaManualClick()
{
    edtEtiqueta->setReadOnly(false);
    SpeedButton2->setEnabled(false);
    rdbUltimaPesagem->setEnabled(true);
    rdbEtiqueta->setEnabled(true);
    rdbUltimaPesagem->setChecked(true);
    rdbUltimaPesagemClick();
}

void TF_PesagemDesossaRetornoEstorno::rdbUltimaPesagemClick()
{
    campoEtiqueta(false);
    // An empty argument asks carrega for the first row. The field receives the box number of that
    // row, or is emptied when the order has no returns.
    edtEtiqueta->setText(carrega(QString()));
}

void TF_PesagemDesossaRetornoEstorno::rdbEtiquetaClick()
{
    edtEtiqueta->clear();
    // Closing the query before refreshing the details blanks them, so the previous return's data
    // does not stand beside an empty label field.
    Q_DadosEtiqueta->Close();
    mostraDetalhes();
    campoEtiqueta(rdbEntradaManual->isChecked());
    edtEtiqueta->setFocus();
}

// An empty field is ignored without a message, so the operator can tab through it. In manual mode
// a text shorter than kTamanhoEtiqueta is completed first, with the digit count that belongs to
// its length; six typed characters ask for QtdDigitosNumeroCaixa(6). The text "PA" and labels from
// the reader are looked up as they are.
void TF_PesagemDesossaRetornoEstorno::edtEtiquetaExit()
{
    const QString texto = edtEtiqueta->text().trimmed();
    if (texto.isEmpty())
        return;
    if (texto != QLatin1String("PA") && rdbEntradaManual->isChecked() && texto.size() < returns::kTamanhoEtiqueta)
        edtEtiqueta->setText(
            returns::CompletaEtiqueta(texto, retorno_.Dados().QtdDigitosNumeroCaixa(int(texto.size()))).texto);
    carrega(edtEtiqueta->text().trimmed());
}

// Puts the packet in the field and runs the same lookup as leaving it, so a read label and a typed
// one follow one path. A packet of blanks stops before the field is touched, leaving the current
// choice as it was.
void TF_PesagemDesossaRetornoEstorno::ComDataPacketLeitorPacket(const QString& pacote)
{
    CodBarra = pacote.trimmed();
    if (CodBarra.isEmpty())
        return;
    const bool serial = ComDataPacketLeitor && ComDataPacketLeitor->isOpen();
    if (serial)
        ComDataPacketLeitor->framer().setDiscardNul(true);
    edtEtiqueta->setText(CodBarra);
    edtEtiquetaExit();
    movendoFoco_ = true;
    focusNextChild();
    movendoFoco_ = false;
    if (serial) {
        // Whatever arrived while this packet was being handled, for instance during a not-found
        // message, is dropped instead of being processed as another label.
        ComDataPacketLeitor->clearBuffers();
        ComDataPacketLeitor->framer().setDiscardNul(false);
    }
}

QString TF_PesagemDesossaRetornoEstorno::carrega(const QString& etiqueta)
{
    Q_DadosEtiqueta->Close();
    // The order is asked from the return screen on each call and the query reopened, so the flags
    // and rows are those of the moment and not of the first display.
    Q_DadosEtiqueta->ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).SetAsInteger(retorno_.Dados().OrdemDosRetornos());
    Q_DadosEtiqueta->Open();
    // With an empty label the cursor stays on this first row, so the choice of the newest return
    // rests on the row order of the query. With a label, Locate moves the cursor to the matching
    // NUMERO_CAIXA.
    Q_DadosEtiqueta->First();
    const bool achou = !Q_DadosEtiqueta->IsEmpty() &&
        (etiqueta.isEmpty() || Q_DadosEtiqueta->Locate(QStringLiteral("NUMERO_CAIXA"), etiqueta));
    if (!achou) {
        Q_DadosEtiqueta->Close();
        mostraDetalhes();
        F_ImpressaoEtiquetasMensagem->Exibe(returns::MensagemEstorno(returns::ResultadoEstorno::NaoEncontrado));
        SpeedButton2->setEnabled(false);
        return {};
    }
    mostraDetalhes();
    SpeedButton2->setEnabled(true);
    return Texto(Valor(*Q_DadosEtiqueta, QStringLiteral("NUMERO_CAIXA")));
}

// Also called with the query closed, to blank the labels. Null dates and numbers become empty
// text, so a missing weight is not mistaken for a weight of zero.
void TF_PesagemDesossaRetornoEstorno::mostraDetalhes()
{
    const sql::Query& q = *Q_DadosEtiqueta;
    auto data = [&q](const char* campo) {
        const QVariant v = Valor(q, QLatin1String(campo));
        return v.isNull() ? QString() : text::DateToStr(v.toDateTime().date());
    };
    auto numero = [&q](const char* campo, const char* mascara) {
        const QVariant v = Valor(q, QLatin1String(campo));
        return v.isNull() ? QString() : text::FormatFloat(QLatin1String(mascara), Numero(v));
    };
    txtProduto->setText(Texto(Valor(q, QStringLiteral("DESCRICAO_PRODUTO"))));
    txtDataProducao->setText(data("DATA_PRODUCAO"));
    txtDataValidade->setText(data("DATA_VALIDADE"));
    txtPecas->setText(numero("QTDE_PECAS_RETORNO", "##,###,##0"));
    txtPeso->setText(numero("PESO_RETORNO", "##,###,##0.000"));
}

void TF_PesagemDesossaRetornoEstorno::mensagem(const QString& texto)
{
    TF_Mensagem m(this);
    m.SetMensagemPainel(texto, 20);
    m.SpeedButton2->hide();
    m.SpeedButton3->hide();
    m.SpeedButton1->show();
    ui::DialogService::instance().exec(m);
}

// Leaving the field comes first, because it may complete the label and enable or disable OK. The
// button state is read after that: if the label was not found, the dialog closes without a second
// message.
void TF_PesagemDesossaRetornoEstorno::SpeedButton2Click()
{
    SaiDoControle();
    // A label that leaving the field could not find was told already.
    const bool escolhida = SpeedButton2->isEnabled();
    // The return screen's weighing holds while the reversal works.
    retorno_.Estorno = true;
    retorno_.Pesando = false;
    std::exception_ptr falha;
    try {
        const QString etiqueta = edtEtiqueta->text().trimmed();
        if (etiqueta.isEmpty()) {
            // This case is reached when rdbEtiqueta was chosen and nothing typed, since that
            // choice clears the field without disabling OK.
            mensagem(tr("Operação não permitida! Etiqueta não informada!"));
        } else if (escolhida && !carrega(etiqueta).isEmpty()) {
            const sql::Query& q = *Q_DadosEtiqueta;
            returns::ResultadoEstorno resultado;
            // EXPEDIDO is tested before CANCELADO, so a row with both set to 1 reports the first.
            // In either case EstornaRetorno is not called and nothing is changed.
            if (Numero(Valor(q, QStringLiteral("EXPEDIDO"))) == 1)
                resultado = returns::ResultadoEstorno::Expedido;
            else if (Numero(Valor(q, QStringLiteral("CANCELADO"))) == 1)
                resultado = returns::ResultadoEstorno::Cancelado;
            else
                resultado = returns::EstornaRetorno(retorno_.Dados().DB(),
                                                    Id(retorno_.Lista().Linha(QStringLiteral("CODIGO_EMPRESA"))),
                                                    Id(Valor(q, QStringLiteral("ID_ENTRADA_DESOSSA_RETORNO"))),
                                                    Id(Valor(q, QStringLiteral("ID_LOTE_ENTRADA_RETORNO"))));
            if (resultado == returns::ResultadoEstorno::Estornado) {
                mensagem(tr("Estorno realizado com sucesso!"));
                // Reopening the same order makes the reversed return's row reflect the new state
                // in the list behind the dialog.
                retorno_.Dados().AbreRetornos(retorno_.Dados().OrdemDosRetornos());
            } else {
                mensagem(returns::MensagemEstorno(resultado));
            }
        }
    } catch (...) {
        // The exception is held so that the return screen's flags are restored and the dialog
        // closed first. Letting it escape here would leave Estorno set and the weighing stopped.
        falha = std::current_exception(); // reported by the error presenter once the dialog closed
    }
    retorno_.Estorno = false;
    retorno_.Pesando = true;
    done(mrOk);
    if (falha)
        std::rethrow_exception(falha);
}

} // namespace quelt::screens
