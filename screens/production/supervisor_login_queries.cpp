#include "screens/production/supervisor_login_queries.h"

namespace quelt::production {

QString SupervisorLoginQueries::UsuarioSessao()
{
    return QStringLiteral(R"(/*USUARIO DA SESSAO*/
SELECT SESSION_USER AS USUARIO)");
}

QString SupervisorLoginQueries::PapelExato()
{
    return QStringLiteral(R"(/*PAPEL DE NOME EXATO*/
SELECT ROLNAME FROM PG_CATALOG.PG_ROLES WHERE ROLNAME = :NOME)");
}

QString SupervisorLoginQueries::CodigoUsuario()
{
    return QStringLiteral(R"(/*CODIGO DO USUARIO*/
SELECT OID::BIGINT AS USER_ID FROM PG_CATALOG.PG_ROLES WHERE ROLNAME = :USERNAME)");
}

QString SupervisorLoginQueries::SupervisorDaSessao()
{
    // The rule quelt.grava_liberacao applies; asked of the catalogue, so that
    // a login without rights on the family's schemas gets its answer too.
    return QStringLiteral(R"(/*SUPERVISOR DA SESSAO*/
SELECT PG_CATALOG.PG_HAS_ROLE(SESSION_USER, 'quelt_supervisor', 'MEMBER') AS SUPERVISOR)");
}

QString SupervisorLoginQueries::Conectado()
{
    return QStringLiteral(R"(SELECT /*PRG #4760*/ 1 AS CONECTADO)");
}

} // namespace quelt::production
