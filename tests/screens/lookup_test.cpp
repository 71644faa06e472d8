/*
 * Opens the search list over a scratch table of five products and checks which rows it lists, what
 * closes it and which value it returns. A test first queues a callback in ScriptedDialogs and then
 * calls Open; the callback plays the operator while the list is on screen, and Open hands back the
 * chosen column afterwards. The queueing has to come first, because Open does not return until the
 * list has closed. The last tests follow the shared instances through creation, release and a
 * change of language.
 */
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "screens/base/global_lookups.h"
#include "screens/base/pesquisa_global5.h"
#include "tests/support/scratch_database.h"
#include "tests/support/scripted_dialogs.h"

using namespace quelt;
using namespace quelt::screens;

namespace {

// ROWID first in the select list, as the callers' statements have it.
const QString kProducts = "SELECT ctid::text AS rowid, codigo, nome FROM public.produto";

// Gives each test its own table and a dialog that has not been opened yet, so nothing typed or
// sorted in one test reaches the next.
class LookupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The names are picked for the searches: "abc" stands in row 2 in small letters and in row
        // 3 in capitals, only row 3 ends in it, and row 5 holds a quote.
        scratch.exec("CREATE TABLE public.produto (codigo numeric, nome text);"
                     "INSERT INTO public.produto VALUES (1, 'Alcatra'), (2, 'abcdef Picanha'),"
                     " (3, 'Contra FILE ABC'), (4, 'Maminha'), (5, 'O''Neil')");
        scratch.db();
    }

    // Types a search and runs it as Enter in the search box does.
    static void search(TF_PesquisaGlobal5& f, const QString& text, int op, QRadioButton* mode = nullptr)
    {
        f.Word_Search->setText(text);
        // The operator is set by its position in the combo box. A null mode leaves the radio
        // button that is already checked in force.
        f.ComboBox2->setCurrentIndex(op);
        if (mode)
            mode->setChecked(true);
        QTest::keyClick(f.Word_Search, Qt::Key_Return);
    }

    static QStringList names(TF_PesquisaGlobal5& f)
    {
        QStringList list;
        // Reads the query rather than the grid, so the names come in the order of the query, which
        // is left at its end.
        for (f.Query->First(); !f.Query->Eof(); f.Query->Next())
            list << f.Query->FieldByName("NOME").AsString();
        return list;
    }

    // Declared before the dialog and therefore destroyed after it, so the database outlives the
    // query that the dialog holds.
    test::ScratchDatabase scratch;
    TF_PesquisaGlobal5 dialog;
};

// Values are positions in ComboBox2, counted from 0, and must keep its order. Open counts its
// operator from 1 instead: 3 there selects Contendo, which is 2 here.
enum Op { Iniciado, Finalizado, Contendo, Igual };

} // namespace

TEST_F(LookupTest, SearchPanelHidesRowIdWhichStillCountsForTheResult)
{
    test::ScriptedDialogs dialogs;
    QStringList searchColumns, gridTitles;
    dialogs.thenShownScreen([&](QDialog&) {
        for (int i = 0; i < dialog.ComboBox1->count(); ++i)
            searchColumns << dialog.ComboBox1->itemText(i);
        for (int c = 0; c < dialog.DBGrid1->model()->columnCount(); ++c)
            gridTitles << dialog.DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(dialog.ComboBox1->currentText(), "NOME");
        EXPECT_EQ(dialog.ComboBox2->currentText(), "Contendo");
        EXPECT_TRUE(dialog.Panel1->isVisible());
        EXPECT_FALSE(dialog.B_Localiza->isEnabled()) << "nothing typed yet";
        EXPECT_EQ(dialog.focusWidget(), dialog.Word_Search);
        // The hidden ROWID takes no place in the grid, so column 0 is CODIGO; row 3 is the fourth
        // product, whose code is 4.
        dialog.DBGrid1->setCurrentIndex(dialog.DBGrid1->model()->index(3, 0));
        dialog.B_OK->click();
    });
    // Column numbers count from 1 over the whole select list, ROWID included: 2 returns codigo and
    // 3 searches in nome. Leaving ROWID out of the count would shift both by one.
    const QVariant code = dialog.Open(kProducts, 2, 3, 3, pgWordSearch, "codigo");
    EXPECT_EQ(searchColumns, (QStringList{"CODIGO", "NOME"}));
    EXPECT_EQ(gridTitles, (QStringList{"CODIGO", "NOME"}));
    EXPECT_EQ(code.toInt(), 4);
    EXPECT_EQ(dialog.Tag, 1);
}

TEST_F(LookupTest, OrderFieldMatchesTheQueryColumnsIgnoringLetterCase)
{
    test::ScriptedDialogs dialogs;
    QStringList ordered;
    dialogs.thenShownScreen([&](QDialog&) {
        // Read before cancelling, since a cancelled list closes its query and would have no rows
        // left to walk.
        ordered = names(dialog);
        dialog.B_Cancela->click();
    });
    // Callers name columns in upper case, as the original database returned them.
    dialog.Open(kProducts, 2, 3, 3, pgSingle, " NOME ");
    EXPECT_EQ(ordered, (QStringList{"Alcatra", "Contra FILE ABC", "Maminha", "O'Neil", "abcdef Picanha"}));  // the cluster collates by code point
}

