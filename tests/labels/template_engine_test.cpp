// The template engine against the database: checks and messages, parameters,
// one label per row, date-of-use stamps, destinations.

#include <QFile>

#include "labels/etiqueta_zpl.h"
#include "platform/core/app_error.h"
#include "tests/labels/label_fixture.h"
#include "tests/support/pty_pair.h"

using namespace quelt::labels;

namespace {

// Returns the message of an AppError thrown by f. When nothing is thrown, the fixed text returned
// matches no expected message, so a missing error shows up as a failed comparison. An exception of
// another type passes through and fails the test.
QString errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const quelt::AppError& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

// The name is given in lower case while the layouts write :NUMERO_CAIXA, so the tests that use
// this list also rely on names being matched without regard to case.
TParametrosEtiquetaList caixa(const QString& numero)
{
    TParametrosEtiquetaList l;
    l.Add(TParametrosEtiqueta{QStringLiteral("numero_caixa"), numero, tdTexto});
    return l;
}

} // namespace

TEST_F(LabelTest, ThreeRowsPrintThreeLabelsAndStampThreeTimes)
{
    // A pseudo-terminal stands in for the printer's device: the engine writes to pty.a and the
    // test reads what arrived at the other end.
    quelt::test::PtyPair pty;
    ASSERT_TRUE(pty.ready());
    pty.collect();
    // Three rows from generate_series give three labels. The null lote must print as nothing
    // between the brackets, and the hexadecimal text of descricao holds UTF-16 units, low byte
    // first: 4100 is A and 4200 is B.
    templateLayout(10,
                   QStringLiteral("select :NUMERO_CAIXA as numero_caixa, n as seq, null::text as lote,"
                                  " '41004200' as descricao from generate_series(1, 3) n"),
                   QStringLiteral("^XA^FD<<NUMERO_CAIXA>>-<<SEQ>>[<<LOTE>>]<<UNICODE DESCRICAO>>^XZ"));
    EXPECT_TRUE(ImprimirEtiquetaZPL(caixa(QStringLiteral("0001")), pty.a, 10, db(), QStringLiteral("EST1")));
    // The bytes cross the terminal in their own time; comparing before the third label has ended
    // could see part of the output.
    ASSERT_TRUE(pty.waitForCount("^XZ\r\n", 3));
    EXPECT_EQ(pty.received(), QByteArray("^XA^FD0001-1[]AB^XZ\r\n^XA^FD0001-2[]AB^XZ\r\n^XA^FD0001-3[]AB^XZ\r\n"));
    // One stamp for each label, not one for each call.
    EXPECT_EQ(stamps(10), 3);
}

TEST_F(LabelTest, LayoutChecksAndTheResolutionOfTheTerminal)
{
    const QString out = dir.filePath(QStringLiteral("out.prn"));
    // The last argument leaves this layout without a 300 dpi template, which the check on EST1
    // below depends on.
    templateLayout(11, QStringLiteral("select 1 as a"), QStringLiteral("^XA<<A>>^XZ"), QString());
    // A query made of blanks counts as empty.
    templateLayout(12, QStringLiteral("   "), QStringLiteral("^XA^XZ"));
    EXPECT_EQ(errorOf([&] { ImprimirEtiquetaZPL({}, out, 99, db(), QStringLiteral("EST1")); }),
              QStringLiteral("Layout Etiqueta (99) não localizado. Por favor verifique."));
    EXPECT_EQ(errorOf([&] { ImprimirEtiquetaZPL({}, out, 12, db(), QStringLiteral("EST1")); }),
              QStringLiteral("O campo Comando SQL do Layout Etiqueta (12) está vazio. Por favor verifique."));
    // the terminal prints at 300 dpi: the filled 203 dpi template does not help
    scratch.exec(QStringLiteral("insert into quelt_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao,"
                                " resolucao_impressora_zebra) values (1, 1, 'EST1', 2)"));
    EXPECT_EQ(errorOf([&] { ImprimirEtiquetaZPL({}, out, 11, db(), QStringLiteral("EST1")); }),
              QStringLiteral("O campo Código ZPL 300 dpi do Layout Etiqueta (11) está vazio. Por favor verifique."));
    // another terminal has no row: 203 dpi
    EXPECT_TRUE(ImprimirEtiquetaZPL({}, out, 11, db(), QStringLiteral("EST2")));
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The value 1 takes the place of the field, and the label is followed by CR LF.
    EXPECT_EQ(f.readAll(), QByteArray("^XA1^XZ\r\n"));
}

