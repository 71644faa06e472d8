/*
 * Edits SQL kept as a list of lines: it finds the marker comment lines and cuts or inserts whole
 * lines around them. MontaSqlPesquisa lays down both markers, after which AplicaCondicao replaces
 * the part between them and ReordenaPesquisa the part from the ORDER BY marker on.
 * CondicaoPesquisa writes the line that AplicaCondicao inserts; it names a bind parameter instead
 * of carrying the search text, which TextoPesquisa prepares separately.
 */
#include "screens/base/sql_clauses.h"

namespace quelt::screens {
namespace {

// Searches from the end, so markers inside a caller's own SQL, which stand earlier in the list, do
// not hide the ones appended after it. Gives -1 when no line has the marker.
int lastLineWith(const QStringList& sql, const QString& marker)
{
    for (int i = int(sql.size()) - 1; i >= 0; --i)
        if (sql[i].contains(marker))
            return i;
    return -1;
}

QString orderByLine(const QString& quotedColumn)
{
    return QStringLiteral("ORDER BY ") + quotedColumn;
}

} // namespace

QString IdentificadorColuna(const QString& name)
{
    QString quoted = name;
    // Doubling inner quotes keeps them part of the name: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString IdentificadorColuna(const sql::FieldDef& field)
{
    return IdentificadorColuna(field.serverName.isEmpty() ? field.name : field.serverName);
}

void OrdenaPorColuna(QStringList& sql, const sql::FieldDef& field)
{
    const int marker = lastLineWith(sql, QLatin1String(kMarcaOrderBy));
    if (marker > 0)
        sql.erase(sql.begin() + marker, sql.end());
    else
        sql << QLatin1String(kMarcaWhere);
    sql << QLatin1String(kMarcaOrderBy) << orderByLine(IdentificadorColuna(field));
}

QStringList MontaSqlPesquisa(const QString& callerSql, const QString& orderField)
{
    QStringList sql;
    // The caller's SQL becomes a derived table, so a condition added outside can name its output
    // columns, aliases included, without touching its own WHERE. It takes one list entry whatever
    // its length, which puts the markers at indexes 3 and 4.
    sql << QStringLiteral("SELECT * FROM (") << callerSql << QStringLiteral(") AS pesquisa")
        << QLatin1String(kMarcaWhere) << QLatin1String(kMarcaOrderBy);
    if (!orderField.trimmed().isEmpty())
        sql << orderByLine(IdentificadorColuna(orderField.trimmed()));
    return sql;
}

QString ColunaOrdenacao(const QString& orderField, const std::vector<sql::FieldDef>& colunas)
{
    const QString nome = orderField.trimmed();
    const sql::FieldDef* achada = nullptr;
    // The exact pass runs over all columns first, so with both "Nome" and "NOME" present, "NOME"
    // still finds itself. Only then does the second pass let "CODIGO" resolve to "codigo".
    for (const sql::FieldDef& c : colunas)
        if (c.serverName == nome)
            return c.serverName;
    for (const sql::FieldDef& c : colunas)
        if (c.serverName.compare(nome, Qt::CaseInsensitive) == 0) {
            if (achada)
                return nome;  // two columns differ only in letter case: the caller must be exact
            achada = &c;
        }
    return achada ? achada->serverName : nome;
}

void ReordenaPesquisa(QStringList& sql, const sql::FieldDef& field)
{
    const int marker = lastLineWith(sql, QLatin1String(kMarcaOrderBy));
    if (marker >= 0)
        sql.erase(sql.begin() + marker, sql.end());
    sql << QLatin1String(kMarcaOrderBy) << orderByLine(IdentificadorColuna(field));
}

QStringList NomesOperadores()
{
    // Same order as the enumerators of OperadorPesquisa, so a position in this list matches the
    // enum value; change both together.
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
            QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
            QStringLiteral(">="), QStringLiteral("<>")};
}

QString TextoPesquisa(const QString& typed, ModoCaixa modo)
{
    const QString t = typed.trimmed();
    switch (modo) {
    case ModoCaixa::Maiusculas: return t.toUpper();
    case ModoCaixa::Minusculas: return t.toLower();
    case ModoCaixa::Identico: break;
    }
    return t;
}

QString CondicaoPesquisa(const sql::FieldDef& field, ModoCaixa modo, OperadorPesquisa operador)
{
    const QString column = IdentificadorColuna(field);
    const QString param = QLatin1Char(':') + QLatin1String(kParametroPesquisa);
    const bool like = operador == OperadorPesquisa::Iniciado || operador == OperadorPesquisa::Finalizado
                      || operador == OperadorPesquisa::Contendo;
    // Text functions and LIKE need text; a plain comparison on the column
    // itself keeps the column's type (numbers compare as numbers).
    QString expression;
    // The mode must be the one given to TextoPesquisa: here only the column is folded, and the
    // parameter is compared as bound. In the two folding modes even < and > compare text, so '10'
    // comes before '9'.
    switch (modo) {
    case ModoCaixa::Maiusculas: expression = QStringLiteral("Upper(CAST(%1 AS text))").arg(column); break;
    case ModoCaixa::Minusculas: expression = QStringLiteral("Lower(CAST(%1 AS text))").arg(column); break;
    case ModoCaixa::Identico:
        expression = like ? QStringLiteral("CAST(%1 AS text)").arg(column) : column;
        break;
    }
    const QString text = QStringLiteral("CAST(%1 AS text)").arg(param);
    QString predicate;
    // Example: Maiusculas with Contendo on column nome gives WHERE Upper(CAST("nome" AS text))
    // LIKE '%' || CAST(:PESQUISA_TEXTO AS text) || '%'.
    switch (operador) {
    case OperadorPesquisa::Iniciado: predicate = QStringLiteral("LIKE %1 || '%'").arg(text); break;
    case OperadorPesquisa::Finalizado: predicate = QStringLiteral("LIKE '%' || %1").arg(text); break;
    case OperadorPesquisa::Contendo: predicate = QStringLiteral("LIKE '%' || %1 || '%'").arg(text); break;
    case OperadorPesquisa::Igual: predicate = QStringLiteral("= ") + param; break;
    case OperadorPesquisa::Menor: predicate = QStringLiteral("< ") + param; break;
    case OperadorPesquisa::MenorIgual: predicate = QStringLiteral("<= ") + param; break;
    case OperadorPesquisa::Maior: predicate = QStringLiteral("> ") + param; break;
    case OperadorPesquisa::MaiorIgual: predicate = QStringLiteral(">= ") + param; break;
    case OperadorPesquisa::Diferente: predicate = QStringLiteral("<> ") + param; break;
    }
    return QStringLiteral("WHERE ") + expression + QLatin1Char(' ') + predicate;
}

bool AplicaCondicao(QStringList& sql, const QString& condition)
{
    const int where = lastLineWith(sql, QLatin1String(kMarcaWhere));
    const int orderBy = lastLineWith(sql, QLatin1String(kMarcaOrderBy));
    // A missing ORDER BY marker is -1 and so also falls below where. The list is still unchanged
    // when this returns false.
    if (where < 0 || orderBy < where)
        return false;
    sql.erase(sql.begin() + where, sql.begin() + orderBy);
    sql.insert(where, QLatin1String(kMarcaWhere));
    sql.insert(where + 1, condition);
    return true;
}

} // namespace quelt::screens
