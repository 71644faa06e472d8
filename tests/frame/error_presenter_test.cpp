/*
 * Follows an exception from HandleException to what the operator sees. Normally that is F_Erro,
 * showing wording looked up in the database while sMensagemTecnica keeps the raw text; accounting
 * errors open the inconsistency screen instead, and a default message box serves when the
 * presenter fails or has been released. The fixture stores two wordings, and each test scripts its
 * dialogs before raising the error, because HandleException returns only after they close.
 * Callbacks given to thenScreen run while the dialog is up, which lets a test raise a second error
 * at that moment.
 */
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "frame/error_handling.h"
#include "frame/f_erro.h"
#include "screens/base/processar_contabilizacao_inconsistencia.h"
#include "platform/core/app_error.h"
#include "platform/core/silent_abort.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/transaction.h"
#include "tests/frame/module_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_dialogs.h"

using namespace quelt;
using quelt::test::ModuleTest;
using quelt::test::ScriptedDialogs;

namespace {

// Wraps the text as an exception pointer, the form HandleException takes, so a test needs no throw
// and catch of its own.
std::exception_ptr appError(const QString& text)
{
    return std::make_exception_ptr(AppError(text));
}

class ErrorPresenter : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        frame::SetExibidorInconsistencias(frame::ExibeInconsistenciasContabeis);
        sync();
        // The first column of text is a pattern looked for inside the error, so 'duplicate key'
        // also matches "duplicate key value violates unique constraint". The second message
        // carries a real line feed through chr(10).
        exec(QStringLiteral("INSERT INTO quelt.mensagem_erro (id_mensagem_erro, padrao, mensagem) VALUES "
                            "(1, 'duplicate key', 'Registro já cadastrado.'), "
                            "(2, 'ORA-20001', 'Primeira linha' || chr(10) || 'Segunda linha')"));
    }
    // Presents an error as an escaped exception and returns what F_Erro showed.
    QString present(const std::exception_ptr& error)
    {
        ScriptedDialogs dialogs;
        QString shown;
        // The text is copied while the dialog is up, so the result is what the operator would have
        // read and not what F_Erro holds later.
        dialogs.thenScreen([&](QDialog& screen) {
            EXPECT_EQ(screen.objectName(), QStringLiteral("F_Erro"));
            shown = static_cast<frame::TF_Erro&>(screen).Memo1->toPlainText();
            return int(QDialog::Accepted);
        });
        frame::HandleException(nullptr, error);
        return shown;
    }
    int inconsistencias()
    {
        return scalar(QStringLiteral("SELECT count(*) FROM quelt_fis.inconsistencia_contabilizacao")).toInt();
    }
    // Adds n rows for company 1 with distinct keys: arg(i) fills both %1 marks, so i = 2 gives
    // 'K2' and 'D2'. The 300-character description is longer than the 250 that the screen's query
    // returns.
    void addInconsistencias(int n)
    {
        for (int i = 0; i < n; ++i)
            exec(QStringLiteral("INSERT INTO quelt_fis.inconsistencia_contabilizacao "
                                "(codigo_empresa, data, chave, especie, documento, descricao_erro) VALUES "
                                "(1, localtimestamp(0), 'K%1', 'NF', 'D%1', repeat('x', 300))")
                     .arg(i));
    }
};

} // namespace

TEST_F(ErrorPresenter, ShowsTheDatabasesWordingAndKeepsTheRawText)
{
    const sql::SqlError duplicate(QStringLiteral("duplicate key value violates unique constraint \"pk\""),
                                  QStringLiteral("23505"), QStringLiteral("INSERT INTO x"));
    EXPECT_EQ(present(std::make_exception_ptr(duplicate)), QStringLiteral("Registro já cadastrado."));
    // The operator gets the friendly wording, while the technical text stays equal to what(),
    // including the SQLSTATE.
    EXPECT_EQ(frame::F_Erro->sMensagemTecnica, QString::fromUtf8(duplicate.what()));
    EXPECT_TRUE(frame::F_Erro->sMensagemTecnica.contains(QStringLiteral("23505")));

    EXPECT_EQ(present(appError(QStringLiteral("ORA-20001: regra"))),
              QStringLiteral("Primeira linha\nSegunda linha"));
    // toPlainText() gives \n for a soft line break as well, so the block count is what proves two
    // separate paragraphs.
    EXPECT_EQ(frame::F_Erro->Memo1->document()->blockCount(), 2);
}

