#include "screens/production/report/pesagem_desossa_impressao_sql.h"

namespace quelt::production::sql_impressao {
namespace {

// The weighings of one order, when the order belongs to the company and
// date, joined to their order, product, origin, carcass quality and species.
QString pesagensDaOrdem()
{
    return QStringLiteral(R"(
  FROM quelt_pec.pesagem_desossa PESD
  JOIN quelt_pcp.ordem_producao ORDP ON ORDP.ID_ORDEM_PRODUCAO = PESD.ID_ORDEM_PRODUCAO
  JOIN quelt_ven.produto PROD ON PROD.SEQUENCIAL_PRODUTO = PESD.SEQUENCIAL_PRODUTO
  JOIN quelt_pcp.procedencia PROC ON PROC.ID_PROCEDENCIA = ORDP.ID_PROCEDENCIA
  LEFT JOIN quelt_pec.qualidade_carcaca QUAL ON QUAL.ID_QUALIDADE_CARCACA = PESD.ID_QUALIDADE_CARCACA
  LEFT JOIN quelt_pec.especie_gado ESPG ON ESPG.ID_ESPECIE_GADO = PESD.ID_ESPECIE_GADO
 CROSS JOIN (SELECT :QUEBRA_QUALIDADE AS QUEBRA) P
 WHERE ORDP.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND ORDP.DATA = :DATA_DESOSSA
   AND PESD.ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO)");
}

// Species, then product, then quality.
QString ordemDasLinhas()
{
    return QStringLiteral(R"(
 ORDER BY PESD.ID_ESPECIE_GADO, PROD.CODIGO_PRODUTO, ID_QUALIDADE_CARCACA)");
}

// What both report forms show of one row: its order, product, origin,
// species and (breaking by quality) carcass quality, and the share of the
// order's printed labels read back at the station ("7/10 (70%)"; "-" when
// none was to be read back).
QString colunasDaLinha()
{
    return QStringLiteral(R"(
       ORDP.ID_ORDEM_PRODUCAO,
       ORDP.ID_PROCEDENCIA,
       ORDP.CODIGO_EMPRESA,
       ORDP.QUANTIDADE,
       ORDP.PLACA,
       ORDP.NUMERO_CERTIFICADO,
       PROD.CODIGO_PRODUTO,
       PROD.DESCRICAO AS DESCRICAO_PRODUTO,
       PROC.DESCRICAO AS DESCRICAO_PROCEDENCIA,
       ESPG.DESCRICAO AS DESCRICAO_ESPECIE_GADO,
       CASE WHEN P.QUEBRA = 1 THEN PESD.ID_QUALIDADE_CARCACA ELSE 0 END AS ID_QUALIDADE_CARCACA,
       CASE WHEN P.QUEBRA = 1 THEN QUAL.DESCRICAO ELSE NULL END AS DESCRICAO_QUALIDADE_CARCACA,
       PESD.ID_ESPECIE_GADO,
       PESD.SEQUENCIAL_PRODUTO,
       :DATA_DESOSSA AS DATA,
       (SELECT CASE WHEN COUNT(V.CODIGO_ETIQUETA) = 0 THEN '-'
                    ELSE COUNT(*) FILTER (WHERE V.SITUACAO_ETIQUETA = 'V') || '/' || COUNT(V.CODIGO_ETIQUETA) || ' ('
                         || ROUND(100.0 * COUNT(*) FILTER (WHERE V.SITUACAO_ETIQUETA = 'V') / COUNT(V.CODIGO_ETIQUETA))
                         || '%)' END
          FROM quelt_pec.pesagem_desossa V
         WHERE V.ID_ORDEM_PRODUCAO = ORDP.ID_ORDEM_PRODUCAO) AS ETIQUETAS_VERIFICADAS)");
}

} // namespace

// One row per species, product and (breaking by quality) carcass quality of
// the weighings of one order.
QString Q_Relatorio()
{
    return QStringLiteral("/*PRG# 5108*/\nSELECT DISTINCT") + colunasDaLinha() + pesagensDaOrdem() + ordemDasLinhas();
}

// The same rows with counts and weights only.
QString Q_RelatorioSintetico()
{
    return QStringLiteral("/*PRG# 5108*/\nSELECT") + colunasDaLinha() + QStringLiteral(R"(,
       ORDP.SEQUENCIAL_PRODUTO AS SEQUENCIAL_PRODUTO_ORDEM,
       COUNT(PESD.PESO) AS TOTAL_PECAS,
       SUM(PESD.PESO) AS TOTAL_PESO)")
         + pesagensDaOrdem() + QStringLiteral(R"(
 GROUP BY ORDP.ID_ORDEM_PRODUCAO, ORDP.ID_PROCEDENCIA, ORDP.CODIGO_EMPRESA, ORDP.QUANTIDADE,
          ORDP.PLACA, ORDP.NUMERO_CERTIFICADO, ORDP.SEQUENCIAL_PRODUTO, PROD.CODIGO_PRODUTO,
          PROD.DESCRICAO, PROC.DESCRICAO, ESPG.DESCRICAO,
          CASE WHEN P.QUEBRA = 1 THEN PESD.ID_QUALIDADE_CARCACA ELSE 0 END,
          CASE WHEN P.QUEBRA = 1 THEN QUAL.DESCRICAO ELSE NULL END,
          PESD.ID_ESPECIE_GADO, PESD.SEQUENCIAL_PRODUTO)")
         + ordemDasLinhas();
}

// The weights of one detail line, in the order they were weighed. Without
// the quality break the line holds every weighing of the species and
// product; with it, those of the line's quality (none matching none).
QString Q_Peso()
{
    return QStringLiteral(R"(/*PRG# 5108*/
SELECT PESD.PESO
  FROM quelt_pec.pesagem_desossa PESD
 WHERE PESD.ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO
   AND PESD.ID_ESPECIE_GADO IS NOT DISTINCT FROM :ESPECIE
   AND PESD.SEQUENCIAL_PRODUTO = :SEQ_PRODUTO
   AND (:QUEBRA_QUALIDADE = 0 OR PESD.ID_QUALIDADE_CARCACA IS NOT DISTINCT FROM :QUALIDADE)
 ORDER BY PESD.NUMERO, PESD.ID_PESAGEM_DESOSSA)");
}

// Product total over every quality, with the average total tare per weighing.
QString Q_SomaProduto()
{
    return QStringLiteral(R"(/*PRG# 5108*/
SELECT SUM(PESO) AS PESO,
       COUNT(*) AS QUANTIDADE,
       ROUND(SUM(COALESCE(TARA_GANCHEIRA, 0) + COALESCE(TARA_CARRETILHA, 0) + COALESCE(TARA_BALANCIM, 0))
             / NULLIF(COUNT(*), 0), 3) AS TARA_MEDIA
  FROM quelt_pec.pesagem_desossa
 WHERE ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO
   AND ID_ESPECIE_GADO IS NOT DISTINCT FROM :ESPECIE
   AND SEQUENCIAL_PRODUTO = :SEQ_PRODUTO)");
}

QString Q_SomaEspecie()
{
    return QStringLiteral(R"(/*PRG# 5108*/
SELECT SUM(PESO) AS PESO,
       COUNT(*) AS QUANTIDADE
  FROM quelt_pec.pesagem_desossa
 WHERE ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO
   AND ID_ESPECIE_GADO IS NOT DISTINCT FROM :ESPECIE)");
}

QString Q_SomaTotal()
{
    return QStringLiteral(R"(/*PRG# 5108*/
SELECT SUM(PESO) AS PESO,
       COUNT(*) AS QUANTIDADE
  FROM quelt_pec.pesagem_desossa
 WHERE ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO)");
}

// Every weighing of the order, as the totals count them. Raw material: the
// stored weight of the units the weighings read, each unit once, leaving out
// the unit a weighing made itself (its own quarter's), and what was returned
// to stock from those units in the order.
QString Q_ResumoPesagens()
{
    return QStringLiteral(R"(/*PRG# 5108*/
SELECT R.*, PROD.CODIGO_PRODUTO, PROD.DESCRICAO AS DESCRICAO_PRODUTO
  FROM (SELECT 'P' AS TIPO, PESD.ID_ORDEM_PRODUCAO, PESD.SEQUENCIAL_PRODUTO,
               CAST(FLOOR(EXTRACT(EPOCH FROM PESD.DATA_MOVIMENTO) / 60) AS BIGINT) AS MINUTO, SUM(COALESCE(PESD.PESO, 0)) AS QUILOS,
               COUNT(*) AS PESAGENS, CAST(NULL AS NUMERIC) AS QUILOS_LIDOS, CAST(NULL AS NUMERIC) AS QUILOS_RETORNADOS
          FROM quelt_pec.pesagem_desossa PESD
         WHERE PESD.ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO
         GROUP BY PESD.ID_ORDEM_PRODUCAO, PESD.SEQUENCIAL_PRODUTO, CAST(FLOOR(EXTRACT(EPOCH FROM PESD.DATA_MOVIMENTO) / 60) AS BIGINT)
        UNION ALL
        SELECT 'M', C.ID_ORDEM_PRODUCAO, C.SEQUENCIAL_PRODUTO, NULL, NULL, NULL,
               SUM(COALESCE(C.PESO, 0)), SUM(C.RETORNADO)
          FROM (SELECT DISTINCT ON (PESD.ID_LOTE_ENTRADA)
                       PESD.ID_ORDEM_PRODUCAO, PESD.SEQUENCIAL_PRODUTO, LE.PESO,
                       (SELECT COALESCE(SUM(RET.PESO_RETORNO), 0)
                          FROM quelt_pec.entrada_desossa_retorno RET
                         WHERE RET.ID_LOTE_ENTRADA_LIDO = PESD.ID_LOTE_ENTRADA
                           AND RET.ID_ORDEM_PRODUCAO = PESD.ID_ORDEM_PRODUCAO) AS RETORNADO
                  FROM quelt_pec.pesagem_desossa PESD
                  JOIN quelt_pcp.lote_entrada LE ON LE.ID_LOTE_ENTRADA = PESD.ID_LOTE_ENTRADA
                  LEFT JOIN quelt_pcp.quarteio Q ON Q.ID_QUARTEIO = PESD.ID_QUARTEIO
                 WHERE PESD.ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO
                   AND Q.ID_LOTE_ENTRADA IS DISTINCT FROM PESD.ID_LOTE_ENTRADA
                 ORDER BY PESD.ID_LOTE_ENTRADA, PESD.ID_PESAGEM_DESOSSA) C
         GROUP BY C.ID_ORDEM_PRODUCAO, C.SEQUENCIAL_PRODUTO) R
  LEFT JOIN quelt_ven.produto PROD ON PROD.SEQUENCIAL_PRODUTO = R.SEQUENCIAL_PRODUTO
 ORDER BY R.TIPO, R.SEQUENCIAL_PRODUTO, R.MINUTO)");
}

} // namespace quelt::production::sql_impressao
