// The real host program against the test cluster: it writes the session
// rows, loads the module, opens the list and unloads it again.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include "host/error_report.h"
#include "platform/sql/query.h"
#include "platform/ui/dialog_service.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scratch_database.h"

using namespace quelt;

namespace {

struct HostRun {
    int exitCode = -1;
    QString stderrText;
    QString stdoutText;
};

HostRun runHost(const QString& database, const QStringList& arguments, int waitMs = 120000)
{
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("PGDATABASE"), database);
    host.setProcessEnvironment(env);
    host.start(QStringLiteral(QUELT_HOST_BINARY), arguments);
    EXPECT_TRUE(host.waitForFinished(waitMs)) << "the host did not finish";
    HostRun run;
    run.exitCode = host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
    run.stderrText = QString::fromUtf8(host.readAllStandardError());
    run.stdoutText = QString::fromUtf8(host.readAllStandardOutput());
    return run;
}

QString sessionRows(sql::Database& db)
{
    sql::Query q(db);
    q.SetSQL(QStringLiteral("SELECT coalesce(string_agg(name, ','), '') FROM quelt.quelt_session"));
    q.Open();
    return q.Fields(0).AsString();
}

} // namespace

TEST(Host, OpensTheListWithoutWaitingConsumesTheSessionRowsAndUnloadsCleanly)
{
    test::ScratchDatabase scratch;
    for (const QStringList& mode : {QStringList{}, QStringList{QStringLiteral("--host-app")}}) {
        QStringList arguments{QStringLiteral("--param"), QStringLiteral("LANGUAGE=2"), QStringLiteral("--param"),
                              QStringLiteral("DEFAULT COMPANY=5"), QStringLiteral("--modeless"),
                              QStringLiteral("--no-loop"), QStringLiteral("--check-unload")};
        const HostRun run = runHost(scratch.name(), arguments + mode);
        EXPECT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
        EXPECT_FALSE(run.stderrText.contains(QStringLiteral("quelt-host:"))) << run.stderrText.toStdString();
        EXPECT_EQ(sessionRows(scratch.db()), QString());
        // After LibExit the module is gone from the process and no thread is left.
        EXPECT_TRUE(run.stdoutText.startsWith(QStringLiteral("module unloaded: yes;"))) << run.stdoutText.toStdString();
    }
}

