/*
 * Loads a shared module with dlopen, looks up its three C entry points and forwards calls to them.
 * The constructor reports failure through erro() instead of throwing, and the calls do not test
 * the pointers, so erro() must be empty before they are used. Session rows go in through libpq,
 * where a failed statement throws.
 */
#include "tests/day/modulo_carregado.h"

#include <dlfcn.h>
#include <libpq-fe.h>

#include <QByteArray>
#include <QFile>
#include <stdexcept>
#include <string>

namespace quelt::test {

namespace {

void executa(PGconn* conn, const char* sql, int n = 0, const char* const* valores = nullptr)
{
    PGresult* r = PQexecParams(conn, sql, n, nullptr, valores, nullptr, nullptr, 0);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    // Copied before PQclear, which frees the message along with the result.
    const std::string erro = ok ? std::string() : PQresultErrorMessage(r);
    PQclear(r);
    if (!ok)
        throw std::runtime_error("host session rows: " + erro);
}

} // namespace

ModuloCarregado::ModuloCarregado(const QString& arquivo) : arquivo_(arquivo)
{
    handle_ = dlopen(QFile::encodeName(arquivo).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        erro_ = QString::fromLocal8Bit(dlerror());
        return;
    }
    dbSync_ = reinterpret_cast<DBSyncFn>(dlsym(handle_, "DBSync"));
    ex_ = reinterpret_cast<ExFn>(dlsym(handle_, "Ex_F_PesagemDesossa"));
    libExit_ = reinterpret_cast<LibExitFn>(dlsym(handle_, "LibExit"));
    if (!dbSync_ || !ex_ || !libExit_)
        erro_ = QStringLiteral("%1 does not export DBSync, Ex_F_PesagemDesossa and LibExit").arg(arquivo);
}

ModuloCarregado::~ModuloCarregado()
{
    // A test that failed half-way still leaves the process without the module.
    if (handle_)
        dlclose(handle_);
}

void ModuloCarregado::DBSync(PGconn* host, const std::vector<std::pair<QString, QString>>& parametros)
{
    executa(host, "BEGIN");
    int ordem = 0;
    for (const auto& [nome, valor] : parametros) {
        const QByteArray n = "*BDE*" + nome.toUtf8();
        // Numbering restarts at 1 on each call, so the second pair is stored with n_value 2.
        const QByteArray o = QByteArray::number(++ordem);
        const QByteArray v = valor.toUtf8();
        const char* valores[] = {n.constData(), o.constData(), v.constData()};
        executa(host, "INSERT INTO quelt.quelt_session (name, n_value, c_value) VALUES ($1, $2::numeric, $3)", 3,
                valores);
    }
    // Committed before dbSync_ runs, so the rows are visible from other connections too.
    executa(host, "COMMIT");
    dbSync_(nullptr, host);
}

void ModuloCarregado::Ex_F_PesagemDesossa(bool modal)
{
    ex_(nullptr, modal);
}

bool ModuloCarregado::Descarrega()
{
    if (!handle_)
        return true;
    libExit_();
    dlclose(handle_);
    handle_ = nullptr;
    // RTLD_NOLOAD loads nothing: it yields a handle only if the module is still resident. That
    // handle adds a reference, which the dlclose below gives back.
    void* ainda = dlopen(QFile::encodeName(arquivo_).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (!ainda)
        return true;
    dlclose(ainda);
    return false;
}

} // namespace quelt::test
