/*
 * Reads the audit query row by row into Violacao records, then renders such a list as text or
 * JSON. The two renderers do not touch the database, so one result can be written either way. Row
 * order is kept throughout.
 */
#include "tools/audit/auditoria_estoque.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "tools/audit/auditoria_queries.h"

namespace quelt::tools {

std::vector<Violacao> AuditaEstoque(sql::Database& db)
{
    std::vector<Violacao> violacoes;
    sql::Query q(db);
    q.SetSQL(AuditoriaQueries::Auditoria());
    q.Open();
    while (!q.Eof()) {
        Violacao v;
        v.regra = q.FieldByName(QStringLiteral("REGRA")).AsString();
        // The list comes as text such as "12,15"; skipping empty parts makes an empty list give no
        // ids instead of a 0.
        const QStringList ids = q.FieldByName(QStringLiteral("IDS")).AsString().split(QLatin1Char(','), Qt::SkipEmptyParts);
        // Cuts off decimals before converting, so "15.000" gives 15; toLongLong() would return 0
        // for the whole text.
        for (const QString& id : ids)
            v.ids.push_back(id.trimmed().section(QLatin1Char('.'), 0, 0).toLongLong());
        v.detalhe = q.FieldByName(QStringLiteral("DETALHE")).AsString();
        violacoes.push_back(std::move(v));
        q.Next();
    }
    return violacoes;
}

QString TextoAuditoria(const std::vector<Violacao>& violacoes)
{
    QString texto;
    for (const Violacao& v : violacoes) {
        QStringList ids;
        for (qint64 id : v.ids)
            ids << QString::number(id);
        texto += v.regra + QStringLiteral(": ") + v.detalhe + QStringLiteral(" [") + ids.join(QLatin1Char(' ')) +
                 QStringLiteral("]\n");
    }
    // The summary line comes last even for an empty list, so the text is never empty.
    if (violacoes.empty())
        texto += QStringLiteral("audit: clean\n");
    else
        texto += QStringLiteral("audit: %1 violation(s)\n").arg(violacoes.size());
    return texto;
}

QString JsonAuditoria(const std::vector<Violacao>& violacoes)
{
    QJsonArray itens;
    for (const Violacao& v : violacoes) {
        QJsonArray ids;
        for (qint64 id : v.ids)
            ids.append(id);
        itens.append(QJsonObject{{QStringLiteral("rule"), v.regra},
                                 {QStringLiteral("ids"), ids},
                                 {QStringLiteral("detail"), v.detalhe}});
    }
    // The cast is needed because QJsonValue has no constructor for the unsigned size type.
    const QJsonObject raiz{{QStringLiteral("violations"), qint64(violacoes.size())}, {QStringLiteral("items"), itens}};
    return QString::fromUtf8(QJsonDocument(raiz).toJson(QJsonDocument::Compact));
}

} // namespace quelt::tools
