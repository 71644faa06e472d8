// The weighing station: the label and carcass checks on the label read, as
// the scan flow and the pallet flows call them.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/sql/query.h"
#include "screens/station/core/contexto_confirmacao.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/validacao.h"
#include "screens/station/core/valores.h"
#include "screens/station/grupo_opcoes.h"
#include "screens/station/pesagem_desossa_detalhe.h"

namespace quelt::screens {

// Runs the label checks for the scan and pallet flows and carries their results back to the
// screen. Each entry method declares its own context, which ValidacaoDaEtiqueta fills from the
// screen before handing it to a new Validacao, so no check works on the values of an earlier scan.
// The first three checks just pass on the answer; the others also move the focus, the current
// order or the fields.
std::unique_ptr<station::Validacao> TF_PesagemDesossaDetalhe::ValidacaoDaEtiqueta(station::ContextoConfirmacao& contexto)
{
    contexto = ContextoConfirmacao();
    return std::make_unique<station::Validacao>(*dadosConfirmacao_, estado_, estado_.unidade, contexto, Condicoes(),
                                                OrdemAtual(), *this);
}

// The context is declared before the temporary Validacao and so outlives it; the same order is
// kept in the methods below.
bool TF_PesagemDesossaDetalhe::ValidaExigenciasDestino(const QString& lado)
{
    station::ContextoConfirmacao contexto;
    return ValidacaoDaEtiqueta(contexto)->ValidaExigenciasDestino(lado);
}

bool TF_PesagemDesossaDetalhe::ValidaDataAbateLote()
{
    station::ContextoConfirmacao contexto;
    return ValidacaoDaEtiqueta(contexto)->ValidaDataAbateLote();
}

bool TF_PesagemDesossaDetalhe::ExigeMesmaDataAbate()
{
    station::ContextoConfirmacao contexto;
    return ValidacaoDaEtiqueta(contexto)->ExigeMesmaDataAbate();
}

bool TF_PesagemDesossaDetalhe::ValidaProcedenciaOrdem(double idOrdemProducao, double idDestinoAbate)
{
    station::ContextoConfirmacao contexto;
    if (ValidacaoDaEtiqueta(contexto)->ValidaProcedenciaOrdem(idOrdemProducao, idDestinoAbate))
        return true;
    // The top panel (the product's) takes the focus away from the label field.
    Edit3->parentWidget()->setFocus();
    return false;
}

// Looks up the order a carcass belongs to and brings the screen to it. With no order found nothing
// on the screen changes here.
void TF_PesagemDesossaDetalhe::ValidaCarcacaOrdem(double sequencialProduto, double idRegistroAbate)
{
    station::ContextoConfirmacao contexto;
    const auto ordem = ValidacaoDaEtiqueta(contexto)->ValidaCarcacaOrdem(sequencialProduto, idRegistroAbate);
    if (!ordem)
        return;
    // The carcass's order becomes the current one, unless a pallet is being checked.
    if (!estado_.ValidandoPallet && dados_->Q_OrdemProducao->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem->idOrdemProducao)) {
        cmbOrdemProducao->setCurrentIndex(cmbOrdemProducao->findData(ordem->idOrdemProducao));
        txtOrdemProducao->setText(station::ValorTexto(*dados_->Q_OrdemProducao, QStringLiteral("ID_TABELA_PCP")));
        lista_.MoveParaOrdem(ordem->idOrdemProducao);
    }
    // With reclassification in force a product already typed is kept; a blank field is filled in
    // either case.
    if (contexto.reclassificaProdutos == 0 || Edit3->text().trimmed().isEmpty())
        Edit3->setText(ordem->codigoProduto);
    // setText does not cause a focus exit, so the product handler is called by hand, even when the
    // code was kept.
    Edit3Exit();
}

void TF_PesagemDesossaDetalhe::validarEtiqueta()
{
    station::ContextoConfirmacao contexto;
    const station::EtiquetaValidada e = ValidacaoDaEtiqueta(contexto)->validarEtiqueta(Edit3->text());
    // A result without a product code, or one asking to keep the product, leaves code and
    // description as they are; the two are replaced as a pair.
    if (!e.codigoProduto.isEmpty() && !e.mantemProduto) {
        Edit3->setText(e.codigoProduto);
        Label13->setText(e.descricaoProduto);
    }
    if (e.pesoExibido)
        Edit2->setText(*e.pesoExibido);
    // The option group is touched just when the mode differs, so a scan in the right mode does not
    // set it again.
    if (e.modo && *e.modo != Modo())
        cxRadioGroup1->SetItemIndex(*e.modo);
}

} // namespace quelt::screens
