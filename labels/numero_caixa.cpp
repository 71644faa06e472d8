/*
 * Generates box numbers for a production line. GerarNumeroCaixa reads the line's number settings,
 * draws the next sequence value and has FormatarNumeroCaixa turn it into text, with the factory
 * code behind it when the settings ask for it. The caller supplies that code, which
 * LerCodigoFabrica can read from the line.
 */
#include "labels/numero_caixa.h"

#include <QCoreApplication>

#include "frame/shared_routines.h"
#include "labels/etiqueta_queries.h"
#include "platform/core/app_error.h"
#include "platform/sql/query.h"
#include "platform/text/format_float.h"

namespace quelt::labels {

QString FormatarNumeroCaixa(qint64 n, const QString& formato, bool imprimeEmpresa, const QString& codigoFabrica)
{
    // With no format, 1234 gives "00001234"; factory code 7 then makes it "00001234007".
    QString numero = text::FormatFloat(formato.isEmpty() ? QStringLiteral("00000000") : formato, double(n));
    if (imprimeEmpresa) {
        bool ok = false;
        const double fabrica = codigoFabrica.trimmed().toDouble(&ok);
        // An empty code fails here too, but only when the settings ask for the code; otherwise it
        // is never looked at.
        if (!ok)
            throw AppError(QCoreApplication::translate("Etiqueta", "Código de fábrica inválido: %1").arg(codigoFabrica));
        numero += text::FormatFloat(QStringLiteral("000"), fabrica);
    }
    return numero;
}

ParametroNumeroEtiqueta LerParametroNumeroEtiqueta(sql::Database& db, qint64 idLinhaProducao)
{
    sql::Query q(db);
    q.SetSQL(EtiquetaQueries::ParametroNumeroEtiqueta());
    q.ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).SetAsInteger(idLinhaProducao);
    q.Open();
    // A line without a settings row keeps the struct's initial values.
    ParametroNumeroEtiqueta p;
    if (!q.IsEmpty()) {
        p.formatoNumeroCaixa = q.FieldByName(QStringLiteral("FORMATO_NUMERO_CAIXA")).AsString();
        p.imprimeEmpresa = q.FieldByName(QStringLiteral("IMPRIME_EMPRESA")).AsInteger() == 1;
    }
    return p;
}

bool LerCodigoFabrica(sql::Database& db, qint64 idLinhaProducao, QString& codigo)
{
    sql::Query q(db);
    q.SetSQL(EtiquetaQueries::CodigoFabricaDaLinha());
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(idLinhaProducao);
    q.Open();
    // On false, codigo keeps what the caller had in it.
    if (q.IsEmpty())
        return false;
    codigo = q.Fields(0).AsString();
    return true;
}

QString GerarNumeroCaixa(sql::Database& db, qint64 idLinhaProducao, const QString& codigoFabrica)
{
    const ParametroNumeroEtiqueta p = LerParametroNumeroEtiqueta(db, idLinhaProducao);
    // The value is drawn before it is formatted, so an invalid factory code or a blank result
    // throws after the draw.
    const qint64 n = frame::ProximoSequencial(db, QStringLiteral("QUELT_PCP.SQ_NUMERO_CAIXA"));
    const QString numero = FormatarNumeroCaixa(n, p.formatoNumeroCaixa, p.imprimeEmpresa, codigoFabrica);
    if (numero.trimmed().isEmpty())
        throw AppError(QCoreApplication::translate("Etiqueta", "O formato do número da caixa (%1) não gerou número.")
                           .arg(p.formatoNumeroCaixa));
    return numero;
}

} // namespace quelt::labels
