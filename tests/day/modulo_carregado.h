#pragma once

#include <QString>
#include <utility>
#include <vector>

typedef struct pg_conn PGconn;

namespace quelt::test {

// The module file loaded the way the host loads it: the host's session
// rows written on the host's own connection, dlopen, the three C exports,
// and at the end LibExit and dlclose. The module has its own copies of our
// libraries: nothing of it is reached but through these exports and the
// widgets it shows (Qt is shared).
class ModuloCarregado {
public:
    explicit ModuloCarregado(const QString& arquivo);
    ~ModuloCarregado();
    ModuloCarregado(const ModuloCarregado&) = delete;
    ModuloCarregado& operator=(const ModuloCarregado&) = delete;

    // Empty when loaded; otherwise what went wrong.
    const QString& erro() const { return erro_; }

    // The host's session parameters ("LANGUAGE", "DEFAULT COMPANY", ...)
    // left in quelt.quelt_session, then DBSync with the host's handle.
    void DBSync(PGconn* host, const std::vector<std::pair<QString, QString>>& parametros);
    void Ex_F_PesagemDesossa(bool modal);
    // LibExit and dlclose; true when the module left the process.
    bool Descarrega();

private:
    using DBSyncFn = void (*)(void*, void*);
    using ExFn = void (*)(void*, bool);
    using LibExitFn = void (*)();

    QString arquivo_;
    QString erro_;
    void* handle_ = nullptr;
    DBSyncFn dbSync_ = nullptr;
    ExFn ex_ = nullptr;
    LibExitFn libExit_ = nullptr;
};

} // namespace quelt::test
