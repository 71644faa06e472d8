/*
 * Supplies the statement behind the list; it returns the error text whole and also cut to 250
 * characters as DESCRICAO.
 */
#include "screens/base/processar_contabilizacao_inconsistencia_queries.h"

namespace quelt::frame {

QString InconsistenciaQueries::Inconsistencias()
{
    return QStringLiteral(R"(/*INCONSISTENCIAS CONTABILIZACAO*/
SELECT I.CODIGO_EMPRESA, I.DATA, I.CHAVE, I.ESPECIE, I.DOCUMENTO,
       I.DESCRICAO_ERRO, SUBSTR(I.DESCRICAO_ERRO, 1, 250) AS DESCRICAO
  FROM QUELT_FIS.INCONSISTENCIA_CONTABILIZACAO I
 ORDER BY I.DATA, I.ESPECIE)");
}

} // namespace quelt::frame
