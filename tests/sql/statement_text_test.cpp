#include <gtest/gtest.h>

#include "tests/support/qt_printers.h"

#include "platform/sql/statement_text.h"

using quelt::sql::ParseStatement;

namespace {

struct Case {
    const char* sql;
    const char* server;
    QStringList names;
};

} // namespace

TEST(StatementText, NamedParametersBecomePositional)
{
    const Case cases[] = {
        {"select * from t where a = :A and b = :b and c = :a", "select * from t where a = $1 and b = $2 and c = $1",
         {"A", "B"}},
        {"select :1 from dual", "select $1 from dual", {"1"}},
        // "::=" is a literal ":=" and creates no parameter; "::type" stays a cast.
        {"BEGIN x ::= :v; END;", "BEGIN x := $1; END;", {"V"}},
        {"select :x::numeric", "select $1::numeric", {"X"}},
        // Colons inside literals, identifiers and comments are text.
        {"select ':a', \"b:c\" -- :d\n, /* :e /* :f */ */ :g", "select ':a', \"b:c\" -- :d\n, /* :e /* :f */ */ $1",
         {"G"}},
        {"select 'it''s :a', E'\\' :b', :c", "select 'it''s :a', E'\\' :b', $1", {"C"}},
        // Only a standalone E starts an escape string: a type name ending in
        // "e" before a literal does not, so its backslash is plain text.
        {"select date'2026-01-01', name'C:\\' , :p", "select date'2026-01-01', name'C:\\' , $1", {"P"}},
        {"select type'\\', e'\\' :x', :y", "select type'\\', e'\\' :x', $1", {"Y"}},
        // A dollar-quoted body takes no parameters but keeps the ":=" rule.
        {"DO $$ BEGIN v ::= 1; PERFORM :x; END $$", "DO $$ BEGIN v := 1; PERFORM :x; END $$", {}},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseStatement(QString::fromUtf8(c.sql));
        EXPECT_EQ(parsed.serverText, std::string(c.server)) << c.sql;
        EXPECT_EQ(parsed.paramNames, c.names) << c.sql;
    }
}

TEST(StatementText, PlaceholdersCanBeWrittenByTheCaller)
{
    const quelt::sql::ParsedStatement p = ParseStatement(QStringLiteral("select :a, ':b', :A::text, :c"),
                                             [](int i) { return QStringLiteral("v[%1]").arg(i + 1); });
    EXPECT_EQ(p.serverText, std::string("select v[1], ':b', v[1]::text, v[2]"));
    EXPECT_EQ(p.paramNames, (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
}
