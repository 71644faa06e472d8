// Stands in for the ERP host: opens the database session, leaves the
// session's parameters in quelt.quelt_session, loads the production station
// module and drives it through its three exports, then unloads it.
//
//   quelt-host [--db CONNINFO | --service NAME] [--param NAME=VALUE]... [--module PATH]
//              [--modeless [--no-loop]] [--host-app] [--check-unload]
//   quelt-host --help | --version
//
// --service names the libpq service of every connection of the run (it
// becomes PGSERVICE), so the connections the module opens itself reach the
// same server with the same TLS settings as the host's.
//
// The module is looked for beside the program (a build tree), then in the
// installation's module folder found from the program's own place.
//
// --check-unload verifies after unloading that the module is gone from the
// process and left no thread behind, and says so on standard output.
//
// CONNINFO never holds a password (every local user can read a command
// line): it comes from PGPASSWORD, the password file or a service file.
// No message repeats CONNINFO. For the same reason, and because the module
// takes where its connections go from the host's connection alone, --param
// refuses libpq's connection keywords (a password, a server, a user...),
// except those that only tune how long a connection waits.
//
// Exit codes: 0 done, 2 bad arguments, 3 database unreachable or session
// rows not written, 4 module not loadable, 5 the module reported an error,
// 6 the module stayed loaded or left threads behind (--check-unload).
//
// SIGTERM asks the host to end: the module's "&Logoff" sends it to this
// process only, as a session manager would. The host then ends at once with
// exit code 0 and says so; the server rolls back whatever transaction the
// session had open.
#include <dlfcn.h>
#include <libpq-fe.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <chrono>
#include <filesystem>
#include <thread>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/run_until_windows_close.h"
#include "host/error_report.h"
#include "platform/sql/command_line_conninfo.h"
#include "platform/sql/connection_keywords.h"

