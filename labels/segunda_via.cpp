#include "labels/segunda_via.h"

#include "platform/sql/query.h"

namespace quelt::labels {
namespace {

void setFloat(sql::Param& p, const QVariant& v)
{
    v.isNull() ? p.Clear(sql::ParamType::Float) : p.SetAsFloat(v.toDouble());
}

void marcar(sql::Database& db, const QString& numeroCaixa, int valor)
{
    sql::Query q(db);
    q.SetSQL(QStringLiteral("update quelt_pcp.lote_entrada set segunda_via = :VALOR where numero_caixa = :NUMERO_CAIXA"));
    q.ParamByName(QStringLiteral("VALOR")).SetAsInteger(valor);
    q.ParamByName(QStringLiteral("NUMERO_CAIXA")).SetAsString(numeroCaixa);
    q.ExecSQL();
}

} // namespace

void RegistrarSegundaVia(sql::Database& db, const QString& numeroCaixa, const QVariant& idLoteEntrada,
                         const QVariant& idMotivoSegundaVia, const QString& estacao)
{
    db.StartTransaction();
    try {
        marcar(db, numeroCaixa, 1);
        sql::Query q(db);
        q.SetSQL(QStringLiteral(
            "insert into quelt_pcp.segunda_via (id_lote_entrada, id_motivo_segunda_via, estacao)"
            " values (:ID_LOTE_ENTRADA, :ID_MOTIVO_SEGUNDA_VIA, :ESTACAO)"));
        setFloat(q.ParamByName(QStringLiteral("ID_LOTE_ENTRADA")), idLoteEntrada);
        setFloat(q.ParamByName(QStringLiteral("ID_MOTIVO_SEGUNDA_VIA")), idMotivoSegundaVia);
        q.ParamByName(QStringLiteral("ESTACAO")).SetAsString(estacao);
        q.ExecSQL();
        db.Commit();
    } catch (...) {
        db.Rollback();
        throw;
    }
}

void DesmarcarSegundaVia(sql::Database& db, const QString& numeroCaixa)
{
    marcar(db, numeroCaixa, 0);
}

} // namespace quelt::labels
