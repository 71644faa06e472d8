/*
 * Checks the supervisor release dialog, the password check and the weighing message against a
 * scratch PostgreSQL database, with login roles made by the tests. The fixture works with two
 * connections: admin creates, looks up and drops roles, while shared, named Data_Base, plays the
 * logged-in operator and is opened before a test makes a dialog. The release dialog tries the
 * typed credentials on its own Database_Login, and the tests read the outcome from its flags,
 * modal result and messages. Scripted answers are queued in the order they will be needed, before
 * the dialog that consumes them runs.
 */
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <atomic>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "screens/base/modal_result.h"
#include "screens/production/login_liberacao.h"
#include "screens/station/mensagens_pesagem_desossa.h"
#include "screens/production/supervisor_login.h"
#include "screens/production/verifica_senha.h"
#include "tests/support/scratch_database.h"
#include "tests/support/scripted_dialogs.h"

using namespace quelt;
using namespace quelt::screens;

namespace {

// CREATE ROLE takes no bound parameters, so the password goes into the statement as text. Doubling
// each single quote keeps it one literal: a'b becomes 'a''b'.
QString literal(const QString& text)
{
    QString quoted = text;
    quoted.replace('\'', "''");
    return "'" + quoted + "'";
}

// Quoting also keeps capitals and blanks as given; PostgreSQL would fold an unquoted Sup to sup,
// and the tests need both spellings.
QString identifier(const QString& text)
{
    QString quoted = text;
    quoted.replace('"', "\"\"");
    return "\"" + quoted + "\"";
}

// Roles belong to the whole cluster: each test makes its own, with a
// unique name, and drops them afterwards.
class ReleaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        admin.OpenWith(scratch.keywords());
    }

    void TearDown() override
    {
        // Dropping the scratch database would not remove the roles, so admin drops them here while
        // its connection is still open.
        shared.reset();
        for (const QString& role : roles)
            admin.ExecuteDirect("DROP ROLE IF EXISTS " + identifier(role));
    }

    // A login role; supervisors as docs/installing.md makes them (members
    // of quelt_user and quelt_supervisor), others members of nothing.
    QString createRole(const QString& base, const QString& password, bool supervisor = false)
    {
        static std::atomic<int> counter{0};
        // The process id keeps parallel runs apart and the counter keeps apart the roles of one
        // process: base sup, process 4711 and count 0 give sup_4711_0.
        const QString name = QStringLiteral("%1_%2_%3").arg(base).arg(::getpid()).arg(counter++);
        admin.ExecuteDirect("CREATE ROLE " + identifier(name) + " LOGIN PASSWORD " + literal(password));
        // Noted before the GRANT, so TearDown drops the role even when granting fails.
        roles << name;
        if (supervisor)
            admin.ExecuteDirect("GRANT quelt_user, quelt_supervisor TO " + identifier(name));
        return name;
    }
    QString createSupervisor(const QString& base, const QString& password) { return createRole(base, password, true); }

    // The module's connection "Data_Base" as the operator who is logged in.
    sql::Database& connectAs(const QString& user, const QString& password, const QStringList& params = {})
    {
        shared = std::make_unique<sql::Database>(QStringLiteral("Data_Base"));
        shared->SetParams(params);
        auto keywords = scratch.keywords();
        keywords.emplace_back("user", user);
        keywords.emplace_back("password", password);
        shared->OpenWith(keywords);
        return *shared;
    }

    // The operator's connection as the test role (no password needed).
    sql::Database& connectAsTestRole(const QStringList& params = {})
    {
        shared = std::make_unique<sql::Database>(QStringLiteral("Data_Base"));
        shared->SetParams(params);
        shared->OpenWith(scratch.keywords());
        return *shared;
    }

    qint64 roleOid(const QString& role)
    {
        sql::Query q(admin);
        // The cast to bigint keeps an oid above the signed 32-bit range positive. The name is
        // bound as a parameter, so odd role names need no quoting here.
        q.SetSQL("SELECT oid::bigint AS oid FROM pg_roles WHERE rolname = :NAME");
        q.ParamByName("NAME").SetAsString(role);
        q.Open();
        return q.FieldByName("OID").AsInteger();
    }

    // Runs the release dialog, typing the user and the password as the
    // operator would, and pressing Enter; returns the messages it showed
    // (a refusal's, answered with OK).
    QStringList release(TF_LoginLiberacaoPesagemDesossa& dialog, const QString& user, const QString& password)
    {
        return run(dialog, user, password, false);
    }
    QStringList refuse(TF_LoginLiberacaoPesagemDesossa& dialog, const QString& user, const QString& password)
    {
        return run(dialog, user, password, true);
    }
    // Everything is queued before exec, which returns only once the dialog has closed. The refused
    // flag must match the expected outcome, because it decides whether an OK is waiting for the
    // message box.
    QStringList run(TF_LoginLiberacaoPesagemDesossa& dialog, const QString& user, const QString& password,
                    bool refused)
    {
        test::ScriptedDialogs dialogs;
        dialogs.thenShownScreen([&](QDialog&) {
            dialog.Edit1->setText(user);
            dialog.Edit2->setText(password);
            QTest::keyClick(dialog.Edit2, Qt::Key_Return);
        });
        if (refused)
            dialogs.thenButton(ui::DialogButton::Ok);
        ui::DialogService::instance().exec(dialog);
        // Entry 0 belongs to the login screen itself, so mid(1) leaves just the messages; an
        // accepted login gives an empty list.
        return dialogs.texts().mid(1);
    }

    // Members are destroyed in reverse order of declaration, so both connections are gone before
    // the scratch database they were opened on.
    test::ScratchDatabase scratch;
    sql::Database admin{QStringLiteral("admin")};
    std::unique_ptr<sql::Database> shared;
    QStringList roles;
};

} // namespace

