// The field-layout engine against the database: rendering rules, the label
// file, the destinations and every message.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "labels/layout_campos.h"
#include "labels/layout_select.h"
#include "labels/printer_output.h"
#include "tests/labels/label_fixture.h"

using namespace quelt::labels;

namespace {

// Empty for a missing file as for an empty one; the cases that need the difference ask
// QFile::exists().
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// A case describes a layout with fieldLayout(), then each record() followed by its field() calls,
// prints it with print(), and checks the output file, the messages in shown() and the uses in
// stamps(). print() takes the layout made last. Messages add up within a case, so they are cleared
// before they are checked again.
class FieldLayoutTest : public LabelTest {
protected:
    // Prints layoutId for a request to the output file; returns whether it printed.
    bool print(const QString& numeroCaixa = QStringLiteral("00000042"))
    {
        // Read from the database at each print, so a change to the layout's row between two prints
        // takes effect.
        LayoutEtiqueta layout;
        // EXPECT and not ASSERT: ASSERT returns without a value, which a bool function cannot do.
        EXPECT_TRUE(LerLayoutEtiqueta(db(), layoutId, layout));
        etq.numeroCaixa = numeroCaixa;
        etq.portaImpressora = out;
        bool direto = false;
        return ImprimirLayoutCampos(db(), etq, layout, FonteParametrosEtiqueta::DoBanco(db(), QStringLiteral("EST1")),
                                    direto);
    }
    TEtiqueta etq;
    QString out = dir.filePath(QStringLiteral("label.prn"));
};

TEST_F(FieldLayoutTest, RecordsBecomeLinesWithPaddingOnlyBetweenFields)
{
    // Two rows, so the three records below are written twice, row by row.
    fieldLayout(20, QStringLiteral(
        "select 'BOI'::varchar as nome, 1.5::numeric as peso, 7::money as valor, 12::integer as qtd,"
        " timestamp '2026-12-15 08:30' as data_producao, :NUMERO_CAIXA as numero_caixa, :PESO as peso_liquido,"
        " n as seq from generate_series(1, 2) n"));
    record(1, true);
    field(1, QStringLiteral("C"), QStringLiteral("A"), 3);
    // Last in its record, so "BOI" is not filled to 5, while the "A" before it is filled to 3: "A
    // BOI".
    field(2, QStringLiteral("V"), QStringLiteral("NOME"), 5);
    record(2, true);
    // 1.5 under this mask is 1,50 once its leading blanks are removed, then filled to 6 because
    // another field follows.
    field(1, QStringLiteral("V"), QStringLiteral("PESO"), 6, QStringLiteral("990D00"));
    field(2, QStringLiteral("C"), QStringLiteral("|"), 1);
    field(3, QStringLiteral("V"), QStringLiteral("VALOR"), 4);  // a fixed-point money column: left out
    field(4, QStringLiteral("V"), QStringLiteral("QTD"), 8, QStringLiteral("FM9G999"), QStringLiteral("1"));
    record(3, false);
    field(1, QStringLiteral("V"), QStringLiteral("DATA_PRODUCAO"), {}, QStringLiteral("DD/MM/YYYY"));
    field(2, QStringLiteral("C"), QStringLiteral(" CX "));
    field(3, QStringLiteral("V"), QStringLiteral("NUMERO_CAIXA"));
    field(4, QStringLiteral("C"), QStringLiteral(" "));
    // The mask keeps a blank for the sign, which is not removed in this record, so with the
    // literal blank of field 4 there are two before 1.234,500.
    field(5, QStringLiteral("V"), QStringLiteral("PESO_LIQUIDO"), {}, QStringLiteral("9G990D000"));
    etq.pesoLiquido = 1234.5;
    ASSERT_TRUE(print()) << shown().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(shown().isEmpty()) << shown().join(QLatin1Char('\n')).toStdString();
    // The literal is split where record 2 ends and record 3 begins. No line break is sent between
    // records or rows, only one at the end of the job.
    const QByteArray label = "A  BOI1,50  |12" "15/12/2026 CX 00000042  1.234,500";
    EXPECT_EQ(readFile(out), label + label + "\r\n");
    EXPECT_EQ(stamps(20), 1);
    EXPECT_TRUE(QDir(PastaEtiquetas()).entryList({QStringLiteral("etiqueta_00000042*")}, QDir::Files).isEmpty());
}

TEST_F(FieldLayoutTest, HostileColumnNameIsAnUnknownColumnAndNothingRuns)
{
    // touch() leaves a row behind when it runs, so counting the rows of side_effect tells whether
    // the column name was executed as SQL.
    scratch.exec(QStringLiteral(
        "create table public.side_effect (x int);"
        "create function public.touch() returns int language sql as $$ insert into public.side_effect values (1) returning 1 $$;"));
    fieldLayout(21, QStringLiteral("select 'BOI' as nome"));
    record(1, false);
    // Pasted between quotes as it is, this name would end the quoting early and add a column that
    // calls touch(). Taken whole, it is a name that no column of the query has.
    field(1, QStringLiteral("V"), QStringLiteral("nome\" , (select public.touch()) as \"y"));
    EXPECT_FALSE(print());
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown()[0].startsWith(QStringLiteral("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\n21 - Campos!\n\n")))
        << shown()[0].toStdString();
    EXPECT_TRUE(shown()[0].contains(QStringLiteral("não encontrado")));
    EXPECT_EQ(fonts[0], 9);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from public.side_effect")).toInt(), 0);
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_EQ(stamps(21), 1);  // the date of use is set after every attempt
}

