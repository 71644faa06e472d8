/*
 * Reverses one return by deleting two rows, the return and then the stock unit it created, and
 * supplies the operator's text for the outcome. EstornaRetorno runs both deletes through exclui in
 * one transaction and commits once both have reported exactly one row. If the second delete
 * removes nothing, the transaction is rolled back and motivo reads the unit's state to say why.
 */
#include "screens/returns/core/estorno_retorno.h"

#include <QCoreApplication>

#include "frame/shared_routines.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/transaction.h"
#include "screens/returns/core/retorno_queries.h"

namespace quelt::returns {
namespace {

int exclui(sql::Database& db, const QString& sql, qint64 idEntradaDesossaRetorno, qint64 idLoteEntrada)
{
    sql::Query q(db);
    q.SetSQL(sql);
    // This bind may be absent from a statement, so it is looked up with FindParam and skipped when
    // there is none.
    if (sql::Param* p = q.FindParam(QStringLiteral("ID_ENTRADA_DESOSSA_RETORNO")))
        p->SetAsInteger(idEntradaDesossaRetorno);
    q.ParamByName(QStringLiteral("ID_LOTE_ENTRADA")).SetAsInteger(idLoteEntrada);
    return q.ExecSQL();
}

// Why the unit could not be deleted, read after the rollback.
ResultadoEstorno motivo(sql::Database& db, qint64 idLoteEntrada)
{
    sql::Query q(db);
    q.SetSQL(RetornoQueries::SituacaoLote());
    q.ParamByName(QStringLiteral("ID_LOTE_ENTRADA")).SetAsInteger(idLoteEntrada);
    q.Open();
    if (q.IsEmpty())
        return ResultadoEstorno::NaoEncontrado;
    // The order decides the answer: a unit both shipped and cancelled is reported as Expedido, and
    // EmUso is what remains when neither flag is 1.
    if (q.FieldByName(QStringLiteral("EXPEDIDO")).AsInteger() == 1)
        return ResultadoEstorno::Expedido;
    if (q.FieldByName(QStringLiteral("CANCELADO")).AsInteger() == 1)
        return ResultadoEstorno::Cancelado;
    return ResultadoEstorno::EmUso;
}

} // namespace

ResultadoEstorno EstornaRetorno(sql::Database& db, qint64 codigoEmpresa, qint64 idEntradaDesossaRetorno,
                                qint64 idLoteEntradaRetorno)
{
    {
        sql::Transaction tx(db);
        frame::SetEmpresa(db, codigoEmpresa);
        if (exclui(db, RetornoQueries::ExcluiRetorno(), idEntradaDesossaRetorno, idLoteEntradaRetorno) != 1)
            return ResultadoEstorno::NaoEncontrado;
        // Any count other than 1 means the unit was kept, so the return row deleted just above has
        // to come back too.
        if (exclui(db, RetornoQueries::ExcluiLoteRetorno(), idEntradaDesossaRetorno, idLoteEntradaRetorno) == 1) {
            tx.Commit();
            return ResultadoEstorno::Estornado;
        }
        tx.Rollback();
    }
    // Read outside the block, once tx has ended, so the answer does not come from the undone
    // deletes.
    return motivo(db, idLoteEntradaRetorno);
}

QString MensagemEstorno(ResultadoEstorno resultado)
{
    switch (resultado) {
    case ResultadoEstorno::Estornado:
        return {};
    case ResultadoEstorno::Expedido:
        return QCoreApplication::translate("EstornoRetorno",
                                           "Operação não permitida! Esta Etiqueta já foi baixada no estoque!");
    case ResultadoEstorno::Cancelado:
        return QCoreApplication::translate(
            "EstornoRetorno", "Operação não permitida! Esta Etiqueta foi Cancelada ou Utilizada na Entada Desossa!");
    case ResultadoEstorno::EmUso:
        return QCoreApplication::translate(
            "EstornoRetorno",
            "Operação não permitida! Esta Etiqueta está reservada, em um pallet ou em uma gancheira!");
    case ResultadoEstorno::NaoEncontrado:
        return QCoreApplication::translate("EstornoRetorno",
                                           "Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !");
    }
    return {};
}

} // namespace quelt::returns
