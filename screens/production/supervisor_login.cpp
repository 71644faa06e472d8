#include "screens/production/supervisor_login.h"

#include "platform/sql/database.h"
#include "platform/sql/query.h"

namespace quelt::screens {
namespace {

QString sessionUser(sql::Database& db)
{
    sql::Query q(db);
    q.SetSQL(QStringLiteral("SELECT session_user AS usuario"));
    q.Open();
    return q.FieldByName(QStringLiteral("USUARIO")).AsString();
}

} // namespace

ResultadoLogin ConectaUsuario(sql::Database& login, sql::Database& shared, const QString& user,
                              const QString& password, bool outraPessoa)
{
    login.Close();
    // Without a password libpq would fall back to the environment or a
    // password file of the machine: that proves nothing about the person.
    if (user.trimmed().isEmpty() || password.isEmpty())
        return ResultadoLogin::SemSenha;
    try {
        std::vector<std::pair<QString, QString>> keywords;
        for (const auto& [key, value] : shared.ConnectionParameters())
            if (key != QLatin1String("user") && key != QLatin1String("password") && key != QLatin1String("passfile")
                && key != QLatin1String("service"))
                keywords.emplace_back(key, value);
        keywords.emplace_back(QStringLiteral("user"), user);
        keywords.emplace_back(QStringLiteral("password"), password);
        login.OpenWith(keywords);
    } catch (...) {
        login.Close();
        return ResultadoLogin::Recusado;
    }
    if (!login.UsedPassword()) {
        login.Close();
        return ResultadoLogin::SemSenha;
    }
    if (outraPessoa) {
        try {
            if (sessionUser(login) == sessionUser(shared)) {
                login.Close();
                return ResultadoLogin::MesmoOperador;
            }
        } catch (...) {
            login.Close();
            return ResultadoLogin::Recusado;
        }
    }
    return ResultadoLogin::Aceito;
}

qint64 CodigoUsuario(sql::Database& shared, const QString& user)
{
    sql::Query q(shared);
    q.SetSQL(QStringLiteral("SELECT oid::bigint AS user_id FROM pg_catalog.pg_roles WHERE rolname = :USERNAME"));
    q.ParamByName(QStringLiteral("USERNAME")).SetAsString(user);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("USER_ID")).AsInteger();
}

} // namespace quelt::screens
