// The weighing station: the groups a single label stands for. A hook rack
// and a stored pallet are recorded whole or not at all, in one transaction;
// the progress of their units is shown while they are processed.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "devices/codigo_etiqueta.h"
#include "platform/sql/database.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/transaction.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/dados_confirmacao.h"
#include "screens/station/core/dados_leitura.h"
#include "screens/station/core/etiqueta_carcaca.h"
#include "screens/station/core/gravacao_grupo.h"
#include "screens/station/core/valores.h"
#include "screens/station/foco.h"
#include "screens/station/pesagem_desossa_detalhe.h"

namespace quelt::screens {

using station::EfeitoTela;
using station::FormaMensagem;
using station::MarcasFalha;
using station::Numero;
using station::Texto;

// Data and flags are dropped together, so that no reading flag outlives the pallet it was raised
// for. GravaGrupo relies on this when the database connection is lost in the middle of a group.
void TF_PesagemDesossaDetalhe::LimpaPallets()
{
    cdsPalletTendal_.clear();
    cdsPalletAgrupadoPorLote_.clear();
    estado_.vLendoPalletTendal = false;
    estado_.vLendoPalletAgrupadoPorLote = false;
    estado_.ValidandoPallet = false;
    estado_.vLendoPallet = false;
    vTipoEtqAgrupadaPorLote.clear();
}

// The panel is built on the first call and then reused, hidden between groups. A caller starts
// with 0 of total and calls again after each unit it has accepted.
void TF_PesagemDesossaDetalhe::MostraProgresso(int feitos, int total)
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
    // Centred over the grid in this window's coordinates: a grid at x 100 and 800 wide puts the
    // 420 wide panel at 100 + 400 - 210 = 290. For a grid too narrow the result can be negative,
    // and the move below stops it at 0.
    const int esquerda = DBGrid1->mapTo(this, QPoint(0, 0)).x() + DBGrid1->width() / 2 - pnlProgresso->width() / 2;
    const int topo = DBGrid1->parentWidget()->mapTo(this, QPoint(0, 0)).y() + 20;
    pnlProgresso->move(std::max(0, esquerda), topo);
    // The upper limit is at least 1, because a QProgressBar with the range 0 to 0 shows a busy
    // indicator instead of a value.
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

// The common end of a rack and of a stored pallet, run once GravaGrupo has returned and the
// transaction is over. It puts numbers, messages, grid and label field in order, and leaves the
// outcome of the whole group in desfecho_.
void TF_PesagemDesossaDetalhe::FimGrupo(bool gravado, const QString& erro)
{
    EscondeProgresso();
    // The numbers the undone units took are free again.
    if (!gravado && dados_->DB().Connected() && !dados_->DB().InTransaction()) {
        // Read only with a live connection and outside a transaction, so the number is the one
        // left after the undo. If a rack began at 41 and its third box was refused, 41 and 42 were
        // taken and the station goes back to 41.
        estado_.numero_carcaca = dados_->NumeroPesagem(OrdemAtual());
        Edit1->setText(QString::number(qint64(estado_.numero_carcaca)));
    }
    // A group can end unrecorded with an empty text, when a unit was refused; this box is then
    // left out.
    if (!erro.isEmpty())
        Exibe(station::MensagemEstacao{FormaMensagem::CaixaErro,
                                       erro + QLatin1Char('\r') + tr("Problemas ao confirmar processo. Processo cancelado!"),
                                       0, true, tr(".:: Erro ::."), {}});
    MostraAvisosPendentes();
    // The grid shows what the database holds, whichever way the group ended.
    AtualizaGrids();
    if (!gravado)
        LimpaDados();
    estado_.unidade.CodBarra.clear();
    Edit6->clear();
    // With the serial reader ("S") the codes come through the port and the field stays closed;
    // with other readers it is open for the next label and takes the focus if it can.
    Edit6->setEnabled(parametroPeriferico.TipoLeitor != QLatin1String("S"));
    if (PodeFocar(Edit6))
        Edit6->setFocus();
    // Set last, so that it replaces the outcome of the last unit: the units of a stored pallet end
    // as Aguarda even when the pallet is recorded.
    desfecho_ = gravado ? DesfechoLeitura::Gravada : DesfechoLeitura::Recusada;
}

// Runs unidades inside the group's transaction. The callback returns false to give the group up,
// and lendo is the caller's own reading flag, passed by reference to the group object. The
// station's unit code reaches the group's labels through etiquetasDoGrupo_, which points into the
// local object and so must be null again before that object goes away.
station::FimGravacaoGrupo TF_PesagemDesossaDetalhe::GravaGrupo(bool& lendo, const std::function<bool()>& unidades)
{
    station::GravacaoGrupo grupo(*dadosConfirmacao_, lendo, estado_.AtualizouOrdem);
    etiquetasDoGrupo_ = &grupo.Etiquetas();
    try {
        const station::FimGravacaoGrupo fim = grupo.Grava(PortaImpressora(), OrdemAtual(), unidades);
        etiquetasDoGrupo_ = nullptr;
        return fim;
    } catch (const sql::ConnectionError&) {
        // The lost database is the module's to tell; nothing of the group
        // stays loaded.
        etiquetasDoGrupo_ = nullptr;
        LimpaPallets();
        EscondeProgresso();
        throw;
    }
}

// ---- a hook rack ----

void TF_PesagemDesossaDetalhe::FluxoGancheira()
{
    // An unknown rack, a dismantled one and an empty one are refused before the transaction is
    // opened, so these refusals have nothing to undo.
    const QString id = devices::IdGancheiraDaEtiqueta(estado_.unidade.CodBarra);
    const auto gancheira = dadosLeitura_->VerificaGancheira(id);
    if (!gancheira) {
        Recusa(FormaMensagem::Dialogo, tr("A Etiqueta de Gancheira não Encontrada no Sistema! "), 20, true, MarcasFalha{},
               {EfeitoTela::LimpaCampoEtiqueta});
        return;
    }
    // A dismantling date that is filled in marks the rack as taken apart; its label can still be
    // read but no longer stands for any boxes.
    if (!gancheira->dataDesmontagem.isNull()) {
        Recusa(FormaMensagem::Dialogo,
               tr("Etiqueta da Gancheira já foi desmontada em %1 pelo usuário %2! ")
                   .arg(gancheira->dataDesmontagem.toDate().toString(QStringLiteral("dd/MM/yyyy")),
                        gancheira->usuarioDesmontagem),
               18, true, MarcasFalha{}, {EfeitoTela::LimpaCampoEtiqueta});
        return;
    }
    const QStringList caixas = dadosLeitura_->EtiquetasGancheira(id);
    if (caixas.isEmpty()) {
        Recusa(FormaMensagem::Dialogo, tr("Não há etiquetas na Gancheira %1! ").arg(id), 20, true, MarcasFalha{},
               {EfeitoTela::LimpaCampoEtiqueta});
        return;
    }
    MostraProgresso(0, int(caixas.size()));
    // Cleared before the first unit because the loop tests it after each one: a value left from an
    // earlier rack would refuse this rack at its first box.
    estado_.erroEtqGancheira = false;
    // Every unit of the rack is confirmed inside this one transaction; the
    // first unit refused or failed undoes them all.
    const station::FimGravacaoGrupo fim = GravaGrupo(estado_.lendo_gancheira, [&] {
        for (int i = 0; i < caixas.size(); ++i) {
            // Each box is put where a read label would be, in the unit and in the field, and then
            // goes through the ordinary box reading.
            estado_.unidade.CodBarra = caixas[i];
            Edit6->setText(caixas[i]);
            LeituraEtiquetaCaixa();
            // A box of a rack must come out recorded. One that only waits for a weight (Aguarda)
            // also ends the rack, unlike the units of a pallet, which are expected to wait.
            if (estado_.erroEtqGancheira || desfecho_ != DesfechoLeitura::Gravada)
                return false;
            MostraProgresso(i + 1, int(caixas.size()));
        }
        return true;
    });
    FimGrupo(fim.gravado, fim.erro);
}

// ---- a pallet ----

void TF_PesagemDesossaDetalhe::FluxoPallet()
{
    // Kept before anything else runs, so that FluxoPalletArmazenado can return to this order when
    // products turn out not to belong to the family.
    const double ordemAntes = OrdemAtual();
    // Reset so that a refusal tested below comes from alimentarPalletTendal and not from the
    // previous reading.
    desfecho_ = DesfechoLeitura::Nenhum;
    estado_.ValidandoPallet = true;
    estado_.vLendoPalletTendal = alimentarPalletTendal();
    estado_.vLendoPallet = false;
    // A false result alone is no refusal: the pallet may simply not be a hanging-rail one and goes
    // on as a stored pallet. Only an error or a recorded refusal ends the reading here.
    if (!estado_.vLendoPalletTendal && (estado_.v_erro || desfecho_ == DesfechoLeitura::Recusada)) {
        estado_.ValidandoPallet = false;
        desfecho_ = DesfechoLeitura::Recusada;
        return;
    }
    estado_.vLendoPallet = true;
    // A hanging-rail pallet waits for its weight.
    if (estado_.vLendoPalletTendal) {
        // Leaves with ValidandoPallet and vLendoPallet still raised, since the pallet remains in
        // progress until it is weighed; LimpaPallets lowers them.
        desfecho_ = DesfechoLeitura::Aguarda;
        return;
    }
    // A stored pallet is taken in mode 2 or under stock control version 2. The second case is let
    // through in any mode here and checked again, unit by unit, after the product has been
    // entered.
    if (Modo() == 2 || estado_.versaoControleEstoque == 2) {
        FluxoPalletArmazenado(ordemAntes);
    } else {
        Recusa(FormaMensagem::Dialogo, tr("É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! "), 20,
               true, MarcasFalha{false}, {EfeitoTela::LimpaCampoEtiqueta});
    }
    estado_.ValidandoPallet = false;
    estado_.vLendoPallet = false;
}

// Turns the code in the unit into the pallet's id and its units, read against the family of the
// current order. A code without a pallet id throws EtiquetaInvalida; a pallet without units is
// returned empty, and the caller refuses it.
TF_PesagemDesossaDetalhe::PalletLido TF_PesagemDesossaDetalhe::LePallet()
{
    const QString codigo = estado_.unidade.CodBarra;
    const auto idPallet = devices::IdPalletDaEtiqueta(codigo);
    if (!idPallet)
        throw station::EtiquetaInvalida(codigo);
    return PalletLido{*idPallet, dadosLeitura_->Pallet(*idPallet, Numero(lista_.Ordem(QStringLiteral("ID_FAMILIA"))),
                                                       estado_.utiliza_rendimento)};
}

void TF_PesagemDesossaDetalhe::FluxoPalletArmazenado(double ordemAntes)
{
    const QString codigo = estado_.unidade.CodBarra;
    const PalletLido pallet = LePallet();
    const std::vector<station::UnidadePallet>& unidades = pallet.unidades;
    const double empresa = Numero(lista_.Linha(QStringLiteral("CODIGO_EMPRESA")));
    if (unidades.empty()) {
        Recusa(FormaMensagem::Dialogo,
               tr("Não foi encontrado o Pallet %1, verifique se o mesmo foi desmontado!").arg(codigo.mid(1)), 16, true,
               MarcasFalha{false}, {EfeitoTela::LimpaCampoEtiqueta});
        return;
    }
    const int total = int(unidades.size());
    MostraProgresso(0, total);

    // The checking pass: products, entry mode, family and destination of
    // every unit before anything is written. The first refusal ends it.
    QString anterior = QStringLiteral("0");
    QStringList foraDaFamilia;
    bool falhou = false;
    for (int i = 0; i < total && !falhou; ++i) {
        const station::UnidadePallet& u = unidades[std::size_t(i)];
        // The product is entered only when it changes from one unit to the next: for the products
        // A, A, B the entry runs twice. The error flag is lowered first, so that what is tested
        // afterwards belongs to this product.
        if (u.codigoProduto != anterior) {
            Edit3->setText(u.codigoProduto);
            estado_.v_erro = false;
            Edit3Exit();
            anterior = u.codigoProduto;
            if (estado_.v_erro) {
                falhou = true;
                break;
            }
        }
        if (estado_.versaoControleEstoque == 2 && Modo() != 2) {
            Recusa(FormaMensagem::Dialogo,
                   tr("É Necessário Informar Ignorar Pesagem na Matéria-Prima da O.P, para a leitura de Pallet! "), 20,
                   true, MarcasFalha{}, {EfeitoTela::LimpaCampoEtiqueta});
            falhou = true;
            break;
        }
        // Collected instead of refused at once, so that the message names all the products outside
        // the family, each of them once: A, B, A gives "A, B".
        if (!u.existeProdutoRendimento && !foraDaFamilia.contains(u.codigoProduto))
            foraDaFamilia << u.codigoProduto;
        estado_.unidade.CodBarra = u.numeroCaixa;
        Edit6->setText(u.numeroCaixa);
        estado_.unidade.id_lote_entrada = u.idLoteEntrada;
        if (u.numeroCaixa.startsWith(QLatin1Char('R'))) {
            // The entry lot goes into the unit before the destination check, so that the check
            // runs with this box's lot in place. Boxes whose code does not start with R skip both
            // steps.
            estado_.unidade.loteEntrada = dadosConfirmacao_->LeLoteEntrada(empresa, u.numeroCaixa);
            if (!ValidaExigenciasDestino(station::LadoDaCaixa(u.numeroCaixa))) {
                estado_.v_erro = true;
                falhou = true;
                break;
            }
        }
        MostraProgresso(i + 1, total);
    }
    if (!falhou && !foraDaFamilia.isEmpty()) {
        Recusa(FormaMensagem::Dialogo,
               tr("O(s) Produto(s) %1 não pertence à Família %2")
                   .arg(foraDaFamilia.join(QStringLiteral(", ")), Texto(lista_.Ordem(QStringLiteral("DESC_FAMILIA")))),
               27, true, MarcasFalha{false}, {EfeitoTela::LimpaCampoEtiqueta});
        // Entering the products may have left another order current; the one in use before the
        // pallet was read is put back.
        TornaOrdemAtual(ordemAntes);
        falhou = true;
    }
    // Checking is over: the recording pass runs with this flag down while vLendoPallet stays up.
    estado_.ValidandoPallet = false;
    if (falhou) {
        EscondeProgresso();
        desfecho_ = DesfechoLeitura::Recusada;
        return;
    }

    // The recording pass: each unit read as a box (it only waits while the
    // pallet is read), then the pallet's weighings written by the database.
    MostraProgresso(0, total);
    const station::FimGravacaoGrupo fim = GravaGrupo(estado_.lendo_pallet, [&] {
        for (int i = 0; i < total; ++i) {
            const station::UnidadePallet& u = unidades[std::size_t(i)];
            // Code and lot are set again for each unit, because the checking pass left those of
            // the last unit behind.
            estado_.unidade.CodBarra = u.numeroCaixa;
            Edit6->setText(u.numeroCaixa);
            estado_.unidade.id_lote_entrada = u.idLoteEntrada;
            if (u.numeroCaixa.startsWith(QLatin1Char('R')) && !ValidaExigenciasDestino(station::LadoDaCaixa(u.numeroCaixa)))
                return false;
            LeituraEtiquetaCaixa();
            // Here Aguarda is the good outcome: the box reading must not record the unit itself,
            // since IncluirRegistrosPallet writes the weighings of the whole pallet below.
            if (estado_.v_erro || desfecho_ != DesfechoLeitura::Aguarda)
                return false;
            MostraProgresso(i + 1, total);
        }
        const int escritas = dadosLeitura_->IncluirRegistrosPallet(
            pallet.id, Numero(lista_.Ordem(QStringLiteral("ID_TABELA_PCP"))), DBLookupComboBox2->currentData().toDouble(),
            DBLookupComboBox1->currentData().toDouble(), DBLookupComboBox3->currentData().toDouble(),
            DBLookupComboBox4->currentData().toDouble(), estado_.nomeTerminal, TarasAtuais().carretilha);
        // Every unit checked has its weighing, or none has.
        if (escritas != total)
            throw std::runtime_error(
                tr("O Pallet %1 gravou %2 de %3 etiquetas.").arg(codigo.mid(1)).arg(escritas).arg(total).toStdString());
        // Dismantled last and inside the same transaction, so a pallet whose weighings could not
        // all be written is not taken apart.
        dadosLeitura_->DesmontaPallet(pallet.id);
        return true;
    });
    pnlMensagem->hide();
    FimGrupo(fim.gravado, fim.erro);
}

} // namespace quelt::screens
