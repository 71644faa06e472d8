/*
 * Writes the mark and record of a reprinted box label, sets up the query that feeds the reprint,
 * and checks the typed reason. The functions keep no state: each works on the database or query it
 * is given, with SQL from EtiquetaQueries. None of them commits, so the caller decides whether the
 * writes stand.
 */
#include "labels/segunda_via.h"

#include "labels/etiqueta_queries.h"
#include "platform/sql/query.h"
#include "platform/sql/value_text.h"

#include <cmath>

namespace quelt::labels {
namespace {

// An id held in a variant (a field's value), bound as a whole number.
void setId(sql::Param& p, const QVariant& v)
{
    // A null id is bound as a typed null, not as 0; a fractional value is rounded, so 41.6 becomes
    // 42.
    v.isNull() ? p.Clear(sql::ParamType::Integer) : p.SetAsInteger(std::llround(v.toDouble()));
}

void marcar(sql::Database& db, const QString& numeroCaixa, int valor)
{
    sql::Query q(db);
    q.SetSQL(EtiquetaQueries::MarcaSegundaVia());
    q.ParamByName(QStringLiteral("VALOR")).SetAsInteger(valor);
    q.ParamByName(QStringLiteral("NUMERO_CAIXA")).SetAsString(numeroCaixa);
    q.ExecSQL();
}

} // namespace

void RegistrarSegundaVia(sql::Database& db, const QString& numeroCaixa, const QVariant& idLoteEntrada,
                         const QVariant& idMotivoSegundaVia, const QString& estacao)
{
    marcar(db, numeroCaixa, 1);
    sql::Query q(db);
    q.SetSQL(EtiquetaQueries::InsereSegundaVia());
    setId(q.ParamByName(QStringLiteral("ID_LOTE_ENTRADA")), idLoteEntrada);
    setId(q.ParamByName(QStringLiteral("ID_MOTIVO_SEGUNDA_VIA")), idMotivoSegundaVia);
    q.ParamByName(QStringLiteral("ESTACAO")).SetAsString(estacao);
    q.ExecSQL();
}

void PrepararEtiquetaSegundaVia(sql::Query& q, const QVariant& idLoteEntrada)
{
    q.Close();
    q.SetSQL(EtiquetaQueries::EtiquetaSegundaVia());
    setId(q.ParamByName(QStringLiteral("ID_LOTE_ENTRADA")), idLoteEntrada);
    // The three weights show three decimals, the quantity below none; the query is left closed for
    // the caller to open.
    for (const char* peso : {"PESO_BRUTO", "PESO_LIQUIDO", "TARA_TOTAL"})
        q.SetDisplayFormat(QLatin1String(peso), QStringLiteral("##,###,##0.000"));
    q.SetDisplayFormat(QStringLiteral("QUANTIDADE"), QStringLiteral("##,###,##0"));
}

bool MotivoSegundaViaInformado(const QString& codigo)
{
    const QString t = codigo.trimmed();
    // Only a lone zero is refused: " 0 " trims to "0" and fails, while "00" passes.
    return !t.isEmpty() && t != QLatin1String("0");
}

QVariant DescricaoMotivoSegundaVia(sql::Database& db, const QString& codigo)
{
    const std::optional<qint64> id = sql::IdFromText(codigo);
    // Text that gives no id returns null without a query, the same answer as an unknown code.
    if (!id)
        return {};
    sql::Query q(db);
    q.SetSQL(EtiquetaQueries::DescricaoMotivoSegundaVia());
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(*id);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

} // namespace quelt::labels