TEST_F(ReleaseTest, ASupervisorIsAcceptedWithTheirRoleId)
{
    const QString supervisor = createSupervisor("sup", "segredo");
    connectAsTestRole();
    TF_LoginLiberacaoPesagemDesossa dialog;
    EXPECT_EQ(release(dialog, supervisor, "segredo"), QStringList());
    EXPECT_TRUE(dialog.Conected);
    EXPECT_EQ(dialog.Username, supervisor);
    // The expected id is read through admin, independently of the connection the dialog made.
    EXPECT_EQ(dialog.UserCode, roleOid(supervisor));
    EXPECT_EQ(dialog.result(), mrOk);
    EXPECT_TRUE(dialog.Edit2->text().isEmpty()) << "the password is not kept";
    EXPECT_TRUE(dialog.Database_Login->Connected()) << "stays open until the dialog goes";
}

TEST_F(ReleaseTest, OpeningShowsTheOperatorsOwnNameAndWaitsForThePassword)
{
    const QString operador = createRole("op", "minhasenha");
    connectAs(operador, "minhasenha");
    TF_LoginLiberacaoPesagemDesossa release;
    release.show();
    EXPECT_EQ(release.Edit1->text(), operador);
    // focusWidget() names the child that holds the focus within its window even when that window
    // is not active, so the check does not depend on window activation.
    EXPECT_EQ(release.focusWidget(), release.Edit2);
    TF_VerificaSenha check;
    check.show();
    EXPECT_EQ(check.Usuario->text(), operador);
    EXPECT_EQ(check.focusWidget(), check.Senha);
    EXPECT_FALSE(check.Conectou);
}

// The check goes to the module's own server as its connection reaches it
// (here over loopback TCP), never where a parameter line points.
TEST_F(ReleaseTest, OverTheLoopbackListenerWithPasswords)
{
    const QString supervisor = createSupervisor("sup", "segredo");
    const QString operador = createRole("op", "minhasenha");
    shared = std::make_unique<sql::Database>(QStringLiteral("Data_Base"));
    // Nothing answers at this path, so a dialog that followed these lines would fail. The login
    // can succeed only with the host taken from the keywords given to OpenWith.
    shared->SetParams({"host=/nonexistent", "port=1"});
    auto keywords = scratch.keywords();
    keywords.emplace_back("host", "127.0.0.1");
    keywords.emplace_back("user", operador);
    keywords.emplace_back("password", "minhasenha");
    shared->OpenWith(keywords);
    TF_LoginLiberacaoPesagemDesossa dialog;
    release(dialog, supervisor, "segredo");
    ASSERT_TRUE(dialog.Conected);
    bool viaTcp = false;
    for (const auto& [key, value] : dialog.Database_Login->ConnectionParameters())
        viaTcp |= key == "host" && value == "127.0.0.1";
    EXPECT_TRUE(viaTcp);
    // The same dialog runs again: the refusal has to reset the Conected that the accepted login
    // left true.
    EXPECT_EQ(refuse(dialog, supervisor, "errado"), QStringList{"Senha e usuário não combinam !"});
    EXPECT_FALSE(dialog.Conected);
}

