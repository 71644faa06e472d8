#include "screens/station/core/verificacao_etiqueta_queries.h"

namespace quelt::station {

// Binds: :ESTACAO. The session's company; no row reads as off.
QString VerificacaoEtiquetaQueries::ModoDoTerminal()
{
    return QStringLiteral(R"(/*VERIFICA ETIQUETA - MODO*/
SELECT COALESCE(MAX(PB.VERIFICA_ETIQUETA), 0) AS VERIFICA_ETIQUETA
  FROM QUELT_PCP.PARAMETRO_BALANCA PB
 WHERE PB.ESTACAO = :ESTACAO
   AND PB.CODIGO_EMPRESA = PKG_QUELT.GET_EMPRESA())");
}

// Binds: :CODIGO, :IDS (weighing ids separated by commas). The weighings
// of the box just recorded wait for their label to be read back.
QString VerificacaoEtiquetaQueries::Espera()
{
    return QStringLiteral(R"(/*VERIFICA ETIQUETA - ESPERA*/
UPDATE QUELT_PEC.PESAGEM_DESOSSA
   SET CODIGO_ETIQUETA = :CODIGO, SITUACAO_ETIQUETA = 'P', DATA_VERIFICACAO_ETIQUETA = NULL
 WHERE ID_PESAGEM_DESOSSA = ANY(STRING_TO_ARRAY(:IDS, ',')::NUMERIC[]))");
}

// Binds: :NOME_TERMINAL. The terminal's last box with a label to verify,
// when it still waits (printed, or found swapped): its weighings.
QString VerificacaoEtiquetaQueries::UltimaEsperada()
{
    return QStringLiteral(R"(/*VERIFICA ETIQUETA - ULTIMA*/
SELECT PD.ID_PESAGEM_DESOSSA, PD.NUMERO, PD.CODIGO_ETIQUETA, PD.SITUACAO_ETIQUETA
  FROM QUELT_PEC.PESAGEM_DESOSSA PD
 WHERE PD.NOME_TERMINAL = :NOME_TERMINAL
   AND PD.CODIGO_ETIQUETA = (SELECT U.CODIGO_ETIQUETA
                               FROM QUELT_PEC.PESAGEM_DESOSSA U
                              WHERE U.NOME_TERMINAL = :NOME_TERMINAL AND U.CODIGO_ETIQUETA IS NOT NULL
                              ORDER BY U.ID_PESAGEM_DESOSSA DESC
                              LIMIT 1)
   AND PD.SITUACAO_ETIQUETA IN ('P', 'T')
 ORDER BY PD.ID_PESAGEM_DESOSSA)");
}

// Binds: :NOME_TERMINAL, :CODIGO. The weighings of today at this terminal
// whose printed label carries the code read, the last box first.
QString VerificacaoEtiquetaQueries::EtiquetaDoTerminal()
{
    return QStringLiteral(R"(/*VERIFICA ETIQUETA - LIDA*/
SELECT PD.ID_PESAGEM_DESOSSA, PD.NUMERO, PD.CODIGO_ETIQUETA, PD.SITUACAO_ETIQUETA
  FROM QUELT_PEC.PESAGEM_DESOSSA PD
 WHERE PD.NOME_TERMINAL = :NOME_TERMINAL
   AND PD.CODIGO_ETIQUETA = :CODIGO
   AND PD.DATA_MOVIMENTO >= CURRENT_DATE
 ORDER BY PD.ID_PESAGEM_DESOSSA DESC)");
}

// Binds: :SITUACAO, :IDS. Marks weighings whose label still waits or was
// found swapped; a verified label is marked again only as swapped, a
// released one stays as it is.
QString VerificacaoEtiquetaQueries::Marca()
{
    return QStringLiteral(R"(/*VERIFICA ETIQUETA - MARCA*/
UPDATE QUELT_PEC.PESAGEM_DESOSSA
   SET SITUACAO_ETIQUETA = :SITUACAO, DATA_VERIFICACAO_ETIQUETA = LOCALTIMESTAMP(0)
 WHERE ID_PESAGEM_DESOSSA = ANY(STRING_TO_ARRAY(:IDS, ',')::NUMERIC[])
   AND (SITUACAO_ETIQUETA IN ('P', 'T') OR (:SITUACAO = 'T' AND SITUACAO_ETIQUETA = 'V')))");
}

// Binds: :ID_PESAGEM_DESOSSA, :DESCRICAO, :ID_ORDEM_PRODUCAO. On the
// supervisor's own connection: the server checks the supervisor and
// records the release in the weighing log.
QString VerificacaoEtiquetaQueries::GravaLiberacao()
{
    return QStringLiteral(R"(/*VERIFICA ETIQUETA - LIBERACAO*/
SELECT QUELT.GRAVA_LIBERACAO(:ID_PESAGEM_DESOSSA, LOCALTIMESTAMP(0), :DESCRICAO, 'ETIQUETA', :ID_ORDEM_PRODUCAO) AS ID)");
}

} // namespace quelt::station
