/*
 * Exercises the module's life on a connection that belongs to the host. The host leaves rows in
 * quelt_session, sync() loads the module if needed and turns those rows into parameters and a
 * language, and the data module then works on the host's own handle. The SessionAdoption tests
 * cover which rows are taken, what a failure leaves behind and how a lost session is replaced. The
 * ModuleTest tests cover connections opened by the module itself and the order in which the global
 * dialogs are created and released.
 */
#include <QCoreApplication>
#include <QDialog>
#include <gtest/gtest.h>

#include "frame/module_lifecycle.h"
#include "frame/shared_routines.h"
#include "platform/core/app_error.h"
#include "platform/sql/sql_error.h"
#include "tests/frame/module_fixture.h"
#include "tests/support/qt_printers.h"

using namespace quelt;
using quelt::test::ModuleTest;

using SessionAdoption = ModuleTest;

TEST_F(SessionAdoption, ConsumesThisSessionsRowsInOrderAndSelectsTheLanguage)
{
    // Rows are inserted out of n_value order, so the expected parameter list proves the sorting.
    // 'OUTRA' and 'BDE*X' lack the full '*BDE*' prefix and must stay in the table.
    exec(QStringLiteral("INSERT INTO quelt.quelt_session (name, n_value, c_value) VALUES "
                        "('*BDE*LANGUAGE', 2, '2'), ('*BDE*DEFAULT COMPANY', 1, '5'), "
                        "('OUTRA', 0, 'x'), ('BDE*X', 3, 'y')"));
    // A row another session left is not ours to read.
    sql::Database other(QStringLiteral("Other"));
    // A second connection is a second database session, so its row differs from the host's in
    // owner and not in name.
    other.OpenWith(scratch.keywords());
    other.ExecuteDirect(QStringLiteral(
        "INSERT INTO quelt.quelt_session (name, n_value, c_value) VALUES ('*BDE*LANGUAGE', 5, '3')"));

    sync();
    EXPECT_EQ(dataModule().Database1.Params(),
              QStringList({QStringLiteral("DEFAULT COMPANY=5"), QStringLiteral("LANGUAGE=2")}));
    EXPECT_EQ(dataModule().siLangDispatcher_Main.ActiveLanguage(), 2);
    // Equal handles mean the module works inside the host's session and has not opened a
    // connection of its own.
    EXPECT_EQ(dataModule().Database1.Handle(), host.Handle());
    // What remains, by n_value: the two unprefixed rows (0 and 3) and the other session's language
    // (5).
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(name || '=' || c_value, ',' ORDER BY n_value) "
                                    "FROM quelt.quelt_session")),
              QStringLiteral("OUTRA=x,BDE*X=y,*BDE*LANGUAGE=3"));

    // Synchronised again without rows: an empty list and Portuguese.
    sync();
    EXPECT_TRUE(dataModule().Database1.Params().isEmpty());
    // The other session's '*BDE*LANGUAGE' row with value 3 is still in the table here, and it must
    // not influence this result.
    EXPECT_EQ(dataModule().siLangDispatcher_Main.ActiveLanguage(), 1);
}

