/*
 * Checks the functions that edit a query held as a list of lines. Two marker comments, one for
 * WHERE and one for ORDER BY, divide the list, so that a clause can be replaced without parsing
 * the SQL before it. The sorting tests start from a plain statement; the lookup tests mostly use
 * the wrapped one from MontaSqlPesquisa, then give it a condition and a new order. The other
 * checks cover what goes into those lines: quoted column, operator condition and search text.
 */
#include "screens/base/sql_clauses.h"

#include <gtest/gtest.h>

using namespace quelt::screens;
using quelt::sql::FieldDef;

namespace {

FieldDef field(const QString& serverName)
{
    FieldDef f;
    f.serverName = serverName;
    // The two spellings differ on purpose: "nome" gets the name "NOME", so an expected "nome"
    // shows that the server's spelling was used.
    f.name = serverName.toUpper();
    return f;
}

} // namespace

TEST(TitleSorting, FirstClickAddsMarkersSecondReplacesOnlyTheOrderBy)
{
    QStringList sql{"SELECT id, nome", "FROM produto"};
    OrdenaPorColuna(sql, field("nome"));
    EXPECT_EQ(sql, (QStringList{"SELECT id, nome", "FROM produto", "/* Clausula WHERE */",
                                "/* Clausula ORDER BY */", "ORDER BY \"nome\""}));
    // The markers are in place by now, so the list stays at five lines and only the last one
    // changes.
    OrdenaPorColuna(sql, field("id"));
    EXPECT_EQ(sql, (QStringList{"SELECT id, nome", "FROM produto", "/* Clausula WHERE */",
                                "/* Clausula ORDER BY */", "ORDER BY \"id\""}));
}

TEST(TitleSorting, MarkerOnTheFirstLineDoesNotCount)
{
    // With the marker text at index 0 the list is treated as having no markers: both are appended
    // and the SELECT on that line survives.
    QStringList sql{"/* Clausula ORDER BY */ SELECT 1 AS a"};
    OrdenaPorColuna(sql, field("a"));
    EXPECT_EQ(sql, (QStringList{"/* Clausula ORDER BY */ SELECT 1 AS a", "/* Clausula WHERE */",
                                "/* Clausula ORDER BY */", "ORDER BY \"a\""}));
}

TEST(TitleSorting, ColumnNamesAreQuotedIdentifiers)
{
    // The inner quote is doubled, so the semicolon and all that follows stay inside the
    // identifier.
    EXPECT_EQ(IdentificadorColuna(field("a\"; DROP TABLE x; --")), "\"a\"\"; DROP TABLE x; --\"");
    FieldDef memory;
    memory.name = "PESO";  // in-memory columns have no server spelling
    EXPECT_EQ(IdentificadorColuna(memory), "\"PESO\"");
}

TEST(LookupStatement, WrapsTheCallersSqlAndReplacesAPreviousSearch)
{
    QStringList sql = MontaSqlPesquisa("SELECT codigo, nome FROM produto", " nome ");
    EXPECT_EQ(sql, (QStringList{"SELECT * FROM (", "SELECT codigo, nome FROM produto", ") AS pesquisa",
                                "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"nome\""}));
    ASSERT_TRUE(AplicaCondicao(sql, "WHERE first"));
    ASSERT_TRUE(AplicaCondicao(sql, "WHERE second"));
    // mid(3) skips the three wrapping lines. The second condition takes the first one's place
    // between the markers instead of piling up.
    EXPECT_EQ(sql.mid(3), (QStringList{"/* Clausula WHERE */", "WHERE second", "/* Clausula ORDER BY */",
                                       "ORDER BY \"nome\""}));
    ReordenaPesquisa(sql, field("codigo"));
    EXPECT_EQ(sql.mid(3), (QStringList{"/* Clausula WHERE */", "WHERE second", "/* Clausula ORDER BY */",
                                       "ORDER BY \"codigo\""}));
    // An empty order field adds no ORDER BY line: three wrapping lines and two markers make five.
    EXPECT_EQ(MontaSqlPesquisa("SELECT 1", "").size(), 5);
}

TEST(LookupStatement, OrderFieldIsTheQueryColumnWhateverItsLetterCase)
{
    // x and X differ only in case, so a search that ignored case and took the first hit would
    // return x for "X".
    const std::vector<quelt::sql::FieldDef> cols = {field("codigo"), field("nome"), field("Nome_Exato"), field("x"),
                                                    field("X")};
    EXPECT_EQ(ColunaOrdenacao(" NOME ", cols), "nome");
    EXPECT_EQ(ColunaOrdenacao("NOME_EXATO", cols), "Nome_Exato");
    EXPECT_EQ(ColunaOrdenacao("X", cols), "X");      // the exact spelling wins
    EXPECT_EQ(ColunaOrdenacao("outra", cols), "outra");  // no column: as given, for the server to refuse
}

TEST(LookupStatement, ConditionBindsTheTextAndNeverPastesIt)
{
    struct Case {
        ModoCaixa modo;
        OperadorPesquisa op;
        const char* expected;
    };
    const Case cases[] = {
        {ModoCaixa::Maiusculas, OperadorPesquisa::Iniciado,
         "WHERE Upper(CAST(\"nome\" AS text)) LIKE CAST(:PESQUISA_TEXTO AS text) || '%'"},
        {ModoCaixa::Minusculas, OperadorPesquisa::Finalizado,
         "WHERE Lower(CAST(\"nome\" AS text)) LIKE '%' || CAST(:PESQUISA_TEXTO AS text)"},
        {ModoCaixa::Identico, OperadorPesquisa::Contendo,
         "WHERE CAST(\"nome\" AS text) LIKE '%' || CAST(:PESQUISA_TEXTO AS text) || '%'"},
        {ModoCaixa::Identico, OperadorPesquisa::MaiorIgual, "WHERE \"nome\" >= :PESQUISA_TEXTO"},
        {ModoCaixa::Maiusculas, OperadorPesquisa::Diferente, "WHERE Upper(CAST(\"nome\" AS text)) <> :PESQUISA_TEXTO"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CondicaoPesquisa(field("nome"), c.modo, c.op), QString::fromUtf8(c.expected));
    EXPECT_EQ(NomesOperadores(),
              (QStringList{"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"}));
}

TEST(LookupStatement, SearchTextIsTrimmedAndCasedByMode)
{
    // Only the outer blanks go; the one between abc and D stays in each mode.
    EXPECT_EQ(TextoPesquisa("  abc D  ", ModoCaixa::Maiusculas), "ABC D");
    EXPECT_EQ(TextoPesquisa("  abc D  ", ModoCaixa::Minusculas), "abc d");
    EXPECT_EQ(TextoPesquisa("  abc D  ", ModoCaixa::Identico), "abc D");
}

TEST(LookupStatement, MissingMarkersAreNotEdited)
{
    QStringList sql{"SELECT 1"};
    EXPECT_FALSE(AplicaCondicao(sql, "WHERE x"));
    EXPECT_EQ(sql, QStringList{"SELECT 1"});
}
