/*
 * Exercises opening the production list through ModuleExPesagemDesossa, along with the clock limit
 * and the language switching around it. The modal call is expected to compare the server's clock
 * with the local one and either show the list and release it on closing, or warn and show nothing.
 * The non-modal call adds a new list each time, which stays until ModuleLibExit. The fixture moves
 * the server's time through the session's time zone, and ScriptedDialogs answers and records what
 * would otherwise wait for an operator, so the answers are scripted before the call that needs
 * them.
 */
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

#include "frame/f_erro.h"
#include "frame/module_lifecycle.h"
#include "platform/sql/sql_error.h"
#include "tests/frame/module_fixture.h"
#include "tests/frame/qt_printers.h"
#include "tests/support/scripted_dialogs.h"

using namespace quelt;
using quelt::test::ModuleTest;
using quelt::test::ScriptedDialogs;

namespace {

const QString kClockWarning = QStringLiteral("Data/hora do servidor é muito diferente do computador local.");

// Searches the module owner's children by object name, so a list that is merely hidden still
// counts and only a deleted one disappears.
QList<QDialog*> lists()
{
    QList<QDialog*> found;
    for (QDialog* d : frame::ModuleOwner()->findChildren<QDialog*>(QStringLiteral("F_PesagemDesossa")))
        found << d;
    return found;
}

} // namespace

TEST(ClocksAgree, ThreeHoursEitherWayIsTheLimit)
{
    // Half past one makes three hours back fall on the previous day (22:30 on 9 May), so the
    // comparison has to use the date too. The 86400 case covers the opposite: one day ahead has
    // the same time of day and must still disagree.
    const QDateTime local(QDate(2026, 5, 10), QTime(1, 30, 0));
    const struct {
        qint64 serverAheadSecs;
        bool agree;
    } cases[] = {{0, true},          {3 * 3600, true},      {3 * 3600 + 1, false}, {-3 * 3600, true},
                 {-3 * 3600 - 1, false}, {2 * 3600 + 59 * 60, true}, {-(3 * 3600 + 60), false}, {86400, false}};
    for (const auto& c : cases)
        EXPECT_EQ(frame::ClocksAgree(local.addSecs(c.serverAheadSecs), local), c.agree) << c.serverAheadSecs;
}

class ProductionListOpening : public ModuleTest {
protected:
    // Moves the server's idea of now by `minutes` from the local clock, by
    // giving the session a time zone that far from the local one.
    void serverClockAhead(int minutes)
    {
        // With a local offset of -180 minutes and 179 asked for, the result is -1, sent as
        // '-00:01'. The sign is written separately because -1 / 60 is 0 in integer arithmetic and
        // would lose it.
        const int offset = QDateTime::currentDateTime().offsetFromUtc() / 60 + minutes;
        const int a = qAbs(offset);
        exec(QStringLiteral("SET TIME ZONE INTERVAL '%1%2:%3' HOUR TO MINUTE")
                 .arg(offset < 0 ? QStringLiteral("-") : QStringLiteral("+"))
                 .arg(a / 60, 2, 10, QLatin1Char('0'))
                 .arg(a % 60, 2, 10, QLatin1Char('0')));
    }
};

TEST_F(ProductionListOpening, ModalWithTheServerTwoHoursFiftyNineAheadShowsTheList)
{
    sync();
    serverClockAhead(2 * 60 + 59);
    ScriptedDialogs dialogs;
    QPointer<QDialog> shown;
    // The checks on the open list run inside this callback because the modal call releases the
    // dialog before it returns.
    dialogs.thenScreen([&](QDialog& screen) {
        shown = &screen;
        EXPECT_EQ(screen.windowTitle(), QStringLiteral("Entrada Produção"));
        EXPECT_EQ(frame::CurrentProductionList(), &screen);
        return int(QDialog::Accepted);
    });
    frame::ModuleExPesagemDesossa(true);
    EXPECT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(shown.isNull());  // released after closing
    EXPECT_TRUE(lists().isEmpty());
}

TEST_F(ProductionListOpening, ModalWithTheServerThreeHoursOneBehindWarnsAndShowsNoList)
{
    sync();
    // 181 minutes behind is one minute past the limit.
    serverClockAhead(-(3 * 60 + 1));
    ScriptedDialogs dialogs;
    dialogs.thenButton(ui::DialogButton::Ok);
    frame::ModuleExPesagemDesossa(true);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].kind, ui::DialogKind::Warning);
    EXPECT_EQ(dialogs.asked()[0].text, kClockWarning);
    EXPECT_TRUE(lists().isEmpty());
}

