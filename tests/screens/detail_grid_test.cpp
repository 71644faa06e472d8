/*
 * Checks how the detail screen edits, saves, discards and deletes records, against a scratch
 * database holding three rows. The query caches its updates, so an edit stays in memory until the
 * screen saves it. The calls that show the screen return only after it closes, so each test queues
 * its clicks and answers first and checks the outcome afterwards. Results are read back through a
 * separate query, because the edited one would show its own cache. The last test turns to the list
 * form and its sorting by column title.
 */
#include <QTableView>
#include <QToolButton>
#include <QAction>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "platform/sql/dataset_model.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "screens/base/detail_grid5.h"
#include "screens/base/global_forms.h"
#include "tests/support/scratch_database.h"
#include "tests/support/scripted_dialogs.h"

using namespace quelt;
using namespace quelt::screens;
using ui::DialogButton;

namespace {

// Each test gets its own table and an open query on it, positioned on the first row.
class DetailGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scratch.exec("CREATE TABLE public.item (id integer PRIMARY KEY, nome text);"
                     "INSERT INTO public.item VALUES (1, 'um'), (2, 'dois'), (3, 'tres')");
        items = std::make_unique<sql::Query>(scratch.db());
        // The order puts row 1, 'um', under the cursor after Open. The tests that edit or delete
        // without moving rely on that.
        items->SetSQL("SELECT id, nome FROM public.item ORDER BY id");
        items->SetUpdateStatements({"INSERT INTO public.item (id, nome) VALUES (:ID, :NOME)",
                                    "UPDATE public.item SET nome = :NOME WHERE id = :OLD_ID",
                                    "DELETE FROM public.item WHERE id = :OLD_ID"});
        // Post now only adds the change to the cache, which is what lets No on closing drop a
        // change already posted.
        items->SetCachedUpdates(true);
        items->Open();
    }

    QString nameInDatabase(int id)
    {
        // Reads the table itself rather than the cache of items. It goes through the same database
        // object, so a value found here does not prove a commit; tests that care also check
        // InTransaction.
        sql::Query q(scratch.db());
        q.SetSQL("SELECT nome FROM public.item WHERE id = :ID");
        q.ParamByName("ID").SetAsInteger(id);
        q.Open();
        // The marker tells a missing row from one whose name is empty.
        return q.IsEmpty() ? QStringLiteral("<none>") : q.FieldByName("NOME").AsString();
    }

    void setPermission(const char* flag, int value)
    {
        // The false makes the setting last for the session instead of ending with the current
        // transaction, so it holds until a test sets it again.
        scratch.exec(QStringLiteral("SELECT set_config('pkg_quelt.%1', '%2', false)").arg(flag).arg(value));
    }

    // Declared before items so that it is destroyed after it: the query must not outlive its
    // database.
    test::ScratchDatabase scratch;
    std::unique_ptr<sql::Query> items;
};

} // namespace

// The shown screen itself counts as one entry in asked(), so a size of 1 means no question
// followed.
TEST_F(DetailGridTest, ClosingUnchangedAsksNothing)
{
    TF_DetailGrid5 screen;
    test::ScriptedDialogs dialogs;
    dialogs.thenClick("B_Sair");
    screen.AlteraRegistro(*items);
    EXPECT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(items->State(), sql::DatasetState::Browse) << "the edit left open is cancelled";
}

TEST_F(DetailGridTest, ClosingWithPendingChangesAsksAndCancelKeepsTheScreenOpen)
{
    TF_DetailGrid5 screen;
    test::ScriptedDialogs dialogs;
    bool stillOpen = false;
    dialogs.thenShownScreen([&](QDialog&) {
        items->FieldByName("NOME").SetAsString("changed");
        // Posted, so no field is being edited any more and the question must come from the pending
        // cached update alone.
        items->Post();
        screen.B_Sair->click();
        stillOpen = screen.isVisible();
        screen.B_Sair->click();
    });
    // Answers for the two clicks on B_Sair, in order: Cancel keeps the screen open, No closes it
    // and drops the change.
    dialogs.thenButton(DialogButton::Cancel).thenButton(DialogButton::No);
    screen.AlteraRegistro(*items);
    EXPECT_TRUE(stillOpen);
    // The first entry is the screen, so mid(1) leaves just the two questions.
    EXPECT_EQ(dialogs.texts().mid(1), (QStringList{"Dados alterados. Deseja gravar o registro?",
                                                   "Dados alterados. Deseja gravar o registro?"}));
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(items->UpdatesPending()) << "No cancels the cached updates";
    EXPECT_EQ(nameInDatabase(1), "um");
}

