// The weighing station: reel, hook-rack, rocker and industrial container
// tares, and the tare and net captions they change.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "platform/sql/query.h"
#include "platform/text/format_float.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/num_edit.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/mensagem_estacao.h"
#include "screens/station/core/valores.h"
#include "screens/station/pesagem_desossa_detalhe.h"

namespace quelt::screens {

using station::Gramas;
using station::Numero;
using station::ValorNumero;
using station::ValorId;
using station::Id;
using station::ValorTexto;

namespace {

// Two tare panels share the station: reel, hook rack and rocker fields, or an industrial container
// with its rods. habilitaPaineisTara picks the panel for the product, and the handlers ask
// pnlRecipienteIndustrial->isHidden() to learn which one is in force. Changes land in the fields
// and in estado_; the total from TarasAtuais then feeds the tare caption Label19 and, with the
// gross read back from Label8, the net in Label22. Rows of the container combo match the record
// numbers of Q_RecipienteIndustrial, so the two selections have to move together.
constexpr int kIdRecipiente = Qt::UserRole + 1;
// The two roles start after Qt::UserRole because addItem keeps CODIGO in Qt::UserRole itself.
constexpr int kPesoRecipiente = Qt::UserRole + 2;

Gramas valor(const TNumEdit* e)
{
    return Gramas::DeQuilos(e->Value());
}

// The caption is the source of the gross here; text that does not parse counts as zero instead of
// raising an error.
Gramas brutoMostrado(const QLabel* l)
{
    return Gramas::DeTexto(l->text()).value_or(Gramas());
}

// A tare refused: the panel message, after the error sound.
station::MensagemEstacao taraRecusada(const QString& texto)
{
    return station::MensagemEstacao{station::FormaMensagem::Painel, texto, 20, true, {}, {}};
}

} // namespace

void TF_PesagemDesossaDetalhe::SetTara(TNumEdit* edit, Gramas tara)
{
    edit->SetValue(tara.Quilos());
}

// The minus sign is part of the caption text, which is why handlers can copy Label19 into Label22
// as the net of an empty scale. The net itself is left untouched here.
void TF_PesagemDesossaDetalhe::MostraTara()
{
    Label19->setText(QStringLiteral("-") + TarasAtuais().Total().Texto());
}

// With 25.4 kg shown as gross and tares of 1.2 kg, the net becomes 24.2 kg. The subtraction is
// done in Gramas, not on the kilos of the fields.
void TF_PesagemDesossaDetalhe::MostraLiquidoComTara()
{
    MostraTara();
    Label22->setText((brutoMostrado(Label8) - TarasAtuais().Total()).Texto());
}

double TF_PesagemDesossaDetalhe::ValorParametro(const QString& coluna)
{
    return dados_->ValorParametro(Id(lista_.Linha(QStringLiteral("CODIGO_EMPRESA"))), coluna);
}

// The container panel needs both the product's flag at 1 and a mode other than 2; in every other
// case the reel and hook rack panel is shown and the rod tare is cleared.
void TF_PesagemDesossaDetalhe::habilitaPaineisTara(const QString& vCodigoProduto)
{
    const station::TarasProduto taras = dados_->Taras(vCodigoProduto.trimmed());
    if (taras.utilizaRecipienteIndustrial != 1 || Modo() == 2) {
        pnlRecipienteIndustrial->hide();
        pnlTaraGancheira->show();
        estado_.vtaraVara = Gramas();
        return;
    }
    pnlTaraGancheira->hide();
    pnlRecipienteIndustrial->show();
    dados_->AbreRecipienteIndustrial();
    const sql::Query& q = *dados_->Q_RecipienteIndustrial;
    // Rows are added in query order with no placeholder, so combo index and record number stay
    // equal. Sorting the combo or adding a blank first row would make SetRecNo select another
    // container.
    cmbRecipienteIndustrial->clear();
    for (int row = 0; row < q.RecordCount(); ++row) {
        cmbRecipienteIndustrial->addItem(q.StringAt(row, q.FieldIndex(QStringLiteral("DESCRICAO"))),
                                         q.ValueAt(row, q.FieldIndex(QStringLiteral("CODIGO"))));
        cmbRecipienteIndustrial->setItemData(row, q.ValueAt(row, q.FieldIndex(QStringLiteral("ID_RECIPIENTE_INDUSTRIAL"))),
                                             kIdRecipiente);
        cmbRecipienteIndustrial->setItemData(row, q.ValueAt(row, q.FieldIndex(QStringLiteral("PESO"))), kPesoRecipiente);
    }
    cmbRecipienteIndustrial->setCurrentIndex(q.IsEmpty() ? -1 : 0);
    // The rod tare has to be stored, and the panel already shown, before setTaraRecipiente runs,
    // because it reads both.
    estado_.vtaraVara = taras.taraVara;
    setTaraRecipiente();
}

// Recomputes the container tare from the selected row and the number of rods, or clears it when
// the container panel is not in use. With no row selected, currentData is invalid and converts to
// a weight of zero.
void TF_PesagemDesossaDetalhe::setTaraRecipiente()
{
    Gramas recipiente;
    // isHidden reports an explicit hide, so the test also holds while the window itself is not yet
    // on screen.
    if (dados_->Q_RecipienteIndustrial->Active() && !pnlRecipienteIndustrial->isHidden()) {
        recipiente = Gramas::DeQuilos(cmbRecipienteIndustrial->currentData(kPesoRecipiente).toDouble());
        const station::TaraRecipiente t =
            station::CalculaTaraRecipiente(recipiente, int(edtVaras->Value()), estado_.vtaraVara);
        estado_.vTaraTotalVara = t.varas;
        estado_.vTaraTotalRecipiente = t.Total();
        // The reel and hook rack fields are emptied so that values left from the other panel do
        // not stay beside the container's.
        NumEdit1->SetValue(0);
        edtTaraGancheira->SetValue(0);
    } else {
        estado_.vTaraTotalRecipiente = Gramas();
        estado_.vTaraTotalVara = Gramas();
        edtVaras->SetValue(0);
    }
    lblTaraCarrinho->setText(recipiente.Texto());
    lblTaraVara->setText(estado_.vTaraTotalVara.Texto());
    // Container plus rods: 12 kg and a rod total of 4 kg read 16 kg.
    lblTaraTotalRecipiente->setText((recipiente + estado_.vTaraTotalVara).Texto());
    // Comes last, so the total is taken after the state and the fields above have changed.
    MostraTara();
}

// Proposes the container and rod count of the last weighing of this product on this production
// line, sparing the operator the choice.
void TF_PesagemDesossaDetalhe::RecipienteUltimaPesagem()
{
    if (pnlRecipienteIndustrial->isHidden())
        return;
    const auto ultima =
        dados_->RecipienteUltimaPesagem(Id(lista_.Linha(QStringLiteral("ID_LINHA_PRODUCAO"))), Edit3->text().trimmed());
    if (ultima && !ultima->idRecipienteIndustrial.isNull()) {
        edtVaras->SetValue(ultima->qtdeVara);
        const int indice = cmbRecipienteIndustrial->findData(ultima->idRecipienteIndustrial, kIdRecipiente);
        // A container that is no longer in the list leaves the current selection as it is, though
        // the rod count has been taken over.
        if (indice >= 0) {
            cmbRecipienteIndustrial->setCurrentIndex(indice);
            dados_->Q_RecipienteIndustrial->SetRecNo(indice);
        }
    } else {
        // With no usable earlier weighing the combo goes back to the record the query stands on.
        cmbRecipienteIndustrial->setCurrentIndex(dados_->Q_RecipienteIndustrial->RecNo());
    }
}

// Loads the company's fixed tares for the reel and hook rack panel. With the container panel shown
// both product tares are zeroed and tara_fixa keeps its value.
void TF_PesagemDesossaDetalhe::CarregaTaraFixa()
{
    if (!pnlRecipienteIndustrial->isHidden()) {
        estado_.tara_carretilha_produto = Gramas();
        estado_.tara_gancheira_produto = Gramas();
        return;
    }
    // Cleared first, so a company without a fixed tare record ends with editable fields.
    estado_.tara_fixa = false;
    const auto fixa = dados_->TaraFixa(Id(lista_.Linha(QStringLiteral("CODIGO_EMPRESA"))));
    if (fixa) {
        if (fixa->taraFixaDesossa == 1) {
            SetTara(NumEdit1, fixa->taraCarretilha);
            SetTara(edtTaraGancheira, fixa->taraGancheira);
        }
        estado_.tara_fixa = fixa->taraFixaDesossa == 1;
    }
    NumEdit1->setEnabled(!estado_.tara_fixa);
    edtTaraGancheira->setEnabled(!estado_.tara_fixa);
    // Read back from the fields after the fill, so the state gets the fixed tares when there are
    // any and otherwise what the fields already hold.
    estado_.tara_carretilha_produto = valor(NumEdit1);
    estado_.tara_gancheira_produto = valor(edtTaraGancheira);
}

// Leads to the tare input that applies: the container combo, the reel field, or just a notice when
// the reel tare is fixed and its field disabled.
void TF_PesagemDesossaDetalhe::SpeedButton2Click()
{
    DesligaBalanca();
    if (!pnlRecipienteIndustrial->isHidden())
        VaiParaCampo(cmbRecipienteIndustrial);
    else if (estado_.tara_fixa)
        ui::DialogService::instance().information(tr("A tara da Carretilha foi fixada nos parâmetros com o valor atual!"));
    else
        VaiParaCampo(NumEdit1);
}

void TF_PesagemDesossaDetalhe::NumEdit1Exit()
{
    // Zero is accepted. A negative tare sets v_erro, disarms and returns before the captions
    // change, so they keep showing the last accepted values.
    if (valor(NumEdit1) < Gramas(0)) {
        Exibe(taraRecusada(tr("Valor da tara carretilha não pode ser menor que zero!")));
        VaiParaCampo(NumEdit1);
        estado_.v_erro = true;
        Desarma();
        return;
    }
    if (DBLookupComboBox1->isEnabled())
        VaiParaCampo(Edit3);
    MostraLiquidoComTara();
}

void TF_PesagemDesossaDetalhe::SpeedButton4Click()
{
    AlternaGancheira(true);
}

// Switches the hook rack on or off. Switching on looks up the tare to apply, from the product or
// the company, and announces its origin before the common change handler runs.
void TF_PesagemDesossaDetalhe::AlternaGancheira(bool peloBotao)
{
    DesligaBalanca();
    if (cbGancheira->isChecked()) {
        cbGancheira->setChecked(false);
        // Called directly because setChecked does not emit clicked.
        cbGancheiraAlterada(false);
        return;
    }
    if (!Panel3->isHidden() && SpinGancheira->isEnabled())
        VaiParaCampo(SpinGancheira);
    lblTaraGancho->hide();
    cbGancheira->setChecked(true);
    const station::TarasProduto produto = dados_->Taras(Edit3->text().trimmed());
    const station::TaraGancheiraF8 tara = station::TaraGancheiraAoLigar(
        produto.taraGancheira, estado_.tara_fixa, peloBotao, Gramas::DeQuilos(ValorParametro(QStringLiteral("TARA_GANCHEIRA"))));
    SetTara(edtTaraGancheira, tara.tara);
    if (tara.origem == station::OrigemTaraGancheira::Produto)
        ui::DialogService::instance().information(
            tr("A tara da Gancheira foi fixada nos parâmetros com o valor atual de acordo com o produto informado!"));
    else if (tara.origem == station::OrigemTaraGancheira::Empresa)
        ui::DialogService::instance().information(tr("A tara da Gancheira foi fixada nos parâmetros com o valor atual!"));
    SetTara(edtTaraBalancim, produto.taraBalancim);
    // The tare just announced is the one applied.
    cbGancheiraAlterada(true);
    // cbGancheiraAlterada leaves the bare negative tare in Label22; this call then replaces it
    // with gross minus tare and copies the result to Edit2, so it has to come second.
    edtTaraGancheiraExit();
}

void TF_PesagemDesossaDetalhe::cbGancheiraClick()
{
    cbGancheiraAlterada(false);
}

// Applies the checkbox state to the fields and captions. With manterTaraAnunciada the tare already
// in the field is kept; otherwise it is reloaded, or zeroed when the box is off.
void TF_PesagemDesossaDetalhe::cbGancheiraAlterada(bool manterTaraAnunciada)
{
    if (gancheiraEmCurso_)
        return;
    // Setting the checkbox back further down can signal a change and re-enter this method. The
    // flag stops that, and the destructor of Fim clears it on every way out, early return
    // included.
    gancheiraEmCurso_ = true;
    struct Fim {
        bool& emCurso;
        ~Fim() { emCurso = false; }
    } fim{gancheiraEmCurso_};

    const bool marcada = cbGancheira->isChecked();
    // While the labels of a rack are being read the rack stays as it is,
    // tare included: a refused change changes nothing.
    const auto& leituraAberta = Extensao().leituraEtiquetasAberta;
    if ((leituraAberta && leituraAberta(*this)) || ListaEtiquetasAberta()) {
        MensagemDialogo(tr("Está iniciado a leitura de Etiquetas da Rastreabilidade!\r"
                           "Termine esse processo para poder alterar a gancheira!"),
                        25);
        cbGancheira->setChecked(!marcada);
        return;
    }
    lblTaraGancho->setVisible(marcada);
    edtTaraGancheira->setVisible(marcada);
    if (!manterTaraAnunciada)
        SetTara(edtTaraGancheira, marcada ? estado_.vTaraCarretilha : Gramas());
    SpinGancheira->setEnabled(marcada);
    // One is also the minimum of the spin box, so switching off returns it to its starting count.
    if (!marcada)
        SpinGancheira->setValue(1);
    MostraTara();
    // The net shows the tare alone with its minus sign, as for a gross of zero.
    Label22->setText(Label19->text());
}

// Unlike the reel field, a refused value here does not move the focus back. An accepted one
// updates the net and puts the same text in Edit2.
void TF_PesagemDesossaDetalhe::edtTaraGancheiraExit()
{
    if (valor(edtTaraGancheira) < Gramas(0)) {
        Exibe(taraRecusada(tr("Valor da tara gancheira não pode ser menor que zero!")));
        estado_.v_erro = true;
        Desarma();
        return;
    }
    // While the container panel is in use the tare caption is left to setTaraRecipiente.
    if (pnlRecipienteIndustrial->isHidden())
        MostraTara();
    Label22->setText(text::FormatFloat(QStringLiteral("0000.000"), (brutoMostrado(Label8) - TarasAtuais().Total()).Quilos()));
    Edit2->setText(Label22->text());
}

// Checking the box holds only with a product typed and a rocker tare above zero; otherwise a
// message tells which of the two is missing and the box is unchecked, its tare zeroed and its
// field hidden.
void TF_PesagemDesossaDetalhe::chkBalancimClick()
{
    if (chkBalancim->isChecked()) {
        edtTaraBalancim->show();
        const bool comProduto = !Edit3->text().trimmed().isEmpty();
        if (comProduto && estado_.vTaraBalancim > Gramas(0)) {
            SetTara(edtTaraBalancim, estado_.vTaraBalancim);
        } else {
            MensagemDialogo(comProduto ? tr("Produto não possui tara balancim cadastrada!")
                                       : tr("É Necessário informar o produto!"),
                            18);
            chkBalancim->setChecked(false);
            SetTara(edtTaraBalancim, Gramas());
            edtTaraBalancim->hide();
        }
    } else {
        SetTara(edtTaraBalancim, Gramas());
        edtTaraBalancim->hide();
    }
    MostraTara();
    Label22->setText(Label19->text());
}

void TF_PesagemDesossaDetalhe::cmbRecipienteIndustrialCloseUp()
{
    // The index is -1 when the list is empty, and the query is then not moved.
    if (cmbRecipienteIndustrial->currentIndex() >= 0)
        dados_->Q_RecipienteIndustrial->SetRecNo(cmbRecipienteIndustrial->currentIndex());
    setTaraRecipiente();
}

void TF_PesagemDesossaDetalhe::edtVarasExit()
{
    setTaraRecipiente();
}

// A product code that is not numeric gives false without a query to the database.
bool TF_PesagemDesossaDetalhe::ExisteOrdemAtivaProduto()
{
    const auto codigo = station::CodigoProdutoNumerico(Edit3->text());
    if (!codigo)
        return false;
    return dados_->ExisteOrdemAtivaProduto(Id(lista_.Linha(QStringLiteral("ID_LINHA_PRODUCAO"))),
                                           lista_.Ordem(QStringLiteral("DATA")).toDate(), *codigo,
                                           estado_.utiliza_controle_producao);
}

} // namespace quelt::screens
