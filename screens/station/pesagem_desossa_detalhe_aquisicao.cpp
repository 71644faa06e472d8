// The weighing station: the scale in use, its strings, the weight panel,
// opening and closing the reading, manual weighing.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "frame/shared_routines.h"
#include "frame/terminal_parametros.h"
#include "platform/serial/serial_link.h"
#include "platform/serial/tcp_link.h"
#include "platform/sql/query.h"
#include "platform/text/format_float.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/num_edit.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/decodificador_balanca.h"
#include "screens/station/core/espera_decodificacao.h"
#include "screens/station/core/valores.h"
#include "screens/station/grupo_opcoes.h"
#include "screens/station/lista_balancas.h"
#include "screens/station/pesagem_desossa_detalhe.h"

namespace quelt::screens {

using station::Gramas;
using station::Numero;
using station::ValorNumero;
using station::ValorId;
using station::Id;
using station::ValorTexto;

namespace {

// Codes 1 to 255 become the character with that number. Zero, a negative code or one above 255
// gives a null QChar: 2 yields character 2, while 300 yields null.
QChar caractere(const QVariant& codigo)
{
    const int c = int(Numero(codigo));
    return c > 0 && c < 256 ? QChar(c) : QChar();
}

// Weights shown in the weight panel ("###0.000").
QString peso(Gramas g)
{
    return text::FormatFloat(QStringLiteral("###0.000"), g.Quilos());
}

} // namespace

// Two decoders are prepared from two sources: leituraFixa_ is filled from the row held by lista_,
// objBalanca_ from parametroPeriferico and only for routine type G.
// CarregaParametrizacaoPeriferico must therefore have run first, or the wait and the generic
// decoder would keep the settings of the scale used before.
void TF_PesagemDesossaDetalhe::ConfiguraDecodificador()
{
    // The fixed-layout routine reads the terminal row the list loaded.
    leituraFixa_.inicio = caractere(lista_.ParametroBalanca(QStringLiteral("INICIO_STRING")));
    leituraFixa_.fim = caractere(lista_.ParametroBalanca(QStringLiteral("FIM_STRING")));
    leituraFixa_.modelo = station::Texto(lista_.ParametroBalanca(QStringLiteral("BALANCA")));
    leituraFixa_.caracterEstab = station::Texto(lista_.ParametroBalanca(QStringLiteral("CARACTER_ESTAB")));
    leituraFixa_.posicoesEstab = int(Numero(lista_.ParametroBalanca(QStringLiteral("POSICOES_ESTAB"))));
    leituraFixa_.posicoesPeso = int(Numero(lista_.ParametroBalanca(QStringLiteral("POSICOES_PESO"))));
    leituraFixa_.tamanhoString = int(Numero(lista_.ParametroBalanca(QStringLiteral("TAMANHO_STRING"))));
    leituraFixa_.decimais = int(lista_.NumeroDecimais());
    espera_->SetEspera(parametroPeriferico.TempoEspera);
    if (parametroPeriferico.TipoRotinaBalanca != QLatin1String("G"))
        return;
    station::ConfiguraDecodificador(objBalanca_, parametroPeriferico);
}

// The port key comes from the current record of qryBalanca, so the query has to stand on the
// chosen scale before this is called.
void TF_PesagemDesossaDetalhe::AbreDispositivoBalanca()
{
    const QString chave = ValorTexto(*dados_->qryBalanca, QStringLiteral("CHAVE_PORTA"));
    balancas_->Abre(chave, parametroPeriferico);
}

// The order matters: the query moves to the chosen scale, pending strings are dropped, the
// parameters of that row are loaded, and only then are the decoder and the port set up from them.
void TF_PesagemDesossaDetalhe::cmbBalancaClick()
{
    // The combo index is used directly as the record position, so the items must stay in the order
    // of the query's rows. With nothing selected (index -1) the query stays on its current row and
    // the rest runs for that one.
    if (cmbBalanca->currentIndex() >= 0)
        dados_->qryBalanca->SetRecNo(cmbBalanca->currentIndex());
    // Strings of the scale used until now are not decoded for this one.
    espera_->Descarta();
    // The terminal's parameters for the chosen scale item.
    frame::CarregaParametrizacaoPeriferico(parametroPeriferico, Numero(lista_.Linha(QStringLiteral("CODIGO_EMPRESA"))),
                                           lista_.NomeTerminal(),
                                           int(ValorId(*dados_->qryBalanca, QStringLiteral("ID_PARAMETRO_BALANCA_ITEM"))),
                                           dados_->DB());
    // The scale device, unless the terminal has no serial port.
    if (parametroPeriferico.TerminalSemPortaSerial == 0) {
        ConfiguraDecodificador();
        AbreDispositivoBalanca();
    }
    // Under this protocol the scale's own packet confirms the box. Automatic confirmation is
    // switched off because AceitaPeso would otherwise call B_ConfirmaClick without a sender, which
    // counts as a press and asks the scale for another reading.
    if (parametroPeriferico.protocoloBalancaPrix == 1) {
        lblAguardandoPesagem->show();
        CheckBox1->setChecked(false);
        CheckBox1->hide();
    } else {
        // Without permiteAut the check box is left as it stands, so it stays hidden and unchecked
        // if a request/response scale was selected before.
        if (funcionario_.permiteAut == 1) {
            CheckBox1->show();
            CheckBox1->setChecked(true);
        }
        lblAguardandoPesagem->hide();
    }
    AtualizaEstadoDispositivos();
}

// Each packet is handled as one operation through Executa, so a confirmation that its weight sets
// off runs inside that same operation.
void TF_PesagemDesossaDetalhe::RecebePacote(const QByteArray& pacote)
{
    // The bytes of a scale are 8-bit text.
    const QString texto = QString::fromLatin1(pacote);
    // The kind of link is settled on arrival and captured by value with the text, because a type G
    // packet is decoded later, when the current link could be another one.
    const bool serial = qobject_cast<serial::SerialLink*>(balancas_->Atual()) != nullptr;
    auto trata = [this, texto, serial] {
        Executa([this, texto, serial] { serial ? ComDataPacketBalancaPacket(texto) : ssClientBalancaRead(texto); });
    };
    if (parametroPeriferico.TipoRotinaBalanca == QLatin1String("G"))
        espera_->Recebe(trata);  // decoded TempoEspera after it arrived
    else
        trata();
}

// Decoding comes first so that the confirmation finds the weight of this packet. Passing the
// current link as sender is what lets ConfirmaCaixa tell the scale's answer from a press of the
// button.
void TF_PesagemDesossaDetalhe::ComDataPacketBalancaPacket(const QString& str)
{
    if (parametroPeriferico.TipoRotinaBalanca == QLatin1String("G"))
        LeituraGenerica(str);
    else
        LeituraFixa(str);
    if (parametroPeriferico.protocoloBalancaPrix == 1)
        B_ConfirmaClick(balancas_->Atual());
}

// Unlike the serial path, this one only decodes: a confirmation can follow from AceitaPeso, but
// not from the arrival of the packet itself.
void TF_PesagemDesossaDetalhe::ssClientBalancaRead(const QString& str)
{
    if (parametroPeriferico.TipoRotinaBalanca == QLatin1String("G"))
        LeituraGenerica(str);
    else
        LeituraFixa(str);
}

// The context is built anew for each string, so a tare changed between two readings counts from
// the next one.
station::ContextoLeitura TF_PesagemDesossaDetalhe::contextoLeitura() const
{
    const station::Taras taras = TarasAtuais();
    station::ContextoLeitura c;
    c.taraTotal = taras.Total();
    c.taraSemRecipiente = taras.SemRecipiente();
    c.pesoMinimoBalanca = estado_.PesoMinimoBalanca;
    c.versaoControleEstoque = estado_.versaoControleEstoque;
    // isHidden looks at the panel's own state, whereas isVisible would also be false while a
    // parent window is not shown.
    c.pnlMensagemVisivel = !pnlMensagem->isHidden();
    return c;
}

// Linha holds the raw string while it is decoded and applied, including any confirmation that
// AplicaLeitura starts, and is emptied afterwards.
void TF_PesagemDesossaDetalhe::LeituraFixa(const QString& str)
{
    estado_.Linha = str;
    const station::ResultadoLeitura r = station::LeituraFixa(estado_.pesagem, str, leituraFixa_, contextoLeitura());
    AplicaLeitura(r);
    estado_.Linha.clear();
}

void TF_PesagemDesossaDetalhe::LeituraGenerica(const QString& vString)
{
    const station::ResultadoLeitura r = station::LeituraGenerica(estado_.pesagem, objBalanca_, vString, contextoLeitura());
    // On an error nothing is applied: the panel keeps the last weight shown and no weight is
    // accepted.
    if (r.erro) {
        ui::DialogService::instance().error(*r.erro);
        return;
    }
    AplicaLeitura(r);
}

// Display and acceptance are independent, so a reading may update the panel without being
// accepted. Acceptance goes before the button rule, since RegraConfirma could disable the button
// that AceitaPeso has just enabled.
void TF_PesagemDesossaDetalhe::AplicaLeitura(const station::ResultadoLeitura& r)
{
    if (r.exibicao) {
        Label8->setText(peso(r.exibicao->bruto));
        Label22->setText(peso(r.exibicao->liquido));
        PintaTexto(Label22, r.exibicao->cor == station::CorPeso::Verde     ? CorTexto::Verde
                            : r.exibicao->cor == station::CorPeso::Amarelo ? CorTexto::Amarelo
                                                                           : CorTexto::Vermelho);
        // The new weight is on screen before anything else happens.
        Panel9->repaint();
    }
    if (r.aceito)
        AceitaPeso();
    else if (r.aplicaRegraConfirma)
        RegraConfirma();
}

// Outside manual weighing and the request/response protocol the button goes off here, and stays
// off until AceitaPeso takes a weight.
void TF_PesagemDesossaDetalhe::RegraConfirma()
{
    B_Confirma->setEnabled(ChkPesagemManual->isChecked() || parametroPeriferico.protocoloBalancaPrix == 1);
}

void TF_PesagemDesossaDetalhe::AceitaPeso()
{
    Edit2->setText(estado_.pesagem.Peso_Gravar.Texto());
    // Enabled before the automatic confirmation, because ConfirmaCaixa reads the button's state to
    // decide how to leave it afterwards.
    B_Confirma->setEnabled(true);
    // After a write that failed, the box waits for the operator's F5.
    if (CheckBox1->isChecked() && !estado_.gravacaoFalhou) {
        B_ConfirmaClick();
    } else if (CheckBox2->isChecked() && station::ModoLeitor(Modo()) &&
               parametroPeriferico.TipoLeitor == QLatin1String("L")) {
        estado_.leitor_usb = true;
    }
    // leitor_usb decides and the check box follows: a checked box is cleared when the flag is
    // false. setChecked does not emit clicked, so the handler is called by hand.
    if (CheckBox2->isChecked() != estado_.leitor_usb) {
        CheckBox2->setChecked(estado_.leitor_usb);
        CheckBox2Click();
    }
}

void TF_PesagemDesossaDetalhe::InicioConfirmacao()
{
    estado_.pesagem.InicioConfirmacao(estado_.pesagem.Peso_Gravar);
}

void TF_PesagemDesossaDetalhe::SpeedButton10Click()
{
    // Other methods call this directly, for instance after a recorded box, so the disabled state
    // has to be tested here as well.
    if (!SpeedButton10->isEnabled())
        return;
    // A closed order cannot be weighed.
    if (estado_.verifica_forma_entrada && estado_.utiliza_controle_producao != 1 &&
        station::Texto(lista_.Ordem(QStringLiteral("SITUACAO"))) == QLatin1String("A")) {
        ui::DialogService::instance().warning(tr("Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! "));
        // The exit button is enabled after the general disabling; in the reverse order the
        // operator could be left without it.
        frame::HabilitaControles(this, false);
        B_Sair->setEnabled(true);
        return;
    }
    const int modo = Modo();
    // The "abrir" property says what the next press does. Outside the scale modes a press goes to
    // the closing branch whatever the property says; CaudaConfirmacao relies on that branch in
    // mode 3.
    if (SpeedButton10->property("abrir").toBool() && station::ModoBalanca(modo)) {
        // Open.
        AbreLeitura();
        return;
    }
    // Close.
    FechaLeitura();
    const bool gancheira = station::ModoBalanca(modo) || (modo == 1 && funcionario_.permiteManual == 1);
    cbGancheira->setEnabled(gancheira);
    SpinGancheira->setEnabled(gancheira);
    // With a typed weight there is no reading to open, so the field becomes editable and the
    // open/close button is disabled.
    if (modo == 1 || ChkPesagemManual->isChecked()) {
        SomenteLeitura(Edit2, false);
        B_Confirma->setEnabled(true);
        SpeedButton10->setEnabled(false);
        Edit2->setFocus();
        if (cbGancheira->isChecked()) {
            cbGancheira->setChecked(false);
            cbGancheiraClick();
        }
    }
}

void TF_PesagemDesossaDetalhe::SetBotaoLeitura(bool abrir)
{
    SpeedButton10->setText(abrir ? tr("F1-&Abrir") : tr("F1-E&ncerrar"));
    // Other code tests this property rather than the caption, which is translated. True means the
    // reading is closed now and the next press opens it.
    SpeedButton10->setProperty("abrir", abrir);
    PintaTexto(SpeedButton10, abrir ? CorTexto::Verde : CorTexto::Vermelho);
}

void TF_PesagemDesossaDetalhe::SetBalancaLigada(bool ligada)
{
    // The switch's handlers run when its state changes, by code as by hand.
    if (b_Liga->isChecked() == ligada)
        return;
    b_Liga->setChecked(ligada);
    ligada ? b_LigaOn() : b_LigaOff();
}

void TF_PesagemDesossaDetalhe::AbreLeitura()
{
    SetBalancaLigada(true);
    SetBotaoLeitura(false);
    estado_.pesagem.Pesando = true;
}

// If the switch is already off, b_LigaOff does not run, and the weights on the panel and
// Nova_Pesagem stay as they were.
void TF_PesagemDesossaDetalhe::FechaLeitura()
{
    SetBalancaLigada(false);
    SetBotaoLeitura(true);
    estado_.pesagem.Pesando = false;
}

void TF_PesagemDesossaDetalhe::b_LigaOn()
{
    if (!estado_.arquivo_balanca.isEmpty())
        estado_.pesagem.par.Reseta();
    Edit2->setFocus();
    RegraConfirma();
    // The setting names a file of this station's own folder, by name: any
    // operator may edit it, so a path there never deletes anything.
    const QString arquivo = frame::ArquivoNaPastaLocal(estado_.arquivo_balanca);
    if (!arquivo.isEmpty() && QFile::exists(arquivo))
        QFile::remove(arquivo);  // a failure leaves the file: nothing depends on it
}

// The panel shows an empty scale: gross zero and net minus the total tare, so a tare of 1.5 kg
// reads as minus 1.5 kg.
void TF_PesagemDesossaDetalhe::b_LigaOff()
{
    Edit2->setText(QStringLiteral("-") + (TarasAtuais().Total()).Texto());
    Label8->setText(QStringLiteral("0.000"));
    Label22->setText(QStringLiteral("-") + TarasAtuais().Total().Texto());
    PintaTexto(Label22, CorTexto::Vermelho);
    RegraConfirma();
    // After closing and opening again, a box is taken only once the scale
    // has been seen empty or unsettled.
    estado_.pesagem.Nova_Pesagem = false;
}

// Acts only when pesagemLeitor is 1. The on and off handlers are called directly instead of
// through SetBalancaLigada, so they run even if the switch already has the wanted state.
void TF_PesagemDesossaDetalhe::ChkPesagemManualClick()
{
    if (funcionario_.pesagemLeitor != 1)
        return;
    if (ChkPesagemManual->isChecked()) {
        SomenteLeitura(Edit2, false);
        B_Confirma->setEnabled(true);
        // This puts the negative tare in Edit2, which Edit2Exit does not take as a typed weight.
        // The confirm button stays enabled because RegraConfirma sees the box checked.
        b_LigaOff();
        Panel9->hide();
        b_Liga->setChecked(false);
        estado_.pesagem.Pesando = false;
    } else {
        SomenteLeitura(Edit2, true);
        b_Liga->setChecked(true);
        B_Confirma->setEnabled(false);
        // Runs after the button was disabled, and its RegraConfirma enables it again for a
        // request/response scale.
        b_LigaOn();
        Panel9->show();
        estado_.pesagem.Pesando = true;
    }
}

void TF_PesagemDesossaDetalhe::Edit2Exit()
{
    if (ChkPesagemManual->isChecked()) {
        const auto digitado = Gramas::DeTexto(Edit2->text());
        // Text that is no weight, zero or a negative value leaves the field without confirming
        // anything.
        if (digitado && *digitado > Gramas(0)) {
            B_ConfirmaClick();
            if (!estado_.PermiteGravar)
                Edit2->setText(Label19->text());
            if (estado_.leitor_usb) {
                Edit6->setEnabled(true);
                Edit6->setFocus();
            }
        }
    }
    // The box is still checked, so this repeats the manual branch: Edit2 returns to the negative
    // tare, and leaving the field again does not confirm the same weight twice.
    if (funcionario_.pesagemLeitor == 1 && ChkPesagemManual->isChecked())
        ChkPesagemManualClick();
}

// Needs both a positive weight and a positive quantity. A recorded box clears Edit2, so leaving
// this field afterwards confirms nothing.
void TF_PesagemDesossaDetalhe::nEdtQtdManualExit()
{
    const auto digitado = Gramas::DeTexto(Edit2->text());
    if (digitado && *digitado > Gramas(0) && nEdtQtdManual->Value() > 0)
        B_ConfirmaClick();
}

void TF_PesagemDesossaDetalhe::MostraPesoConfirmado()
{
    Label28->show();
    Timer1.start();
}

// Stopping at the first tick makes the notice disappear once, until MostraPesoConfirmado starts
// the timer again.
void TF_PesagemDesossaDetalhe::Timer1Timer()
{
    Label28->hide();
    Timer1.stop();
}

void TF_PesagemDesossaDetalhe::AtualizaEstadoDispositivos()
{
    lblEstadoBalanca->setText(balancas_->Estado());
    // The port is tested in the same condition, so a type S reader without a port object falls
    // through to the last branch and shows no status.
    if (parametroPeriferico.TipoLeitor == QLatin1String("S") && ComPortLeitor)
        lblEstadoLeitor->setText(ComPortLeitor->isOpen() ? tr("Leitor %1 conectado").arg(ComPortLeitor->description())
                                                         : tr("Leitor %1 desconectado").arg(ComPortLeitor->description()));
    else if (parametroPeriferico.TipoLeitor == QLatin1String("L"))
        lblEstadoLeitor->setText(tr("Leitor de teclado"));
    else
        lblEstadoLeitor->clear();
}

} // namespace quelt::screens
