// The weighing station: confirming a box (F5, automatic confirmation,
// manual weighing, the request/response scale), its closing steps, the
// weighing log and the messages of the confirmation and the checks.
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>

#include "platform/serial/serial_link.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/num_edit.h"
#include "screens/production/detector_ocioso.h"
#include "screens/station/mensagens_pesagem_desossa.h"
#include "screens/station/core/confirmacao.h"
#include "screens/station/core/contexto_confirmacao.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/dados_confirmacao.h"
#include "screens/station/core/validacao.h"
#include "screens/station/core/valores.h"
#include "screens/station/grupo_opcoes.h"
#include "screens/station/lista_balancas.h"
#include "screens/station/pesagem_desossa_detalhe.h"

namespace quelt::screens {

using station::EfeitoTela;
using station::FormaMensagem;
using station::ResultadoConfirmacao;

namespace {

// Marks a confirmation as running for as long as the scope lives.
class EmConfirmacao {
public:
    explicit EmConfirmacao(bool& marca) : marca_(marca) { marca_ = true; }
    ~EmConfirmacao() { marca_ = false; }
    EmConfirmacao(const EmConfirmacao&) = delete;
    EmConfirmacao& operator=(const EmConfirmacao&) = delete;

private:
    bool& marca_;
};

} // namespace

station::ContextoConfirmacao TF_PesagemDesossaDetalhe::ContextoConfirmacao() const
{
    station::ContextoConfirmacao c = station::LeContextoConfirmacao(lista_, *dados_);
    c.tipoLeitor = parametroPeriferico.TipoLeitor;
    c.protocoloCapturaPeso = parametroPeriferico.protocoloBalancaPrix;
    c.portaImpressora = PortaImpressora();
    return c;
}

station::ContextoConfirmacao TF_PesagemDesossaDetalhe::Contexto() const
{
    return ContextoConfirmacao();
}

station::CondicoesEstacao TF_PesagemDesossaDetalhe::Condicoes() const
{
    return station::CondicoesEstacao{Modo(), CheckBox2->isChecked(), parametroPeriferico.TipoLeitor};
}

void TF_PesagemDesossaDetalhe::B_ConfirmaClick(QObject* sender)
{
    // A confirmation in progress (or the request/response scale's pause
    // after one) keeps a second press, packet or exit from writing the
    // same box again.
    if (confirmando_ || esperaBalanca_.isActive())
        return;
    // Called from outside the queue (a test, another part of the station
    // while idle): it becomes the operation, so what arrives while it runs
    // waits its turn.
    if (!fila_.Ocupada()) {
        const QPointer<QObject> remetente(sender);
        Executa([this, remetente, semRemetente = sender == nullptr] {
            if (semRemetente || remetente)
                B_ConfirmaClick(remetente);
        });
        return;
    }
    ConfirmaNaVez(sender);
}

void TF_PesagemDesossaDetalhe::ConfirmaNaVez(QObject* sender)
{
    EmConfirmacao guarda(confirmando_);
    ultimoResultado_ = ResultadoConfirmacao::Ignorada;
    // A confirmation is the operator's activity for the stop control,
    // whatever input led to it (a scale confirming by itself, a reader).
    if (!pnlParar->isHidden())
        production::SinalizaAtividade(this);
    if (Extensao().confirma) {
        Extensao().confirma(*this, sender);
        return;
    }
    if (!LiberaProximaCaixa()) {
        ultimoResultado_ = ResultadoConfirmacao::Recusada;
        return;
    }
    ConfirmaCaixa(sender);
    if (!dados_->DB().InTransaction())
        MostraAvisosPendentes();
}

void TF_PesagemDesossaDetalhe::ConfirmaCaixa(QObject* sender)
{
    const bool requisicao = parametroPeriferico.protocoloBalancaPrix == 1;
    const bool doPacote = sender != nullptr && sender == balancas_->Atual();
    // The request/response scale: a press asks the scale; its answer confirms.
    if (requisicao && !doPacote) {
        estado_.v_erro = false;
        if (SpeedButton10->property("abrir").toBool()) {
            AplicaRecusa(station::Recusa{{FormaMensagem::Dialogo, tr("É Necessário abrir a pesagem! "), 27, true, {}, {}},
                                         station::MarcasConfirmacao(),
                                         {}});
        } else {
            estado_.pesagem.Nova_Pesagem = true;
            // The scale's answer is read (a closed reading would leave it
            // undecoded and record the weight read before).
            estado_.pesagem.Pesando = true;
            if (auto* porta = qobject_cast<serial::SerialLink*>(balancas_->Atual());
                porta && porta->isOpen() && parametroPeriferico.ComandoLeituraPrix > 0)
                porta->write(QByteArray(1, char(parametroPeriferico.ComandoLeituraPrix)));
        }
        FimComum();
        return;
    }
    if (requisicao && doPacote) {
        lblAguardandoPesagem->hide();
        lblAguardandoPesagem->repaint();
    }

    // The box as it is now; its label is its own from here on.
    station::InstantaneoPesagem caixa = Instantaneo();
    const auto& x = Extensao();
    caixa.listaEtiquetasAberta = x.leituraEtiquetasAberta ? x.leituraEtiquetasAberta(*this) : ListaEtiquetasAberta();
    if (caixa.listaEtiquetasAberta)
        caixa.etiquetasGancheira = x.etiquetasGancheira ? x.etiquetasGancheira(*this) : EtiquetasDaLista();
    estado_.unidade = station::UnidadeLida();
    estado_.gravacaoFalhou = false;
    const station::ContextoConfirmacao contexto = ContextoConfirmacao();

    station::Confirmacao confirmacao(*dadosConfirmacao_, estado_, contexto, *this);
    confirmacao.etiquetasAdiadas = leitura_->EtiquetasDoGrupo();
    confirmacao.ConfirmaPalletTendal = [this](const QString& etiqueta, station::Gramas peso) {
        leitura_->ConfirmaPalletTendal(etiqueta, peso);
    };
    confirmacao.ConfirmaPalletAgrupadoPorLote = [this](const QString& etiqueta, station::Gramas peso) {
        leitura_->ConfirmaPalletAgrupadoPorLote(etiqueta, peso);
    };
    // The button stays usable only where the Parts keep it so; the
    // guard above is what keeps a second write out.
    const bool manterConfirma = B_Confirma->isEnabled();
    B_Confirma->setEnabled(manterConfirma && (ChkPesagemManual->isChecked() || requisicao));
    const station::SaidaConfirmacao saida = confirmacao.Confirma(caixa);
    ultimoResultado_ = saida.resultado;

    switch (saida.resultado) {
    case ResultadoConfirmacao::Gravada:
        FechamentoEscrita();
        EtiquetaGravada(saida);
        CaudaConfirmacao(caixa);
        break;
    case ResultadoConfirmacao::Recusada:
        // Every refusal disarms the station: the box is taken again only
        // after the scale was emptied, and the label read is forgotten.
        if (saida.recusadaNaEscrita)
            FechamentoEscrita();
        Desarma();
        B_Confirma->setEnabled(manterConfirma);
        break;
    case ResultadoConfirmacao::NaoGravada:
        // Nothing was written: the error sound, the label is not
        // confirmed, and the box stays for another try.
        if (!estado_.v_erro)
            TocarSom(1);
        if (station::ModoLeitor(caixa.modo))
            estado_.unidade = caixa.unidade;
        Edit1->setText(QString::number(qint64(estado_.numero_carcaca)));
        B_Confirma->setEnabled(manterConfirma);
        break;
    case ResultadoConfirmacao::Falhou:
        // The write was undone: the same box can be confirmed again once
        // the cause is fixed (by the operator: automatic confirmation
        // waits for F5 meanwhile).
        if (station::ModoLeitor(caixa.modo))
            estado_.unidade = caixa.unidade;
        estado_.pesagem.Nova_Pesagem = true;
        estado_.gravacaoFalhou = true;
        B_Confirma->setEnabled(true);
        Edit1->setText(QString::number(qint64(estado_.numero_carcaca)));
        TocarSom(1);
        if (requisicao)
            EsperaBalanca(false);
        break;
    case ResultadoConfirmacao::Ignorada:
        B_Confirma->setEnabled(manterConfirma);
        break;
    case ResultadoConfirmacao::Pallet:
        // The pallet's weight is spent, recorded or refused: the next unit
        // is weighed or typed anew.
        Edit2->clear();
        B_Confirma->setEnabled(false);
        break;
    }
    FimComum();
    // The box stays for another try; the lost session goes on to the
    // module's message, which says so once (and a hook rack's or pallet's
    // transaction unwinds with it).
    if (saida.conexaoPerdida)
        std::rethrow_exception(saida.conexaoPerdida);
}

void TF_PesagemDesossaDetalhe::FechamentoEscrita()
{
    // Manual weighing with a USB reader: the code is typed in the box.
    if (ChkPesagemManual->isChecked() && estado_.leitor_usb) {
        Edit6->setEnabled(true);
        Edit6->setFocus();
    }
    LiberaLeituraEtiquetas();
    Edit6->clear();
    estado_.unidade = station::UnidadeLida();
    // The weight typed for this box is spent: a second exit or press finds none.
    Edit2->clear();
    LimpaDados();
    TestaNumeracaoPecas();
    if (parametroPeriferico.protocoloBalancaPrix == 1)
        EsperaBalanca(false);
}

void TF_PesagemDesossaDetalhe::CaudaConfirmacao(const station::InstantaneoPesagem& caixa)
{
    // The confirmation sound; the weight to record starts empty.
    TocarSom(0);
    estado_.pesagem.Peso_Gravar = station::Gramas();
    const int modo = Modo();
    if (modo == 1 || modo == 2) {
        Edit2->setFocus();
        B_Confirma->setEnabled(true);
        estado_.pesagem.Nova_Pesagem = true;
    } else if (modo == 3) {
        SetBotaoLeitura(false);
        SpeedButton10Click();
        SpeedButton10->setEnabled(false);
    }
    if (CheckBox2->isChecked() && station::ModoLeitor(modo) && parametroPeriferico.TipoLeitor == QLatin1String("L"))
        estado_.leitor_usb = true;
    estado_.LeuEtiquetaRastreabilidade = false;
    estado_.vUltimoCodigoBarraConfirmado = caixa.unidade.CodBarra;
}

void TF_PesagemDesossaDetalhe::FimComum()
{
    // After a failure a Prix scale waits for its next reading.
    if (parametroPeriferico.protocoloBalancaPrix == 1 && (estado_.v_erro || estado_.erroUSB) && !esperaBalanca_.isActive())
        EsperaBalanca(true);
    if (station::ModoLeitor(Modo()) && parametroPeriferico.TipoLeitor == QLatin1String("L")) {
        estado_.erroUSB = true;
        Edit6->setEnabled(true);
        Edit6->setFocus();
    }
}

void TF_PesagemDesossaDetalhe::EsperaBalanca(bool pesandoDepois)
{
    pesandoAposEspera_ = pesandoAposEspera_ || pesandoDepois;
    B_Confirma->setEnabled(false);
    esperaBalanca_.start();
}

void TF_PesagemDesossaDetalhe::FimEsperaBalanca()
{
    esperaBalanca_.stop();
    B_Confirma->setEnabled(true);
    if (pesandoAposEspera_)
        estado_.pesagem.Pesando = true;
    pesandoAposEspera_ = false;
    lblAguardandoPesagem->show();
}

void TF_PesagemDesossaDetalhe::TestaNumeracaoPecas()
{
    AtualizaGrids();
    if (totais_.Restantes() == 0)
        return;
    for (QComboBox* c : {DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox3})
        c->setEnabled(true);
}

void TF_PesagemDesossaDetalhe::GravaLog()
{
    dadosConfirmacao_->GravaLog(station::ValorId(*dados_->Q_Principal, QStringLiteral("ID_PESAGEM_DESOSSA")),
                                QDate::currentDate(), estado_.Usuario_conectado, estado_.Mensagem, OrdemAtual());
}

void TF_PesagemDesossaDetalhe::AplicaRecusa(const station::Recusa& recusa)
{
    station::AplicaRecusa(recusa, *this, estado_, Condicoes());
}

void TF_PesagemDesossaDetalhe::Exibe(const station::MensagemEstacao& mensagem)
{
    // A message waits while a transaction is open, so no row stays locked
    // while the operator reads; a logged message counts as cancelled then
    // (no caller offers the release) and is logged when it is closed.
    if (dados_->DB().InTransaction()) {
        if (mensagem.forma == FormaMensagem::Registrada)
            estado_.Cancelou = true;
        avisosPendentes_.push_back(mensagem);
        return;
    }
    MostraMensagem(mensagem);
}

void TF_PesagemDesossaDetalhe::MostraAvisosPendentes()
{
    while (!avisosPendentes_.empty()) {
        const station::MensagemEstacao m = avisosPendentes_.front();
        avisosPendentes_.erase(avisosPendentes_.begin());
        if (m.forma == FormaMensagem::Registrada)
            estado_.Mensagem = m.textoLog.left(250);
        MostraMensagem(m);
    }
}

void TF_PesagemDesossaDetalhe::MostraMensagem(const station::MensagemEstacao& m)
{
    if (m.somErro)
        TocarSom(1);
    switch (m.forma) {
    case FormaMensagem::Dialogo:
        MensagemDialogo(m.texto, m.tamanho);
        break;
    case FormaMensagem::Painel:
        MensagemPainel(m.texto, m.tamanho);
        break;
    case FormaMensagem::Registrada: {
        TF_MensagensPesagemDesossa mensagem(*this, this);
        mensagem.SetMensagem(m.texto, m.tamanho);
        mensagem.B_Continuar->hide();
        ui::DialogService::instance().exec(mensagem);
        break;
    }
    case FormaMensagem::CaixaErro:
        ui::DialogService::instance().error(QString(m.texto).replace(QLatin1Char('\r'), QLatin1Char('\n')), m.titulo);
        break;
    case FormaMensagem::CaixaInformacao:
        ui::DialogService::instance().information(m.texto);
        break;
    }
}

void TF_PesagemDesossaDetalhe::Aplica(station::EfeitoTela efeito)
{
    auto campoEtiqueta = [this] {
        Edit6->setEnabled(true);
        Edit6->clear();
        estado_.unidade.CodBarra.clear();
        VaiParaCampo(Edit6);
    };
    switch (efeito) {
    case EfeitoTela::FechaPesagem:
        SpeedButton10Click();
        break;
    case EfeitoTela::FocaLote:
        VaiParaCampo(Edit4);
        break;
    case EfeitoTela::ReiniciaCampoEtiqueta:
        if (CheckBox2->isChecked())
            campoEtiqueta();
        break;
    case EfeitoTela::LimpaCampoEtiqueta:
        campoEtiqueta();
        break;
    case EfeitoTela::ReiniciaEntrada:
        Edit6->clear();
        estado_.unidade.CodBarra.clear();
        Edit6->setEnabled(true);
        LimpaDados();
        if (Edit3->isReadOnly())
            Edit3->clear();
        break;
    case EfeitoTela::HabilitaFocaEtiqueta:
        Edit6->setEnabled(true);
        VaiParaCampo(Edit6);
        break;
    case EfeitoTela::FocaProduto:
        VaiParaCampo(Edit3);
        break;
    case EfeitoTela::FocaTaraGancheira:
        VaiParaCampo(edtTaraGancheira);
        break;
    case EfeitoTela::FocaTaraCarretilha:
        VaiParaCampo(NumEdit1);
        break;
    case EfeitoTela::PesoConfirmado:
        MostraPesoConfirmado();
        pnlMensagem->hide();
        break;
    case EfeitoTela::DesabilitaConfirma:
        B_Confirma->setEnabled(false);
        break;
    }
}

} // namespace quelt::screens
