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
#include "screens/station/pesagem_desossa_detalhe.h"

namespace quelt::screens {

using station::Gramas;
using station::Numero;
using station::Texto;
using station::ValorNumero;
using station::ValorTexto;

station::RegraBuscaProduto TF_PesagemDesossaDetalhe::regraBuscaProduto() const
{
    station::RegraBuscaProduto r;
    r.versaoControleEstoque = estado_.versaoControleEstoque;
    r.utilizaRendimento = estado_.utiliza_rendimento;
    r.exigeMateriaPrimaOP = estado_.exigeMateriaPrimaOP;
    r.ordemTemFamilia = Numero(lista_.Ordem(QStringLiteral("ID_FAMILIA"))) != 0;
    r.reclassificaProdutos = Numero(lista_.Parametro(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA"))) == 1;
    r.permiteSubstituto = Numero(lista_.Linha(QStringLiteral("PERMITIR_SUBST_MP_ENT_PROD"))) == 1;
    return r;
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
    // A code that is not a number is refused in words, not as a raw
    // conversion error.
    const std::optional<QString> codigo = station::CodigoProdutoNumerico(texto);
    if (!codigo) {
        MensagemDialogo(tr("O código do produto \"%1\" não é um número! Verifique!").arg(texto), 20);
        estado_.v_erro = true;
        Desarma();
        VaiParaCampo(Edit3);
        return;
    }

    // 1. Another product takes the order's lot again.
    estado_.vTaraBalancim = Gramas();
    estado_.v_erro = false;
    const QString numeroLote = Texto(lista_.Ordem(QStringLiteral("NUMERO_LOTE")));
    if (codigo->toDouble() != estado_.codigoProdutoOld && !numeroLote.isEmpty()) {
        estado_.codigoProdutoOld = codigo->toDouble();
        Edit4->setText(numeroLote);
        Label16->setText(Texto(lista_.Ordem(QStringLiteral("DESCRICAO_LOTE"))));
        estado_.id_parametro_lote = Numero(lista_.Ordem(QStringLiteral("ID_PARAMETRO_LOTE")));
    }

    // 2. Tare panels and the container of the product's last weighing.
    habilitaPaineisTara(*codigo);
    RecipienteUltimaPesagem();
    setTaraRecipiente();

    // 3. Second generation: the plan's order of this product becomes current.
    if (estado_.versaoControleEstoque == 2) {
        const double tabela = TabelaAtual();
        sql::Query& ordens = *dados_->Q_OrdemProducao;
        for (int row = 0; row < ordens.RecordCount(); ++row) {
            if (Numero(ordens.ValueAt(row, ordens.FieldIndex(QStringLiteral("ID_TABELA_PCP")))) == tabela &&
                Texto(ordens.ValueAt(row, ordens.FieldIndex(QStringLiteral("CODIGO_PRODUTO")))) == *codigo) {
                ordens.SetRecNo(row);
                cmbOrdemProducao->setCurrentIndex(cmbOrdemProducao->findData(OrdemAtual()));
                lista_.MoveParaOrdem(OrdemAtual());
                break;
            }
        }
    }
    const bool comLinhas = dados_->BuscaProduto(regraBuscaProduto(), TabelaAtual(),
                                                ValorNumero(*dados_->Q_OrdemProducao, QStringLiteral("SEQUENCIAL_PRODUTO")),
                                                Numero(lista_.Ordem(QStringLiteral("ID_FAMILIA"))));
    const QString tabelaTexto = ValorTexto(*dados_->Q_OrdemProducao, QStringLiteral("ID_TABELA_PCP"));

    if (comLinhas) {
        // 4a.
        sql::Query& produto = *dados_->Q_BuscaProduto;
        if (!produto.Locate(QStringLiteral("CODIGO_PRODUTO"), *codigo)) {
            RecusaProduto(tr("O Produto %1 não está cadastrado como Matéria-Prima na OP %2! Verifique!")
                              .arg(*codigo, tabelaTexto));
            return;
        }
        // 4b.
        Label13->setText(ValorTexto(produto, QStringLiteral("DESCRICAO")));
        estado_.vFormaMovimentacao = ValorTexto(produto, QStringLiteral("FORMA_MOVIMENTACAO"));
        const station::TarasProduto taras = dados_->Taras(*codigo);
        estado_.PesoMedioProduto = taras.pesoBruto;
        const double minimo = ValorNumero(*dados_->Q_Parametros, QStringLiteral("LIMITE_PESO_MINIMO"));
        estado_.PesoMinimo = Gramas::DeQuilos(minimo * estado_.PesoMedioProduto.quilos() / 100.0);
        estado_.PesoMinimoBalanca = estado_.PesoMinimo;
        // 4c. The product's tares, else the company's fixed ones.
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
        // 4d.
        MostraLiquidoComTara();
        Edit2->setText(Label22->text());
        // 4e. The weighing opens for the product.
        const int modo = Modo();
        if (estado_.id_parametro_lote > 0 && (modo == 0 || modo == 1))
            SpeedButton10->setEnabled(true);
        if ((modo == 0 || modo == 1) && SpeedButton10->property("abrir").toBool())
            SpeedButton10Click();
        // 4f.
        if (estado_.versaoControleEstoque == 2)
            AplicaModoDasFlags(*codigo);
    } else {
        // 5.
        SpeedButton10->setEnabled(false);
        // Whatever mark an earlier label left, a product the order does not
        // consume is refused.
        if (estado_.versaoControleEstoque == 2) {
            RecusaProduto(tr("Este Produto não está cadastrado como Matéria-Prima na OP %1! Verifique!").arg(tabelaTexto));
            return;
        }
        if (estado_.versaoControleEstoque == 1) {
            MensagemDialogo(tr("Este Produto não pertence à Família %1 ou não é o produto selecionado na Ordem de Produção!")
                                .arg(Texto(lista_.Ordem(QStringLiteral("DESC_FAMILIA")))),
                            20);
            estado_.v_erro = true;
            Desarma();
            VaiParaCampo(Edit3);
            return;
        }
        Label13->setText(QStringLiteral("-"));
    }
    btnOp->setVisible(estado_.vFormaMovimentacao == QLatin1String("L"));
    if (Edit6->isEnabled())
        VaiParaCampo(Edit6);

    // 6.
    estado_.tara_carretilha_produto = Gramas::DeQuilos(NumEdit1->Value());
    estado_.tara_gancheira_produto = Gramas::DeQuilos(edtTaraGancheira->Value());
    AtualizaGrids();
}

void TF_PesagemDesossaDetalhe::SpeedButton1Click()
{
    if (!F_PesquisaGlobal5)
        return;
    const QVariant escolhido = F_PesquisaGlobal5->Open(
        station::sqlBuscaProdutoPesquisa(regraBuscaProduto(), TabelaAtual(),
                                         ValorNumero(*dados_->Q_OrdemProducao, QStringLiteral("SEQUENCIAL_PRODUTO")),
                                         Numero(lista_.Ordem(QStringLiteral("ID_FAMILIA")))),
        1, 2, 3, pgWordSearch);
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
    const double empresa = Numero(lista_.Linha(QStringLiteral("CODIGO_EMPRESA")));
    if (estado_.utiliza_rendimento == 1) {
        const auto lote = dados_->LoteDaFamilia(empresa, numeroLote, Numero(lista_.Ordem(QStringLiteral("ID_FAMILIA"))));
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
    const bool porFamilia = estado_.utiliza_rendimento == 1;
    const QString sql = station::EscreveNumeros(
        station::EstacaoQueries::PesquisaLote(porFamilia),
        {{QStringLiteral("CODIGO_EMPRESA"), Numero(lista_.Linha(QStringLiteral("CODIGO_EMPRESA")))},
         {QStringLiteral("ID_ESPECIE_GADO"), DBLookupComboBox1->currentData().toDouble()},
         {QStringLiteral("ID_FAMILIA"), Numero(lista_.Ordem(QStringLiteral("ID_FAMILIA")))}});
    const QVariant escolhido = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch);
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
    estado_.unidade.CodBarra = QString(str).remove(QChar(0)).trimmed();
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