TEST_F(FieldLayoutTest, InactiveLayoutAndNoRowsAreToldAndNotPrinted)
{
    // The condition does not hold for the box numbers used here, so no row comes back. The "null"
    // goes into ativo, and a null there counts as inactive.
    fieldLayout(22, QStringLiteral("select 'x' as nome where :NUMERO_CAIXA = 'nunca'"), "null");
    record(1, false);
    field(1, QStringLiteral("V"), QStringLiteral("NOME"));
    EXPECT_FALSE(print());
    ASSERT_EQ(shown().size(), 2);
    EXPECT_EQ(shown()[0], QStringLiteral("O Layout Informado(22) encontra-se inativo! Por favor, verifique!"));
    EXPECT_EQ(fonts[0], 20);
    EXPECT_TRUE(shown()[1].endsWith(QStringLiteral("Operação cancelada")));

    messages.clear();
    scratch.exec(QStringLiteral("update quelt_ven.layout_exp set ativo = 1 where id_layout_exp = 22"));
    // Active now but still without rows: the message lists the one parameter that the query names,
    // with its value.
    EXPECT_FALSE(print(QStringLiteral("123")));
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0], QStringLiteral("Etiqueta não impressa, faça a pesagem novamente.Layout (22) ! Parametros: "
                                         "NUMERO_CAIXA = 123\nTotal parametros: 1"));
    EXPECT_FALSE(QFile::exists(out));
    // Both attempts count, the one on the inactive layout too.
    EXPECT_EQ(stamps(22), 2);
}

TEST_F(FieldLayoutTest, UnicodeFieldSendsTheTextDirectly)
{
    // Two UTF-16 units in hex, low byte first: e700 is ç and e300 is ã.
    fieldLayout(23, QStringLiteral("select 'e700e300' as descricao, 'X' as nome"));
    record(1, false);
    field(1, QStringLiteral("C"), QStringLiteral("^FD"));
    field(2, QStringLiteral("U"), QStringLiteral("DESCRICAO"));
    record(2, false);
    field(1, QStringLiteral("V"), QStringLiteral("NOME"));
    ASSERT_TRUE(print());
    EXPECT_EQ(readFile(out), QStringLiteral("^FDçãX\r\n").toUtf8());
    // direct mode also tells a destination that cannot be written
    messages.clear();
    out = QStringLiteral("/nonexistent/label.prn");
    EXPECT_FALSE(print());
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Problemas ao abrir conexão com a porta /nonexistent/label.prn da impressora !")});
}