TEST_F(LabelTest, AnUnknownParameterFailsBeforeAnyLabel)
{
    const QString out = dir.filePath(QStringLiteral("out.prn"));
    // The list from caixa supplies the first parameter and not the second. The two rows would give
    // two labels if the check came too late.
    templateLayout(13, QStringLiteral("select :NUMERO_CAIXA as n, :PESO_ESTRANHO as p from generate_series(1, 2)"),
                   QStringLiteral("^XA<<N>>^XZ"));
    EXPECT_EQ(errorOf([&] { ImprimirEtiquetaZPL(caixa(QStringLiteral("1")), out, 13, db(), QStringLiteral("EST1")); }),
              QStringLiteral("Parâmetro (PESO_ESTRANHO) informado no SQL do Layout de Etiqueta (13) não previsto na Rotina de Impressão"));
    // Neither a file nor a stamp: the parameters are checked before the destination is opened.
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_EQ(stamps(13), 0);
    // a value that does not fit its type
    TParametrosEtiquetaList l;
    // Both parameters are now present, so the name check passes and the conversion of abc to a
    // number is what fails.
    l.Add(TParametrosEtiqueta{QStringLiteral("NUMERO_CAIXA"), QStringLiteral("1"), tdTexto});
    l.Add(TParametrosEtiqueta{QStringLiteral("PESO_ESTRANHO"), QStringLiteral("abc"), tdFloat});
    // The 6 in the message is the numeric value of tdFloat; reordering that enumeration would
    // change the text the operator reads.
    EXPECT_EQ(errorOf([&] { ImprimirEtiquetaZPL(l, out, 13, db(), QStringLiteral("EST1")); }),
              QStringLiteral("Atenção Problemas no parâmetro PESO_ESTRANHO com valor abc e tipo de dados 6"));
}

TEST_F(LabelTest, DestinationsOfOneLabelText)
{
    // lower-case "tsprn" is a file name; an unwritable device and an unreachable spooler are failures
    QDir::setCurrent(dir.path());
    // A bare file name is resolved against the current folder, hence the change of folder above.
    EnviarTextoPorta(QStringLiteral("^XA^XZ"), QStringLiteral("tsprn"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("tsprn"))));
    EnviarTextoPorta(QStringLiteral("   "), QStringLiteral("/nonexistent/x"));  // blank: nothing sent, no error
    EXPECT_EQ(errorOf([&] { EnviarTextoPorta(QStringLiteral("^XA^XZ"), QStringLiteral("/nonexistent/x")); }),
              QStringLiteral("Problemas ao abrir conexão com a porta /nonexistent/x da impressora !"));
    // Unlike tsprn, generic is recognised in lower case too. Taken as a file name, it would be
    // created in the current folder and raise no error.
    EXPECT_EQ(errorOf([&] { EnviarTextoPorta(QStringLiteral("^XA^XZ"), QStringLiteral("generic")); }),
              QStringLiteral("Problemas ao abrir conexão com a porta generic da impressora !"));
}

