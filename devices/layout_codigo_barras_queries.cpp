/*
 * SQL texts for the box-label layouts, with the key, field name and company passed as named
 * parameters.
 */
#include "devices/layout_codigo_barras_queries.h"

namespace quelt::devices {

// COALESCE makes a null field name act like an empty one: either switches the filter off and
// returns the layout's whole set of fields.
QString LayoutCodigoBarrasQueries::ParametrosCodigoBarras()
{
    return QStringLiteral(R"(SELECT I.*
  FROM QUELT_PCP.ITEM_PARAMETRO_CODIGO_BARRAS I
  JOIN QUELT_PCP.PARAMETRO_CODIGO_BARRAS P ON P.ID_PARAMETRO_CODIGO_BARRAS = I.ID_PARAMETRO_CODIGO_BARRAS
 WHERE P.CAMPO_CHAVE = :CAMPO_CHAVE
   AND (COALESCE(:COLUNA_RELACIONADA, '') = '' OR I.COLUNA_RELACIONADA = :COLUNA_RELACIONADA))");
}

QString LayoutCodigoBarrasQueries::ImprimeEmpresa()
{
    return QStringLiteral(R"(/*PRG# 4903*/
SELECT IMPRIME_EMPRESA FROM QUELT_PCP.PARAMETRO_NUMERO_ETIQUETA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)");
}

} // namespace quelt::devices