TEST_F(FieldLayoutTest, LabelFileNameCollisionAppendsTheTimeAndLeavesTheOldFileAndNeverFollowsALink)
{
    const QString pasta = dir.path() + QLatin1Char('/');
    QFile old(pasta + QStringLiteral("etiqueta_77"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // A fixed clock makes the suffix known: 15/12/26 at 08:05:09 becomes 151226_08_05_09.
    const QDateTime moment(QDate(2026, 12, 15), QTime(8, 5, 9));
    EXPECT_EQ(ReservarArquivoEtiqueta(pasta, QStringLiteral("77"), [&] { return moment; }),
              pasta + QStringLiteral("etiqueta_77151226_08_05_09"));
    // The first call created the file it named, so at the same moment both names are taken. The
    // result is then empty: no third name is tried.
    EXPECT_EQ(ReservarArquivoEtiqueta(pasta, QStringLiteral("77"), [&] { return moment; }), QString());
    EXPECT_EQ(readFile(pasta + QStringLiteral("etiqueta_77")), QByteArray("old"));

    // A link waiting under the label's name: the name counts as taken and
    // the file it points to is never created.
    const QString alvo = dir.filePath(QStringLiteral("alvo_do_link"));
    // The target does not exist, so QFile::exists() on the link's name would say false. Only a
    // creation that refuses a name already in use notices the link.
    ASSERT_TRUE(QFile::link(alvo, pasta + QStringLiteral("etiqueta_88")));
    EXPECT_EQ(ReservarArquivoEtiqueta(pasta, QStringLiteral("88"), [&] { return moment; }),
              pasta + QStringLiteral("etiqueta_88151226_08_05_09"));
    EXPECT_FALSE(QFile::exists(alvo));
}

TEST_F(FieldLayoutTest, SendingALabelFileReportsEachProblem)
{
    const QString file = dir.filePath(QStringLiteral("etiqueta_1"));
    EXPECT_EQ(EnviarArquivoPorta(file, out), ResultadoEnvio::Falhou);  // missing file: failure, no message
    EXPECT_TRUE(shown().isEmpty());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("^XA\r\n^FDx^FS\r\n^XZ\r\n");
    f.close();
    EXPECT_EQ(EnviarArquivoPorta(file, out), ResultadoEnvio::Enviado);
    // The line breaks inside the file are left out and a single one closes the job.
    EXPECT_EQ(readFile(out), QByteArray("^XA^FDx^FS^XZ\r\n"));
    EXPECT_EQ(EnviarArquivoPorta(file, QStringLiteral("/nonexistent/lp0")), ResultadoEnvio::Falhou);
    EXPECT_EQ(EnviarArquivoPorta(file, QStringLiteral("GENERIC")), ResultadoEnvio::Falhou);  // no spooler answers
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("Problemas ao abrir a porta /nonexistent/lp0 da impressora !"),
                                    QStringLiteral("Problemas ao abrir conexão com a porta GENERIC da impressora !")}));

    // An empty file: nothing to send, which is not a failure.
    messages.clear();
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.close();
    EXPECT_EQ(EnviarArquivoPorta(file, out), ResultadoEnvio::NadaAEnviar);

    // A label file that cannot be opened (here a link, never followed) is a
    // reading problem, and nothing is sent.
    const QString link = dir.filePath(QStringLiteral("etiqueta_2"));
    // The target is readable and by now empty, so following the link would give NadaAEnviar, not
    // Falhou.
    ASSERT_TRUE(QFile::link(file, link));
    // Left by the earlier send; removed so that the last check shows that this one wrote nothing.
    QFile::remove(out);
    EXPECT_EQ(EnviarArquivoPorta(link, out), ResultadoEnvio::Falhou);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Problemas ao ler o arquivo de impressão \"%1\"!").arg(link)});
    EXPECT_FALSE(QFile::exists(out));
}

