// The weighing station: the totals of the plan, the product and the day,
// and the grid of the order's weighings.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QHeaderView>

#include "platform/sql/query.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/grid_pesagens.h"
#include "screens/station/core/valores.h"
#include "screens/station/pesagem_desossa_detalhe.h"

namespace quelt::screens {

using station::Numero;
using station::Texto;
using station::ValorNumero;
using station::ValorId;
using station::Id;
using station::ValorTexto;

namespace {

// Builds the figures under the entry fields: totals of the order, the product and the day, and the
// grid of weighings. AtualizaGrids is the full refresh: it gathers a filter from the product
// field, the order query and the list, stores the result in totais_, then calls MostraTotais and
// AbrePrincipal. MostraTotais reads nothing but totais_ and the order's origin, so it shows old
// figures if it runs before totais_ is renewed. Remaining quantity and weight are derived by the
// group itself.
void mostra(const PainelTotal& p, const station::GrupoTotal& g)
{
    p.quantidadeRegistrada->setText(station::TextoQuantidade(g.quantidadeRegistrada));
    p.pesoRegistrado->setText(station::TextoPeso(g.pesoRegistrado.Quilos()));
    p.quantidadeProduzir->setText(station::TextoQuantidade(g.quantidadeProduzir));
    p.pesoProduzir->setText(station::TextoPeso(g.pesoProduzir.Quilos()));
    p.quantidadeRestante->setText(station::TextoQuantidade(g.QuantidadeRestante()));
    p.pesoRestante->setText(station::TextoPeso(g.PesoRestante().Quilos()));
}

} // namespace

// Totals are read again from the database on each call, and the grid is rebuilt with them, so both
// reflect the same recorded weighings after a change.
void TF_PesagemDesossaDetalhe::AtualizaGrids()
{
    // The totals of the current order's plan.
    const QString produtoOrdem = ValorTexto(*dados_->Q_OrdemProducao, QStringLiteral("CODIGO_PRODUTO"));
    station::FiltroTotais filtro;
    // A typed product takes precedence; with the field blank the totals fall back to the order's
    // own product. The principal product stays the order's in both cases, which lets a substitute
    // be told apart from it.
    filtro.codigoProduto = Edit3->text().trimmed().isEmpty() ? produtoOrdem : Edit3->text().trimmed();
    filtro.codigoProdutoPrincipal = produtoOrdem;
    filtro.origem = Texto(lista_.Ordem(QStringLiteral("ORIGEM")));
    filtro.unidadeOrdem = ValorTexto(*dados_->Q_OrdemProducao, QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    filtro.permiteSubstituto = Numero(lista_.Linha(QStringLiteral("PERMITIR_SUBST_MP_ENT_PROD"))) == 1;
    totais_ = dados_->AbreTotais(TabelaAtual(), lista_.Data(), filtro.origem, filtro);
    lista_.InformaTabelaParada(TabelaAtual());

    // The order's totals.
    MostraTotais();

    // The order's weighings and its plan number.
    AbrePrincipal();
    txtOrdemProducao->setText(ValorTexto(*dados_->Q_OrdemProducao, QStringLiteral("ID_TABELA_PCP")));
}

// Origin decides the panels: "P" shows order, product and day; "I" shows the product alone; any
// other origin shows order and product.
void TF_PesagemDesossaDetalhe::MostraTotais()
{
    mostra(totalOrdem, totais_.ordem);
    mostra(totalProduto, totais_.produto);
    mostra(totalDia, totais_.dia);
    const QString origem = Texto(lista_.Ordem(QStringLiteral("ORIGEM")));
    const bool industrializado = origem == QLatin1String("I");
    totalOrdem.painel->setVisible(!industrializado);
    totalDia.painel->setVisible(origem == QLatin1String("P"));
    totalProduto.painel->show();
    // For origin "I" the product panel is reduced to its weight row figures, and both unit
    // captions carry the product's own unit. With a unit of "CX" they read CX and CX instead of PC
    // and KG.
    for (QLabel* l : {totalProduto.quantidadeRegistrada, totalProduto.quantidadeProduzir, totalProduto.quantidadeRestante})
        l->setVisible(!industrializado);
    const QString unidade = industrializado ? totais_.produto.unidade : QStringLiteral("KG");
    totalProduto.unidadeQuantidade->setText(industrializado ? unidade : QStringLiteral("PC"));
    totalProduto.unidadePeso->setText(unidade);
}

// Opening the query and filling the grid go together, because the model holds copies of the texts
// and does not follow the query.
void TF_PesagemDesossaDetalhe::AbrePrincipal()
{
    dados_->AbrePrincipal(OrdemAtual(), lista_.LocalProducao());
    PreencheGrid();
}

void TF_PesagemDesossaDetalhe::PreencheGrid()
{
    const sql::Query& q = *dados_->Q_Principal;
    // removeRows keeps the column headings set in the layout; clear would drop them too.
    modeloGrid->removeRows(0, modeloGrid->rowCount());
    for (int row = 0; row < q.RecordCount(); ++row) {
        QList<QStandardItem*> itens;
        const QStringList celulas = station::CelulasPesagem(q, row);
        const bool trocada = Texto(q.ValueAt(row, q.FieldIndex(QStringLiteral("SITUACAO_ETIQUETA")))) == QLatin1String("T");
        for (int c = 0; c < celulas.size(); ++c) {
            auto* item = new QStandardItem(celulas[c]);
            // Columns 2 and 3 are the number and the weight, and column 9 the verified label.
            // These positions depend on the heading order in the layout and on the cell order of
            // CelulasPesagem.
            if (c == 2 || c == 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // A swapped label stands out on the grid (its text says so too).
            if (c == 9 && trocada) {
                item->setBackground(QColor(0xc6, 0x28, 0x28));
                item->setForeground(Qt::white);
            }
            itens << item;
        }
        // The model takes ownership of the items.
        modeloGrid->appendRow(itens);
    }
    // Filling starts from an empty model, so the selection has to be set again; it goes to the
    // first row.
    if (modeloGrid->rowCount() > 0)
        DBGrid1->setCurrentIndex(modeloGrid->index(0, 0));
    DBGrid1->resizeColumnsToContents();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    // The F10 key for the last weighing is available only while the order has weighings.
    SpeedButton11->setEnabled(!q.IsEmpty());
}

} // namespace quelt::screens