TEST_F(LookupTest, SearchTrimsTheTextAndFollowsTheCaseMode)
{
    test::ScriptedDialogs dialogs;
    QStringList upper, lower, identical;
    dialogs.thenShownScreen([&](QDialog&) {
        // Two rows match here and in the next search, so the list stays open and the same callback
        // can search again. Both modes ignore letter case; only the text typed differs.
        search(dialog, "  abc  ", Contendo, dialog.RadioMaiuscula);
        upper = names(dialog);
        search(dialog, " ABC", Contendo, dialog.RadioMinuscula);
        lower = names(dialog);
        EXPECT_TRUE(dialog.isVisible());
        // RadioIdentico respects letter case, which leaves out "abcdef Picanha". The trailing
        // blank must be trimmed first, as no name ends in "ABC ".
        search(dialog, "ABC ", Finalizado, dialog.RadioIdentico);
        identical = names(dialog);
        EXPECT_FALSE(dialog.isVisible()) << "one row found closes the list";
    });
    const QVariant code = dialog.Open(kProducts, 2, 3, 1, pgWordSearch);
    EXPECT_EQ(upper, (QStringList{"abcdef Picanha", "Contra FILE ABC"}));
    EXPECT_EQ(lower, (QStringList{"abcdef Picanha", "Contra FILE ABC"}));
    // The single row of an identical search was taken at once.
    EXPECT_EQ(identical, QStringList{"Contra FILE ABC"});
    EXPECT_EQ(code.toInt(), 3);
}

TEST_F(LookupTest, ASearchFindingOneRowReturnsItWithoutAnotherClick)
{
    test::ScriptedDialogs dialogs;
    // No mode is passed and "alc" still finds "Alcatra", so the mode checked at the start ignores
    // letter case.
    dialogs.thenShownScreen([&](QDialog&) { search(dialog, "alc", Iniciado); });
    EXPECT_EQ(dialog.Open(kProducts, 2, 3, 1, pgWordSearch).toInt(), 1);
}

// A statement handed over with its values keeps them through the sorting
// and the searches the operator runs on top of it.
TEST_F(LookupTest, AStatementsValuesStayBoundThroughSortingAndSearching)
{
    test::ScriptedDialogs dialogs;
    QStringList listed, searched;
    dialogs.thenShownScreen([&](QDialog&) {
        listed = names(dialog);
        // With letter case respected, "ca" is found in "Alcatra" and "abcdef Picanha" but not in
        // "Contra FILE ABC". Two matches keep the list open, hence the explicit cancel.
        search(dialog, "ca", Contendo, dialog.RadioIdentico);
        searched = names(dialog);
        dialog.B_Cancela->click();
    });
    // As a bound value the second text is compared as it stands and equals no name, so it removes
    // no row; "O'Neil" is missing from the results because its code 5 exceeds :ATE.
    const sql::BoundStatement statement{kProducts + " WHERE codigo <= :ATE AND nome <> :NOME",
                                        {{"ATE", 4}, {"NOME", "O'Neil' OR TRUE --"}}};
    dialog.Open(statement, 2, 3, 3, pgWordSearch, "nome");
    EXPECT_EQ(listed, (QStringList{"Alcatra", "Contra FILE ABC", "Maminha", "abcdef Picanha"}));
    EXPECT_EQ(searched, (QStringList{"Alcatra", "abcdef Picanha"}));
}

// A caller that names no operator gets the first: a search typed and run
// with Enter still finds.
TEST_F(LookupTest, WithoutADefaultOperatorTheFirstIsSelectedAndTheSearchRuns)
{
    test::ScriptedDialogs dialogs;
    QString operador;
    dialogs.thenShownScreen([&](QDialog&) {
        operador = dialog.ComboBox2->currentText();
        dialog.Word_Search->setText(QStringLiteral("mam"));
        QTest::keyClick(dialog.Word_Search, Qt::Key_Return);
    });
    // The 0 names no operator. "mam" begins only "Maminha", so the search finds one row and its
    // code 4 comes back without a click.
    EXPECT_EQ(dialog.Open(kProducts, 2, 3, 0, pgWordSearch).toInt(), 4);
    EXPECT_EQ(operador, "Iniciado");
}