namespace {

enum ExitCode {
    Done = 0,
    BadArguments = 2,
    DatabaseUnreachable = 3,
    ModuleNotLoadable = 4,
    ModuleFailed = 5,
    ModuleLeftBehind = 6
};

struct Options {
    std::string conninfo;
    std::string service;
    std::vector<std::pair<std::string, std::string>> params;
    std::string module;
    bool modeless = false;
    bool loop = true;
    bool hostApp = false;
    bool checkUnload = false;
    bool errorDialog = false;  // started from the desktop menu: errors shown in a dialog too
};

constexpr char kUsage[] = "usage: quelt-host [--db CONNINFO | --service NAME] [--param NAME=VALUE]... [--module PATH] "
                          "[--modeless [--no-loop]] [--host-app] [--check-unload] [--error-dialog]\n";

void usage()
{
    std::fputs(kUsage, stderr);
}

void help()
{
    std::fputs(kUsage, stdout);
    std::fputs("\n"
               "Opens the production entry station module (\"Entrada Produção\") on a database session.\n"
               "\n"
               "  --db CONNINFO       libpq connection string or service (service=NAME); default: the PG*\n"
               "                      environment. Never a password: use PGPASSWORD, ~/.pgpass or a service file\n"
               "  --service NAME      the libpq service (pg_service.conf) of this and every connection the module\n"
               "                      opens itself\n"
               "  --param NAME=VALUE  a session parameter for the module (LANGUAGE=1|2|3, DEFAULT COMPANY=CODE,\n"
               "                      connect_timeout=SECONDS); never a server, login or password\n"
               "  --module PATH       another module file\n"
               "  --modeless          open the list without waiting; run until its windows close\n"
               "  --no-loop           with --modeless: return at once\n"
               "  --host-app          the host creates the application object\n"
               "  --check-unload      after unloading, report whether the module left the process and its threads\n"
               "  --error-dialog      show the host's errors in a dialog as well (the desktop menu's entry)\n"
               "  --help              this text\n"
               "  --version           the program's version\n"
               "\n"
               "Exit codes: 0 done, 2 bad arguments, 3 database unreachable, 4 module not loadable,\n"
               "5 the module reported an error, 6 the module stayed loaded or left threads.\n",
               stdout);
}

// One line of a libpq error text.
std::string firstLine(const char* text)
{
    std::string s = text ? text : "";
    const auto end = s.find('\n');
    return end == std::string::npos ? s : s.substr(0, end);
}

constexpr char kModuleFile[] = "libquelt_pesagem_desossa.so";

// Beside the program (the build tree), else in the installation's module
// folder, reached from the program's real place so that a package unpacked
// under another root finds its own module.
std::string defaultModulePath(const char* argv0)
{
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        self = std::filesystem::absolute(argv0);
    const std::filesystem::path beside = self.parent_path() / kModuleFile;
    const std::filesystem::path installed =
        (self.parent_path() / QUELT_MODULEDIR_FROM_BINDIR / kModuleFile).lexically_normal();
    if (!std::filesystem::exists(beside, ec) && std::filesystem::exists(installed, ec))
        return installed.string();
    return beside.string();
}

enum class Parsed { Run, Help, Version, Bad, Refused };

Parsed parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc)
                return false;
            out = argv[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            return Parsed::Help;
        } else if (a == "--version") {
            return Parsed::Version;
        } else if (a == "--db") {
            if (!value(o.conninfo))
                return Parsed::Bad;
        } else if (a == "--service") {
            if (!value(o.service) || o.service.empty())
                return Parsed::Bad;
        } else if (a == "--param") {
            std::string p;
            if (!value(p))
                return Parsed::Bad;
            const auto eq = p.find('=');
            if (eq == std::string::npos || eq == 0)
                return Parsed::Bad;
            const QString name = QString::fromStdString(p.substr(0, eq));
            if (quelt::sql::IsConnectionKeyword(name) && !quelt::sql::IsConnectionTuning(name)) {
                // The value is never repeated: it may be a password.
                quelt::host::ReportError("--param %s is a connection setting: the server and the login come from "
                             "--db or --service, a password never from the command line",
                             name.toUtf8().constData());
                return Parsed::Refused;
            }
            o.params.emplace_back(p.substr(0, eq), p.substr(eq + 1));
        } else if (a == "--module") {
            if (!value(o.module))
                return Parsed::Bad;
        } else if (a == "--modeless") {
            o.modeless = true;
        } else if (a == "--no-loop") {
            o.loop = false;
        } else if (a == "--host-app") {
            o.hostApp = true;
        } else if (a == "--check-unload") {
            o.checkUnload = true;
        } else if (a == "--error-dialog") {
            o.errorDialog = true;
        } else {
            return Parsed::Bad;
        }
    }
    if (o.module.empty())
        o.module = defaultModulePath(argv[0]);
    return Parsed::Run;
}

