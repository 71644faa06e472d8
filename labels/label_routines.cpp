/*
 * Answers small lookups that give one value each, the first column of the first row. Each function
 * binds its single parameter and hands the statement to scalar, which opens the query on the
 * caller's connection.
 */
#include "labels/label_routines.h"

#include <QCoreApplication>
#include <QSysInfo>

#include "labels/etiqueta_queries.h"
#include "platform/core/app_error.h"
#include "platform/sql/query.h"

namespace quelt::labels {
namespace {

// First column of the first row, or null.
QVariant scalar(sql::Database& db, const QString& statement, const sql::Params& params = {})
{
    sql::Query q(db);
    q.SetSQL(statement);
    // Parameters are matched by name, so their order in params does not matter.
    for (int i = 0; i < params.Count(); ++i)
        q.ParamByName(params[i].Name()) = params[i];
    q.Open();
    // No row and a null column both come back as a null QVariant, and callers cannot tell them
    // apart.
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

} // namespace

QString ResolucaoImpressoraTerminal(sql::Database& db, const QString& estacao)
{
    sql::Params p;
    p.Add(QStringLiteral("ESTACAO")).SetAsString(estacao);
    const QVariant v = scalar(db, EtiquetaQueries::ResolucaoImpressora(), p);
    // No row (or no value) reads as 203 dpi.
    return v.isNull() ? QStringLiteral("1") : v.toString().trimmed();
}

QVariant IdParametroBalanca(sql::Database& db, const QString& estacao)
{
    sql::Params p;
    p.Add(QStringLiteral("ESTACAO")).SetAsString(estacao.toUpper());
    return scalar(db, EtiquetaQueries::IdParametroBalanca(), p);
}

QVariant CodigoEmpresaDaLinha(sql::Database& db, qint64 idLinhaProducao)
{
    sql::Params p;
    p.Add(QStringLiteral("ID")).SetAsInteger(idLinhaProducao);
    return scalar(db, EtiquetaQueries::CodigoEmpresaDaLinha(), p);
}

} // namespace quelt::labels
