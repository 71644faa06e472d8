// The weighing station: a raw-material label code read by any channel is
// handed to the station's code reading (station::LeituraCodigo), and what
// that reading asks of the station is shown with its controls.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/shared_routines.h"
#include "platform/serial/serial_link.h"
#include "platform/sql/database.h"
#include "platform/sql/sql_error.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/num_edit.h"
#include "screens/station/core/contexto_lista.h"
#include "platform/sql/query.h"
#include "screens/station/core/dados_estacao.h"
#include "screens/station/core/valores.h"
#include "screens/station/foco.h"
#include "screens/station/grupo_opcoes.h"
#include "screens/station/pesagem_desossa_detalhe.h"

namespace quelt::screens {

using station::DesfechoLeitura;

// The text is captured by value, so the operation owns its copy whenever Executa runs it. The null
// pointer stands where a port would be given, as this code did not come from one.
void TF_PesagemDesossaDetalhe::LerCodigoBarraAcumulado(const QString& StringLida)
{
    Executa([this, StringLida] { DataPacketLeitorPacket(nullptr, StringLida); });
}

// Hands the unit's code to the reading and then settles port, focus, label field and weighing
// state by its outcome. A lost connection comes back inside the result, so that this settling is
// done before it is reported.
void TF_PesagemDesossaDetalhe::ProcessaCodigo()
{
    // A copy, because the unit's code may be cleared on the way and the label field is still
    // compared with it at the end.
    const QString codigo = estado_.unidade.CodBarra;
    // Null unless the serial reader is in use and open; the port steps below depend on it.
    auto* porta = parametroPeriferico.TipoLeitor == QLatin1String("S") && ComPortLeitor && ComPortLeitor->isOpen()
                      ? ComPortLeitor.get()
                      : nullptr;
    // Some readers pad with NULs while the code is processed.
    if (porta && !codigo.isEmpty())
        porta->framer().setDiscardNul(true);
    const station::SaidaLeitura saida = leitura_->Le(codigo);
    if (!codigo.isEmpty()) {
        // A closed reading moves the operator on: to the next control in mode 2, otherwise to the
        // weight field. With label typing ticked the focus stays where it is.
        if (saida.fechamento && !CheckBox2->isChecked()) {
            if (Modo() == 2)
                focusNextChild();
            else if (PodeFocar(Edit2))
                Edit2->setFocus();
        }
        if (porta) {
            // What arrived during the processing is dropped before the port goes back to accepting
            // NULs.
            porta->clearBuffers();
            porta->framer().setDiscardNul(false);
        }
        if (saida.fechamento) {
            if (!CheckBox2->isChecked() && Modo() == 2) {
                Edit6->setEnabled(true);
                Edit6->clear();
            }
            estado_.unidade.CodBarra.clear();
        }
    }
    // In mode 2 the typing option holds for one reading only. The click handler is called by hand
    // because setChecked does not emit clicked.
    if (CheckBox2->isChecked() && Modo() == 2 && !CheckBox2->isHidden()) {
        CheckBox2->setChecked(false);
        CheckBox2Click();
    }
    // The label field is left empty after a refusal too: with the
    // keyboard-type reader it stays open, and leaving it would send the
    // refused code again.
    if (saida.desfecho == DesfechoLeitura::Recusada && !codigo.isEmpty() && Edit6->text().trimmed() == codigo)
        Edit6->clear();
    // Thrown only now, with the port restored and the weighing closed, so the station is not left
    // half way through a reading.
    if (saida.conexaoPerdida) {
        estado_.pesagem.Pesando = false;
        std::rethrow_exception(saida.conexaoPerdida);
    }
    // The reading is open only for a unit (or a whole rack) that waits for
    // its weight.
    if (Modo() == 0 || Modo() == 3) {
        // A unit left waiting without an error opens the weighing; a recorded or refused one
        // closes it.
        estado_.pesagem.Pesando = saida.desfecho == DesfechoLeitura::Aguarda && !estado_.v_erro;
        estado_.pesagem.v_validar_nova_pesagem = true;
    }
}

// ---- what the code reading reads ----

QString TF_PesagemDesossaDetalhe::Produto() const
{
    return Edit3->text().trimmed();
}

bool TF_PesagemDesossaDetalhe::ProdutoEditavel() const
{
    return PodeFocar(Edit3);
}

bool TF_PesagemDesossaDetalhe::DigitacaoEtiqueta() const
{
    return CheckBox2->isChecked();
}

bool TF_PesagemDesossaDetalhe::PesagemManual() const
{
    return ChkPesagemManual->isChecked();
}

bool TF_PesagemDesossaDetalhe::Gancheira() const
{
    return cbGancheira->isChecked();
}

int TF_PesagemDesossaDetalhe::PecasGancheira() const
{
    return SpinGancheira->value();
}

int TF_PesagemDesossaDetalhe::PecasMaximasGancheira() const
{
    return SpinGancheira->maximum();
}

bool TF_PesagemDesossaDetalhe::BalancaEstavel() const
{
    return objBalanca_.FPesoEstavel;
}

// ---- what it asks of the screen ----

bool TF_PesagemDesossaDetalhe::EntraProduto(const QString& codigo)
{
    // Setting the text does not leave the field, so the exit handler is called to validate the
    // product; its error flag is the answer. MostraProduto, by contrast, only displays.
    Edit3->setText(codigo);
    Edit3Exit();
    return !estado_.v_erro;
}

void TF_PesagemDesossaDetalhe::MostraProduto(const QString& codigo, const QString& descricao)
{
    Edit3->setText(codigo);
    Label13->setText(descricao);
}

void TF_PesagemDesossaDetalhe::MostraEtiqueta(const QString& codigo)
{
    Edit6->setText(codigo);
}

void TF_PesagemDesossaDetalhe::MostraPeso(const QString& peso)
{
    Edit2->setText(peso);
}

void TF_PesagemDesossaDetalhe::MostraOrdem()
{
    // An order that is not in the list gives index -1, which leaves the combo box without a
    // selection.
    cmbOrdemProducao->setCurrentIndex(cmbOrdemProducao->findData(OrdemAtual()));
    txtOrdemProducao->setText(station::ValorTexto(*dados_->Q_OrdemProducao, QStringLiteral("ID_TABELA_PCP")));
    Edit1->setText(QString::number(qint64(estado_.numero_carcaca)));
    AtualizaGrids();
}

void TF_PesagemDesossaDetalhe::MudaModo(int modo)
{
    cxRadioGroup1->SetItemIndex(modo);
    cxRadioGroup1Click();
}

// More than one piece means a rack: 4 ticks the rack option and sets 4, 1 unticks it and sets 1.
// The click handler runs only when the option changes, and the count is set after it, so that the
// count asked for is what remains. The spin box keeps it within its limits.
void TF_PesagemDesossaDetalhe::DefinePecas(int pecas)
{
    const bool rack = pecas > 1;
    if (cbGancheira->isChecked() != rack) {
        cbGancheira->setChecked(rack);
        cbGancheiraClick();
    }
    SpinGancheira->setValue(pecas);
}

void TF_PesagemDesossaDetalhe::FixaClassificacao(qint64 especie, qint64 tipificacao, qint64 qualidade)
{
    auto escolhe = [](QComboBox* c, qint64 id) {
        const int i = c->findData(id);
        // An id missing from the list leaves the current choice, but the combo box is locked in
        // either case.
        if (i >= 0)
            c->setCurrentIndex(i);
        c->setEnabled(false);
    };
    escolhe(DBLookupComboBox1, especie);
    escolhe(DBLookupComboBox2, tipificacao);
    escolhe(DBLookupComboBox3, qualidade);
}

void TF_PesagemDesossaDetalhe::ZeraTarasDoGrupo()
{
    // Both tares are zeroed before MostraTara, so the tare shown already leaves them out.
    NumEdit1->SetValue(0);
    SetTara(edtTaraGancheira, station::Gramas());
    MostraTara();
}

void TF_PesagemDesossaDetalhe::MostraPainelUnidade(bool visivel)
{
    pnlMensagem->setVisible(visivel);
}

void TF_PesagemDesossaDetalhe::LiberaPesagem()
{
    SpeedButton10->setEnabled(true);
}

void TF_PesagemDesossaDetalhe::AbrePesagem()
{
    SpeedButton10->setEnabled(true);
    // The reading button is set before the click handler runs; SpeedButton11Click uses the same
    // pair with false to close the weighing.
    SetBotaoLeitura(true);
    SpeedButton10Click();
}

void TF_PesagemDesossaDetalhe::FocaPeso()
{
    if (PodeFocar(Edit2))
        Edit2->setFocus();
}

// Returns Ignorada, with nothing confirmed, while another confirmation is running or the scale's
// pause is active. Otherwise the confirmation runs directly, not through Executa, and its result
// is ready in ultimoResultado_ on return.
station::ResultadoConfirmacao TF_PesagemDesossaDetalhe::ConfirmaUnidade()
{
    // The unit is confirmed inside the reading's operation; the
    // request/response scale's pause keeps it out as it keeps a press out.
    if (confirmando_ || esperaBalanca_.isActive())
        return station::ResultadoConfirmacao::Ignorada;
    B_Confirma->setEnabled(true);
    ConfirmaNaVez(nullptr);
    return ultimoResultado_;
}

void TF_PesagemDesossaDetalhe::EncerraEntrada()
{
    ui::DialogService::instance().warning(tr("Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! "));
    // Everything is disabled first and the exit button enabled afterwards; the other way round the
    // operator could not leave the screen.
    frame::HabilitaControles(this, false);
    B_Sair->setEnabled(true);
}

// Shows the advance of a group from the code reading. The panel is created once, as a child of
// this window, and later calls only place it, fill it and bring it forward if it was hidden.
void TF_PesagemDesossaDetalhe::Progresso(int feitos, int total)
{
    if (!pnlProgresso) {
        pnlProgresso = new QFrame(this);
        pnlProgresso->setObjectName(QStringLiteral("pnlProgresso"));
        pnlProgresso->setFrameShape(QFrame::Panel);
        pnlProgresso->setFrameShadow(QFrame::Raised);
        pnlProgresso->setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(pnlProgresso);
        auto* titulo = new QLabel(tr(".. Aguarde executando validações"), pnlProgresso);
        QFont f = titulo->font();
        f.setBold(true);
        f.setPointSize(14);
        titulo->setFont(f);
        titulo->setAlignment(Qt::AlignCenter);
        ProgressBarProgressoValidacao = new QProgressBar(pnlProgresso);
        ProgressBarProgressoValidacao->setObjectName(QStringLiteral("ProgressBarProgressoValidacao"));
        layout->addWidget(titulo);
        layout->addWidget(ProgressBarProgressoValidacao);
        pnlProgresso->resize(420, 90);
    }
    const int esquerda = DBGrid1->mapTo(this, QPoint(0, 0)).x() + DBGrid1->width() / 2 - pnlProgresso->width() / 2;
    const int topo = DBGrid1->parentWidget()->mapTo(this, QPoint(0, 0)).y() + 20;
    // Never left of the window's edge: a grid at x 10 and 300 wide would give 10 + 150 - 210 =
    // -50, which becomes 0.
    pnlProgresso->move(std::max(0, esquerda), topo);
    // An empty group still gets a range of 0 to 1, since 0 to 0 would turn the bar into a busy
    // indicator.
    ProgressBarProgressoValidacao->setRange(0, std::max(total, 1));
    ProgressBarProgressoValidacao->setValue(feitos);
    if (pnlProgresso->isHidden()) {
        pnlProgresso->show();
        pnlProgresso->raise();
    }
    // Drawn now: the group's units are processed without returning to the
    // event loop (what arrives meanwhile waits in the station's queue).
    pnlProgresso->repaint();
    emit progressoGrupo(feitos, total);
}

void TF_PesagemDesossaDetalhe::EscondeProgresso()
{
    if (pnlProgresso)
        pnlProgresso->hide();
}

// Only the screen's side of a group's end. The entered data is cleared after a failure only, and
// the label field is emptied before it can take the focus, so that the old code is not sent again
// on leaving it.
void TF_PesagemDesossaDetalhe::MostraFimGrupo(bool gravado)
{
    MostraAvisosPendentes();
    // The grid shows what the database holds, whichever way the group ended.
    AtualizaGrids();
    if (!gravado)
        LimpaDados();
    Edit6->clear();
    Edit6->setEnabled(parametroPeriferico.TipoLeitor != QLatin1String("S"));
    if (PodeFocar(Edit6))
        Edit6->setFocus();
}

} // namespace quelt::screens
