/*
 * Drives the second-copy dialog on a scratch database that holds one reason and two boxes, box 1
 * not shipped and box 2 shipped. The tests set idLoteEntrada before show, because the box is
 * looked up and may be refused while the dialog opens. They then type a reason code or pick one in
 * the lookup, confirm, and check messages, fields and result. The last test also hands over a
 * label request and reads the preview drawn from it.
 */
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <QListWidget>

#include "screens/labels/impressao_2via.h"
#include "screens/labels/previa_etiqueta_tela.h"
#include "platform/sql/query.h"
#include "tests/labels/codigos_na_imagem.h"
#include "screens/base/global_lookups.h"
#include "screens/base/modal_result.h"
#include "screens/base/pesquisa_global5.h"
#include "screens/base/sounds.h"
#include "tests/support/scratch_database.h"
#include "tests/support/scripted_dialogs.h"

using namespace quelt;
using namespace quelt::labels;

namespace {

const QString kObrigatorio = QStringLiteral("É obrigatório informar o motivo da 2ª Via da Etiqueta!");

class SecondCopyDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installed for the length of one test; TearDown clears it so that no observer stays
        // behind for the next.
        screens::SetObservadorSom([](const QString&) {});
        // Reason code 3 is the sole valid one unless a test adds more. Box 1 has expedido 0 and
        // box 2 has 1, which is what separates the accepted box from the refused one.
        scratch.exec(QStringLiteral(
            "insert into quelt_pcp.motivo_segunda_via values ('Etiqueta rasgada', 3);"
            "insert into quelt_ven.produto (sequencial_produto, codigo_produto, descricao) values (77, '123', 'Acém');"
            "insert into quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, tara_total,"
            " quantidade, expedido) values (1, '0001', 77, 1234.5, 0.5, 2, 0), (2, '0002', 77, 1, 0, 1, 1)"));
        scratch.db();
    }
    void TearDown() override { screens::SetObservadorSom({}); }

    // The message box answers OK, as the operator does.
    static int ok(QDialog&) { return screens::mrOk; }

    test::ScratchDatabase scratch;
};

TEST_F(SecondCopyDialogTest, ShippedBoxClosesAtOnce)
{
    test::ScriptedDialogs dialogs;
    // Queued before show, since the message comes up while the dialog is still opening.
    dialogs.thenScreen(ok);
    TF_Impressao2Via f;
    f.idLoteEntrada = 2;
    f.show();
    EXPECT_EQ(dialogs.texts(), QStringList{"Número de Etiqueta inexistente ou já expedida!\r"
                                           "Caso a etiqueta for expedida, utilize a reimpressão."});
    EXPECT_FALSE(f.isVisible());
    // The refusal ends as a cancel, so a caller that goes by the result does not take it for a
    // confirmation.
    EXPECT_EQ(f.result(), screens::mrCancel);
}

TEST_F(SecondCopyDialogTest, NoReasonZeroOrUnknownReasonCannotBeConfirmed)
{
    TF_Impressao2Via f;
    f.idLoteEntrada = 1;
    {
        test::ScriptedDialogs dialogs;
        f.show();
        // The gross weight is peso plus tara_total, 1234.5 + 0.5 = 1235, shown with a point for
        // thousands and a comma before three decimals.
        EXPECT_EQ(f.findChild<QLabel*>("DBText_PESO_BRUTO")->text(), "1.235,000");
        // Product code 123 is padded with zeros to five digits.
        EXPECT_EQ(f.findChild<QLabel*>("DBText_DESCRICAO_PRODUTO")->text(), "00123 - Acém");
    }
    // A zero with blanks around it counts as no reason, exactly like an empty field: one message,
    // the field cleared, the dialog still open.
    for (const QString typed : {"", " 0 "}) {
        test::ScriptedDialogs dialogs;
        dialogs.thenScreen(ok);
        f.edtMotivo->setText(typed);
        f.SpeedButton2->click();
        EXPECT_EQ(dialogs.texts(), QStringList{kObrigatorio}) << typed.toStdString();
        EXPECT_TRUE(f.edtMotivo->text().isEmpty());
        EXPECT_TRUE(f.isVisible());
    }
    test::ScriptedDialogs dialogs;
    // Two answers, because code 4 has no row: the first message says it was not found, the second
    // that a reason is still required.
    dialogs.thenScreen(ok).thenScreen(ok);
    f.edtMotivo->setText("4");
    f.SpeedButton2->click();
    EXPECT_EQ(dialogs.texts(), (QStringList{"Motivo Impressão 2ª Via não Localizado!", kObrigatorio}));
    // The unknown code stays in the field, unlike the zero above, while its description is empty.
    EXPECT_EQ(f.edtMotivo->text(), "4");
    EXPECT_TRUE(f.txtMotivo->text().isEmpty());
    EXPECT_TRUE(f.isVisible());
}

