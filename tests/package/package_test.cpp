// The Debian package as a terminal gets it: unpacked under a root of its
// own, its programs run from there against the test cluster, finding their
// module and shipped files through their own place, not the build tree.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/core/shipped_files.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "tests/support/scratch_database.h"

using namespace quelt;

namespace {

// The macro is a string literal joined at compile time. Its folder holds the .deb file itself, and
// root below it the unpacked tree.
QString unpackedRoot()
{
    return QStringLiteral(QUELT_UNPACKED_PACKAGE "/root");
}

// Paths are given relative to /usr: share/applications becomes root/usr/share/applications under
// the package folder.
QString installed(const QString& relative)
{
    return unpackedRoot() + QStringLiteral("/usr/") + relative;
}

QString program(const char* name)
{
    return installed(QStringLiteral(QUELT_INSTALL_BINDIR "/") + QLatin1String(name));
}

// An exit code of -1 means that the program did not end normally, as after a crash.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program to its end and collects its output. The child inherits the test's environment,
// with the offscreen platform added so that its windows need no display. PGDATABASE and
// PGSERVICEFILE are set when an argument names them, and otherwise stay as inherited.
ProgramRun run(const QString& executable, const QStringList& arguments, const QString& database = {},
               const QString& serviceFile = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!database.isEmpty())
        env.insert(QStringLiteral("PGDATABASE"), database);
    if (!serviceFile.isEmpty())
        env.insert(QStringLiteral("PGSERVICEFILE"), serviceFile);
    p.setProcessEnvironment(env);
    // Started without a shell, so arguments with blanks or special characters need no quoting.
    p.start(executable, arguments);
    // Also fails if the program could not be started. It is an EXPECT because GoogleTest's ASSERT
    // macros cannot be used in a function that returns a value.
    EXPECT_TRUE(p.waitForFinished(180000)) << executable.toStdString() << " did not finish";
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Reads one field of the package's control data through dpkg-deb, without the line end it prints.
QString controlField(const char* field)
{
    const QStringList packages = QDir(QStringLiteral(QUELT_UNPACKED_PACKAGE))
                                     .entryList({QStringLiteral("*.deb")}, QDir::Files);
    // With no package, or with several, it is unclear which one to ask; the empty answer then
    // fails the caller's comparison.
    if (packages.size() != 1)
        return {};
    return run(QStringLiteral("dpkg-deb"),
               {QStringLiteral("-f"), QStringLiteral(QUELT_UNPACKED_PACKAGE "/") + packages.first(), QLatin1String(field)})
        .out.trimmed();
}

// Connects to the postgres database, because PostgreSQL does not drop the database a session is
// connected to. IF EXISTS allows the call before the database is first created, and FORCE ends
// sessions still open on it. The name goes into the text because an identifier cannot be a bound
// parameter.
void dropDatabase(const QString& name)
{
    sql::Database admin(QStringLiteral("package_admin"));
    admin.OpenWith({{QStringLiteral("dbname"), QStringLiteral("postgres")}});
    // The name is the test's own, digits and underscores.
    admin.ExecuteDirect(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
}

} // namespace

TEST(InstalledPackage, PutsEachPartInItsStandardPlace)
{
    const QString bin = QStringLiteral(QUELT_INSTALL_BINDIR "/");
    const QString data = QStringLiteral(QUELT_INSTALL_DATADIR "/");
    const QString doc = QStringLiteral(QUELT_INSTALL_DOCDIR "/");
    // Each row gives a path below /usr and whether the file must be executable: the programs and
    // the load script must be, the module and the data files must not.
    const struct {
        QString path;
        bool executable;
    } parts[] = {
        {bin + QStringLiteral("quelt-audit"), true},
        {bin + QStringLiteral("quelt-host"), true},
        {bin + QStringLiteral("quelt-label-print"), true},
        {bin + QStringLiteral("quelt-relatorio-pesagem"), true},
        {bin + QStringLiteral("quelt-scale-simulator"), true},
        {bin + QStringLiteral("quelt-station-stress"), true},
        {QStringLiteral(QUELT_INSTALL_MODULEDIR "/libquelt_pesagem_desossa.so"), false},
        {data + QStringLiteral("db/load"), true},
        {data + QStringLiteral("db/schema/000_roles.sql"), false},
        {data + QStringLiteral("db/schema/900_grants.sql"), false},
        {data + QStringLiteral("sounds/ok.wav"), false},
        {data + QStringLiteral("sounds/Erro.wav"), false},
        {data + QStringLiteral("translations/qtbase_es.qm"), false},
        {data + QStringLiteral("translations/qtbase_pt.qm"), false},
        {doc + QStringLiteral("copyright"), false},
        {doc + QStringLiteral("installing.md"), false},
        {QStringLiteral("share/applications/quelt-host.desktop"), false},
        {QStringLiteral("share/icons/hicolor/scalable/apps/quelt-host.svg"), false},
    };
    // These checks do not stop the test, so one run reports all misplaced parts.
    for (const auto& part : parts) {
        const QFileInfo file(installed(part.path));
        EXPECT_TRUE(file.isFile()) << part.path.toStdString();
        // Compared both ways: a data file with a stray execute permission fails just as a program
        // without one does.
        EXPECT_EQ(file.isExecutable(), part.executable) << part.path.toStdString();
    }
    // A manual page for every program installed.
    for (const QString& name : QDir(installed(bin)).entryList(QDir::Files)) {
        // For example, quelt-host needs share/man/man1/quelt-host.1.gz. The names come from the
        // installed folder, so a program added later is checked without a change here.
        const QString page = QStringLiteral("share/man/man1/") + name + QStringLiteral(".1.gz");
        EXPECT_TRUE(QFileInfo(installed(page)).isFile()) << page.toStdString();
    }
    // Every schema script the source tree has, none left behind.
    const QStringList scripts = QDir(test::sourceDir() + QStringLiteral("/db/schema")).entryList({QStringLiteral("*.sql")});
    // Both listings come sorted by name, so they are equal when the same names are in both
    // folders. The contents are not compared.
    EXPECT_EQ(QDir(installed(data + QStringLiteral("db/schema"))).entryList({QStringLiteral("*.sql")}), scripts);

    QFile desktop(installed(QStringLiteral("share/applications/quelt-host.desktop")));
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(desktop.readAll());
    // The line ends on both sides make this match a whole line, so a longer key such as
    // GenericName does not count.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nName=Entrada Produção\n"))) << entry.toStdString();

    EXPECT_EQ(controlField("Package"), QStringLiteral("quelt"));
    const QString depends = controlField("Depends");
    // Looks for the bare names, so version conditions in the field do not matter.
    for (const char* library : {"libpq5", "libqt6widgets6", "libqt6serialport6", "libcups2", "qt6-qpa-plugins", "libzint",
                                "fonts-dejavu-core"})
        EXPECT_TRUE(depends.contains(QLatin1String(library))) << library << " not in: " << depends.toStdString();
}

// Debian's policy checker finds nothing wrong with the package, and only
// the remarks below to say: the spelling of a Portuguese word cut at its
// accent ("funcion", of "funcionário") and the build's hardening flags.
TEST(InstalledPackage, DebiansPolicyCheckerFindsNoErrorOrWarning)
{
    if (QStandardPaths::findExecutable(QStringLiteral("lintian")).isEmpty())
        GTEST_SKIP() << "lintian is not installed (scripts/setup installs it)";
    const QStringList packages = QDir(QStringLiteral(QUELT_UNPACKED_PACKAGE))
                                     .entryList({QStringLiteral("*.deb")}, QDir::Files);
    ASSERT_EQ(packages.size(), 1);
    const ProgramRun lintian = run(QStringLiteral("lintian"),
                                   {QStringLiteral("--allow-root"), QStringLiteral("--no-tag-display-limit"),
                                    QStringLiteral(QUELT_UNPACKED_PACKAGE "/") + packages.first()});
    QStringList found;
    // Keeps the lines for errors (E:) and warnings (W:); information and other remarks are let
    // through.
    for (const QString& line : lintian.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (line.startsWith(QStringLiteral("E: ")) || line.startsWith(QStringLiteral("W: ")))
            found << line;
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
    // A checker that crashed may print no findings and would pass the check above. Its other exit
    // codes are accepted, since the lines decide the outcome.
    EXPECT_NE(lintian.exitCode, -1) << lintian.err.toStdString();
}

// The module and the programs find the sounds and Qt's translations of the
// installation from their own folder, wherever the root is.
TEST(InstalledPackage, ShippedFilesAreFoundFromTheModuleAndFromThePrograms)
{
    // The module and the programs sit in different folders, yet both must lead to the same data
    // folder.
    for (const QString& binaryFolder : {installed(QStringLiteral(QUELT_INSTALL_MODULEDIR)),
                                        installed(QStringLiteral(QUELT_INSTALL_BINDIR))}) {
        for (const QString& subfolder : {QStringLiteral("sounds"), QStringLiteral("translations")})
            EXPECT_EQ(InstalledDataFolder(binaryFolder, subfolder),
                      installed(QStringLiteral(QUELT_INSTALL_DATADIR "/") + subfolder))
                << binaryFolder.toStdString();
    }
    // A subfolder that was not installed gives an empty string, not a path that does not exist.
    EXPECT_EQ(InstalledDataFolder(installed(QStringLiteral(QUELT_INSTALL_MODULEDIR)), QStringLiteral("nothing")),
              QString());
}

TEST(InstalledPackage, HostSaysHowItIsUsed)
{
    const ProgramRun help = run(program("quelt-host"), {QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("usage: quelt-host "))) << help.out.toStdString();
    for (const char* option : {"--db CONNINFO", "--param NAME=VALUE", "--modeless", "Exit codes:"})
        EXPECT_TRUE(help.out.contains(QLatin1String(option))) << option;
    // Help that was asked for goes to standard output, with nothing on the error stream.
    EXPECT_EQ(help.err, QString());

    const ProgramRun version = run(program("quelt-host"), {QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    // The whole output is compared, with the version the test was built with, so a package left
    // from an earlier build of another version fails here.
    EXPECT_EQ(version.out, QStringLiteral("quelt-host " QUELT_VERSION "\n"));
}

// No module beside the installed host: it loads the one in the
// installation's module folder, opens the list and unloads it cleanly.
TEST(InstalledPackage, HostLoadsTheInstalledModule)
{
    test::ScratchDatabase scratch;
    // The two options --modeless and --no-loop let the run end with no operator; --check-unload
    // asks for the line tested below.
    const ProgramRun host = run(program("quelt-host"),
                         {QStringLiteral("--param"), QStringLiteral("LANGUAGE=2"), QStringLiteral("--modeless"),
                          QStringLiteral("--no-loop"), QStringLiteral("--check-unload")},
                         scratch.name());
    EXPECT_EQ(host.exitCode, 0) << host.err.toStdString();
    // Just the start is compared, as more text follows the semicolon.
    EXPECT_TRUE(host.out.startsWith(QStringLiteral("module unloaded: yes;"))) << host.out.toStdString();
}

// The menu entry's command, as a terminal set up by docs/installing.md runs
// it: the service "quelt" names the plant's database.
TEST(InstalledPackage, MenuEntryOpensTheStationOnTheServicesDatabase)
{
    test::ScratchDatabase scratch;
    QTemporaryDir dir;
    const QString serviceFile = dir.filePath(QStringLiteral("pg_service.conf"));
    QFile services(serviceFile);
    ASSERT_TRUE(services.open(QIODevice::WriteOnly));
    // The service gives the database name alone, so the remaining connection settings come from
    // the environment or from libpq's defaults. The run below passes no database name, which
    // leaves it to this file to lead to the scratch database.
    services.write(QStringLiteral("[quelt]\ndbname=%1\n").arg(scratch.name()).toUtf8());
    // Closed before the host starts, so that the buffered text is on disk for the other process.
    services.close();

    QFile desktop(installed(QStringLiteral("share/applications/quelt-host.desktop")));
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    QStringList command;
    for (const QString& line : QString::fromUtf8(desktop.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Exec=")))
            command = line.mid(5).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_FALSE(command.isEmpty());
    // The entry names the program without a folder, as found through PATH on a terminal. The name
    // is taken off here and replaced by the path in the unpacked tree; the remaining arguments are
    // used as the entry has them.
    ASSERT_EQ(command.takeFirst(), QStringLiteral("quelt-host"));
    // Shown without waiting, so the run ends without an operator.
    const ProgramRun host = run(program("quelt-host"),
                                command + QStringList{QStringLiteral("--modeless"), QStringLiteral("--no-loop")},
                                {}, serviceFile);
    EXPECT_EQ(host.exitCode, 0) << host.err.toStdString();
}

TEST(InstalledPackage, LabelPrinterCommandPrintsALayoutOfTheDatabase)
{
    test::ScratchDatabase scratch;
    scratch.exec(QStringLiteral(
        "insert into quelt_fis.empresa (codigo_empresa, razao_social) values (1, 'Frigorifico Teste');"
        "insert into quelt_ven.layout_exp (id_layout_exp, descricao, sql, layout_etiqueta, novo_layout, ativo)"
        " values (40, 'Modelo', 'select :NUMERO_CAIXA as numero_caixa', '^XA<<NUMERO_CAIXA>>^XZ', 1, 1);"));
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("label.prn"));
    // The database comes through --db and not through the environment, which run leaves alone
    // here. The port is a plain file, so the printed bytes can be read back.
    const ProgramRun print = run(program("quelt-label-print"),
                          {QStringLiteral("--db"), QStringLiteral("dbname=") + scratch.name(), QStringLiteral("--layout"),
                           QStringLiteral("40"), QStringLiteral("--port"), out, QStringLiteral("--param"),
                           QStringLiteral("NUMERO_CAIXA=0042"), QStringLiteral("--resolution"), QStringLiteral("1")});
    EXPECT_EQ(print.exitCode, 0) << print.err.toStdString();
    QFile label(out);
    ASSERT_TRUE(label.open(QIODevice::ReadOnly));
    // The box number keeps its leading zeros, so it went through as text and not as a number.
    EXPECT_EQ(label.readAll(), QByteArray("^XA0042^XZ\r\n"));
}

// The schema scripts and their load script, run where the package put
// them, build a new database that the installed host can open.
TEST(InstalledPackage, InstalledSchemaScriptsBuildADatabaseTheHostOpens)
{
    // The process number keeps test runs at the same time apart: process 4242 uses pkg_4242.
    const QString name = QStringLiteral("pkg_%1").arg(::getpid());
    // Removes what an earlier run with the same process number may have left by stopping before
    // its last line.
    dropDatabase(name);
    // The script is started directly, so it also has to be executable where the package put it.
    const ProgramRun load = run(installed(QStringLiteral(QUELT_INSTALL_DATADIR "/db/load")), {name});
    EXPECT_EQ(load.exitCode, 0) << load.err.toStdString();
    const ProgramRun host = run(program("quelt-host"), {QStringLiteral("--modeless"), QStringLiteral("--no-loop")}, name);
    EXPECT_EQ(host.exitCode, 0) << host.err.toStdString();
    // Reached even when a check above failed, since EXPECT does not leave the test.
    dropDatabase(name);
}
