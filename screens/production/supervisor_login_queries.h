#pragma once

#include <QString>

namespace quelt::production {

// Statements of the login checks (supervisor release, password check).
struct SupervisorLoginQueries {
    // The login of the session (USUARIO).
    static QString UsuarioSessao();
    // The role of exactly that name, if any (:NOME -> ROLNAME).
    static QString PapelExato();
    // The role's id in the server's catalogue (:USERNAME -> USER_ID).
    static QString CodigoUsuario();
    // Whether the session's login is a supervisor (SUPERVISOR).
    static QString SupervisorDaSessao();
    // A statement that only proves the connection answers (CONECTADO).
    static QString Conectado();
};

} // namespace quelt::production
