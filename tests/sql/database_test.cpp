#include "tests/sql/sql_fixture.h"

using namespace quelt::sql;

TEST_F(SqlTest, AdoptedHandleIsNeverClosedByTheAdopter)
{
    {
        Database adopter(QStringLiteral("Adopter"));
        adopter.AttachHandle(db().Handle());
        EXPECT_FALSE(adopter.OwnsConnection());
        Query q(adopter);
        q.SetSQL(QStringLiteral("select 1"));
        q.Open();
        EXPECT_EQ(adopter.DataSets().size(), 1u);
        adopter.CloseDataSets();
        EXPECT_FALSE(q.Active());
    }
    EXPECT_EQ(scalar(QStringLiteral("select 2")).toInt(), 2);  // still open
}

TEST_F(SqlTest, SecondConnectionLikeTheFirst)
{
    Database adopter(QStringLiteral("Data_Base"));
    adopter.SetParams({QStringLiteral("LANGUAGE=2"), QStringLiteral("DEFAULT COMPANY=5")});
    adopter.AttachHandle(db().Handle());
    EXPECT_EQ(adopter.ParamValue(QStringLiteral("language")), QStringLiteral("2"));
    EXPECT_EQ(&Database::ByName(QStringLiteral("DATA_BASE")), &adopter);

    Database worker(QStringLiteral("Worker"));
    int afterConnect = 0;
    adopter.AfterConnect = [&afterConnect](Database&) { ++afterConnect; };
    worker.OpenLike(adopter);
    EXPECT_TRUE(worker.OwnsConnection());
    EXPECT_EQ(afterConnect, 1);
    Query q(worker);
    q.SetSQL(QStringLiteral("select current_database()"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), scratch.name());
    EXPECT_EQ(worker.ParamValue(QStringLiteral("DEFAULT COMPANY")), QStringLiteral("5"));
}

TEST_F(SqlTest, ConnectionFailureAndClosedDatabase)
{
    Database bad(QStringLiteral("Bad"));
    try {
        bad.OpenWith({{QStringLiteral("dbname"), QStringLiteral("no_such_database_here")}});
        FAIL() << "connected to a missing database";
    } catch (const SqlError& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("08001"));
    }
    Query q(bad);
    q.SetSQL(QStringLiteral("select 1"));
    EXPECT_THROW(q.Open(), SqlError);
    EXPECT_THROW(db().SetParams({}), SqlError);  // only while closed
}

// Quoted names and texts reach the server as one identifier or one literal,
// whatever they hold, and the server's letter case of a column is kept.
TEST_F(SqlTest, QuotedIdentifiersAndLiteralsStayWhole)
{
    const QString hostile = QStringLiteral("a\" , (select 1) as \"b");
    const QString text = QStringLiteral("it's \\ :NAME; drop table x --");
    quelt::sql::Query q(db());
    q.SetSQL(QStringLiteral("select %1 as %2, 1 as \"MixedCase\"")
                 .arg(db().QuoteLiteral(text), db().QuoteIdentifier(hostile)));
    q.Open();
    ASSERT_EQ(q.FieldCount(), 2);
    EXPECT_EQ(q.FieldDefs()[0].serverName, hostile);
    EXPECT_EQ(q.Fields(0).AsString(), text);
    EXPECT_EQ(q.FieldDefs()[1].serverName, QStringLiteral("MixedCase"));
    EXPECT_EQ(q.FieldDefs()[1].name, QStringLiteral("MIXEDCASE"));
}

TEST_F(SqlTest, EachStatementSentIsOneRoundTrip)
{
    quelt::sql::Database& d = db();
    const quint64 antes = d.RoundTrips();
    d.ExecuteDirect(QStringLiteral("SELECT 1"));
    EXPECT_EQ(d.RoundTrips(), antes + 1);
    scalar(QStringLiteral("SELECT 2"));
    EXPECT_EQ(d.RoundTrips(), antes + 2);
}