TEST_F(ErrorPresenter, FallsBackToTheRawText)
{
    EXPECT_EQ(present(appError(QStringLiteral("sem mensagem cadastrada"))), QStringLiteral("sem mensagem cadastrada"));
    exec(QStringLiteral("BEGIN"));  // a missing function must not spoil a transaction in progress
    // PostgreSQL can undo DDL, so the ROLLBACK below brings the function back for the tests that
    // follow.
    exec(QStringLiteral("DROP FUNCTION pkg_erro.mensagem_erro(text)"));
    EXPECT_EQ(present(appError(QStringLiteral("duplicate key"))), QStringLiteral("duplicate key"));
    // This works only if the transaction is still usable, that is, if the failed lookup did not
    // leave it aborted.
    EXPECT_EQ(scalar(QStringLiteral("SELECT 1")).toInt(), 1);
    exec(QStringLiteral("ROLLBACK"));
}

// The wording cannot be asked inside a transaction that already failed:
// the original error is shown, not the wording query's own failure, and the
// transaction is left to its owner.
TEST_F(ErrorPresenter, InsideAnAbortedTransactionTheOriginalErrorIsShown)
{
    exec(QStringLiteral("BEGIN"));
    EXPECT_THROW(exec(QStringLiteral("SELECT 1/0")), sql::SqlError);
    // The text contains the stored pattern 'duplicate key', so outside the aborted transaction it
    // would have been reworded. Seeing the raw text shows that the lookup was given up.
    const sql::IntegrityError original(QStringLiteral("duplicate key value"), QStringLiteral("23505"),
                                       QStringLiteral("INSERT INTO x"));
    EXPECT_EQ(present(std::make_exception_ptr(original)), QString::fromUtf8(original.what()));
    EXPECT_EQ(frame::F_Erro->sMensagemTecnica, QString::fromUtf8(original.what()));
    // Still failed: presenting the error must not roll back a transaction that belongs to someone
    // else.
    EXPECT_TRUE(host.TransactionFailed());
    exec(QStringLiteral("ROLLBACK"));
}

// A lost connection reads as such, in the operator's language, while the
// technical text keeps what the server or libpq said.
TEST_F(ErrorPresenter, ALostConnectionIsSaidPlainly)
{
    // Ends the session on the server's side; the client finds out only with its next statement.
    scratch.terminate(host);
    std::exception_ptr lost;
    try {
        exec(QStringLiteral("INSERT INTO quelt.quelt_session (name) VALUES ('x')"));
    } catch (const sql::ConnectionError&) {
        lost = std::current_exception();
    }
    ASSERT_TRUE(lost);
    EXPECT_EQ(present(lost), frame::TF_Erro::mensagemConexaoPerdida());
    EXPECT_TRUE(frame::F_Erro->sMensagemTecnica.contains(QStringLiteral("SQLSTATE")));
    // Any later error on that connection cannot ask for its wording either.
    EXPECT_EQ(present(appError(QStringLiteral("erro seguinte"))), frame::TF_Erro::mensagemConexaoPerdida());
}

