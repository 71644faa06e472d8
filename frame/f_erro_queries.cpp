/*
 * Holds the fixed SQL texts of the error presenter: a probe and the wording lookup it guards, then
 * the recording and clearing of accounting inconsistencies.
 */
#include "frame/f_erro_queries.h"

namespace quelt::frame {

QString FErroQueries::ExisteMensagemErro()
{
    // TO_REGPROCEDURE yields null for an unknown function instead of raising an error.
    return QStringLiteral(R"(SELECT TO_REGPROCEDURE('pkg_erro.mensagem_erro(text)') IS NOT NULL AS EXISTE)");
}

QString FErroQueries::MensagemErro()
{
    return QStringLiteral(R"(SELECT PKG_ERRO.MENSAGEM_ERRO(:1) AS MENSAGEM)");
}

QString FErroQueries::GravaInconsistencias()
{
    return QStringLiteral(R"(SELECT PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA())");
}

QString FErroQueries::ZeraInconsistencias()
{
    return QStringLiteral(R"(SELECT PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA();
DELETE FROM QUELT_FIS.INCONSISTENCIA_CONTABILIZACAO)");
}

} // namespace quelt::frame
