#include "tools/station_stress/verificacao_queries.h"

namespace quelt::tools {

QString VerificacaoQueries::NumerosDaOrdem()
{
    return QStringLiteral(R"(/*CARGA NUMEROS*/
SELECT COUNT(*) AS PESAGENS, COUNT(*) - COUNT(DISTINCT NUMERO) AS REPETIDOS
  FROM QUELT_PEC.PESAGEM_DESOSSA
 WHERE ID_ORDEM_PRODUCAO = CAST(:ID_ORDEM_PRODUCAO AS NUMERIC))");
}

// How many of the ids are there, and how many are there more than once.
QString VerificacaoQueries::PesagensPresentes()
{
    return QStringLiteral(R"(/*CARGA PRESENTES*/
SELECT COUNT(DISTINCT PD.ID_PESAGEM_DESOSSA) AS PRESENTES,
       COUNT(*) - COUNT(DISTINCT PD.ID_PESAGEM_DESOSSA) AS REPETIDAS
  FROM QUELT_PEC.PESAGEM_DESOSSA PD
 WHERE PD.ID_PESAGEM_DESOSSA = ANY (CAST(:IDS AS NUMERIC[])))");
}

// Weighings of the ids whose raw-material unit is still live, or whose
// product is quartered automatically and that have no quarter.
QString VerificacaoQueries::PesagensIncompletas()
{
    return QStringLiteral(R"(/*CARGA INCOMPLETAS*/
SELECT COUNT(*) AS INCOMPLETAS
  FROM QUELT_PEC.PESAGEM_DESOSSA PD
  LEFT JOIN QUELT_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA
 WHERE PD.ID_PESAGEM_DESOSSA = ANY (CAST(:IDS AS NUMERIC[]))
   AND ((PD.ID_LOTE_ENTRADA IS NOT NULL AND COALESCE(LE.CANCELADO, 0) <> 1)
        OR (EXISTS (SELECT 1 FROM QUELT_PCP.REGRA_QUARTEIO_AUTOMATICO R WHERE R.SEQUENCIAL_PRODUTO = PD.SEQUENCIAL_PRODUTO)
            AND NOT EXISTS (SELECT 1 FROM QUELT_PCP.QUARTEIO Q WHERE Q.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA))))");
}

// Quarters and their units made by the stress stations that no weighing consumed.
QString VerificacaoQueries::QuarteiosSemPesagem()
{
    return QStringLiteral(R"(/*CARGA QUARTEIOS*/
SELECT COUNT(*) AS SEM_PESAGEM
  FROM QUELT_PCP.QUARTEIO Q
 WHERE Q.NOME_TERMINAL LIKE 'STRESS-%'
   AND NOT EXISTS (SELECT 1 FROM QUELT_PEC.PESAGEM_DESOSSA PD WHERE PD.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA))");
}

QString VerificacaoQueries::ChavesPresentes()
{
    return QStringLiteral(R"(/*CHAVES PRESENTES*/
SELECT COUNT(*) AS PRESENTES FROM QUELT.OPERACAO_CONFIRMADA WHERE CHAVE = ANY (CAST(:CHAVES AS UUID[])))");
}

} // namespace quelt::tools