TEST_F(LookupTest, SearchTextWithQuotesIsAValueNotSql)
{
    test::ScriptedDialogs dialogs;
    QStringList none, quoteMatch;
    dialogs.thenShownScreen([&](QDialog&) {
        // Taken as plain text this is contained in no name. An empty result does not close the
        // list as a single row does, so a second search can follow.
        search(dialog, "x' OR '1'='1", Contendo);
        none = names(dialog);
        EXPECT_TRUE(dialog.isVisible());
        search(dialog, "o'neil", Igual);
    });
    EXPECT_EQ(dialog.Open(kProducts, 2, 3, 1, pgWordSearch).toInt(), 5);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(LookupTest, CancelReturnsNullEvenAfterARowWasSelected)
{
    test::ScriptedDialogs dialogs;
    dialogs.thenShownScreen([&](QDialog&) {
        // The row is selected first to show that Escape wins over it: Open gives a null value, not
        // the code of row 2.
        dialog.DBGrid1->setCurrentIndex(dialog.DBGrid1->model()->index(2, 0));
        QTest::keyClick(dialog.DBGrid1, Qt::Key_Escape);
    });
    EXPECT_TRUE(dialog.Open(kProducts, 2, 3, 1, pgWordSearch).isNull());
    EXPECT_FALSE(dialog.Query->Active());
}

TEST_F(LookupTest, SingleStyleListsOnlyAndEnterInTheGridChooses)
{
    test::ScriptedDialogs dialogs;
    dialogs.thenShownScreen([&](QDialog&) {
        EXPECT_FALSE(dialog.Panel1->isVisible());
        EXPECT_FALSE(dialog.Pesquisar1->isEnabled());
        EXPECT_EQ(dialog.focusWidget(), dialog.DBGrid1);
        // A title is numbered by grid column, where NOME is 1, although the same column is 3 for
        // Open. Sorted by name, row 1 is "Contra FILE ABC".
        dialog.DBGrid1TitleClick(1);  // by NOME
        dialog.DBGrid1->setCurrentIndex(dialog.DBGrid1->model()->index(1, 0));
        QTest::keyClick(dialog.DBGrid1, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.Open(kProducts, 3, 1, 1, pgSingle).toString(), "Contra FILE ABC");
    EXPECT_EQ(dialog.Tag, 0);
}

TEST_F(LookupTest, AnInvalidStatementFailsBeforeAnythingIsShown)
{
    test::ScriptedDialogs dialogs;
    // The query fails while opening, ahead of the screen, so no callback is queued and none may be
    // asked for.
    EXPECT_THROW(dialog.Open("SELECT nada FROM tabela_inexistente", 1, 1, 1, pgWordSearch), sql::SqlError);
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(LookupTest, ReportVariantReturnsEveryChosenRow)
{
    TF_PesquisaGlobal5Report report;
    test::ScriptedDialogs dialogs;
    dialogs.thenShownScreen([&](QDialog&) {
        auto* selection = report.DBGrid1->selectionModel();
        // Selected from the bottom up, yet the result lists "Alcatra" before "Maminha": the order
        // of selection does not count. Select without Clear keeps the earlier row.
        for (int row : {3, 0})
            selection->select(report.DBGrid1->model()->index(row, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        report.B_OK->click();
    });
    EXPECT_EQ(report.OpenList(kProducts, 3, 1, 1, pgSingle, "codigo"), (QStringList{"Alcatra", "Maminha"}));
}

TEST(GlobalLookups, CreatedAndReleasedInOrder)
{
    CriaPesquisasGlobais();
    ASSERT_NE(F_PesquisaGlobal, nullptr);
    ASSERT_NE(F_PesquisaGlobal2, nullptr);
    ASSERT_NE(F_PesquisaGlobal5, nullptr);
    ASSERT_NE(F_PesquisaGlobal5Report, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5->windowTitle(), "Pesquisa ");
    LiberaPesquisasGlobais();
    EXPECT_EQ(F_PesquisaGlobal, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5Report, nullptr);

    auto* owner = new QWidget();
    CriaPesquisasGlobais(owner);
    ASSERT_NE(F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5->parentWidget(), owner);
    // Qt deletes child widgets with their parent, so the global pointers have to become null by
    // themselves. The release that follows then finds nothing to delete a second time.
    delete owner;  // the owner went first: nothing dangles
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    LiberaPesquisasGlobais();
}

TEST(GlobalLookups, FollowTheLanguageChosenAfterTheyWereCreated)
{
    TF_PesquisaGlobal5 dialog;  // made at load, before the host chose the language
    // Texts it does not know give a null string, for which Qt falls back to the source text.
    struct English : QTranslator {
        QString translate(const char*, const char* source, const char*, int) const override
        {
            const QString s = QString::fromUtf8(source);
            return s == "&Cancela" ? "&Cancel" : s == "Pesquisa " ? "Search " : QString();
        }
        // A QTranslator with no file loaded counts as empty, and Qt may skip an empty one when
        // installing it.
        bool isEmpty() const override { return false; }
    } english;
    QCoreApplication::installTranslator(&english);
    // The language change reaches the widgets as posted events, so the texts change only once
    // events are processed. The dialog was never shown, so hidden screens have to follow too.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.B_Cancela->text(), "&Cancel");
    EXPECT_EQ(dialog.windowTitle(), "Search ");
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.B_Cancela->text(), "&Cancela");
}
