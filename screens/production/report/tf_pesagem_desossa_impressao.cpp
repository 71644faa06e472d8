/*
 * Builds the options screen of the weighing report and turns a press on preview or print into one
 * run of it. The layout class creates the controls for report kind and quality break; the derived
 * class hooks both buttons to a single handler. That handler asks the contexto_ callback for the
 * current order, adds the choices on screen and hands everything to impressao_.
 */
#include "screens/production/report/tf_pesagem_desossa_impressao.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace quelt::production {

TCF_PesagemDesossaImpressao::TCF_PesagemDesossaImpressao(QWidget* parent) : TF_Print_Form5(parent)
{
    setObjectName(QStringLiteral("F_PesagemDesossaImpressao"));
    setWindowTitle(tr("Impressão Pesagens Desossa"));
    B_Exportar->hide();
    B_Envia->hide();

    RadioGroup1 = new QGroupBox(tr("Tipo de Impressão do Relatório"), ClientArea());
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    rbAnalitico = new QRadioButton(tr("&Analítico"), RadioGroup1);
    rbAnalitico->setObjectName(QStringLiteral("rbAnalitico"));
    rbSintetico = new QRadioButton(tr("&Sintético (Resumo)"), RadioGroup1);
    rbSintetico->setObjectName(QStringLiteral("rbSintetico"));
    tipos_ = new QButtonGroup(this);
    // The ids equal the values of TipoRelatorioPesagem and are what RadioGroup1ItemIndex returns.
    tipos_->addButton(rbAnalitico, 0);
    tipos_->addButton(rbSintetico, 1);
    auto* colunas = new QGridLayout(RadioGroup1);  // two columns
    colunas->addWidget(rbAnalitico, 0, 0);
    colunas->addWidget(rbSintetico, 0, 1);
    rbAnalitico->setChecked(true);

    ckBoxQuebra = new QCheckBox(tr("Fazer Quebra Pela Qualidade da Carcaça"), ClientArea());
    ckBoxQuebra->setObjectName(QStringLiteral("ckBoxQuebra"));
    ckBoxQuebra->setChecked(true);

    // A widget holds one layout at a time, so a vertical layout already on the client area is
    // reused.
    auto* layout = qobject_cast<QVBoxLayout*>(ClientArea()->layout());
    if (layout == nullptr)
        layout = new QVBoxLayout(ClientArea());
    layout->addWidget(RadioGroup1);
    layout->addWidget(ckBoxQuebra);
    layout->addStretch(1);
}

int TCF_PesagemDesossaImpressao::RadioGroup1ItemIndex() const
{
    return tipos_->checkedId();
}

void TCF_PesagemDesossaImpressao::SetRadioGroup1ItemIndex(int index)
{
    // An index without a button is ignored and the current choice stays.
    if (QAbstractButton* b = tipos_->button(index))
        b->setChecked(true);
}

TF_PesagemDesossaImpressao::TF_PesagemDesossaImpressao(Contexto contexto, sql::Database& database,
                                                       RelatorioPesagemDesossa::Logotipo logotipo, QWidget* owner)
    : TCF_PesagemDesossaImpressao(owner), contexto_(std::move(contexto)), impressao_(database, this, std::move(logotipo))
{
    // Each lambda passes its own button as sender, which is all that separates preview from print
    // in the shared handler.
    EventoVisualizaFilho = [this] { B_VisualizaClick(B_Visualiza); };
    EventoImprimeFilho = [this] { B_VisualizaClick(B_Imprime); };
}

void TF_PesagemDesossaImpressao::B_VisualizaClick(QObject* sender)
{
    // Read at each click, not kept from construction, so a change of order in the list is picked
    // up.
    const ContextoListaPesagem lista = contexto_();
    ParametrosRelatorioPesagem p;
    p.codigoEmpresa = lista.codigoEmpresa;
    p.ordemProducao = lista.ordemProducao;
    p.dataDesossa = lista.dataDesossa;
    p.quebraQualidade = ckBoxQuebra->isChecked();
    p.tipo = RadioGroup1ItemIndex() == 1 ? TipoRelatorioPesagem::Sintetico : TipoRelatorioPesagem::Analitico;
    impressao_.Executa(sender == B_Imprime ? BotaoImpressao::Imprime : BotaoImpressao::Visualiza, p);
}

} // namespace quelt::production