// Opens the session from the --db text: refused with a password in it or
// when libpq cannot read it, without repeating it.
enum class Connected { Yes, BadArguments, Unreachable };
Connected connect(const std::string& conninfo, std::unique_ptr<PGconn, decltype(&PQfinish)>& conn)
{
    const quelt::sql::CommandLineConninfo read = quelt::sql::ReadCommandLineConninfo(QString::fromStdString(conninfo));
    if (read.check != quelt::sql::ConninfoCheck::Valid) {
        quelt::host::ReportError("%s", read.message.toUtf8().constData());
        return Connected::BadArguments;
    }
    std::vector<std::string> storage;
    storage.reserve(read.keywords.size() * 2);
    std::vector<const char*> keys;
    std::vector<const char*> values;
    for (const auto& [key, value] : read.keywords) {
        storage.push_back(key.toStdString());
        keys.push_back(storage.back().c_str());
        storage.push_back(value.toStdString());
        values.push_back(storage.back().c_str());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    conn.reset(PQconnectdbParams(keys.data(), values.data(), 0));
    if (PQstatus(conn.get()) != CONNECTION_OK) {
        quelt::host::ReportError("cannot connect to the database: %s",
                     firstLine(PQerrorMessage(conn.get())).c_str());
        return Connected::Unreachable;
    }
    return Connected::Yes;
}

bool run(PGconn* conn, const char* sql)
{
    PGresult* r = PQexec(conn, sql);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    return ok;
}

// An ERP session has its user's company current before any module runs:
// the module takes the session's company as it finds it. Here it is the
// company of "DEFAULT COMPANY" (1 when absent or not a number, as the
// module reads that parameter).
bool setSessionCompany(PGconn* conn, const Options& o)
{
    std::string company = "1";
    for (const auto& [name, value] : o.params) {
        if (name != "DEFAULT COMPANY")
            continue;
        bool ok = false;
        QString::fromStdString(value).trimmed().toDouble(&ok);
        company = ok ? QString::fromStdString(value).trimmed().toStdString() : "1";
    }
    const char* values[] = {company.c_str()};
    PGresult* r = PQexecParams(conn, "SELECT pkg_quelt.set_empresa($1::numeric)", 1, nullptr, values, nullptr,
                               nullptr, 0);
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
    if (!ok)
        quelt::host::ReportError("cannot make the session's company current: %s",
                     firstLine(PQresultErrorMessage(r)).c_str());
    PQclear(r);
    return ok;
}

// Whether the statement ended as expected; says what could not be done
// when not. Frees the result.
bool succeeded(PGresult* r, ExecStatusType expected, const char* what)
{
    const bool ok = PQresultStatus(r) == expected;
    if (!ok)
        quelt::host::ReportError("cannot %s the session parameters: %s", what,
                     firstLine(PQresultErrorMessage(r)).c_str());
    PQclear(r);
    return ok;
}

// The session rows the module reads on this connection, in order, all or
// none. Rows are keyed by the session (db/schema/110_session_rows.sql): a
// later session with this backend's pid cannot read them, nor can rows an
// earlier one left reach this one; those are cleared first all the same.
bool writeSessionRows(PGconn* conn, const Options& o)
{
    if (!run(conn, "BEGIN")) {
        quelt::host::ReportError("cannot write the session parameters: %s",
                     firstLine(PQerrorMessage(conn)).c_str());
        return false;
    }
    if (!succeeded(PQexec(conn, "SELECT quelt.limpa_sessao()"), PGRES_TUPLES_OK, "clear")) {
        run(conn, "ROLLBACK");
        return false;
    }
    int order = 0;
    for (const auto& [name, value] : o.params) {
        const std::string fullName = "*BDE*" + name;
        const std::string n = std::to_string(++order);
        const char* values[] = {fullName.c_str(), n.c_str(), value.c_str()};
        if (!succeeded(PQexecParams(conn,
                                    "INSERT INTO quelt.quelt_session (name, n_value, c_value) VALUES ($1, $2::numeric, $3)",
                                    3, nullptr, values, nullptr, nullptr, 0),
                       PGRES_COMMAND_OK, "write")) {
            run(conn, "ROLLBACK");
            return false;
        }
    }
    if (!run(conn, "COMMIT")) {
        quelt::host::ReportError("cannot write the session parameters: %s",
                     firstLine(PQerrorMessage(conn)).c_str());
        return false;
    }
    return true;
}

// The module consumes the rows in DBSync; whatever stopped it from doing so
// (it could not be loaded, DBSync failed), rows holding the session's
// parameters are not left behind.
void discardSessionRows(PGconn* conn)
{
    if (PQstatus(conn) != CONNECTION_OK)
        return;  // the server ended the session; nothing can be done here
    if (PQtransactionStatus(conn) != PQTRANS_IDLE)
        run(conn, "ROLLBACK");
    succeeded(PQexec(conn, "SELECT quelt.limpa_sessao()"), PGRES_TUPLES_OK, "delete");
}

int threadCount()
{
    std::error_code ec;
    int n = 0;
    for (auto it = std::filesystem::directory_iterator("/proc/self/task", ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        ++n;
    return n;
}

// Names of the process's threads, for telling which one was left behind.
std::string threadNames()
{
    std::string names;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator("/proc/self/task", ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (std::FILE* f = std::fopen((it->path() / "comm").c_str(), "r")) {
            char name[64] = {};
            if (std::fgets(name, sizeof name, f))
                names += std::string(name, std::strcspn(name, "\n")) + ' ';
            std::fclose(f);
        }
    }
    return names;
}

bool stillLoaded(const std::string& path)
{
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return false;
    dlclose(handle);
    return true;
}

// Only async-signal-safe calls: the request may arrive in the middle of
// anything, a modal screen of the module included.
void endOnRequest(int)
{
    static const char message[] = "quelt-host: ended on request\n";
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(Done);
}

void handleEndRequests()
{
    struct sigaction action {};
    action.sa_handler = endOnRequest;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
}

using DBSyncFn = void (*)(void*, void*);
using ExFn = void (*)(void*, bool);
using LibExitFn = void (*)();

} // namespace

int runHost(int& argc, char** argv, const Options& options)
{
    handleEndRequests();
    // libpq reads it for every connection opened without a service of its
    // own: the module's label worker and stop connections included.
    if (!options.service.empty())
        ::setenv("PGSERVICE", options.service.c_str(), 1);

    std::unique_ptr<PGconn, decltype(&PQfinish)> conn(nullptr, &PQfinish);
    switch (connect(options.conninfo, conn)) {
    case Connected::Yes: break;
    case Connected::BadArguments: return BadArguments;
    case Connected::Unreachable: return DatabaseUnreachable;
    }
    if (!setSessionCompany(conn.get(), options) || !writeSessionRows(conn.get(), options))
        return DatabaseUnreachable;

    // A host may own the application object; by default the module creates its own.
    std::unique_ptr<QApplication> hostApp;
    if (options.hostApp)
        hostApp = std::make_unique<QApplication>(argc, argv);

    const int threadsBefore = threadCount();
    void* module = dlopen(options.module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        quelt::host::ReportError("cannot load the module: %s", dlerror());
        discardSessionRows(conn.get());
        return ModuleNotLoadable;
    }
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(module, "DBSync"));
    auto exPesagem = reinterpret_cast<ExFn>(dlsym(module, "Ex_F_PesagemDesossa"));
    auto libExit = reinterpret_cast<LibExitFn>(dlsym(module, "LibExit"));
    if (!dbSync || !exPesagem || !libExit) {
        quelt::host::ReportError("%s does not export DBSync, Ex_F_PesagemDesossa and LibExit",
                     options.module.c_str());
        dlclose(module);
        discardSessionRows(conn.get());
        return ModuleNotLoadable;
    }

    int code = Done;
    const char* step = "DBSync";
    try {
        dbSync(nullptr, conn.get());
        step = "Ex_F_PesagemDesossa";
        exPesagem(nullptr, !options.modeless);
        if (options.modeless && QCoreApplication::instance()) {
            // The module's windows are open: run until the last one closes.
            if (options.loop)
                quelt::host::RunUntilNoWindowIsVisible();
            else
                QCoreApplication::processEvents();
        }
    } catch (const std::exception& e) {
        quelt::host::ReportError("%s failed: %s", step, e.what());
        code = ModuleFailed;
    }
    libExit();
    discardSessionRows(conn.get());
    dlclose(module);
    if (options.checkUnload) {
        const bool loaded = stillLoaded(options.module);
        // A thread told to end at LibExit may still be in its last moments:
        // give it a little time before counting it as left behind.
        int threadsAfter = threadCount();
        for (int waited = 0; threadsAfter > threadsBefore && waited < 2000; waited += 20) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            threadsAfter = threadCount();
        }
        std::printf("module unloaded: %s; threads before load: %d, after unload: %d\n", loaded ? "no" : "yes",
                    threadsBefore, threadsAfter);
        if (threadsAfter > threadsBefore)
            quelt::host::ReportError("threads still running: %s", threadNames().c_str());
        if ((loaded || threadsAfter > threadsBefore) && code == Done)
            code = ModuleLeftBehind;
    }
    return code;
}

int main(int argc, char** argv)
{
    Options options;
    int code = Done;
    switch (parse(argc, argv, options)) {
    case Parsed::Run: code = runHost(argc, argv, options); break;
    case Parsed::Help: help(); return Done;
    case Parsed::Version: std::printf("quelt-host %s\n", QUELT_VERSION); return Done;
    case Parsed::Bad: usage(); return BadArguments;
    case Parsed::Refused: code = BadArguments; break;
    }
    if (options.errorDialog)
        quelt::host::ShowReportedErrors(argc, argv);
    return code;
}
