#include "tests/sql/sql_fixture.h"

using namespace quelt::sql;

namespace {

int sessionRows(Database& other)
{
    Query q(other);
    q.SetSQL(QStringLiteral("select count(*) from quelt.quelt_session"));
    q.Open();
    return int(q.Fields(0).AsInteger());
}

} // namespace

TEST_F(SqlTest, RollbackLeavesNothingCommitKeepsAll)
{
    Database other;
    other.OpenWith(scratch.keywords());

    db().StartTransaction();
    EXPECT_TRUE(db().InTransaction());
    scratch.exec(QStringLiteral("insert into quelt.quelt_session (name) values ('a')"));
    scratch.exec(QStringLiteral("insert into quelt.quelt_session (name) values ('b')"));
    EXPECT_EQ(sessionRows(other), 0);  // not visible outside yet
    db().Rollback();
    EXPECT_FALSE(db().InTransaction());
    EXPECT_EQ(sessionRows(other), 0);

    db().StartTransaction();
    scratch.exec(QStringLiteral("insert into quelt.quelt_session (name) values ('c')"));
    db().Commit();
    EXPECT_EQ(sessionRows(other), 1);
}

TEST_F(SqlTest, ErrorInsideTransactionSurfacesAndCommitDoesNotPretend)
{
    scratch.exec(QStringLiteral("insert into quelt_fis.empresa (codigo_empresa) values (1)"));
    db().StartTransaction();
    EXPECT_THROW(db().StartTransaction(), SqlError);  // no nesting
    scratch.exec(QStringLiteral("insert into quelt.quelt_session (name) values ('kept?')"));
    Query q(db());
    q.SetSQL(QStringLiteral("insert into quelt_fis.empresa (codigo_empresa) values (:c)"));
    q.ParamByName(QStringLiteral("c")).SetAsInteger(1);
    try {
        q.ExecSQL();
        FAIL() << "duplicate key accepted";
    } catch (const SqlError& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("23505"));
    }
    try {
        db().Commit();
        FAIL() << "commit of an aborted transaction reported success";
    } catch (const SqlError& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("25P02"));
    }
    EXPECT_FALSE(db().InTransaction());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from quelt.quelt_session")).toLongLong(), 0);
}