TEST_F(SecondCopyDialogTest, ReasonChosenInTheLookupConfirms)
{
    // The lookup is created before the dialog that uses it and released after the inner scope has
    // destroyed that dialog.
    screens::CriaPesquisaGlobal5(nullptr);
    {
        test::ScriptedDialogs dialogs;
        // Answers the lookup by clicking its B_OK; with one reason in the table, that brings back
        // code 3.
        dialogs.thenClick("B_OK");
        TF_Impressao2Via f;
        f.idLoteEntrada = 1;
        f.show();
        f.btnMotivo->click();
        EXPECT_EQ(f.edtMotivo->text(), "3");
        EXPECT_EQ(f.txtMotivo->text(), "Etiqueta rasgada");
        f.SpeedButton2->click();
        EXPECT_EQ(f.result(), screens::mrOk);
    }
    screens::LiberaPesquisaGlobal5();
}

// F3 in the reason field opens the lookup; the first letters of a reason
// and Enter find it and bring its code back, with no other click.
TEST_F(SecondCopyDialogTest, AReasonSearchedByItsFirstLettersIsFound)
{
    // A second reason gives the search a wrong row it could return.
    scratch.exec(QStringLiteral("insert into quelt_pcp.motivo_segunda_via values ('Impressora falhou', 4)"));
    screens::CriaPesquisaGlobal5(nullptr);
    {
        test::ScriptedDialogs dialogs;
        // Runs on the lookup once it is shown, while the F3 key press below has not yet returned.
        // The cast to a reference throws if some other screen opened. The letters are typed in
        // lower case and must still match "Etiqueta rasgada".
        dialogs.thenShownScreen([](QDialog& tela) {
            auto& pesquisa = dynamic_cast<screens::TF_PesquisaGlobal5&>(tela);
            QTest::keyClicks(pesquisa.Word_Search, QStringLiteral("etiq"));
            QTest::keyClick(pesquisa.Word_Search, Qt::Key_Return);
        });
        TF_Impressao2Via f;
        f.idLoteEntrada = 1;
        f.show();
        QTest::keyClick(f.edtMotivo, Qt::Key_F3);
        // One screen in all: Enter accepted the row without a further message.
        EXPECT_EQ(dialogs.asked().size(), 1u);
        EXPECT_EQ(f.edtMotivo->text(), "3");
        EXPECT_EQ(f.txtMotivo->text(), "Etiqueta rasgada");
    }
    screens::LiberaPesquisaGlobal5();
}

} // namespace

// The label the reprint sends, composed (never printed) and drawn beside the
// box's details: its barcode reads back as the box number, and what the
// picture does not show is listed. Without a request nothing is drawn.
TEST_F(SecondCopyDialogTest, ShowsTheLabelTheReprintSends)
{
    // The layout has one Code 128 barcode (^BC) fed by the box number, and ^MMT, a print mode
    // setting that leaves no mark on the label and so must turn up in the list.
    scratch.exec(QStringLiteral(
        "select pkg_quelt.set_empresa(1);"
        "insert into quelt_ven.layout_exp (id_layout_exp, descricao, tipo, ativo, novo_layout, sql, layout_etiqueta)"
        " values (60, 'Caixa', 'E', 1, 1, 'select :NUMERO_CAIXA as numero_caixa',"
        " '^XA^PW400^LL200^FO20,20^BY2^BCN,80,Y,N,N^FD<<NUMERO_CAIXA>>^FS^MMT^XZ')"));
    {
        TF_Impressao2Via semPrevia;
        semPrevia.idLoteEntrada = 1;
        semPrevia.show();
        EXPECT_TRUE(semPrevia.pnlPrevia->isHidden());
    }
    TEtiqueta reimpressa;
    reimpressa.seta2ViaImpressa = true;
    reimpressa.imprimeTesteira = true;
    reimpressa.numeroCaixa = QStringLiteral("0001");
    reimpressa.idLayoutImpressao = 60;
    // A port that cannot be opened: the preview has to work without a printer.
    reimpressa.portaImpressora = QStringLiteral("/nonexistent/port");
    reimpressa.nomeTerminal = QStringLiteral("T1");
    TF_Impressao2Via f;
    f.idLoteEntrada = 1;
    f.etiquetaReimpressa = reimpressa;
    f.show();
    ASSERT_FALSE(f.pnlPrevia->isHidden());
    // Decodes the drawn picture, so the barcode's bars are checked and not just the text sent to
    // it.
    EXPECT_EQ(CodigosNaImagem(f.pnlPrevia->lblEtiqueta->pixmap().toImage()), QStringList{"0001"});
    QStringList lista;
    for (int i = 0; i < f.pnlPrevia->lstNaoDesenhados->count(); ++i)
        lista << f.pnlPrevia->lstNaoDesenhados->item(i)->text();
    EXPECT_EQ(lista, (QStringList{"Quantidade: 1", "Comandos não desenhados:", "^MMT"}));
    // Nothing was printed or recorded: the box is not marked as reprinted.
    sql::Query marca(scratch.db());
    // An unset mark reads as 0, so null and 0 both count as not reprinted.
    marca.SetSQL(QStringLiteral("select coalesce(segunda_via, 0) as marca from quelt_pcp.lote_entrada where id_lote_entrada = 1"));
    marca.Open();
    EXPECT_EQ(marca.FieldByName(QStringLiteral("MARCA")).AsInteger(), 0);
}