// The opposite case to a posted change: the value is still in the open edit, so the save has to
// post it before applying the cache.
TEST_F(DetailGridTest, ClosingWithAChangedFieldAsksAndYesSavesIt)
{
    TF_DetailGrid5 screen;
    test::ScriptedDialogs dialogs;
    dialogs.thenShownScreen([&](QDialog&) {
        items->FieldByName("NOME").SetAsString("mudado");  // typed, not yet posted
        screen.B_Sair->click();
    });
    dialogs.thenButton(DialogButton::Yes);
    screen.AlteraRegistro(*items);
    EXPECT_EQ(dialogs.texts().value(1), "Dados alterados. Deseja gravar o registro?");
    EXPECT_EQ(nameInDatabase(1), "mudado");
}

TEST_F(DetailGridTest, AFailedSaveOnClosingShowsTheErrorAndKeepsTheScreenOpen)
{
    // The rule lives in the database, so 'proibido' is accepted while typing and fails only when
    // the save reaches the server.
    scratch.exec("ALTER TABLE public.item ADD CONSTRAINT nome_permitido CHECK (nome <> 'proibido')");
    TF_DetailGrid5 screen;
    test::ScriptedDialogs dialogs;
    bool openAfterError = false;
    dialogs.thenShownScreen([&](QDialog&) {
        items->FieldByName("NOME").SetAsString("proibido");
        screen.B_Sair->click();
        openAfterError = screen.isVisible();
        screen.B_Sair->click();
    });
    // Yes starts the save that fails, Ok dismisses the error, and No answers the second click so
    // that the screen can close.
    dialogs.thenButton(DialogButton::Yes).thenButton(DialogButton::Ok).thenButton(DialogButton::No);
    screen.AlteraRegistro(*items);
    EXPECT_TRUE(openAfterError);
    // Screen, question, error, question. The test stops on another count because the next lines
    // index entry 2.
    ASSERT_EQ(dialogs.asked().size(), 4u);
    EXPECT_EQ(dialogs.asked()[2].kind, ui::DialogKind::Error);
    EXPECT_TRUE(dialogs.asked()[2].text.contains("nome_permitido")) << dialogs.asked()[2].text.toStdString();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(nameInDatabase(1), "um");
    // The failed save must have been rolled back, or the next statement would run inside a broken
    // transaction.
    EXPECT_FALSE(scratch.db().InTransaction());
}

TEST_F(DetailGridTest, YesOnClosingSavesInOneCommittedTransaction)
{
    TF_DetailGrid5 screen;
    int commits = 0;
    // Called with 0 for a save, while the transaction is still open, so work done here is
    // committed together with the record.
    screen.OnCommit = [&](int kind) {
        EXPECT_EQ(kind, 0);
        EXPECT_TRUE(scratch.db().InTransaction());
        ++commits;
    };
    test::ScriptedDialogs dialogs;
    dialogs.thenShownScreen([&](QDialog&) {
        items->FieldByName("NOME").SetAsString("gravado");
        items->Post();
        screen.B_Sair->click();
    });
    dialogs.thenButton(DialogButton::Yes);
    screen.AlteraRegistro(*items);
    EXPECT_EQ(commits, 1);
    EXPECT_FALSE(scratch.db().InTransaction());
    EXPECT_FALSE(items->UpdatesPending());
    EXPECT_EQ(nameInDatabase(1), "gravado");
}

TEST_F(DetailGridTest, NovoRegistroSavesWithGrava)
{
    TF_DetailGrid5 screen;
    test::ScriptedDialogs dialogs;
    dialogs.thenShownScreen([&](QDialog&) {
        // NovoRegistro has already started the new record when the screen appears, so the fields
        // can be filled straight away.
        items->FieldByName("ID").SetAsInteger(9);
        items->FieldByName("NOME").SetAsString("nove");
        screen.B_Grava->click();
    });
    screen.NovoRegistro(*items);
    EXPECT_EQ(nameInDatabase(9), "nove");
    EXPECT_EQ(dialogs.asked().size(), 1u);
}

TEST_F(DetailGridTest, AFailedSaveRollsBackAndKeepsTheRecordForAnotherTry)
{
    TF_DetailGrid5 screen;
    // Grava is called here without AlteraRegistro or NovoRegistro, so the table it saves has to be
    // set by hand.
    screen.MainTable = items.get();
    items->Append();
    items->FieldByName("ID").SetAsInteger(1);  // already taken
    items->FieldByName("NOME").SetAsString("duplicado");
    try {
        screen.Grava();
        FAIL() << "a duplicate key must fail";
    } catch (const sql::SqlError& e) {
        // 23505 is PostgreSQL's code for a unique violation, which shows that the insert reached
        // the server and failed for the expected reason.
        EXPECT_EQ(e.sqlState(), "23505");
    }
    EXPECT_FALSE(scratch.db().InTransaction());
    // The record is back in edit with its values. Only the id is changed to 4 before the second
    // save, which must still insert a row and not update one.
    EXPECT_EQ(items->State(), sql::DatasetState::Edit);
    EXPECT_TRUE(items->UpdatesPending()) << "nothing the operator typed is lost";
    items->FieldByName("ID").SetAsInteger(4);
    screen.Grava();
    EXPECT_EQ(nameInDatabase(4), "duplicado");
}

