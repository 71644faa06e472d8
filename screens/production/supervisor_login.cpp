#include "screens/production/supervisor_login.h"

#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "screens/production/supervisor_login_queries.h"

namespace quelt::screens {
namespace {

using Q = production::SupervisorLoginQueries;

QString sessionUser(sql::Database& db)
{
    sql::Query q(db);
    q.SetSQL(Q::UsuarioSessao());
    q.Open();
    return q.FieldByName(QStringLiteral("USUARIO")).AsString();
}

// Where the module's own connection goes and how it is secured; the login
// and its secrets are the person's.
std::vector<std::pair<QString, QString>> servidorDoModulo(const sql::Database& shared)
{
    std::vector<std::pair<QString, QString>> keywords;
    for (const auto& [key, value] : shared.ConnectionParameters())
        if (key != QLatin1String("user") && key != QLatin1String("password") && key != QLatin1String("passfile")
            && key != QLatin1String("service"))
            keywords.emplace_back(key, value);
    return keywords;
}

} // namespace

QString NomeDoUsuario(sql::Database& shared, const QString& digitado)
{
    sql::Query q(shared);
    q.SetSQL(Q::PapelExato());
    q.ParamByName(QStringLiteral("NOME")).SetAsString(digitado);
    q.Open();
    if (!q.IsEmpty())
        return digitado;
    QString dobrado = digitado;
    for (QChar& c : dobrado)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return dobrado;
}

ResultadoLogin ConectaUsuario(sql::Database& login, sql::Database& shared, const QString& user,
                              const QString& password, bool outraPessoa)
{
    login.Close();
    // Without a password libpq would fall back to the environment or a
    // password file of the machine: that proves nothing about the person.
    if (user.trimmed().isEmpty() || password.isEmpty())
        return ResultadoLogin::SemSenha;
    try {
        auto keywords = servidorDoModulo(shared);
        keywords.emplace_back(QStringLiteral("user"), user);
        keywords.emplace_back(QStringLiteral("password"), password);
        login.OpenWith(keywords);
    } catch (...) {
        // Any failure to connect is a refusal; the operator is told so by the caller.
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
            // A connection lost meanwhile proves nothing: a refusal.
            login.Close();
            return ResultadoLogin::Recusado;
        }
    }
    return ResultadoLogin::Aceito;
}

ResultadoLogin ConectaSupervisor(sql::Database& login, sql::Database& shared, const QString& user,
                                 const QString& password)
{
    const ResultadoLogin resultado = ConectaUsuario(login, shared, user, password, true);
    if (resultado != ResultadoLogin::Aceito)
        return resultado;
    try {
        sql::Query q(login);
        q.SetSQL(Q::SupervisorDaSessao());
        q.Open();
        if (q.FieldByName(QStringLiteral("SUPERVISOR")).AsBoolean())
            return ResultadoLogin::Aceito;
        login.Close();
        return ResultadoLogin::NaoSupervisor;
    } catch (...) {
        // The server could not say: nobody is a supervisor on a guess.
        login.Close();
        return ResultadoLogin::Recusado;
    }
}

qint64 CodigoUsuario(sql::Database& shared, const QString& user)
{
    sql::Query q(shared);
    q.SetSQL(Q::CodigoUsuario());
    q.ParamByName(QStringLiteral("USERNAME")).SetAsString(user);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("USER_ID")).AsInteger();
}

} // namespace quelt::screens
