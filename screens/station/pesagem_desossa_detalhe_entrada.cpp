// The weighing station: product, lot, species, typing and quality entry,
// and the label field.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "frame/shared_routines.h"
#include "platform/sql/query.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/global_lookups.h"
#include "screens/base/num_edit.h"
#include "screens/base/pesquisa_global5.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/estacao_queries.h"
#include "screens/station/core/valores.h"
#include "screens/station/grupo_opcoes.h"
#include "screens/station/core/entrada_produto.h"
#include "screens/station/pesagem_desossa_detalhe.h"

namespace quelt::screens {

using station::Gramas;
using station::Numero;
using station::Texto;
using station::ValorNumero;
using station::ValorId;
using station::Id;
using station::ValorTexto;

station::RegraBuscaProduto TF_PesagemDesossaDetalhe::regraBuscaProduto() const
{
    return station::EntradaProduto::Regra(estado_, lista_);
}

void TF_PesagemDesossaDetalhe::VaiParaCampo(QWidget* campo)
{
    if (campo->isVisible() && campo->isEnabled())
        campo->setFocus();
}

void TF_PesagemDesossaDetalhe::DesligaBalanca()
{
    // The reading closes with its switch, so the button's "F1-&Abrir" is
    // what the station does: no box is taken while the operator is in
    // another field.
    FechaLeitura();
}

void TF_PesagemDesossaDetalhe::Edit3Enter()
{
    SetBalancaLigada(false);
}

void TF_PesagemDesossaDetalhe::LimpaDados()
{
    Label8->setText(QStringLiteral("0.0"));
    Label22->setText(QStringLiteral("0.0"));
    if (station::ModoLeitor(Modo()) && Texto(lista_.Ordem(QStringLiteral("OPERACAO"))) != QLatin1String("R") &&
        estado_.vFormaMovimentacao != QLatin1String("S")) {
        estado_.pesagem.Nova_Pesagem = false;
        estado_.PermiteGravar = false;
        estado_.pesagem.Pesando = false;
    }
    AbrePrincipal();
    Edit1->setText(QString::number(qint64(estado_.numero_carcaca)));
    if (estado_.versaoControleEstoque != 1) {
        Edit2->setText(QStringLiteral("0"));
        nEdtQtdManual->SetValue(1);
    }
    DBLookupComboBox1->setCurrentIndex(dados_->Q_Especie->RecNo());
    DBLookupComboBox3->setCurrentIndex(dados_->Q_QualidadeCarcaca->RecNo());
    DBLookupComboBox2->setCurrentIndex(dados_->Q_SiglaTipificacao->RecNo());
}

void TF_PesagemDesossaDetalhe::RecusaProduto(const QString& mensagem)
{
    MensagemDialogo(mensagem, 20);
    Aplica(station::EfeitoTela::ReiniciaEntrada);
    estado_.v_erro = true;
    estado_.ValidandoPallet = false;
    Desarma();
}

void TF_PesagemDesossaDetalhe::Edit3Exit()
{
    const QString texto = Edit3->text().trimmed();
    if (texto.isEmpty() || texto == QLatin1String("0")) {
        estado_.tara_carretilha_produto = Gramas::DeQuilos(NumEdit1->Value());
        estado_.tara_gancheira_produto = Gramas::DeQuilos(edtTaraGancheira->Value());
        AtualizaGrids();
        return;
    }
    // Tare panels and the container of the product's last weighing come
    // first: the product's own tares replace them below.
    if (const auto codigo = station::CodigoProdutoNumerico(texto)) {
        habilitaPaineisTara(*codigo);
        RecipienteUltimaPesagem();
        setTaraRecipiente();
    }
    station::EntradaProduto entrada(*dados_, lista_, estado_);
    const station::EscolhaProduto e = entrada.Escolhe(texto);
    if (e.loteTrocado) {
        Edit4->setText(e.numeroLote);
        Label16->setText(e.descricaoLote);
    }
    if (e.ordemTrocada)
        cmbOrdemProducao->setCurrentIndex(cmbOrdemProducao->findData(OrdemAtual()));
    // A product the order does not list opens no weighing.
    if (!e.comLinhas && e.recusa != station::EscolhaProduto::Recusa::NaoNumerico)
        SpeedButton10->setEnabled(false);
    switch (e.recusa) {
    case station::EscolhaProduto::Recusa::Nenhuma:
        break;
    case station::EscolhaProduto::Recusa::ForaDaOrdem:
        RecusaProduto(e.mensagem);
        return;
    case station::EscolhaProduto::Recusa::NaoNumerico:
    case station::EscolhaProduto::Recusa::ForaDaFamilia:
        MensagemDialogo(e.mensagem, 20);
        Desarma();
        VaiParaCampo(Edit3);
        return;
    }
    if (e.comLinhas) {
        Label13->setText(e.descricao);
        const station::TarasProduto& taras = e.taras;
        // The product's tares, else the company's fixed ones.
        if (pnlRecipienteIndustrial->isHidden()) {
            if (!NumEdit1->isHidden())
                SetTara(NumEdit1, station::TaraDoProduto(taras.taraCarretilha, estado_.tara_fixa,
                                                         Gramas::DeQuilos(ValorParametro(QStringLiteral("TARA_CARRETILHA"))),
                                                         Gramas::DeQuilos(NumEdit1->Value())));
            estado_.vTaraCarretilha = Gramas::DeQuilos(NumEdit1->Value());
            estado_.vTaraBalancim = taras.taraBalancim;
            chkBalancimClick();
            if (!edtTaraGancheira->isHidden())
                SetTara(edtTaraGancheira,
                        station::TaraDoProduto(taras.taraGancheira, estado_.tara_fixa,
                                               Gramas::DeQuilos(ValorParametro(QStringLiteral("TARA_GANCHEIRA"))),
                                               Gramas::DeQuilos(edtTaraGancheira->Value())));
        }
        // The net weight with the tares.
        MostraLiquidoComTara();
        Edit2->setText(Label22->text());
        // The weighing opens for the product.
        const int modo = Modo();
        if (estado_.id_parametro_lote > 0 && (modo == 0 || modo == 1))
            SpeedButton10->setEnabled(true);
        if ((modo == 0 || modo == 1) && SpeedButton10->property("abrir").toBool())
            SpeedButton10Click();
        // Stock control version 2: the entry mode follows the product's flags.
        if (estado_.versaoControleEstoque == 2)
            AplicaModoDasFlags(texto);
    } else {
        Label13->setText(e.descricao);
    }
    btnOp->setVisible(estado_.vFormaMovimentacao == QLatin1String("L"));
    if (Edit6->isEnabled())
        VaiParaCampo(Edit6);

    // The product's trolley and hook-rack tares.
    estado_.tara_carretilha_produto = Gramas::DeQuilos(NumEdit1->Value());
    estado_.tara_gancheira_produto = Gramas::DeQuilos(edtTaraGancheira->Value());
    AtualizaGrids();
}

void TF_PesagemDesossaDetalhe::SpeedButton1Click()
{
    if (!F_PesquisaGlobal5)
        return;
    const sql::BoundStatement pesquisa{
        station::EstacaoQueries::PesquisaProdutosPermitidos(),
        station::ValoresBuscaProduto(regraBuscaProduto(), TabelaAtual(),
                                     ValorId(*dados_->Q_OrdemProducao, QStringLiteral("SEQUENCIAL_PRODUTO")),
                                     Id(lista_.Ordem(QStringLiteral("ID_FAMILIA"))))};
    const QVariant escolhido = F_PesquisaGlobal5->Open(pesquisa, 1, 2, 3, pgWordSearch);
    if (escolhido.isNull())
        return;
    Edit3->setText(escolhido.toString().trimmed());
    const QString codigo = Edit3->text().trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0"))
        return;
    const double familia = Numero(lista_.Ordem(QStringLiteral("ID_FAMILIA")));
    const bool restrita = estado_.utiliza_rendimento == 1 && familia != 0;
    Label13->setText(dados_->DescricaoProduto(codigo, restrita ? std::optional<double>(familia) : std::nullopt));
    Edit3Exit();
}

void TF_PesagemDesossaDetalhe::AplicaLote(const std::optional<station::Lote>& lote)
{
    estado_.id_parametro_lote = lote ? lote->idParametroLote : 0;
    Label16->setText(lote ? lote->descricao : QString());
}

void TF_PesagemDesossaDetalhe::Edit4Exit()
{
    const QString numeroLote = Edit4->text().trimmed();
    if (estado_.versaoControleEstoque != 1 || numeroLote.isEmpty())
        return;
    const qint64 empresa = Id(lista_.Linha(QStringLiteral("CODIGO_EMPRESA")));
    if (estado_.utiliza_rendimento == 1) {
        const auto lote = dados_->LoteDaFamilia(empresa, numeroLote, Id(lista_.Ordem(QStringLiteral("ID_FAMILIA"))));
        AplicaLote(lote);
        if (lote) {
            if (Modo() == 0 || Modo() == 1)
                SpeedButton10->setEnabled(true);
        } else {
            SpeedButton10->setEnabled(false);
            Desarma();
            ui::DialogService::instance().error(
                tr("Este Lote não pertence à Família %1!").arg(Texto(lista_.Ordem(QStringLiteral("DESC_FAMILIA")))));
        }
    } else {
        AplicaLote(dados_->LoteDaEmpresa(empresa, numeroLote));
    }
}

void TF_PesagemDesossaDetalhe::SpeedButton12Click()
{
    VaiParaCampo(Edit4);
    if (!F_PesquisaGlobal5)
        return;
    const sql::BoundStatement pesquisa{
        station::EstacaoQueries::PesquisaLote(),
        {{QStringLiteral("CODIGO_EMPRESA"), Id(lista_.Linha(QStringLiteral("CODIGO_EMPRESA")))},
         {QStringLiteral("ID_ESPECIE_GADO"), Id(DBLookupComboBox1->currentData())},
         {QStringLiteral("POR_FAMILIA"), estado_.utiliza_rendimento == 1 ? 1 : 0},
         {QStringLiteral("ID_FAMILIA"), Id(lista_.Ordem(QStringLiteral("ID_FAMILIA")))}}};
    const QVariant escolhido = F_PesquisaGlobal5->Open(pesquisa, 1, 2, 1, pgWordSearch);
    if (escolhido.isNull())
        return;
    Edit4->setText(escolhido.toString());
    Edit4Exit();
}

void TF_PesagemDesossaDetalhe::SpeedButton13Click()
{
    DesligaBalanca();
    VaiParaCampo(Edit4);
}

void TF_PesagemDesossaDetalhe::SpeedButton9Click()
{
    DesligaBalanca();
    VaiParaCampo(Edit3);
}

void TF_PesagemDesossaDetalhe::SpeedButton8Click()
{
    DesligaBalanca();
    VaiParaCampo(DBLookupComboBox1);
}

void TF_PesagemDesossaDetalhe::SpeedButton7Click()
{
    DesligaBalanca();
    VaiParaCampo(DBLookupComboBox2);
}

void TF_PesagemDesossaDetalhe::SpeedButton6Click()
{
    DesligaBalanca();
    VaiParaCampo(DBLookupComboBox3);
}

void TF_PesagemDesossaDetalhe::SpeedButton5Click()
{
    VaiParaCampo(Edit2);
}

void TF_PesagemDesossaDetalhe::CheckBox2Click()
{
    if (CheckBox2->isChecked()) {
        Edit6->setEnabled(true);
        SomenteLeitura(Edit6, false);
        Edit6->setFocus();
    } else if (Edit6->isEnabled()) {
        Edit6->clear();
        Edit6->setEnabled(false);
    }
}

void TF_PesagemDesossaDetalhe::Edit6Exit()
{
    Edit6->setEnabled(Edit6->text().isEmpty());
    if (station::ModoLeitor(Modo()) && CheckBox2->isChecked() && parametroPeriferico.TipoLeitor == QLatin1String("L")) {
        estado_.leitor_usb = false;
        estado_.erroUSB = false;
    }
    // Only what was typed is handed in: a code another channel brought is
    // shown here after it was processed, and leaving the field must not
    // read it a second time.
    if (Edit6->isModified() && !Edit6->text().trimmed().isEmpty()) {
        Edit6->setModified(false);
        DataPacketLeitorPacket(nullptr, Edit6->text());
    }
    if (estado_.erroUSB) {
        Edit6->clear();
        estado_.unidade.CodBarra.clear();
        Edit6->setEnabled(true);
    }
    if (estado_.leitor_usb || estado_.erroUSB) {
        CheckBox2->setChecked(true);
        CheckBox2Click();
    }
}

void TF_PesagemDesossaDetalhe::DataPacketLeitorPacket(QObject* sender, const QString& str)
{
    // Every label code enters here: the code is kept and shown. Without the
    // weight panel the unit read is taken with its own weight at once; with
    // it, the weighing waits for the scale.
    // A reader's NUL padding is no part of a label (the database could not
    // even take it as a value).
    const QString codigo = QString(str).remove(QChar(0)).trimmed();
    // A label of this station read back from the bench is never raw
    // material: the scan flow and the unit in hand never see it.
    if (!codigo.isEmpty() && VerificaEtiquetaLida(codigo)) {
        if (Edit6->text().trimmed() == codigo)
            Edit6->clear();
        return;
    }
    estado_.unidade.CodBarra = codigo;
    if (Edit6->text().trimmed() != estado_.unidade.CodBarra)
        Edit6->setText(estado_.unidade.CodBarra);
    estado_.pesagem.Nova_Pesagem = Panel9->isHidden();
    // What the code is and what the station does with it is the scan flow's.
    if (auto leitura = Extensao().leitura)
        leitura(*this, sender, str);
    else
        ProcessaCodigo();
}

} // namespace quelt::screens
