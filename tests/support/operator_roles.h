#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace quelt::sql {
class Database;
}

namespace quelt::test {

// Login roles made as docs/installing.md says: an operator is a login role
// with a password of its own, member of quelt_user; a supervisor is one
// more, also member of quelt_supervisor. Roles belong to the whole cluster:
// each name is unique to the process and the call, and every role made is
// dropped when the object goes. `admin` is a superuser's connection.
class OperatorRoles {
public:
    explicit OperatorRoles(sql::Database& admin);
    ~OperatorRoles();
    OperatorRoles(const OperatorRoles&) = delete;
    OperatorRoles& operator=(const OperatorRoles&) = delete;

    QString operador(const QString& base, const QString& senha);
    QString supervisor(const QString& base, const QString& senha);
    // A login role that belongs to no role of the family.
    QString login(const QString& base, const QString& senha);

    // Keywords that reach the database as that role, proving its password
    // (the server asks for it on the socket and on loopback TCP).
    static std::vector<std::pair<QString, QString>> keywords(const QString& database, const QString& role,
                                                             const QString& senha);

private:
    QString create(const QString& base, const QString& senha, const QString& membros);

    sql::Database& admin_;
    QStringList names_;
};

} // namespace quelt::test