// Everything that fails on one loss (the rest of the transaction, a timer
// while the message is on screen) is told once; the next loss is told
// again. A server that cannot be reached says so, not twice at once.
TEST_F(ErrorPresenter, EachLossIsToldOnce)
{
    sql::Database& db = sql::Database::Shared();
    // Returns the connection error as a pointer, which keeps the exception alive after the catch
    // block. A statement that succeeds is reported as a test failure, and other kinds of error
    // pass through.
    auto failure = [&db] {
        try {
            db.ExecuteDirect(QStringLiteral("SELECT 1"));
        } catch (const sql::ConnectionError&) {
            return std::current_exception();
        }
        ADD_FAILURE() << "the statement worked";
        return std::exception_ptr();
    };
    ScriptedDialogs dialogs;
    QStringList shown;
    auto capture = [&shown](QDialog& screen) {
        shown << static_cast<frame::TF_Erro&>(screen).Memo1->toPlainText();
        return int(QDialog::Accepted);
    };
    {
        // Opened before the connection is cut, so that the second statement fails too instead of
        // getting a new session. The block ends the transaction, and only then can the SELECT
        // below reconnect.
        sql::Transaction tx(db);
        scratch.terminate(host);
        const std::exception_ptr first = failure();
        const std::exception_ptr second = failure();  // the lost transaction refuses; nothing reconnects
        // One scripted screen serves three calls: the first error, the second raised while the
        // message is up, and the second again after it closes. Only the first may open a dialog.
        dialogs.thenScreen([&](QDialog& screen) {
            frame::HandleException(nullptr, second);  // a timer while the message is on screen
            return capture(screen);
        });
        frame::HandleException(nullptr, first);
        frame::HandleException(nullptr, second);
    }
    EXPECT_NO_THROW(db.ExecuteDirect(QStringLiteral("SELECT 1")));  // a new session
    scratch.terminate(db);
    // A statement has worked since the last message, so this counts as a new loss and needs a
    // screen of its own.
    dialogs.thenScreen(capture);
    frame::HandleException(nullptr, failure());

    const auto unreachable = std::make_exception_ptr(
        sql::ConnectionError(QStringLiteral("could not connect to server"), QStringLiteral("08001")));
    // The same failure raised while its message is up is dropped.
    dialogs.thenScreen([&](QDialog& screen) {
        frame::HandleException(nullptr, unreachable);
        return capture(screen);
    });
    frame::HandleException(nullptr, unreachable);
    // Unlike a lost connection, an unreachable server is reported again once the earlier message
    // has closed, since each attempt is a fresh answer to the operator.
    dialogs.thenScreen(capture);
    frame::HandleException(nullptr, unreachable);  // the operator tried again

    // Two losses and two failed attempts to connect give four messages, although HandleException
    // ran seven times.
    EXPECT_EQ(shown, (QStringList{frame::TF_Erro::mensagemConexaoPerdida(), frame::TF_Erro::mensagemConexaoPerdida(),
                                  frame::TF_Erro::mensagemBancoIndisponivel(),
                                  frame::TF_Erro::mensagemBancoIndisponivel()}));
}

// An error raised while another is on screen waits: the first stays as it
// was, and the second is shown when the first closes.
TEST_F(ErrorPresenter, ASecondErrorWaitsForTheFirstToClose)
{
    ScriptedDialogs dialogs;
    QStringList shown;
    dialogs.thenScreen([&](QDialog& screen) {
        auto& erro = static_cast<frame::TF_Erro&>(screen);
        // Returns without opening anything or touching the fields. Both texts are read after it to
        // show that they still belong to the first error.
        frame::HandleException(nullptr, appError(QStringLiteral("segundo erro")));
        shown << erro.Memo1->toPlainText() << erro.sMensagemTecnica;
        return int(QDialog::Accepted);
    });
    dialogs.thenScreen([&](QDialog& screen) {
        shown << static_cast<frame::TF_Erro&>(screen).Memo1->toPlainText();
        return int(QDialog::Accepted);
    });
    // Both dialogs open within this one call: the waiting error is shown before HandleException
    // returns.
    frame::HandleException(nullptr, appError(QStringLiteral("primeiro erro")));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("primeiro erro"), QStringLiteral("primeiro erro"),
                                  QStringLiteral("segundo erro")}));
    EXPECT_EQ(frame::F_Erro->sMensagemTecnica, QStringLiteral("segundo erro"));
}

