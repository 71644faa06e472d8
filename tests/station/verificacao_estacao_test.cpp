// Scan-to-verify at the station against the database: each box label the
// station prints is read back; the right one marks its weighing verified, a
// swapped one is refused and marks both boxes, "require" holds the next box,
// and a label read back is never raw material. The last label is drawn
// beside the grid.
#include "tests/support/qt_printers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QToolButton>

#include "screens/base/num_edit.h"
#include "screens/labels/port_dialogs.h"
#include "screens/labels/previa_etiqueta_tela.h"
#include "screens/station/grupo_opcoes.h"
#include "tests/labels/codigos_na_imagem.h"
#include "tests/station/estacao_fixture.h"
#include "tests/station/materia_prima_leitura.h"

#include <QListWidget>

using namespace quelt;
using namespace quelt::screens;

namespace {

// The raw material of the scan-flow tests (boxes 9001, 9002, ... of
// product 1001 in stock) and the line's entry label in ZPL, whose barcode
// is "90" and the weighing's number plus one in two digits: weighing 1's
// label reads "9002", the number of a box still in stock.
class VerificacaoEstacao : public test::EstacaoTest {
protected:
    void SetUp() override
    {
        EstacaoTest::SetUp();
        exec(QString::fromUtf8(test::kMateriaPrimaLeitura));
        exec(R"(
INSERT INTO quelt_ven.layout_exp (id_layout_exp, descricao, tipo, ativo, novo_layout, sql)
VALUES (50, 'Entrada desossa', 'E', 1, 0,
 'select ''90'' || lpad((pd.numero + 1)::text, 2, ''0'') as "CODIGO" from quelt_pec.pesagem_desossa pd
   where pd.id_ordem_producao = :ID_ORDEM_PRODUCAO
     and pd.numero = (select max(x.numero) from quelt_pec.pesagem_desossa x where x.id_ordem_producao = :ID_ORDEM_PRODUCAO)');
INSERT INTO quelt_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES (501, 50, 1, 0);
INSERT INTO quelt_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome)
VALUES (5011, 501, 1, 'C', NULL, NULL, '^XA^PW400^LL200^FO20,20^BY2^BCN,80,Y,N,N^FD', 'inicio'),
       (5012, 501, 2, 'V', NULL, NULL, 'CODIGO', 'codigo'),
       (5013, 501, 3, 'C', NULL, NULL, '^FS^XZ', 'fim');
UPDATE quelt_pcp.linha_producao SET localiza_op_said_prod_codbarra = 1, id_layout_etq_entrada_desossa = 50;
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, codigo_almoxarifado)
VALUES (9201, '9201', 1001, 11, 1, 10);
)");
    }

    // The station in the reader mode: a box label read is recorded at
    // once, with its stored weight, and its label printed.
    TF_PesagemDesossaDetalhe& leitor(int verifica)
    {
        exec(QStringLiteral("UPDATE quelt_pcp.parametro_balanca SET verifica_etiqueta = %1").arg(verifica));
        auto& e = abre(1);
        e.findChild<labels::TF_PesagemQuarteioImpressora*>()->ComboBox1->setEditText(dir.filePath("etq.txt"));
        e.cxRadioGroup1->SetItemIndex(2);
        e.cxRadioGroup1Click();
        e.Edit3->setText(QStringLiteral("1001"));
        e.Edit3Exit();
        return e;
    }
    static void le(TF_PesagemDesossaDetalhe& e, const QString& codigo) { e.LerCodigoBarraAcumulado(codigo); }

    // Weighing number, its label's code and where the label stands.
    QStringList etiquetas()
    {
        sql::Query q(db);
        q.SetSQL(QStringLiteral("SELECT numero || ' ' || coalesce(codigo_etiqueta, '-') || ' ' || "
                                "coalesce(situacao_etiqueta, '-') || (data_verificacao_etiqueta IS NOT NULL) "
                                "FROM quelt_pec.pesagem_desossa ORDER BY numero"));
        q.Open();
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next())
            linhas << q.Fields(0).AsString();
        return linhas;
    }
    QString cancelado(int id) { return valor(QStringLiteral("SELECT coalesce(cancelado, 0) FROM quelt_pcp.lote_entrada WHERE id_lote_entrada = %1").arg(id)); }
    static QString celulaVerificada(TF_PesagemDesossaDetalhe& e, int linha)
    {
        return e.modeloGrid->item(linha, 9)->text();
    }
};

} // namespace

TEST_F(VerificacaoEstacao, TheRightLabelMarksItsRowAndIsNeverRawMaterial)
{
    auto& e = leitor(1);
    le(e, QStringLiteral("9001"));
    ASSERT_EQ(etiquetas(), QStringList{"1 9002 Pfalse"}) << textos().join('|').toStdString();
    EXPECT_EQ(celulaVerificada(e, 0), QStringLiteral("Aguardando leitura"));
    EXPECT_FALSE(e.lblVerificacaoEtiqueta->isHidden());
    EXPECT_TRUE(e.lblVerificacaoEtiqueta->text().contains(QStringLiteral("0001")));
    // The last label beside the grid is the one printed, drawn from its commands.
    EXPECT_FALSE(e.btnUltimaEtiqueta->isHidden());
    EXPECT_TRUE(e.UltimaEtiqueta().join(QString()).contains(QStringLiteral("^FD9002^FS")));

    // "9002" is also a box in stock: read back as the label, it is not consumed.
    le(e, QStringLiteral("9002"));
    EXPECT_EQ(etiquetas(), QStringList{"1 9002 Vtrue"});
    EXPECT_EQ(cancelado(9002), QStringLiteral("0"));
    EXPECT_TRUE(celulaVerificada(e, 0).startsWith(QStringLiteral("Sim ")));
    EXPECT_EQ(textos(), QStringList());
    EXPECT_EQ(sons.last(), ArquivoSomOk());
}