// The module takes from the host's rows only what it reads: the language,
// the company and how long its connections wait. Where they go, as whom
// and with which password stays the host's connection's own.
TEST_F(SessionAdoption, TakesOnlyTheParametersItReadsAndNeverADestination)
{
    exec(QStringLiteral(
        "INSERT INTO quelt.quelt_session (name, n_value, c_value) VALUES "
        "('*BDE*LANGUAGE', 1, '2'), ('*BDE*host', 2, '127.0.0.2'), ('*BDE*PORT', 3, '1'), ('*BDE*dbname', 4, 'outra'),"
        "('*BDE*USER NAME', 5, 'intruso'), ('*BDE*PASSWORD', 6, 'de-outro'), ('*BDE*sslmode', 7, 'disable'),"
        "('*BDE*options', 8, '-c role=outro'), ('*BDE*service', 9, 'outro'), ('*BDE*CONNECT_TIMEOUT', 10, '7'),"
        "('*BDE*DEFAULT COMPANY', 11, '5'), ('*BDE*QUALQUER', 12, 'x')"));
    sync();
    // Of the twelve rows those numbered 1, 10 and 11 are kept, still in n_value order. The others
    // are dropped from the list but deleted from the table all the same.
    EXPECT_EQ(dataModule().Database1.Params(),
              QStringList({QStringLiteral("LANGUAGE=2"), QStringLiteral("CONNECT_TIMEOUT=7"),
                           QStringLiteral("DEFAULT COMPANY=5")}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM quelt.quelt_session")).toInt(), 0) << "all consumed";
    // A connection opened like the module's must reach the host's database under the host's login.
    // Had the host, dbname or user rows been taken over, the open would fail or the comparison
    // below would differ.
    sql::Database worker(QStringLiteral("Worker"));
    worker.OpenLike(dataModule().Database1);
    sql::Query q(worker);
    q.SetSQL(QStringLiteral("SELECT current_database() || '|' || session_user"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), scratch.name() + QStringLiteral("|") + scalar(QStringLiteral("SELECT session_user")).toString());
}

// Nothing of the host's rows is lost when DBSync fails after reading them:
// they are consumed by its last statement.
TEST_F(SessionAdoption, AFailedSyncLeavesTheHostsRowsInPlace)
{
    exec(QStringLiteral("INSERT INTO quelt.quelt_session (name, n_value, c_value) VALUES "
                        "('*BDE*LANGUAGE', 1, '2'), ('*BDE*DEFAULT COMPANY', 2, '5')"));
    // Reading the session's package variables fails on this session.
    exec(QStringLiteral("CREATE SCHEMA falha;"
                        "CREATE FUNCTION falha.current_setting(text, boolean) RETURNS text LANGUAGE plpgsql AS"
                        " $$ BEGIN RAISE EXCEPTION 'sem variáveis'; END $$;"
                        "SET search_path TO falha, pg_catalog, public"));
    // The schema falha is listed before pg_catalog, which would otherwise be searched first. An
    // unqualified current_setting(text, boolean) therefore finds the function that raises, and
    // sync() fails partway.
    EXPECT_THROW(sync(), sql::SqlError);
    // Without the reset, the sync() further down would run into the raising function again.
    exec(QStringLiteral("RESET search_path"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(name || '=' || c_value, ',' ORDER BY n_value) "
                                    "FROM quelt.quelt_session")),
              QStringLiteral("*BDE*LANGUAGE=2,*BDE*DEFAULT COMPANY=5"));
    // The retry finds both rows still there and gives the result the first attempt would have
    // given.
    sync();
    EXPECT_EQ(dataModule().Database1.Params(),
              QStringList({QStringLiteral("LANGUAGE=2"), QStringLiteral("DEFAULT COMPANY=5")}));
}

// Surrounding blanks are ignored. Text that is not a whole number, an empty value and a number
// outside the known languages, such as 9, all select language 1.
TEST_F(SessionAdoption, LanguageParameterValues)
{
    const struct {
        const char* value;
        int language;
    } cases[] = {{"1", 1}, {"2", 2}, {"3", 3}, {" 3 ", 3}, {"", 1}, {"dois", 1}, {"2.5", 1}, {"9", 1}};
    // Each sync() consumes the row it reads, so every round starts without the previous round's
    // value.
    for (const auto& c : cases) {
        sql::Query put(host);
        put.SetSQL(QStringLiteral("INSERT INTO quelt.quelt_session (name, n_value, c_value) "
                                  "VALUES ('*BDE*LANGUAGE', 1, :v)"));
        put.ParamByName(QStringLiteral("v")).SetAsString(QString::fromUtf8(c.value));
        put.ExecSQL();
        sync();
        EXPECT_EQ(dataModule().siLangDispatcher_Main.ActiveLanguage(), c.language) << "'" << c.value << "'";
    }
}

TEST_F(SessionAdoption, ADatabaseErrorKeepsTheEarlierParametersAndLanguage)
{
    exec(QStringLiteral("INSERT INTO quelt.quelt_session (name, n_value, c_value) VALUES ('*BDE*LANGUAGE', 1, '3')"));
    sync();
    // Renaming the table makes reading the rows fail. That is different from finding no rows,
    // which would empty the list and select language 1.
    exec(QStringLiteral("ALTER TABLE quelt.quelt_session RENAME TO quelt_session_antiga"));
    EXPECT_THROW(sync(), sql::SqlError);
    EXPECT_EQ(dataModule().Database1.Params(), QStringList({QStringLiteral("LANGUAGE=3")}));
    EXPECT_EQ(dataModule().siLangDispatcher_Main.ActiveLanguage(), 3);
    EXPECT_EQ(dataModule().Database1.Handle(), host.Handle());  // still attached
}

// The host's session ends: the data module's first statement says so, the
// next runs on a connection of its own with the host's login, the module's
// role and formats, and the package variables the session had (the host's
// company over the parameter "DEFAULT COMPANY", then the one the module set).
TEST_F(SessionAdoption, ALostSessionIsReplacedWithTheHostsLoginAndPackageVariables)
{
    // The session's company is 5 while the parameter says 3, so the 5 expected after the
    // reconnection can only come from the package variable.
    exec(QStringLiteral("SELECT pkg_quelt.set_empresa(5); SELECT set_config('pkg_quelt.no_insert', '1', false);"
                        "INSERT INTO quelt.quelt_session (name, n_value, c_value) VALUES ('*BDE*DEFAULT COMPANY', 1, '3')"));
    // Read while the host's session is still alive; it is terminated below.
    const QString login = scalar(QStringLiteral("SELECT session_user")).toString();
    sync();
    sql::Database& db = dataModule().Database1;
    // Returns login, role, company, no_insert flag and date style as one string, so a single
    // comparison covers the whole state of a replaced session.
    auto session = [&db] {
        sql::Query q(db);
        q.SetSQL(QStringLiteral("SELECT session_user || '|' || current_user || '|' || pkg_quelt.get_empresa() || '|' ||"
                                " pkg_quelt.get_no_insert() || '|' || current_setting('datestyle')"));
        q.Open();
        return q.Fields(0).AsString();
    };
    // The data module shares this handle, so ending the host's session ends the module's too.
    scratch.terminate(host);
    EXPECT_THROW(frame::DataHoraServidor(), sql::ConnectionError);
    EXPECT_EQ(session(), QStringLiteral("%1|quelt_user|5|1|ISO, DMY").arg(login));
    // From here on the data module has a connection of its own to close, unlike the adopted one.
    EXPECT_TRUE(db.OwnsConnection());
    EXPECT_NE(db.Handle(), host.Handle());  // the host's handle is the host's to close

    // Changes the company on the replacement connection before that is terminated as well. The
    // second replacement must restore 7, the latest value, and not the 5 taken from the host;
    // no_insert is carried over both times.
    dataModule().SetEmpresa(7);
    scratch.terminate(db);
    EXPECT_THROW(frame::DataHoraServidor(), sql::ConnectionError);
    EXPECT_EQ(session(), QStringLiteral("%1|quelt_user|7|1|ISO, DMY").arg(login));
    // One reconnection for the host's lost session and one for the module's own.
    EXPECT_EQ(db.Reconnections(), 2u);
}

TEST_F(ModuleTest, OwnConnectionTakesTheRoleSettingsAndDefaultCompany)
{
    sync();
    const struct {
        const char* company;
        int expected;
    } cases[] = {{"DEFAULT COMPANY=5", 5}, {"DEFAULT COMPANY=abc", 1}, {"", 1}};
    // A company that is not a number and a missing parameter both give company 1.
    for (const auto& c : cases) {
        sql::Database own(QStringLiteral("Own"));
        // An empty case stands for no parameters at all, not for a list holding one empty entry.
        own.SetParams(QString::fromUtf8(c.company).isEmpty() ? QStringList() : QStringList{QString::fromUtf8(c.company)});
        // The hook has to be in place before OpenWith, since it runs on connecting and sets up the
        // role, date style and company checked below.
        own.AfterConnect = &frame::TDataModule_Library::Database1AfterConnect;
        own.OpenWith(scratch.keywords());
        sql::Query q(own);
        q.SetSQL(QStringLiteral("SELECT current_user::text || '|' || pkg_quelt.get_empresa()::text || '|' || "
                                "current_setting('datestyle')"));
        q.Open();
        EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("quelt_user|%1|ISO, DMY").arg(c.expected)) << c.company;
    }
    dataModule().SetEmpresa(7);
    // The data module is on the host's handle, so the company it sets is visible to a query on the
    // host's connection.
    EXPECT_EQ(scalar(QStringLiteral("SELECT pkg_quelt.get_empresa()")).toInt(), 7);
}