TEST_F(ErrorPresenter, CopiesTheLastErrorsTechnicalText)
{
    present(appError(QStringLiteral("primeiro erro")));
    // The second error replaces the first, so the copied text must hold nothing of "primeiro
    // erro".
    present(std::make_exception_ptr(sql::SqlError(QStringLiteral("duplicate key"), QStringLiteral("23505"))));
    frame::F_Erro->Copiarinformaestcnicas1Click();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("****** Mensagem Exibida ******\nRegistro já cadastrado.\n\n"
                             "****** Mensagem Técnica ******\nduplicate key [SQLSTATE 23505]"));
}

TEST_F(ErrorPresenter, GuardedHandlersOfScreensReachIt)
{
    QPushButton button;
    // Qt does not support exceptions that leave a slot and pass through signal delivery. Guarded
    // catches them at the handler and sends them to the same presenter.
    QObject::connect(&button, &QPushButton::clicked, &button, frame::Guarded(&button, [] {
                         throw sql::SqlError(QStringLiteral("duplicate key"), QStringLiteral("23505"));
                     }));
    ScriptedDialogs dialogs;
    dialogs.thenScreen([](QDialog& screen) {
        EXPECT_EQ(static_cast<frame::TF_Erro&>(screen).Memo1->toPlainText(), QStringLiteral("Registro já cadastrado."));
        return int(QDialog::Accepted);
    });
    // click() runs the handler directly, so the dialog has opened and closed by the next line.
    button.click();
    EXPECT_EQ(dialogs.asked().size(), 1u);
}

TEST_F(ErrorPresenter, SilentAbortNeverReachesIt)
{
    ScriptedDialogs dialogs;  // nothing may be shown
    frame::HandleException(nullptr, std::make_exception_ptr(SilentAbort()));
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(ErrorPresenter, AccountingErrorsListTheInconsistenciesWhereverTheMarkerStands)
{
    // The marker may stand anywhere in the text but must match exactly: the third case fails on
    // letter case, the fourth on the missing underscore.
    const struct {
        const char* text;
        bool accounting;
    } cases[] = {{"CTB_ONLINE: lançamento sem conta", true},
                 {"ORA-20999: falha na integração CTB_ONLINE (lote 5)", true},
                 {"falha ctb_online", false},
                 {"CTB ONLINE", false}};
    for (const auto& c : cases) {
        addInconsistencias(3);
        ScriptedDialogs dialogs;
        dialogs.thenScreen([&](QDialog& screen) {
            if (c.accounting) {
                EXPECT_EQ(screen.windowTitle(), QStringLiteral("Inconsistências Contábeis"));
                auto* grid = screen.findChild<QTableView*>(QStringLiteral("cxGrid1"));
                EXPECT_EQ(grid->model()->rowCount(), 3);
                EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Empresa"));
                EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("lblTotal"))->text(), QStringLiteral("Total:3"));
            } else {
                EXPECT_EQ(screen.objectName(), QStringLiteral("F_Erro"));
            }
            return int(QDialog::Accepted);
        });
        frame::HandleException(nullptr, appError(QString::fromUtf8(c.text)));
        // Showing the inconsistencies empties the table, whereas an ordinary error leaves the
        // three rows alone.
        EXPECT_EQ(inconsistencias(), c.accounting ? 0 : 3) << c.text;
        // Without this the rows left by the third case would add to those of the fourth, giving 6
        // where 3 are expected.
        exec(QStringLiteral("DELETE FROM quelt_fis.inconsistencia_contabilizacao"));
    }
}

TEST_F(ErrorPresenter, InconsistenciesAreClearedWhenNoneOrWhenTheScreenFails)
{
    {
        ScriptedDialogs dialogs;  // empty table: no screen
        frame::HandleException(nullptr, appError(QStringLiteral("CTB_ONLINE")));
        EXPECT_TRUE(dialogs.asked().empty());
    }
    addInconsistencias(2);
    {
        ScriptedDialogs dialogs;
        // Throws from inside the open screen, so two dialogs are recorded: the inconsistency
        // screen at index 0 and the default message at index 1.
        dialogs.thenScreen([](QDialog&) -> int { throw AppError(QStringLiteral("falha ao mostrar")); });
        // The presenter's own failure gets the default presentation.
        dialogs.thenButton(ui::DialogButton::Ok);
        frame::HandleException(nullptr, appError(QStringLiteral("CTB_ONLINE")));
        ASSERT_EQ(dialogs.asked().size(), 2u);
        EXPECT_EQ(dialogs.asked()[1].text, QStringLiteral("falha ao mostrar"));
    }
    // The rows go even though the screen failed, so the next accounting error does not list them
    // again.
    EXPECT_EQ(inconsistencias(), 0);
}

