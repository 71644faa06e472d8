#include "platform/core/app_error.h"
#include "platform/sql/clausula_in.h"
#include "tests/sql/sql_fixture.h"

using namespace quelt::sql;

namespace {

QString filteredCompanies(Database& db, int key)
{
    Query q(db);
    q.SQL() << QStringLiteral("select string_agg(codigo_empresa::text, ',' order by codigo_empresa) from quelt_fis.empresa")
            << QStringLiteral("where codigo_empresa in (select numero from quelt.clausula_in where chave = :chave)");
    q.ParamByName(QStringLiteral("chave")).SetAsInteger(key);
    q.Open();
    return q.Fields(0).AsString();
}

} // namespace

TEST_F(SqlTest, ClausulaInFiltersByKey)
{
    scratch.exec(QStringLiteral("insert into quelt_fis.empresa (codigo_empresa) select g from generate_series(1, 5) g"));
    EXPECT_EQ(filteredCompanies(db(), 33), QString());  // no rows for the key: nothing passes

    InsereClausulaIn(db(), 33, 2);
    InsereClausulaIn(db(), 33, 4.0);
    InsereClausulaIn(db(), 99, 5);
    EXPECT_EQ(filteredCompanies(db(), 33), QStringLiteral("2,4"));

    // A new list under the same key replaces the old one; other keys stay.
    LimpaClausulaIn(db(), 33);
    InsereClausulaIn(db(), 33, 3);
    EXPECT_EQ(filteredCompanies(db(), 33), QStringLiteral("3"));
    EXPECT_EQ(filteredCompanies(db(), 99), QStringLiteral("5"));
}

TEST_F(SqlTest, ClausulaInStoresEachKindInItsColumn)
{
    InsereClausulaIn(db(), 1, QDateTime(QDate(2026, 12, 15), QTime(6, 0)));
    InsereClausulaIn(db(), 1, QStringLiteral("texto ' com aspas"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from quelt.clausula_in where data = timestamp '2026-12-15 06:00'")).toLongLong(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select caracter from quelt.clausula_in where caracter is not null")).toString(),
              QStringLiteral("texto ' com aspas"));
    for (const QVariant& bad : {QVariant(), QVariant(true), QVariant(QByteArray("x"))}) {
        try {
            InsereClausulaIn(db(), 2, bad);
            FAIL() << "accepted " << bad.typeName();
        } catch (const quelt::AppError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Tipo de dado inválido!"));
        }
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from quelt.clausula_in where chave = 2")).toLongLong(), 0);
}

// Two terminals fill the same key at once: each filters by its own list, and
// clearing the key on one leaves the other's list whole.
TEST_F(SqlTest, ClausulaInListsOfTwoSessionsWithTheSameKeyStayApart)
{
    scratch.exec(QStringLiteral("insert into quelt_fis.empresa (codigo_empresa) select g from generate_series(1, 5) g"));
    Database other(QStringLiteral("Terminal2"));
    other.OpenWith(scratch.keywords());
    other.ExecuteDirect(QStringLiteral("SET ROLE quelt_user"));  // as the module's own connection runs

    InsereClausulaIn(db(), 33, 1);
    InsereClausulaIn(db(), 33, 2);
    InsereClausulaIn(other, 33, 4);
    EXPECT_EQ(filteredCompanies(db(), 33), QStringLiteral("1,2"));
    EXPECT_EQ(filteredCompanies(other, 33), QStringLiteral("4"));

    LimpaClausulaIn(other, 33);
    InsereClausulaIn(other, 33, 5);
    EXPECT_EQ(filteredCompanies(db(), 33), QStringLiteral("1,2"));
    EXPECT_EQ(filteredCompanies(other, 33), QStringLiteral("5"));
    LimpaClausulaIn(db(), 33);
    EXPECT_EQ(filteredCompanies(other, 33), QStringLiteral("5"));
}
