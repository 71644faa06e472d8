// The weighing station: the label of the last box recorded, drawn from the
// printer commands written for it, and scan-to-verify (the label read back
// from the bench, a swapped label refused, the next box held with
// "require").
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>

#include "labels/label_routines.h"
#include "labels/layout_pedido.h"
#include "labels/previa_etiqueta.h"
#include "labels/renderizador_zpl.h"
#include "platform/sql/database.h"
#include "platform/sql/sql_error.h"
#include "platform/ui/dialog_service.h"
#include "screens/labels/previa_etiqueta_tela.h"
#include "screens/production/login_liberacao.h"
#include "screens/station/pesagem_desossa_detalhe.h"

namespace quelt::screens {

using station::DesfechoVerificacao;

// Follows each recorded box with its label: the printer commands are kept, drawn as a thumbnail,
// and registered as waiting to be read back. PreparaVerificacaoEtiqueta creates the renderer and
// the verification, and the other methods tolerate their absence. EtiquetaGravada registers the
// label, VerificaEtiquetaLida compares a scan with it, and LiberaProximaCaixa asks whether the
// next box may go on, with a supervisor's release as the way past a block. MostraVerificacao puts
// the resulting state in the status line.
void TF_PesagemDesossaDetalhe::PreparaVerificacaoEtiqueta()
{
    sql::Database& db = dados_->DB();
    const QString terminal = estado_.nomeTerminal;
    verificacao_ = std::make_unique<station::VerificacaoEtiqueta>(
        db, terminal, station::VerificacaoEtiqueta::ModoDoTerminal(db, terminal));
    verificacao_->Carrega();
    // The preview draws at the terminal's printer resolution, with the
    // graphics the layouts in use have uploaded to the printer.
    previa_ = std::make_unique<labels::RenderizadorZpl>(
        labels::RenderizadorZpl::DpiDaResolucao(labels::ResolucaoImpressoraTerminal(db, terminal)));
    // A layout id of zero means none is assigned and is skipped. Graphics are loaded beforehand
    // because a label's commands may refer to them by name without carrying the image.
    for (qint64 layout : layoutsEmUso_)
        if (layout != 0)
            for (const QByteArray& grf : labels::ArquivosGrfDoLayout(db, layout))
                previa_->ArmazenaGraficos(grf);
    MostraVerificacao();
}

void TF_PesagemDesossaDetalhe::EtiquetaGravada(const station::SaidaConfirmacao& saida)
{
    // A recording that produced no label keeps the previous one on the button and in the
    // verification.
    if (saida.linhasEtiquetas.isEmpty())
        return;
    ultimaEtiqueta_ = saida.linhasEtiquetas;
    if (previa_) {
        // The lines are joined with CRLF and encoded as UTF-8, the same way as in the enlarged
        // preview, so both drawings come from identical bytes.
        const labels::DesenhoZpl desenho = previa_->Desenha(ultimaEtiqueta_.join(QStringLiteral("\r\n")).toUtf8());
        const QSize icone = btnUltimaEtiqueta->iconSize();
        // The thumbnail uses the first label when several were written; if none could be drawn,
        // the button gets an empty icon rather than keeping the earlier picture.
        btnUltimaEtiqueta->setIcon(desenho.etiquetas.isEmpty()
                                       ? QIcon()
                                       : QIcon(QPixmap::fromImage(labels::Miniatura(desenho.etiquetas[0].imagem,
                                                                                    icone.width(), icone.height()))));
        btnUltimaEtiqueta->show();
    }
    if (verificacao_) {
        verificacao_->Espera(saida.idsPesagem, qint64(saida.ultimoNumero), ultimaEtiqueta_);
        MostraVerificacao();
        if (verificacao_->Ligada())
            AbrePrincipal();  // the grid shows the label waiting
    }
}

void TF_PesagemDesossaDetalhe::btnUltimaEtiquetaClick()
{
    if (ultimaEtiqueta_.isEmpty() || !previa_)
        return;
    // Drawn again from the stored commands at full size, since the button holds just a reduced
    // image.
    labels::TF_PreviaEtiqueta previa(previa_->Desenha(ultimaEtiqueta_.join(QStringLiteral("\r\n")).toUtf8()), this);
    ui::DialogService::instance().exec(previa);
}

// True means the code was handled here as a label to verify. False, with verification off or a
// code that is not such a label, leaves the code to the caller.
bool TF_PesagemDesossaDetalhe::VerificaEtiquetaLida(const QString& codigo)
{
    if (!verificacao_ || !verificacao_->Ligada())
        return false;
    const station::SaidaVerificacao saida = verificacao_->Le(codigo);
    if (saida.desfecho == DesfechoVerificacao::NaoEhEtiqueta)
        return false;
    // This sound belongs to a match; other outcomes rely on the message below.
    if (saida.desfecho == DesfechoVerificacao::Verificada)
        TocarSom(0);
    // Grid and status are refreshed before the message, so the operator sees the new state behind
    // it.
    AtualizaGrids();
    MostraVerificacao();
    if (saida.mensagem)
        MostraMensagem(*saida.mensagem);
    return true;
}

// Returns true at once when nothing blocks. Otherwise the release has to pass three steps, and a
// No, a failed login or a refusal by the server each return false with the block still in place.
bool TF_PesagemDesossaDetalhe::LiberaProximaCaixa()
{
    const std::optional<station::MensagemEstacao> bloqueio = verificacao_ ? verificacao_->Bloqueio() : std::nullopt;
    if (!bloqueio)
        return true;
    MostraMensagem(*bloqueio);
    if (ui::DialogService::instance().question(tr("Liberar a próxima caixa sem a leitura da etiqueta? A liberação é "
                                                  "do supervisor.")) != ui::DialogButton::Yes)
        return false;
    TF_LoginLiberacaoPesagemDesossa login(this);
    ui::DialogService::instance().exec(login);
    if (!login.Conected)
        return false;
    try {
        // The release goes through the connection of the person who just logged in, so the server
        // judges that user's rights and not the station's. A block exists only with verificacao_
        // set, so the pointer is valid here.
        verificacao_->Libera(*login.Database_Login, qint64(OrdemAtual()));
    } catch (const sql::ConnectionError&) {
        // A lost connection is passed on to the caller instead of being shown as a refused
        // release.
        throw;
    } catch (const sql::SqlError& e) {
        // The server refused the release (not a supervisor): nothing changed.
        MostraMensagem(station::MensagemEstacao{station::FormaMensagem::CaixaErro, e.message(), 0, true,
                                                tr("Liberação"), {}});
        return false;
    }
    AtualizaGrids();
    MostraVerificacao();
    return true;
}

void TF_PesagemDesossaDetalhe::MostraVerificacao()
{
    if (!verificacao_ || !verificacao_->Ligada()) {
        lblVerificacaoEtiqueta->hide();
        return;
    }
    const auto& pendente = verificacao_->Pendente();
    QFont f = lblVerificacaoEtiqueta->font();
    f.setBold(true);
    lblVerificacaoEtiqueta->setFont(f);
    if (pendente) {
        // The number is padded with zeros to four digits: weighing 37 reads 0037, and longer
        // numbers are not cut.
        lblVerificacaoEtiqueta->setText(tr("Leia a etiqueta da pesagem %1 (%2)")
                                            .arg(pendente->numero, 4, 10, QLatin1Char('0'))
                                            .arg(pendente->codigo));
        lblVerificacaoEtiqueta->setStyleSheet(QStringLiteral("color: #8a4b00;"));
    } else {
        lblVerificacaoEtiqueta->setText(tr("Etiquetas verificadas"));
        lblVerificacaoEtiqueta->setStyleSheet(QStringLiteral("color: #1b5e20;"));
    }
    lblVerificacaoEtiqueta->show();
}

} // namespace quelt::screens
