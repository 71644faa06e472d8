#include "frame/data_module_queries.h"

namespace quelt::frame {

QString DataModuleQueries::ParametrosSessao()
{
    // quelt_session is shared by every session of the server; the host's
    // rows are the ones written on its own connection, under the session's
    // key, which no later session with the same pid has (row security says
    // the same; this also holds for a host that bypasses it). Reading and
    // deleting in one statement consumes them exactly once.
    return QStringLiteral(R"(WITH CONSUMIDAS AS (
  DELETE FROM QUELT.QUELT_SESSION
   WHERE NAME LIKE '*BDE*%' AND CHAVE_SESSAO = QUELT.CHAVE_SESSAO() AND ID_SESSAO = pg_backend_pid()
  RETURNING NAME, N_VALUE, C_VALUE)
SELECT NAME, C_VALUE FROM CONSUMIDAS ORDER BY N_VALUE)");
}

QString DataModuleQueries::VariaveisPacoteSessao()
{
    return QStringLiteral(R"(/*VARIAVEIS DE PACOTE DA SESSAO*/
SELECT NOME, current_setting(NOME, true) AS VALOR
  FROM unnest(ARRAY['pkg_quelt.empresa', 'pkg_quelt.no_insert', 'pkg_quelt.no_update', 'pkg_quelt.no_delete',
                    'pkg_regra_quarteio_automatico.produtos']) AS NOME)");
}

} // namespace quelt::frame