TEST_F(ErrorPresenter, TheInconsistencyScreenAndItsReportNeverClaimAFileThatWasNotWritten)
{
    // The company is chosen and stored before the screen is built, because the checks right after
    // construction already expect its name.
    exec(QStringLiteral("SELECT pkg_quelt.set_empresa(1)"));
    exec(QStringLiteral("INSERT INTO quelt_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico')"));
    addInconsistencias(2);
    frame::TF_ProcessarContabilizacaoInconsistencia screen;
    // The name is stored in mixed case and held in capitals, accented letter included.
    EXPECT_EQ(screen.sEmpresaContabil, QStringLiteral("FRIGORÍFICO"));
    EXPECT_TRUE(screen.sPeriodoContabil.contains(QStringLiteral(" a ")));
    EXPECT_EQ(screen.B_Sair->text(), QStringLiteral("&Sair"));
    screen.Q_Inconsistencia.Open();
    // The stored description has 300 characters and the query returns 250.
    EXPECT_EQ(screen.Q_Inconsistencia.FieldByName(QStringLiteral("DESCRICAO")).AsString().size(), 250);

    // A PDF that cannot be written is an error, never "Relatório gravado em".
    QTemporaryDir dir;
    {
        ScriptedDialogs dialogs;
        dialogs.thenButton(ui::DialogButton::Ok);
        // The folders sem/pasta do not exist in the new temporary directory, so the file cannot be
        // created there.
        screen.DefinirArquivoPdf(dir.filePath(QStringLiteral("sem/pasta/relatorio.pdf")));
        screen.B_ImprimeClick();
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked()[0].text,
                  QStringLiteral("Não foi possível gravar o relatório em %1.").arg(screen.ArquivoPdf()));
    }
    ScriptedDialogs dialogs;
    dialogs.thenButton(ui::DialogButton::Ok);
    screen.DefinirArquivoPdf(dir.filePath(QStringLiteral("relatorio.pdf")));
    screen.B_ImprimeClick();
    // Compares the whole list of texts, so an extra message would fail the test as well.
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Relatório gravado em %1").arg(screen.ArquivoPdf())});
    QProcess text;
    // The "-" sends the extracted text to standard output. The tool has to be installed: if it
    // cannot start, waitForFinished() returns false and the test stops here.
    text.start(QStringLiteral("pdftotext"), {screen.ArquivoPdf(), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString pdf = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(pdf.contains(QStringLiteral("Relação Inconsistências Contabilização"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("FRIGORÍFICO")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Total:2")));

    // Esc closes it, as every single screen.
    screen.show();
    // The key goes to the grid and not to the screen, so Esc has to work while a child control has
    // the focus.
    QTest::keyClick(screen.cxGrid1, Qt::Key_Escape);
    EXPECT_FALSE(screen.isVisible());
}

TEST_F(ErrorPresenter, AfterLibExitTheReleasedPresenterIsNeverReached)
{
    // Takes the handler out and releases F_Erro, so HandleException must manage without either.
    frame::ModuleLibExit();
    EXPECT_FALSE(frame::ExceptionHandlerInstalled());
    ScriptedDialogs dialogs;
    dialogs.thenButton(ui::DialogButton::Ok);
    frame::HandleException(nullptr, appError(QStringLiteral("depois do LibExit")));
    ASSERT_EQ(dialogs.asked().size(), 1u);
    // A plain error box with the raw text replaces F_Erro, which is why a button is scripted and
    // not a screen.
    EXPECT_EQ(dialogs.asked()[0].kind, ui::DialogKind::Error);
    EXPECT_EQ(dialogs.asked()[0].text, QStringLiteral("depois do LibExit"));
}
