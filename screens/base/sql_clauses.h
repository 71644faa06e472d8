#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "platform/sql/field.h"

// Editing of the marker lines that list and lookup statements carry
// ("/* Clausula WHERE */", "/* Clausula ORDER BY */"), so a screen can add a
// search condition or an ordering without parsing the statement.
namespace quelt::screens {

inline constexpr char kMarcaWhere[] = "/* Clausula WHERE */";
inline constexpr char kMarcaOrderBy[] = "/* Clausula ORDER BY */";

// The name of the bind parameter that carries the lookup's search text.
inline constexpr char kParametroPesquisa[] = "PESQUISA_TEXTO";

// A column name as a quoted identifier, with the server's own spelling.
QString IdentificadorColuna(const QString& name);
QString IdentificadorColuna(const sql::FieldDef& field);

// Sorting by a grid title: drops the last ORDER BY marker and everything
// after it (when found below the first line; otherwise appends the WHERE
// marker), then appends the marker and "ORDER BY <column>".
void OrdenaPorColuna(QStringList& sql, const sql::FieldDef& field);

// The lookup dialog's statement: the caller's SQL wrapped so the markers
// can be edited; orderField (trimmed) is quoted as an identifier.
QStringList MontaSqlPesquisa(const QString& callerSql, const QString& orderField);

// The query column an OrderField names, as the server spells it: the exact
// name first, else the one column equal to it ignoring letter case (callers
// write names as the original database returned them, in upper case, while
// PostgreSQL folds unquoted names to lower case), like the search column.
// The text as given when no column matches.
QString ColunaOrdenacao(const QString& orderField, const std::vector<sql::FieldDef>& colunas);

// Re-orders a lookup statement: drops the last ORDER BY marker and what
// follows, then appends the marker and the new ORDER BY line.
void ReordenaPesquisa(QStringList& sql, const sql::FieldDef& field);

enum class ModoCaixa { Maiusculas, Minusculas, Identico };

// The operators of the lookup's search, in the order the dialog offers them.
enum class OperadorPesquisa { Iniciado, Finalizado, Contendo, Igual, Menor, MenorIgual, Maior, MaiorIgual, Diferente };
QStringList NomesOperadores();  // "Iniciado", ..., "<>" (not translated: they are operators)

// The search text as it is bound: trimmed and, by the case mode, upper- or
// lower-cased.
QString TextoPesquisa(const QString& typed, ModoCaixa modo);

// The condition line "WHERE ..." comparing the column with the bound
// parameter kParametroPesquisa.
QString CondicaoPesquisa(const sql::FieldDef& field, ModoCaixa modo, OperadorPesquisa operador);

// Replaces a previous search condition: removes the lines from the last
// WHERE marker up to the last ORDER BY marker and puts back the marker
// followed by `condition`. False when the markers are missing.
bool AplicaCondicao(QStringList& sql, const QString& condition);

} // namespace quelt::screens