// Every refusal says why, closes the dialog unreleased and changes nothing.
TEST_F(ReleaseTest, WrongOrHostileCredentialsAreRefusedWithAMessageAndChangeNothing)
{
    const QString supervisor = createSupervisor("sup", "segredo");
    const QString outro = createRole("outro", "senha-do-outro");
    connectAsTestRole();
    // The trailing blank lets user= follow, which makes a whole connection string typed into the
    // user field. It must count as one strange user name and not be split into keywords.
    const QString otherServer = "host=127.0.0.2 port=1 ";
    const QString naoCombinam = "Senha e usuário não combinam !";
    const QString semSenha = "A liberação exige o usuário e a senha de um supervisor.";
    struct Case {
        QString user, password, message;
    };
    // The rows with SQL or connection-string syntax in a field are refused like any wrong pair,
    // because the text is taken as one value. The last row has the right password and fails only
    // for want of supervisor membership.
    const Case cases[] = {
        {supervisor, "errado", naoCombinam},
        {supervisor, "", semSenha},
        {"", "segredo", semSenha},
        {supervisor + "' OR '1'='1", "segredo", naoCombinam},
        {supervisor + " password=segredo", "x", naoCombinam},
        {otherServer + "user=" + supervisor, "segredo", naoCombinam},
        {supervisor, "segredo' host=127.0.0.1", naoCombinam},
        {supervisor, "x password=segredo", naoCombinam},
        {"quelt_test", "anything", semSenha},  // trusted on the socket: the password was never checked
        {outro, "senha-do-outro", "O usuário " + outro + " não é supervisor."},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so nothing left by one case can pass for the result of the next.
        TF_LoginLiberacaoPesagemDesossa dialog;
        EXPECT_EQ(refuse(dialog, c.user, c.password), QStringList{c.message})
            << c.user.toStdString() << " / " << c.password.toStdString();
        EXPECT_FALSE(dialog.Conected);
        // A refusal closes with mrOk too, so the modal result alone does not mean released;
        // Conected tells the two apart.
        EXPECT_EQ(dialog.result(), mrOk);
        EXPECT_FALSE(dialog.Database_Login->Connected());
        EXPECT_EQ(dialog.UserCode, 0);
    }
    // The operator's own session must come through ten refused logins still open and with no
    // transaction begun.
    EXPECT_TRUE(shared->Connected());
    EXPECT_FALSE(shared->InTransaction());
}

// A supervisor's name typed in capitals is the supervisor's role, in the
// release dialog as in the password check.
TEST_F(ReleaseTest, ASupervisorTypedInCapitalsIsTheSupervisor)
{
    const QString supervisor = createSupervisor("sup", "segredo");
    connectAsTestRole();
    TF_LoginLiberacaoPesagemDesossa dialog;
    EXPECT_EQ(release(dialog, supervisor.toUpper(), "segredo"), QStringList());
    EXPECT_TRUE(dialog.Conected);
    EXPECT_EQ(dialog.Username, supervisor);
    EXPECT_EQ(dialog.UserCode, roleOid(supervisor));
    // A role whose name has capitals of its own is taken as typed.
    const QString mixed = createSupervisor("Sup", "segredo");
    // The counter gives this role another number than the first, so its lower-case form names no
    // role here; folding each name to lower case would refuse it.
    EXPECT_EQ(release(dialog, mixed, "segredo"), QStringList());
    EXPECT_EQ(dialog.Username, mixed);
}

TEST_F(ReleaseTest, ARoleNameWithQuotesSpacesAndEqualsIsJustAName)
{
    // Pasted unquoted into a connection string, this name would end at its first blank and x=y
    // would be read as a separate keyword.
    const QString odd = createSupervisor("sup x=y 'q' host=", "segredo");
    connectAsTestRole();
    TF_LoginLiberacaoPesagemDesossa dialog;
    release(dialog, odd, "segredo");
    EXPECT_TRUE(dialog.Conected);
    EXPECT_EQ(dialog.UserCode, roleOid(odd));
}