TEST(Host, SaysWhyInOneLineWithADistinctExitCode)
{
    test::ScratchDatabase scratch;
    const struct {
        QStringList arguments;
        int exitCode;
        const char* message;
    } cases[] = {
        {{QStringLiteral("--db"), QStringLiteral("host=/nonexistent port=1")}, 3, "cannot connect to the database"},
        {{QStringLiteral("--module"), QStringLiteral("/nonexistent/libmodulo.so")}, 4, "cannot load the module"},
        {{QStringLiteral("--param"), QStringLiteral("SEM_IGUAL")}, 2, "usage:"},
    };
    for (const auto& c : cases) {
        const HostRun run = runHost(scratch.name(), c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.message;
        EXPECT_TRUE(run.stderrText.contains(QString::fromUtf8(c.message))) << run.stderrText.toStdString();
        EXPECT_EQ(run.stderrText.trimmed().count(QLatin1Char('\n')), 0) << run.stderrText.toStdString();
    }
}

// Rows holding the session's parameters never outlive a run that could not
// hand them to the module.
TEST(Host, SessionRowsAreDeletedWhenTheModuleCannotTakeThem)
{
    test::ScratchDatabase scratch;
    for (const QString& module : {QStringLiteral("/nonexistent/libmodulo.so"), QStringLiteral(QUELT_HOST_BINARY)}) {
        const HostRun run = runHost(scratch.name(), {QStringLiteral("--param"), QStringLiteral("LANGUAGE=2"),
                                                     QStringLiteral("--module"), module});
        EXPECT_EQ(run.exitCode, 4) << run.stderrText.toStdString();
        EXPECT_EQ(sessionRows(scratch.db()), QString()) << module.toStdString();
    }
}

// A password on the command line is refused before anything connects, and
// no message repeats the connection string.
TEST(Host, RefusesAPasswordOnTheCommandLineAndNeverEchoesTheConnectionString)
{
    test::ScratchDatabase scratch;
    for (const QString& conninfo : {QStringLiteral("dbname=%1 password=S3cr3tVal").arg(scratch.name()),
                                    QStringLiteral("postgresql://quelt_test:S3cr3tVal@localhost/%1").arg(scratch.name()),
                                    QStringLiteral("dbname=%1 password='S3cr3tVal").arg(scratch.name())}) {
        const HostRun run = runHost(scratch.name(), {QStringLiteral("--db"), conninfo});
        EXPECT_EQ(run.exitCode, 2) << conninfo.toStdString();
        EXPECT_FALSE(run.stderrText.contains(QStringLiteral("S3cr3tVal"))) << run.stderrText.toStdString();
        EXPECT_TRUE(run.stderrText.startsWith(QStringLiteral("quelt-host: "))) << run.stderrText.toStdString();
        EXPECT_EQ(run.stderrText.trimmed().count(QLatin1Char('\n')), 0) << run.stderrText.toStdString();
    }
    const HostRun run = runHost(scratch.name(), {QStringLiteral("--db"), QStringLiteral("dbname=%1").arg(scratch.name()),
                                                 QStringLiteral("--modeless"), QStringLiteral("--no-loop")});
    EXPECT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
}

// A session parameter never carries a password, nor where or as whom the
// module connects: those are connection settings (--db, --service, the
// password file), and the value is never repeated.
TEST(Host, RefusesConnectionSettingsAsSessionParameters)
{
    test::ScratchDatabase scratch;
    for (const QString& param : {QStringLiteral("password=S3cr3tVal"), QStringLiteral("PASSWORD=S3cr3tVal"),
                                 QStringLiteral("host=127.0.0.2"), QStringLiteral("port=1"),
                                 QStringLiteral("USER NAME=outro"), QStringLiteral("sslmode=disable"),
                                 QStringLiteral("options=-c role=outro"), QStringLiteral("passfile=/tmp/x")}) {
        const HostRun run = runHost(scratch.name(), {QStringLiteral("--param"), param, QStringLiteral("--modeless"),
                                                     QStringLiteral("--no-loop")});
        EXPECT_EQ(run.exitCode, 2) << param.toStdString();
        EXPECT_TRUE(run.stderrText.startsWith(QStringLiteral("quelt-host: --param "))) << run.stderrText.toStdString();
        EXPECT_FALSE(run.stderrText.contains(param.section(QLatin1Char('='), 1))) << run.stderrText.toStdString();
        EXPECT_EQ(run.stderrText.trimmed().count(QLatin1Char('\n')), 0) << run.stderrText.toStdString();
        EXPECT_EQ(sessionRows(scratch.db()), QString());
    }
    // How long a connection waits is the host's to say.
    const HostRun run = runHost(scratch.name(), {QStringLiteral("--param"), QStringLiteral("connect_timeout=7"),
                                                 QStringLiteral("--modeless"), QStringLiteral("--no-loop")});
    EXPECT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
}

// Shown without waiting, the list is closed by its operator: the host ends
// then, as it does after a modal run.
TEST(Host, AModelessRunEndsWhenTheLastModuleWindowCloses)
{
    test::ScratchDatabase scratch;
    const HostRun run = runHost(scratch.name(),
                                {QStringLiteral("--modeless"), QStringLiteral("--module"),
                                 QStringLiteral(QUELT_MODELESS_LIST_MODULE)},
                                60000);
    EXPECT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
}

TEST(Host, EndsAtOnceWhenAskedWithSigterm)
{
    test::ScratchDatabase scratch;
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("PGDATABASE"), scratch.name());
    host.setProcessEnvironment(env);
    // Without --no-loop the host runs until its windows close: only the request ends it.
    host.start(QStringLiteral(QUELT_HOST_BINARY),
               {QStringLiteral("--param"), QStringLiteral("LANGUAGE=1"), QStringLiteral("--modeless")});
    ASSERT_TRUE(host.waitForStarted());
    // Once the host's session is on the server the host is past its start.
    auto hostSessions = [&] {
        sql::Query q(scratch.db());
        q.SetSQL(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                                "AND pid <> pg_backend_pid() AND backend_type = 'client backend'"));
        q.Open();
        return q.Fields(0).AsInteger();
    };
    for (int i = 0; i < 600 && hostSessions() == 0; ++i)
        host.waitForFinished(100);
    ASSERT_GT(hostSessions(), 0);
    ASSERT_EQ(host.state(), QProcess::Running);
    host.terminate();
    ASSERT_TRUE(host.waitForFinished(60000));
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(host.readAllStandardError()).trimmed().split(QLatin1Char('\n')).last(),
              QStringLiteral("quelt-host: ended on request"));
}

// Started from the desktop menu nobody reads the host's standard error: what
// went wrong is shown in one dialog as well.
TEST(Host, ErrorsOfADesktopStartAreShownInOneDialog)
{
    test::ScriptedDialogs dialogs;
    dialogs.thenButton(ui::DialogButton::Ok);
    host::ReportError("cannot connect to the database: %s", "connection refused");
    host::ReportError("cannot load the module: %s", "no such file");
    int argc = 1;
    char name[] = "quelt-host";
    char* argv[] = {name, nullptr};
    host::ShowReportedErrors(argc, argv);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].kind, ui::DialogKind::Error);
    EXPECT_EQ(dialogs.asked()[0].text,
              "cannot connect to the database: connection refused\ncannot load the module: no such file");
}