TEST_F(LabelTest, NothingPrintedIsNeverReportedAsPrinted)
{
    const QString out = dir.filePath(QStringLiteral("nada.prn"));
    // The query is valid but returns no row, so there is nothing to print and the engine has to
    // say so instead of returning quietly.
    templateLayout(14, QStringLiteral("select :NUMERO_CAIXA as n where false"), QStringLiteral("^XA<<N>>^XZ"));
    // The message lists each parameter, its name in upper case although it was given in lower
    // case, and then their number.
    EXPECT_EQ(errorOf([&] { ImprimirEtiquetaZPL(caixa(QStringLiteral("7")), out, 14, db(), QStringLiteral("EST1")); }),
              QStringLiteral("Etiqueta não impressa, faça a pesagem novamente.Layout (14) ! Parametros: NUMERO_CAIXA = 7\n"
                             "Total parametros: 1"));
    templateLayout(15, QStringLiteral("select 1 as a"), QStringLiteral("^XA<<A>>^XZ"));
    // The values just outside the valid range of 1 to 3, on both sides.
    for (const char* resolucao : {"4", "0"}) {
        // The old row is deleted first, so each pass has a single resolution for EST1.
        scratch.exec(QStringLiteral("delete from quelt_pcp.parametro_balanca;"
                                    "insert into quelt_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao,"
                                    " resolucao_impressora_zebra) values (1, 1, 'EST1', %1)").arg(QLatin1String(resolucao)));
        EXPECT_EQ(errorOf([&] { ImprimirEtiquetaZPL({}, out, 15, db(), QStringLiteral("EST1")); }),
                  QStringLiteral("A resolução da impressora (%1) do terminal não é 1, 2 nem 3: o Layout Etiqueta (15) não foi impresso.")
                      .arg(QLatin1String(resolucao)));
    }
    // Covers the query without rows and both bad resolutions: none of them got as far as creating
    // the file.
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(LabelTest, ALayoutQueryReadsWithReadOnlyRightsAndLeavesNoTrace)
{
    // The two functions do the same insert with different rights: the first runs as its caller,
    // the second, being security definer, as its owner.
    scratch.exec(QStringLiteral(
        "create table public.rastro (quem text);"
        "create function public.grava_rastro() returns text language sql as"
        " $$ insert into public.rastro values (current_user) returning current_user::text $$;"
        "create function public.grava_rastro_definer() returns text language sql security definer as"
        " $$ insert into public.rastro values (current_user) returning 'gravou' $$;"));
    const QString out = dir.filePath(QStringLiteral("leitura.prn"));
    // What the query itself may do: read, as the reading role.
    templateLayout(16, QStringLiteral("select current_user as papel, public.grava_rastro_definer() as efeito"),
                   QStringLiteral("^XA<<PAPEL>>/<<EFEITO>>^XZ"));
    EXPECT_TRUE(ImprimirEtiquetaZPL({}, out, 16, db(), QStringLiteral("EST1")));
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The text gravou shows that the insert did run inside the function, so the empty table
    // checked next comes from a rollback and not from a refusal.
    EXPECT_EQ(f.readAll(), QByteArray("^XAquelt_layout_reader/gravou^XZ\r\n"));
    // A write through a function with higher rights is rolled back with the query.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from public.rastro")).toInt(), 0);
    // A write of its own is refused, and the caller's transaction goes on unharmed.
    templateLayout(17, QStringLiteral("select public.grava_rastro() as efeito"), QStringLiteral("^XA<<EFEITO>>^XZ"));
    // Opened by the caller, so the failing layout query runs inside a transaction that is not the
    // engine's to end.
    db().StartTransaction();
    try {
        ImprimirEtiquetaZPL({}, out, 17, db(), QStringLiteral("EST1"));
        ADD_FAILURE() << "a layout query wrote";
    } catch (const quelt::sql::SqlError& e) {
        // 42501 is PostgreSQL's code for insufficient privilege; unlike the message text, it does
        // not depend on the server's language.
        EXPECT_EQ(e.sqlState(), QStringLiteral("42501")) << e.message().toStdString();
    }
    // PostgreSQL refuses further statements in an aborted transaction, so getting an answer shows
    // that the failure was contained. The value true shows that the login's own role is back.
    EXPECT_EQ(scalar(QStringLiteral("select (current_user = session_user)::text")).toString(), QStringLiteral("true"));
    db().Commit();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from public.rastro")).toInt(), 0);

    // Not even a session that logged in as a superuser (as this test's does)
    // lets the query take back the login's rights.
    ASSERT_EQ(scalar(QStringLiteral("select rolsuper::text from pg_roles where rolname = session_user")).toString(),
              QStringLiteral("true"));
    // The false asks for the role to be set for the whole session, not just the transaction; the
    // write after it would succeed if the change had been let through.
    templateLayout(18, QStringLiteral("select set_config('role', session_user::text, false) as papel,"
                                      " public.grava_rastro() as efeito"),
                   QStringLiteral("^XA<<PAPEL>><<EFEITO>>^XZ"));
    try {
        ImprimirEtiquetaZPL({}, out, 18, db(), QStringLiteral("EST1"));
        ADD_FAILURE() << "a layout query changed the session's role";
    } catch (const quelt::sql::SqlError& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("42501")) << e.message().toStdString();
    }
    // A rollback would leave the table empty as well, so it is the 42501 above that shows the
    // write was refused.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from public.rastro")).toInt(), 0);
}
