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
};

// Proves a person by opening `login` as a second connection to the server
// of `shared` with the user and password typed. The typed texts travel only
// as the values of the user and password keywords, so they cannot change
// where or how the connection is made. A connection the server accepted
// without checking the password proves nothing. With `outraPessoa`, the
// logged-in operator's own user does not count. The connection stays open
// when accepted and is closed otherwise.
ResultadoLogin ConectaUsuario(sql::Database& login, sql::Database& shared, const QString& user,
                              const QString& password, bool outraPessoa);

// The database id of a user (role) from the server's catalogue; 0 when unknown.
qint64 CodigoUsuario(sql::Database& shared, const QString& user);

} // namespace quelt::screens