TEST_F(ProductionListOpening, NonModalNeverChecksTheClockAndKeepsEveryList)
{
    sync();
    // Five hours would make the modal call warn, so opening without any dialog shows that the mode
    // decides.
    serverClockAhead(-(5 * 60));
    ScriptedDialogs dialogs;  // nothing may be asked
    frame::ModuleExPesagemDesossa(false);
    QDialog* first = frame::CurrentProductionList();
    frame::ModuleExPesagemDesossa(false);
    QDialog* second = frame::CurrentProductionList();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(lists().size(), 2);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(first->isModal());

    // Closing only hides; LibExit releases them.
    QPointer<QDialog> watch(first);
    first->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(watch.isNull());
    frame::ModuleLibExit();
    EXPECT_TRUE(watch.isNull());
}

TEST_F(ProductionListOpening, AServerClockErrorReachesTheCallerAndShowsNoList)
{
    sync();
    // PostgreSQL refuses further statements in a transaction once one has failed. The division by
    // zero therefore makes the next query of the opening fail.
    exec(QStringLiteral("BEGIN"));
    EXPECT_THROW(exec(QStringLiteral("SELECT 1/0")), sql::SqlError);
    ScriptedDialogs dialogs;
    // The non-modal opening throws as well, so it too runs a statement before a list exists.
    for (bool modal : {true, false}) {
        EXPECT_THROW(frame::ModuleExPesagemDesossa(modal), sql::SqlError);
        EXPECT_EQ(frame::CurrentProductionList(), nullptr);
        EXPECT_TRUE(lists().isEmpty());
    }
    exec(QStringLiteral("ROLLBACK"));
}

namespace {
QDialog* realListStandIn(QWidget* owner)
{
    auto* list = new QDialog(owner);
    list->setObjectName(QStringLiteral("F_PesagemDesossa"));
    list->setWindowTitle(QStringLiteral("lista real"));
    return list;
}
} // namespace

TEST_F(ProductionListOpening, TheListLibraryProvidesTheList)
{
    frame::SetProductionListFactory(&realListStandIn);
    sync();
    ScriptedDialogs dialogs;
    frame::ModuleExPesagemDesossa(false);
    frame::SetProductionListFactory(nullptr);
    ASSERT_NE(frame::CurrentProductionList(), nullptr);
    EXPECT_EQ(frame::CurrentProductionList()->windowTitle(), QStringLiteral("lista real"));
}

TEST_F(ModuleTest, OpenScreensFollowTheLanguage)
{
    sync();
    ScriptedDialogs dialogs;
    frame::ModuleExPesagemDesossa(false);
    QDialog* list = frame::CurrentProductionList();
    auto& dispatcher = dataModule().siLangDispatcher_Main;
    const struct {
        int language;
        const char* list;
        const char* erro;
    } cases[] = {{2, "Entrada Producción", "Mensaje"},
                 {3, "Production Entry", "Message"},
                 {1, "Entrada Produção", "Mensagem"}};
    // Language 1 comes last, so the way back from a translation is covered too.
    for (const auto& c : cases) {
        dispatcher.SetActiveLanguage(c.language);
        // Delivers events still in the queue, so that titles changed by a posted event are up to
        // date when read.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(list->windowTitle(), QString::fromUtf8(c.list)) << c.language;
        EXPECT_EQ(frame::F_Erro->windowTitle(), QString::fromUtf8(c.erro)) << c.language;
    }
}

TEST(QtTranslations, LoadedFromTheHostFolderOnlyWhenThere)
{
    QTemporaryDir folder;
    frame::LanguageDispatcher dispatcher;
    dispatcher.SetQtTranslationsFolder(folder.path());
    dispatcher.SetActiveLanguage(2);
    EXPECT_FALSE(dispatcher.QtTranslationLoaded());  // no file: nothing, no error

    const QString shipped = QStringLiteral("/usr/share/qt6/translations/qtbase_es.qm");
    if (!QFile::exists(shipped))
        GTEST_SKIP() << "Qt's Spanish translation is not installed";
    ASSERT_TRUE(QFile::copy(shipped, folder.filePath(QStringLiteral("qtbase_es.qm"))));
    // Choosing the language already active must look in the folder again, because the file arrived
    // after the first choice.
    dispatcher.SetActiveLanguage(2);
    EXPECT_TRUE(dispatcher.QtTranslationLoaded());
    // translate() returns the source text when no translator knows it, so anything but "Cancel"
    // proves the file is in use.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    dispatcher.SetActiveLanguage(3);
    EXPECT_FALSE(dispatcher.QtTranslationLoaded());  // English is Qt's own
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}
