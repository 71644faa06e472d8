/*
 * Holds the SQL text that the shared routines run, one function for each statement, and touches no
 * database itself. Callers bind the markers and read the column aliases by name, so renaming
 * either needs the same change in the calling routine.
 */
#include "frame/shared_routines_queries.h"

namespace quelt::frame {

QString SharedRoutinesQueries::DataHoraServidor()
{
    // In PostgreSQL this is the start time of the current transaction, so repeated calls inside
    // one transaction return the same moment.
    return QStringLiteral(R"(SELECT LOCALTIMESTAMP(0) AS DATA)");
}

QString SharedRoutinesQueries::UsuarioBanco()
{
    // SESSION_USER stays the login user after SET ROLE, where CURRENT_USER would give the role.
    // USER is a reserved word, so the alias needs its quotes.
    return QStringLiteral(R"(SELECT SESSION_USER AS "USER")");
}

QString SharedRoutinesQueries::EmpresaAtual()
{
    return QStringLiteral(R"(SELECT PKG_QUELT.GET_EMPRESA() AS EMPRESA)");
}

QString SharedRoutinesQueries::SetEmpresa()
{
    return QStringLiteral(R"(SELECT PKG_QUELT.SET_EMPRESA(:EMPRESA))");
}

QString SharedRoutinesQueries::AssumePapelModulo()
{
    return QStringLiteral(R"(SET ROLE QUELT_USER)");
}

QString SharedRoutinesQueries::AjustaFormatosSessao()
{
    return QStringLiteral(R"(SELECT QUELT.SET_NLS_PARAMETERS())");
}

QString SharedRoutinesQueries::NomeEmpresa()
{
    return QStringLiteral(R"(SELECT RAZAO_SOCIAL NOME FROM QUELT_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA)");
}

QString SharedRoutinesQueries::LogotipoEmpresa()
{
    return QStringLiteral(R"(SELECT LOGOTIPO FROM QUELT_FIS.EMPRESA
WHERE CODIGO_EMPRESA = PKG_QUELT.GET_EMPRESA())");
}

QString SharedRoutinesQueries::BuscaValor(const QString& column, const QString& table, const QString& keyColumn,
                                          const QString& extraCondition)
{
    QString sql = QStringLiteral(R"(SELECT %1 FROM %2 WHERE %3 = :1)").arg(column, table, keyColumn);
    // The parentheses keep an OR inside the condition from widening the search: "a = 1 OR b = 2"
    // still applies only to rows with the right key.
    if (!extraCondition.isEmpty())
        sql += QStringLiteral("\nAND (%1)").arg(extraCondition);
    return sql;
}

QString SharedRoutinesQueries::ValorConfiguracao(const QString& column)
{
    return QStringLiteral(R"(SELECT %1 FROM QUELT.CONFIG_QUELT)").arg(column);
}

// The cast to REGCLASS is the step that fails for an unknown name, and ProximoSequencial sorts out
// those errors.
QString SharedRoutinesQueries::ProximoSequencial()
{
    // The name is bound and resolved by the server, never pasted.
    return QStringLiteral(R"(SELECT NEXTVAL(:SEQUENCIA::TEXT::REGCLASS) AS SEQUENCIAL)");
}

QString SharedRoutinesQueries::SetarDataUtilizacaoLayout()
{
    return QStringLiteral(R"(SELECT PKG_LAYOUT_EXP.SETAR_DATA_UTILIZACAO(:ID_LAYOUT_EXP))");
}

QString SharedRoutinesQueries::TagRfid()
{
    return QStringLiteral(R"(SELECT ID_TAG_RFID FROM QUELT_PCP.TAG_RFID WHERE RFID = :RFID AND CODIGO_EMPRESA = :EMPRESA)");
}

QString SharedRoutinesQueries::InsereTagRfid()
{
    // ON CONFLICT needs a unique index on exactly RFID and CODIGO_EMPRESA. A duplicate inserts
    // nothing and raises nothing, so the caller must look the row up again.
    return QStringLiteral(R"(INSERT INTO QUELT_PCP.TAG_RFID
  (ID_TAG_RFID, CODIGO_EMPRESA, RFID, IDENTIFICACAO, USUARIO, DATA_OPERACAO)
VALUES (:ID, :EMPRESA, :RFID, :IDENTIFICACAO, SESSION_USER, CURRENT_DATE)
ON CONFLICT (RFID, CODIGO_EMPRESA) DO NOTHING)");
}

QString SharedRoutinesQueries::LiberaTagRfid()
{
    // USUARIO and DATA_OPERACAO keep their values from the last operation.
    return QStringLiteral(R"(UPDATE QUELT_PCP.TAG_RFID
   SET ID_REGISTRO_ABATE = NULL, BANDA = NULL,
       ID_CARCACA_PESAGEM = NULL, ID_LOTE_ENTRADA = NULL
 WHERE ID_TAG_RFID = :ID_TAG)");
}

QString SharedRoutinesQueries::VinculaTagRegistroAbate()
{
    // Test and write are one statement, so of two terminals binding the same free tag only the
    // first succeeds. Given side 1, a row with a stored side is refused; given null, that test
    // passes and BANDA is set to null.
    return QStringLiteral(R"(UPDATE QUELT_PCP.TAG_RFID
   SET DATA_OPERACAO = LOCALTIMESTAMP(0), BANDA = :BANDA,
       ID_REGISTRO_ABATE = :ID, USUARIO = SESSION_USER
 WHERE ID_TAG_RFID = :ID_TAG AND ID_REGISTRO_ABATE IS NULL
   AND (:BANDA IS NULL OR BANDA IS NULL))");
}

QString SharedRoutinesQueries::VinculaTagLoteEntrada()
{
    return QStringLiteral(R"(UPDATE QUELT_PCP.TAG_RFID
   SET DATA_OPERACAO = LOCALTIMESTAMP(0), BANDA = :BANDA,
       ID_LOTE_ENTRADA = :ID, USUARIO = SESSION_USER
 WHERE ID_TAG_RFID = :ID_TAG AND ID_LOTE_ENTRADA IS NULL
   AND (:BANDA IS NULL OR BANDA IS NULL))");
}

// The three binding statements must keep the same markers, because VinculaTagRFID binds them alike
// whichever it chose.
QString SharedRoutinesQueries::VinculaTagCarcacaPesagem()
{
    return QStringLiteral(R"(UPDATE QUELT_PCP.TAG_RFID
   SET DATA_OPERACAO = LOCALTIMESTAMP(0), BANDA = :BANDA,
       ID_CARCACA_PESAGEM = :ID, USUARIO = SESSION_USER
 WHERE ID_TAG_RFID = :ID_TAG AND ID_CARCACA_PESAGEM IS NULL
   AND (:BANDA IS NULL OR BANDA IS NULL))");
}

} // namespace quelt::frame