TEST_F(ReleaseTest, TheOperatorCannotReleaseTheirOwnAction)
{
    const QString operador = createRole("op", "minhasenha");
    connectAs(operador, "minhasenha");
    TF_LoginLiberacaoPesagemDesossa dialog;
    // The role is not a supervisor either, so this message shows that being the same person is
    // reported ahead of the missing membership.
    EXPECT_EQ(refuse(dialog, operador, "minhasenha"),
              QStringList{"A liberação deve ser feita por outra pessoa, não pelo usuário conectado."});
    EXPECT_FALSE(dialog.Conected);
    // The same refusal seen as a return value, with no message box to answer.
    EXPECT_EQ(ConectaUsuario(*dialog.Database_Login, *shared, operador, "minhasenha", true),
              ResultadoLogin::MesmoOperador);
}

TEST_F(ReleaseTest, CancelDisconnectsAndKeepsTheFlag)
{
    const QString supervisor = createSupervisor("sup", "segredo");
    connectAsTestRole();
    TF_LoginLiberacaoPesagemDesossa dialog;
    release(dialog, supervisor, "segredo");
    ASSERT_TRUE(dialog.Conected);
    test::ScriptedDialogs dialogs;
    dialogs.thenShownScreen([&](QDialog&) { QTest::keyClick(dialog.Edit2, Qt::Key_Escape); });
    ui::DialogService::instance().exec(dialog);
    EXPECT_EQ(dialog.result(), mrCancel);
    EXPECT_FALSE(dialog.Database_Login->Connected());
    // After a cancel Conected may still be true from an earlier login, so a caller must look at
    // the modal result first and at Conected only after mrOk.
    EXPECT_TRUE(dialog.Conected) << "keeps its previous value";
}

TEST_F(ReleaseTest, PasswordCheckStaysOpenOnAWrongPasswordEvenOnEsc)
{
    // No supervisor membership is granted: this dialog asks only whether name and password belong
    // together.
    const QString user = createRole("sup", "segredo");
    connectAsTestRole();
    TF_VerificaSenha dialog;
    test::ScriptedDialogs dialogs;
    bool openAfterEsc = false;
    QString shownUser;
    dialogs.thenShownScreen([&](QDialog&) {
        EXPECT_EQ(dialog.focusWidget(), dialog.Senha);
        dialog.Usuario->setFocus();
        dialog.Usuario->setText(user);
        QTest::keyClick(dialog.Usuario, Qt::Key_Return);  // moves to the password, upper-casing the name
        shownUser = dialog.Usuario->text();
        QTest::keyClicks(dialog.Senha, "errado");
        // The one refusal message in this test comes from this key: Escape submits the wrong
        // password and the dialog stays open.
        QTest::keyClick(dialog.Senha, Qt::Key_Escape);
        openAfterEsc = dialog.isVisible();
        // Nothing clears the field here, so the refusal must have left it ready for new text;
        // otherwise it would hold erradosegredo and the login would fail.
        QTest::keyClicks(dialog.Senha, "SEGREDO");  // the field forces lower case
        QTest::keyClick(dialog.Senha, Qt::Key_Return);
    });
    // Needed while the callback above is still running, because the message box opens from inside
    // its Escape key.
    dialogs.thenButton(ui::DialogButton::Ok);
    ui::DialogService::instance().exec(dialog);
    EXPECT_EQ(shownUser, user.toUpper());
    EXPECT_TRUE(openAfterEsc);
    EXPECT_EQ(dialogs.texts().mid(1), QStringList{"Senha e usuário não combinam !"});
    EXPECT_TRUE(dialog.Conectou);
    EXPECT_EQ(dialog.result(), mrOk);
}

namespace {

// Stands in for the weighing station and records what the message screen tells it: the latest
// cancel flag and the number of log calls.
struct FakeStation : EstacaoPesagemMensagem {
    bool cancelou = false;
    int logs = 0;
    void SetCancelou(bool c) override { cancelou = c; }
    void GravaLog() override { ++logs; }
};

} // namespace

