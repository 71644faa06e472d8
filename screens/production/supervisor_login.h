#pragma once

#include <QString>

namespace quelt::sql {
class Database;
}

namespace quelt::screens {

enum class ResultadoLogin {
    Aceito,
    Recusado,       // the server refused the user or the password, or could not be reached
    SemSenha,       // nothing typed, or the server did not check the password
    MesmoOperador,  // the operator's own login where another person must confirm
    NaoSupervisor,  // a login the server accepted, which is not a supervisor's
};

// The role a typed user name stands for: the name as typed when a role of
// exactly that name exists, else the name with its letters A-Z folded to
// lower case, as the server folds a name written without quotes (so
// "MARIA" is maria). Both login dialogs use it. Throws SqlError when the
// catalogue cannot be read.
QString NomeDoUsuario(sql::Database& shared, const QString& digitado);

// Proves a person by opening `login` as a second connection to the server
// of `shared` with the user and password typed. Only the server of the
// module's own connection is reached: its host, port, database and TLS
// settings as that connection has them, never a server named by a session
// parameter line. The typed texts travel only as the values of the user and
// password keywords, so they cannot change where or how the connection is
// made. A connection the server accepted without checking the password
// proves nothing. With `outraPessoa`, the logged-in operator's own user does
// not count. The connection stays open when accepted and is closed
// otherwise.
ResultadoLogin ConectaUsuario(sql::Database& login, sql::Database& shared, const QString& user,
                              const QString& password, bool outraPessoa);

// ConectaUsuario for a release: another person, whom the server counts as a
// supervisor (a member of quelt_supervisor). The release itself is written
// on `login` by the server's routine quelt.grava_liberacao, which checks
// the same again and records the supervisor.
ResultadoLogin ConectaSupervisor(sql::Database& login, sql::Database& shared, const QString& user,
                                 const QString& password);

// The database id of a user (role) from the server's catalogue; 0 when unknown.
qint64 CodigoUsuario(sql::Database& shared, const QString& user);

} // namespace quelt::screens
