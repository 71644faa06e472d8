/*
 * Creates login roles through one shared step and remembers their names, so the destructor can
 * drop them again. The public makers differ only in the group roles they pass on, which must
 * already exist. The admin connection is held by reference and has to outlive the object.
 */
#include "tests/support/operator_roles.h"

#include <atomic>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/sql/database.h"

namespace quelt::test {

OperatorRoles::OperatorRoles(sql::Database& admin) : admin_(admin) {}

OperatorRoles::~OperatorRoles()
{
    // Each role has its own try block, so one failed drop is reported as a test failure and the
    // loop still reaches the rest; an exception must not leave a destructor.
    for (const QString& name : names_) {
        try {
            // Rights a test gave the role in this database go with it.
            admin_.ExecuteDirect(QStringLiteral("DROP OWNED BY %1; DROP ROLE %1").arg(admin_.QuoteIdentifier(name)));
        } catch (const std::exception& e) {
            ADD_FAILURE() << "could not drop role " << name.toStdString() << ": " << e.what();
        }
    }
}

QString OperatorRoles::create(const QString& base, const QString& senha, const QString& membros)
{
    // Shared by all instances in the process: base "op" in process 4321 gives op_4321_0, then
    // op_4321_1.
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("%1_%2_%3").arg(base).arg(::getpid()).arg(counter++);
    admin_.ExecuteDirect(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD %2")
                             .arg(admin_.QuoteIdentifier(name), admin_.QuoteLiteral(senha)));
    // Recorded before the GRANT, so a role whose GRANT throws is still dropped.
    names_ << name;
    if (!membros.isEmpty())
        admin_.ExecuteDirect(QStringLiteral("GRANT %1 TO %2").arg(membros, admin_.QuoteIdentifier(name)));
    return name;
}

QString OperatorRoles::operador(const QString& base, const QString& senha)
{
    return create(base, senha, QStringLiteral("quelt_user"));
}

QString OperatorRoles::supervisor(const QString& base, const QString& senha)
{
    return create(base, senha, QStringLiteral("quelt_user, quelt_supervisor"));
}

QString OperatorRoles::login(const QString& base, const QString& senha)
{
    return create(base, senha, {});
}

std::vector<std::pair<QString, QString>> OperatorRoles::keywords(const QString& database, const QString& role,
                                                                 const QString& senha)
{
    return {{QStringLiteral("dbname"), database},
            {QStringLiteral("user"), role},
            {QStringLiteral("password"), senha}};
}

} // namespace quelt::test
