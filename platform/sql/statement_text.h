#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

namespace quelt::sql {

// A statement prepared for the server: named parameters replaced by $1..$n
// (a name used several times is one value), "::=" written as ":=".
// String literals, quoted identifiers, dollar-quoted bodies and comments are
// copied unchanged; "::type" stays a PostgreSQL cast.
struct ParsedStatement {
    std::string serverText;  // UTF-8, as sent
    QStringList paramNames;  // upper-case, in order of $n
};

ParsedStatement ParseStatement(const QString& sql);

// The same with each parameter written by `placeholder` (given its 0-based
// number) instead of $n: for statements that reach the server inside
// another one and take their values from it.
ParsedStatement ParseStatement(const QString& sql, const std::function<QString(int index)>& placeholder);

} // namespace quelt::sql