// The same screen is shown twice, first without the right to update and then with it, to check
// that what was switched off is put back as it was.
TEST_F(DetailGridTest, WithoutUpdateRightTheScreenIsReadOnlyUntilNovoRegistro)
{
    setPermission("no_update", 1);
    TF_DetailGrid5 screen;
    auto* grid = new QTableView(screen.ClientArea());
    // Not the default triggers, so a screen that restored the default instead of the saved value
    // would fail the later check.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked);
    test::ScriptedDialogs dialogs;
    dialogs.thenShownScreen([&](QDialog&) {
        EXPECT_FALSE(screen.B_Grava->isEnabled());
        EXPECT_FALSE(screen.B_Novo->isEnabled());
        EXPECT_FALSE(screen.Grava1->isEnabled());
        EXPECT_TRUE(screen.B_Sair->isEnabled());
        EXPECT_TRUE(screen.Sair1->isEnabled());
        EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        items->FieldByName("NOME").SetAsString("ignored");
        screen.B_Sair->click();  // no question without the right to update
    });
    screen.AlteraRegistro(*items);
    EXPECT_TRUE(screen.NO_Update);
    // The screen keeps the former state of what it disabled. The count drops to 0 once
    // NovoRegistro has restored it.
    EXPECT_GT(screen.SavedObjectsCount(), 0);

    setPermission("no_update", 0);
    dialogs.thenShownScreen([&](QDialog&) {
        EXPECT_TRUE(screen.B_Grava->isEnabled());
        EXPECT_TRUE(screen.Grava1->isEnabled());
        EXPECT_EQ(grid->editTriggers(), QAbstractItemView::DoubleClicked);
        screen.B_Sair->click();
    });
    screen.NovoRegistro(*items);
    EXPECT_EQ(screen.SavedObjectsCount(), 0);
    EXPECT_EQ(nameInDatabase(1), "um");
}

TEST_F(DetailGridTest, ExcluiRegistroDeletesOnlyOnYes)
{
    TF_DetailGrid5 screen;
    int deletes = 0;
    // Only kind 1, a delete, is counted. The final count of 1 shows that the refused attempt did
    // not get as far as a commit.
    screen.OnCommit = [&](int kind) { deletes += kind == 1; };
    test::ScriptedDialogs dialogs;
    dialogs.thenButton(DialogButton::No).thenButton(DialogButton::Yes);
    screen.ExcluiRegistro(*items, true);
    EXPECT_EQ(nameInDatabase(1), "um");
    screen.ExcluiRegistro(*items, true);
    EXPECT_EQ(nameInDatabase(1), "<none>");
    EXPECT_EQ(deletes, 1);
    EXPECT_EQ(dialogs.texts(), (QStringList{"Deseja excluir registro?", "Deseja excluir registro?"}));
}

// Unlike a missing right, consulting must leave no trace: the buttons work again once the call
// returns.
TEST_F(DetailGridTest, ConsultaRegistroSwitchesSavingOffOnlyWhileShown)
{
    TF_DetailGrid5 screen;
    test::ScriptedDialogs dialogs;
    dialogs.thenShownScreen([&](QDialog&) {
        EXPECT_FALSE(screen.B_Grava->isEnabled());
        EXPECT_FALSE(screen.Novo1->isEnabled());
        screen.B_Sair->click();
    });
    screen.ConsultaRegistro(*items);
    EXPECT_TRUE(screen.B_Grava->isEnabled());
    EXPECT_TRUE(screen.Novo1->isEnabled());
}

TEST_F(DetailGridTest, TitleClickSortsAndASecondClickReplacesTheOrder)
{
    // The query has no WHERE or ORDER BY, so the form has to add both marker lines before its own
    // order.
    sql::Query list(scratch.db());
    list.SetSQL("SELECT id, nome\nFROM public.item");
    list.Open();
    sql::DatasetModel model(list);
    TF_Consult_Form5 screen;
    // Declared after the screen and the model, so it is destroyed first. The screen therefore
    // never deletes this stack object as its child, and the model outlives its view.
    QTableView grid(&screen);
    grid.setModel(&model);

    screen.CliqueTitulo(&grid, 1);
    EXPECT_EQ(list.SQL(), (QStringList{"SELECT id, nome", "FROM public.item", "/* Clausula WHERE */",
                                       "/* Clausula ORDER BY */", "ORDER BY \"nome\""}));
    // By name the order is dois, tres, um, so the first row is now 'dois'. Sorted by id it is 'um'
    // again.
    EXPECT_EQ(list.FieldByName("NOME").AsString(), "dois");
    screen.CliqueTitulo(&grid, 0);
    // The new order takes the place of the old one under the same markers; appending it would
    // leave two ORDER BY lines.
    EXPECT_EQ(list.SQL().mid(2), (QStringList{"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"id\""}));
    EXPECT_EQ(list.FieldByName("NOME").AsString(), "um");
    EXPECT_EQ(model.rowCount(), 3);
}