TEST_F(VerificacaoEstacao, WithVerificationOffTheSameCodeIsRawMaterial)
{
    auto& e = leitor(0);
    le(e, QStringLiteral("9001"));
    le(e, QStringLiteral("9002"));
    EXPECT_EQ(etiquetas(), (QStringList{"1 - -false", "2 - -false"}));
    EXPECT_EQ(cancelado(9002), QStringLiteral("1"));
    EXPECT_TRUE(e.lblVerificacaoEtiqueta->isHidden());
}

TEST_F(VerificacaoEstacao, ASwappedLabelIsRefusedNamingBothBoxesAndMarksBoth)
{
    auto& e = leitor(1);
    le(e, QStringLiteral("9001"));
    le(e, QStringLiteral("9002"));  // box 1's label, read back
    le(e, QStringLiteral("9201"));  // box 2, its label reads "9003"
    ASSERT_EQ(etiquetas(), (QStringList{"1 9002 Vtrue", "2 9003 Pfalse"}));
    // Box 1's label read where box 2's was expected.
    dialogs.thenScreen([](QDialog&) { return 1; });
    le(e, QStringLiteral("9002"));
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(textos()[0].startsWith(QStringLiteral("Etiqueta trocada!"))) << textos()[0].toStdString();
    EXPECT_TRUE(textos()[0].contains(QStringLiteral("pesagem 0001")) && textos()[0].contains(QStringLiteral("pesagem 0002")));
    EXPECT_EQ(sons.last(), ArquivoSomErro());
    EXPECT_EQ(etiquetas(), (QStringList{"1 9002 Ttrue", "2 9003 Ttrue"}));
    EXPECT_TRUE(celulaVerificada(e, 0).startsWith(QStringLiteral("TROCADA")));
    // Each label on its own box again: box 2's label verifies it.
    le(e, QStringLiteral("9003"));
    EXPECT_EQ(etiquetas(), (QStringList{"1 9002 Ttrue", "2 9003 Vtrue"}));
}

TEST_F(VerificacaoEstacao, RequireHoldsTheNextBoxUntilTheLabelIsReadBack)
{
    exec("UPDATE quelt_ven.produto SET forma_movimentacao = NULL");
    exec(QStringLiteral("UPDATE quelt_pcp.parametro_balanca SET verifica_etiqueta = 2"));
    auto& e = abre(1);
    e.findChild<labels::TF_PesagemQuarteioImpressora*>()->ComboBox1->setEditText(dir.filePath("etq.txt"));
    e.cxRadioGroup1->SetItemIndex(1);
    e.cxRadioGroup1Click();
    e.Edit3->setText(QStringLiteral("1001"));
    e.Edit3Exit();
    auto confirma = [&e] {
        e.nEdtQtdManual->SetValue(1);
        e.Edit2->setText(QStringLiteral("10"));
        e.B_ConfirmaClick();
    };
    confirma();
    ASSERT_EQ(etiquetas(), QStringList{"1 9002 Pfalse"}) << textos().join('|').toStdString();
    // F5 again: the label of box 1 was not read; no release asked for.
    dialogs.thenScreen([](QDialog&) { return 1; }).thenButton(ui::DialogButton::No);
    confirma();
    EXPECT_EQ(etiquetas(), QStringList{"1 9002 Pfalse"});
    ASSERT_GE(textos().size(), 1);
    EXPECT_TRUE(textos()[0].contains(QStringLiteral("ainda não foi lida"))) << textos()[0].toStdString();
    // Read back, the next box goes through.
    le(e, QStringLiteral("9002"));
    confirma();
    EXPECT_EQ(etiquetas(), (QStringList{"1 9002 Vtrue", "2 9003 Pfalse"}));
}

TEST_F(VerificacaoEstacao, TheLastLabelEnlargedIsThePrintedOneAndReadsBack)
{
    auto& e = leitor(0);
    le(e, QStringLiteral("9001"));
    ASSERT_FALSE(e.btnUltimaEtiqueta->isHidden());
    QStringList codigos;
    QStringList lista;
    dialogs.thenScreen([&](QDialog& d) {
        auto* quadro = d.findChild<labels::QuadroPreviaEtiqueta*>();
        codigos = CodigosNaImagem(quadro->lblEtiqueta->pixmap().toImage());
        for (int i = 0; i < quadro->lstNaoDesenhados->count(); ++i)
            lista << quadro->lstNaoDesenhados->item(i)->text();
        return 1;
    });
    e.btnUltimaEtiquetaClick();
    EXPECT_EQ(codigos, QStringList{"9002"});
    EXPECT_EQ(lista, QStringList{"Quantidade: 1"});
}