TEST_F(ReleaseTest, WeighingMessageCancelledByEveryCloseLoggedOnlyByCancelar)
{
    connectAsTestRole();
    FakeStation station;
    // Starts as true, otherwise the check after show() would pass without any reset.
    station.cancelou = true;
    {
        TF_MensagensPesagemDesossa f(station);
        f.SetMensagem("Peso acima do permitido!", 20);
        f.show();
        EXPECT_FALSE(station.cancelou) << "showing resets the flag";
        f.close();  // the window's close button
        EXPECT_TRUE(station.cancelou);
        EXPECT_EQ(station.logs, 0);
    }
    {
        // The station is shared with the block above, so the flag is still true until show()
        // resets it, and the log count is still 0.
        TF_MensagensPesagemDesossa f(station);
        f.show();
        f.B_Cancelar->click();
        EXPECT_TRUE(station.cancelou);
        EXPECT_EQ(station.logs, 1);
        EXPECT_FALSE(f.isVisible());
    }
}

TEST_F(ReleaseTest, WeighingMessageContinuesWithASupervisorsRelease)
{
    const QString supervisor = createSupervisor("sup", "segredo");
    connectAsTestRole();
    FakeStation station;
    TF_MensagensPesagemDesossa f(station);
    test::ScriptedDialogs dialogs;
    dialogs.thenShownScreen([&](QDialog& login) {
        // The cast is unchecked and relies on B_Continuar opening this very dialog; the screenName
        // comparison at the end confirms it for the first one.
        auto& d = static_cast<TF_LoginLiberacaoPesagemDesossa&>(login);
        d.Edit1->setText(supervisor);
        d.Edit2->setText("errado");
        d.SpeedButton2->click();
    });
    // Answers the refusal raised by the click above. The queue of login, message, login covers two
    // clicks on B_Continuar.
    dialogs.thenButton(ui::DialogButton::Ok);
    dialogs.thenShownScreen([&](QDialog& login) {
        auto& d = static_cast<TF_LoginLiberacaoPesagemDesossa&>(login);
        d.Edit1->setText(supervisor);
        d.Edit2->setText("segredo");
        d.SpeedButton2->click();
    });
    // Shown without exec, so control stays with the test. Each click on B_Continuar returns only
    // after the login dialog it opened has finished.
    f.show();
    f.B_Continuar->click();
    EXPECT_TRUE(f.isVisible()) << "a refused release keeps the message";
    EXPECT_EQ(station.logs, 0);
    f.B_Continuar->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(station.logs, 1);
    EXPECT_EQ(dialogs.asked().at(0).screenName, "F_LoginLiberacaoPesagemDesossa");
}

// A session the server ended: the password check counts it as credentials
// that do not match; the release, which needs nothing of the session,
// replaces it and goes on.
TEST_F(ReleaseTest, ALostSessionFailsThePasswordCheckAndIsReplacedByTheRelease)
{
    const QString user = createSupervisor("sup", "segredo");
    connectAsTestRole();
    sql::Query pid(*shared);
    // The function reports the backend that runs it, so it has to be asked on shared to name the
    // operator's session.
    pid.SetSQL("SELECT pg_backend_pid() AS pid");
    pid.Open();
    const qint64 backend = pid.FieldByName("PID").AsInteger();
    pid.Close();
    TF_VerificaSenha check;
    TF_LoginLiberacaoPesagemDesossa release;
    test::ScriptedDialogs dialogs;
    dialogs.thenShownScreen([&](QDialog&) {
        // admin ends the session after the dialog has opened on a live one, so the loss is first
        // met at the login click.
        admin.ExecuteDirect(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(backend));
        check.Usuario->setText(user);
        check.Senha->setText("segredo");
        check.SpeedButton2->click();
        EXPECT_TRUE(check.isVisible());
    });
    dialogs.thenButton(ui::DialogButton::Ok);
    ui::DialogService::instance().exec(check);
    EXPECT_FALSE(check.Conectou);
    // value(1) yields an empty string if no message appeared, so the comparison fails instead of
    // reading past the end of the list.
    EXPECT_EQ(dialogs.texts().value(1), "Senha e usuário não combinam !");

    // The dialog is neither shown nor run: click() calls the button's handler directly, and no
    // scripted answer is left, as no message is expected.
    release.Edit1->setText(user);
    release.Edit2->setText("segredo");
    release.SpeedButton2->click();
    EXPECT_TRUE(release.Conected);
}