// The callbacks record the order of events and whether F_Erro exists at that moment. It is still
// null when the first dialog is created and still alive when the last one is released, so a
// release callback may use it. Releases run in the order of registration, not in reverse.
TEST_F(ModuleTest, LoadCreatesTheGlobalsInOrderAndLibExitReleasesThem)
{
    std::vector<QString> events;
    frame::RegisterGlobalDialog({QStringLiteral("F_PesquisaGlobal"),
                                 [&](QWidget* owner) {
                                     events.push_back(QStringLiteral("create 1, erro=%1").arg(frame::F_Erro != nullptr));
                                     (new QDialog(owner))->setObjectName(QStringLiteral("F_PesquisaGlobal"));
                                 },
                                 [&] { events.push_back(QStringLiteral("release 1")); }});
    frame::RegisterGlobalDialog({QStringLiteral("F_PesquisaGlobal2"),
                                 [&](QWidget*) { events.push_back(QStringLiteral("create 2")); },
                                 [&] {
                                     events.push_back(
                                         QStringLiteral("release 2, erro=%1").arg(frame::F_Erro != nullptr));
                                 }});
    // Clears the registrations on every way out of the test, including an ASSERT that returns
    // early. The callbacks hold references to local variables and must not outlive them; being
    // declared after events, this object is destroyed first.
    struct Unregister {
        ~Unregister() { frame::ClearGlobalDialogs(); }
    } unregister;
    sync();
    ASSERT_TRUE(frame::ModuleLoaded());
    EXPECT_NE(frame::F_Erro, nullptr);
    // The dialog is found through the module's owner because the create callback made it a child
    // of the widget it was given.
    EXPECT_NE(frame::ModuleOwner()->findChild<QDialog*>(QStringLiteral("F_PesquisaGlobal")), nullptr);
    frame::ModuleLibExit();
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("create 1, erro=0"), QStringLiteral("create 2"),
                                            QStringLiteral("release 1"), QStringLiteral("release 2, erro=1")}));
    EXPECT_EQ(frame::F_Erro, nullptr);
    EXPECT_EQ(frame::DataModule_Library, nullptr);
    EXPECT_EQ(frame::ModuleOwner(), nullptr);
    // The data module's database must also disappear from the lookup by name.
    EXPECT_EQ(sql::Database::Find(QStringLiteral("Data_Base")), nullptr);
    EXPECT_FALSE(host.InTransaction());
    EXPECT_EQ(scalar(QStringLiteral("SELECT 1")).toInt(), 1);  // the host's connection is left open
}

// The create callback reads fail by reference, so the second sync() runs the same registration
// with a different outcome.
TEST_F(ModuleTest, AFailedLoadLeavesNothingAndCanBeRetried)
{
    bool fail = true;
    int released = 0;
    frame::RegisterGlobalDialog({QStringLiteral("F_PesquisaGlobal"),
                                 [&](QWidget*) {
                                     if (fail)
                                         throw AppError(QStringLiteral("sem recursos"));
                                 },
                                 [&] { ++released; }});
    struct Unregister {
        ~Unregister() { frame::ClearGlobalDialogs(); }
    } unregister;
    EXPECT_THROW(sync(), AppError);
    EXPECT_FALSE(frame::ModuleLoaded());
    EXPECT_EQ(frame::ModuleOwner(), nullptr);
    EXPECT_EQ(frame::F_Erro, nullptr);
    // Release runs even for the dialog whose creation threw, so a release callback has to cope
    // with a dialog that was never made.
    EXPECT_EQ(released, 1);
    fail = false;
    sync();
    EXPECT_TRUE(frame::ModuleLoaded());
    EXPECT_EQ(dataModule().Database1.Handle(), host.Handle());
}