// A label file whose name cannot even be looked at (its folder is a link
// that loops) is a problem before the file is opened, told as such.
TEST_F(FieldLayoutTest, ALabelFileThatCannotBeReachedIsToldAndNotSent)
{
    const QString laco = dir.filePath(QStringLiteral("laco"));
    // A link to itself: resolving a path under it fails with ELOOP and not with "no such file",
    // which sets this case apart from the missing label file, which fails without a message.
    ASSERT_TRUE(QFile::link(laco, laco));
    const QString file = laco + QStringLiteral("/etiqueta_1");
    EXPECT_EQ(EnviarArquivoPorta(file, out), ResultadoEnvio::Falhou);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Problemas ao acessar o arquivo de impressão \"%1\"!").arg(file)});
    EXPECT_EQ(fonts, QList<int>{20});
    EXPECT_EQ(sounds, QList<bool>{true});
    EXPECT_FALSE(QFile::exists(out));
}

// A printer behind a FIFO whose reader opens and goes away at once, while
// a long label is being written: the label is not sent, the operator is
// told, and the process goes on.
TEST_F(FieldLayoutTest, APrinterPipeClosedWhileALabelIsWrittenIsASendingProblem)
{
    const QString file = dir.filePath(QStringLiteral("etiqueta_1"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // About 40 bytes a line, more than 700 kB in all, while a Linux pipe holds 64 kB by default:
    // the writer cannot finish into the buffer before the reader has gone.
    for (int i = 0; i < 20000; ++i)
        f.write("^FO10,10^FDCAIXA 00000042 LINHA " + QByteArray::number(i) + "^FS\r\n");
    f.close();
    const QString fifo = dir.filePath(QStringLiteral("impressora"));
    const QByteArray fifoName = QFile::encodeName(fifo);
    // Checked before the thread starts: an ASSERT that returned while the thread was still
    // joinable would end the program.
    ASSERT_EQ(::mkfifo(fifoName.constData(), 0600), 0);
    // The reader waits for the writer, then leaves without reading.
    std::thread reader([&fifoName] {
        // Opening a FIFO to read waits until someone opens it to write. After the close, further
        // writes fail with EPIPE and raise SIGPIPE, which by default would end the process.
        const int fd = ::open(fifoName.constData(), O_RDONLY);
        if (fd >= 0)
            ::close(fd);
    });
    const ResultadoEnvio resultado = EnviarArquivoPorta(file, fifo);
    // Frees a reader still waiting if nothing opened the FIFO.
    const int liberta = ::open(fifoName.constData(), O_WRONLY | O_NONBLOCK);
    if (liberta >= 0)
        ::close(liberta);
    // Joined before fifoName, which the thread uses by reference, goes away.
    reader.join();
    EXPECT_EQ(resultado, ResultadoEnvio::Falhou);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Problemas ao enviar dados para a impressora !")});
}

TEST_F(FieldLayoutTest, StationRenderingPadsAlwaysAndKnowsNoUnicode)
{
    fieldLayout(24, QStringLiteral("select 'BOI' as nome from generate_series(1, 2)"));
    record(1, true);
    field(1, QStringLiteral("V"), QStringLiteral("NOME"), 5, {}, QStringLiteral("1"));
    // Neither decoded as hex nor looked up as a column on this path: the content itself is
    // written.
    field(2, QStringLiteral("U"), QStringLiteral("^FS"), 3);
    record(2, false);
    field(1, QStringLiteral("C"), QStringLiteral("^XZ"));
    LayoutEtiqueta layout;
    ASSERT_TRUE(LerLayoutEtiqueta(db(), 24, layout));
    EXPECT_EQ(LinhasLayoutEstacao(db(), layout, {}),
              (QStringList{QStringLiteral("BOI  ^FS"), QStringLiteral("^XZ"), QStringLiteral("BOI  ^FS"), QStringLiteral("^XZ")}));
    // This path leaves the layout's date of use alone, unlike print().
    EXPECT_EQ(stamps(24), 0);
}

TEST_F(FieldLayoutTest, NumberMasksGiveWhatTheOriginalDatabasePrinted)
{
    // The original rendered with NLS_NUMERIC_CHARACTERS=',.': D and G are the
    // decimal comma and group point, a written period or comma stays itself.
    struct Case {
        double valor;
        const char* mascara;
        const char* original;
    } cases[] = {
        {1.5, "990D00", "1,50"},
        {1.5, "990.00", "1.50"},
        {1234.5, "9G990D00", "1.234,50"},
        {1234.5, "9,990.00", "1,234.50"},
        {1234.5, "FM9G999D0", "1.234,5"},
        {0.5, "FM990D000", "0,500"},
        {-2.25, "990D00", "-2,25"},
        {1234567, "9G999G999", "1.234.567"},
        // quoted text (PostgreSQL's own) is never touched by the swap
        {1.5, "\"Peso: \"FM990D00\" kg.\"", "Peso: 1,50 kg."},
        {1234.5, "\"a,b.\"FM9G990", "a,b.1.235"},
    };
    // In the last case the mask has no decimals, so 1234.5 is rounded to 1235 and the G prints the
    // point, while the comma and period inside the quotes stay as written.
    for (const Case& c : cases) {
        CampoLayout campo;
        campo.ordemRegistro = 1;
        campo.tipo = QStringLiteral("V");
        campo.conteudo = QStringLiteral("V");
        campo.formato = QString::fromUtf8(c.mascara);
        // Removes the blanks the mask puts in front, without which 1.5 under 990D00 would not
        // equal "1,50".
        campo.eliminaEspacoVazio = true;
        // Built anew for each case, so that its select holds this one field. The column is "v" and
        // the field asks for "V": the case of a name does not matter.
        MontadorSelectLayout montador({{QStringLiteral("v"), quelt::sql::FieldKind::Numeric, 1700}},
                                      [this](const QString& n) { return db().QuoteIdentifier(n); },
                                      [this](const QString& t) { return db().QuoteLiteral(t); });
        montador.Adiciona(campo);
        quelt::sql::Query q(db());
        q.SetSQL(montador.Comando(QStringLiteral("select :V::numeric as v")));
        q.ParamByName(QStringLiteral("V")).SetAsFloat(c.valor);
        q.Open();
        EXPECT_EQ(q.Fields(0).AsString(), QString::fromUtf8(c.original)) << c.mascara << " " << c.valor;
    }
}

TEST_F(FieldLayoutTest, TheDataQueryRunsOncePerLabel)
{
    // nextval is not undone by a rollback, so each run of the query counts. With security definer
    // the function uses the sequence under its owner's rights, whatever role prints.
    scratch.exec(QStringLiteral(
        "create sequence public.execucoes;"
        "create function public.conta_execucao() returns bigint language sql security definer as"
        " $$ select nextval('public.execucoes') $$;"));
    fieldLayout(25, QStringLiteral("select public.conta_execucao() as n"));
    record(1, false);
    field(1, QStringLiteral("V"), QStringLiteral("N"), {}, QStringLiteral("FM999"));
    ASSERT_TRUE(print()) << shown().join(QLatin1Char('\n')).toStdString();
    // A new sequence also reads 1, so this rules out a second run; the 2 after the next print
    // shows that runs are counted.
    EXPECT_EQ(scalar(QStringLiteral("select last_value from public.execucoes")).toInt(), 1);
    ASSERT_TRUE(print());
    EXPECT_EQ(scalar(QStringLiteral("select last_value from public.execucoes")).toInt(), 2);
}

// A layout whose query runs past the time limit of the setting stops its
// own label with a message that says so; the next label is not held up.
TEST_F(FieldLayoutTest, ASlowLayoutQueryStopsItsOwnLabelAtTheTimeLimit)
{
    QTemporaryDir config;
    const QByteArray configAntes = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // Declared right after the change, so an ASSERT that returns early still puts the variable
    // back.
    const auto volta = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", configAntes); });
    ASSERT_TRUE(QDir(config.path()).mkpath(QStringLiteral("Quelt")));
    {
        // In a block of its own, so the file is closed and written out before print() needs the
        // setting.
        QFile settings(config.filePath(QStringLiteral("Quelt/PesagemDesossa.conf")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[Etiquetas]\nPrazoConsultaSegundos=0.3\n");
    }
    fieldLayout(27, QStringLiteral("select 'LENTA' as nome from pg_sleep(5)"));
    record(1, false);
    field(1, QStringLiteral("V"), QStringLiteral("NOME"));
    EXPECT_FALSE(print());
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown()[0].contains(QStringLiteral("A consulta do layout não terminou em 0.3 segundos")))
        << shown()[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(out));
    // 0 means no limit: the time limit must not stay on the connection, where it would stop later
    // queries too.
    EXPECT_EQ(scalar(QStringLiteral("select current_setting('statement_timeout')")).toString(), QStringLiteral("0"));

    fieldLayout(28, QStringLiteral("select 'RAPIDA' as nome"));
    record(1, false);
    field(1, QStringLiteral("V"), QStringLiteral("NOME"));
    EXPECT_TRUE(print()) << shown().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(readFile(out), QByteArray("RAPIDA\r\n"));
}

TEST_F(FieldLayoutTest, LabelFilesGoOnlyToAFolderOfTheUsersOwn)
{
    QTemporaryDir base;
    // Mode 0700, so the base itself is private and only the folder inside it is in question.
    ASSERT_TRUE(QFile::setPermissions(base.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray runtimeAntes = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", base.path().toUtf8());
    fieldLayout(26, QStringLiteral("select 'BOI' as nome"));
    record(1, false);
    field(1, QStringLiteral("V"), QStringLiteral("NOME"));
    const QString quelt = base.path() + QStringLiteral("/QUELT");
    const QByteArray caminho = quelt.toLocal8Bit();
    // Stands for another user. Giving files away needs root rights on Linux, so without them the
    // ASSERTs below end the test.
    constexpr uid_t kOutro = 65534;

    // Another user's link where the label folder belongs: never followed.
    QTemporaryDir alvo;
    ASSERT_EQ(::symlink(alvo.path().toLocal8Bit().constData(), caminho.constData()), 0);
    // lchown changes the link itself; chown would follow it and change alvo.
    ASSERT_EQ(::lchown(caminho.constData(), kOutro, kOutro), 0);
    EXPECT_FALSE(print());
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown()[0].contains(QStringLiteral("não é privada"))) << shown()[0].toStdString();
    EXPECT_TRUE(QDir(alvo.path()).isEmpty());

    // A folder another user left there, open to all.
    ASSERT_EQ(::unlink(caminho.constData()), 0);
    ASSERT_EQ(::mkdir(caminho.constData(), 0777), 0);
    ASSERT_EQ(::chown(caminho.constData(), kOutro, kOutro), 0);
    // mkdir's mode is cut by the umask, 0777 to 0755 under 022, so the open rights are set again.
    ASSERT_EQ(::chmod(caminho.constData(), 0777), 0);
    messages.clear();
    EXPECT_FALSE(print());
    EXPECT_EQ(shown().size(), 1);

    // The user's own folder: created closed to others, and left empty.
    ASSERT_EQ(::rmdir(caminho.constData()), 0);
    // The rmdir above succeeds only on an empty folder, so the refused print left no label file
    // there.
    messages.clear();
    EXPECT_TRUE(print()) << shown().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(QFileInfo(quelt).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    EXPECT_TRUE(QDir(quelt).isEmpty());
    EXPECT_EQ(readFile(out), QByteArray("BOI\r\n"));

    if (runtimeAntes.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", runtimeAntes);
}
