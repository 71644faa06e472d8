#include "tests/sql/sql_fixture.h"

#include "platform/sql/value_text.h"

using namespace quelt::sql;

TEST_F(SqlTest, TextRoundTripsUnchanged)
{
    const QString nasty = QStringLiteral("O'Brien \\ \"quoted\" ; DROP TABLE x; -- :p ::= $1 ção 日本");
    Query q(db());
    q.SetSQL(QStringLiteral("select :t as t, length(:t) as n"));
    q.ParamByName(QStringLiteral("T")).SetAsString(nasty);
    EXPECT_EQ(q.ParamCount(), 1);  // one name used twice is one value
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("t")).AsString(), nasty);
    EXPECT_EQ(q.FieldByName(QStringLiteral("N")).AsInteger(), nasty.size());
}

TEST_F(SqlTest, TypedValuesAndNullsOfEachType)
{
    Query q(db());
    q.SetSQL(QStringLiteral("select :i + 1 as i, :f * 2 as f, :d as d, :dt as dt, :b as b, :s || '!' as s"));
    q.ParamByName(QStringLiteral("i")).SetAsInteger(41);
    q.ParamByName(QStringLiteral("f")).SetAsFloat(1.25);
    q.ParamByName(QStringLiteral("d")).SetAsDate(QDate(2026, 12, 15));
    q.ParamByName(QStringLiteral("dt")).SetAsDateTime(QDateTime(QDate(2026, 12, 15), QTime(13, 14, 15)));
    q.ParamByName(QStringLiteral("b")).SetAsBlob(QByteArray("\x00\x01\xff", 3));
    q.ParamByName(QStringLiteral("s")).SetAsString(QStringLiteral("ok"));
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("I")).AsInteger(), 42);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("F")).AsFloat(), 2.5);
    EXPECT_EQ(q.FieldByName(QStringLiteral("D")).AsDateTime(), QDateTime(QDate(2026, 12, 15), QTime(0, 0)));
    EXPECT_EQ(q.FieldByName(QStringLiteral("DT")).AsDateTime(), QDateTime(QDate(2026, 12, 15), QTime(13, 14, 15)));
    EXPECT_EQ(q.FieldByName(QStringLiteral("B")).AsBytes(), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(q.FieldByName(QStringLiteral("S")).AsString(), QStringLiteral("ok!"));

    q.Close();
    for (const char* name : {"i", "f", "d", "dt", "b", "s"})
        q.ParamByName(QString::fromLatin1(name)).Clear();
    q.Open();
    for (int i = 0; i < q.FieldCount(); ++i)
        EXPECT_TRUE(q.Fields(i).IsNull()) << q.Fields(i).FieldName().toStdString();
}

TEST_F(SqlTest, NullParametersKeepTheirType)
{
    Query q(db());
    q.SetSQL(QStringLiteral("select pg_typeof(:i)::text, pg_typeof(:f)::text, pg_typeof(:dt)::text, :i is null"));
    q.ParamByName(QStringLiteral("i")).Clear(ParamType::Integer);
    q.ParamByName(QStringLiteral("f")).Clear(ParamType::Float);
    q.ParamByName(QStringLiteral("dt")).Clear(ParamType::DateTime);
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("bigint"));
    EXPECT_EQ(q.Fields(1).AsString(), QStringLiteral("numeric"));
    EXPECT_EQ(q.Fields(2).AsString(), QStringLiteral("timestamp without time zone"));
    EXPECT_TRUE(q.Fields(3).AsBoolean());
}

TEST_F(SqlTest, TextKeyComparesWithNumericColumn)
{
    scratch.exec(QStringLiteral("insert into quelt_fis.empresa (codigo_empresa, razao_social) values (7, 'Frigo')"));
    Query q(db());
    q.SetSQL(QStringLiteral("select razao_social from quelt_fis.empresa where codigo_empresa = :1"));
    q.ParamByName(QStringLiteral("1")).SetAsString(QStringLiteral("7"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("Frigo"));
}

// Ids are held as qint64 and bound as int8; the ERP's key columns are
// numeric. An id past what a 32-bit int or a float's 53 bits hold finds its
// row, comes back whole, and round-trips through a function of numeric.
TEST_F(SqlTest, IntegerIdComparesWithNumericKeyColumn)
{
    const qint64 ids[] = {7, 3000000000LL, 9007199254740993LL};
    for (qint64 id : ids) {
        SCOPED_TRACE(id);
        Query insert(db());
        insert.SetSQL(QStringLiteral("insert into quelt_fis.empresa (codigo_empresa, razao_social) values (:ID, 'Frigo')"));
        insert.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
        insert.ExecSQL();
        Query q(db());
        q.SetSQL(QStringLiteral(
            "select codigo_empresa, codigo_empresa::text as texto from quelt_fis.empresa where codigo_empresa = :ID"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
        q.Open();
        ASSERT_FALSE(q.IsEmpty());
        EXPECT_EQ(q.Fields(1).AsString(), QString::number(id));
        if (id < (qint64(1) << 53))
            EXPECT_EQ(q.Fields(0).AsInteger(), id);
    }
}

TEST(IdFromText, WholeNumbersOnly)
{
    struct Case {
        const char* texto;
        std::optional<qint64> id;
    } cases[] = {
        {"123", 123}, {" 0042 ", 42}, {"12.0", 12}, {"9007199254740993", 9007199254740993LL},
        {"12.5", std::nullopt}, {"", std::nullopt}, {"abc", std::nullopt}, {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IdFromText(QString::fromLatin1(c.texto)), c.id) << c.texto;
}

TEST_F(SqlTest, DoubledColonReachesServerAsAssignment)
{
    Query q(db());
    q.SQL() << QStringLiteral("DO $$ DECLARE v integer; BEGIN v ::= 2;")
            << QStringLiteral("IF v <> 2 THEN RAISE EXCEPTION 'not assigned'; END IF; END $$");
    EXPECT_EQ(q.ParamCount(), 0);
    EXPECT_NO_THROW(q.ExecSQL());
}

TEST_F(SqlTest, ParameterValuesSurviveRewritingTheText)
{
    Query q(db());
    q.SQL() << QStringLiteral("select n from generate_series(1, :top) n") << QStringLiteral("/* Clausula ORDER BY */");
    q.ParamByName(QStringLiteral("top")).SetAsInteger(3);
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);
    q.Close();
    q.SQL() << QStringLiteral("ORDER BY \"n\" DESC");
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_EQ(q.Fields(0).AsInteger(), 3);
}

// A NUL inside a text value would reach the server cut short; it is refused
// before anything is sent, and nothing is written.
TEST_F(SqlTest, TextParameterWithNulIsRefused)
{
    Query q(db());
    q.SetSQL(QStringLiteral("insert into quelt.quelt_session (name, c_value) values ('nul', :v)"));
    q.ParamByName(QStringLiteral("v")).SetAsString(QStringLiteral("antes") + QChar(0) + QStringLiteral("depois"));
    try {
        q.ExecSQL();
        FAIL() << "a value with a NUL was sent";
    } catch (const SqlError& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("22021"));
        EXPECT_TRUE(e.message().contains(QStringLiteral("NUL"))) << e.what();
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from quelt.quelt_session")).toInt(), 0);
    q.ParamByName(QStringLiteral("v")).SetAsString(QStringLiteral("inteiro"));
    q.ExecSQL();
    EXPECT_EQ(scalar(QStringLiteral("select c_value from quelt.quelt_session")).toString(), QStringLiteral("inteiro"));
}

TEST_F(SqlTest, UnassignedParameterIsAnError)
{
    Query q(db());
    q.SetSQL(QStringLiteral("select :forgotten"));
    EXPECT_THROW(q.Open(), SqlError);
}

TEST_F(SqlTest, FieldKindsFollowServerTypes)
{
    Query q(db());
    q.SetSQL(QStringLiteral(
        "select 1::int2 a, 2::int4 b, 3::int8 c, 1.5::numeric d, 2.5::float8 e, 3.5::real f, 'x'::text g,"
        " 'y'::varchar(10) h, now()::timestamp i, current_date j, '\\x00'::bytea k, true l, interval '1 day' m"));
    q.Open();
    const FieldKind expected[] = {FieldKind::Integer, FieldKind::Integer, FieldKind::Integer, FieldKind::Numeric,
                                  FieldKind::Float,   FieldKind::Float,   FieldKind::Text,    FieldKind::Text,
                                  FieldKind::DateTime, FieldKind::DateTime, FieldKind::Blob,  FieldKind::Boolean,
                                  FieldKind::Other};
    ASSERT_EQ(q.FieldCount(), 13);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(q.Fields(i).Kind(), expected[i]) << "column " << i;
    EXPECT_EQ(q.Fields(7).FieldName(), QStringLiteral("H"));  // names as upper case
    EXPECT_EQ(q.Fields(7).Size(), 10);
}

TEST_F(SqlTest, NumbersAndMomentsReadAsText)
{
    Query q(db());
    q.SetSQL(QStringLiteral("select 10.500::numeric a, 42::numeric b, timestamp '2026-12-15 08:30:00' c,"
                            " date '2026-12-15' d"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("10,5"));
    EXPECT_EQ(q.Fields(1).AsString(), QStringLiteral("42"));
    EXPECT_EQ(q.Fields(2).AsString(), QStringLiteral("15/12/2026 08:30:00"));
    EXPECT_EQ(q.Fields(3).AsString(), QStringLiteral("15/12/2026"));
}

TEST_F(SqlTest, ServerErrorsCarrySqlStateAndStatement)
{
    Query q(db());
    q.SQL() << QStringLiteral("/*PRG #5107*/") << QStringLiteral("select * from quelt.nao_existe");
    try {
        q.Open();
        FAIL() << "no error";
    } catch (const SqlError& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("42P01"));
        EXPECT_EQ(e.statement(), QStringLiteral("/*PRG #5107*/"));
        EXPECT_TRUE(e.message().contains(QStringLiteral("nao_existe")));
    }
}

TEST_F(SqlTest, ExecSqlCountsRows)
{
    Query q(db());
    q.SetSQL(QStringLiteral("insert into quelt.quelt_session (name, n_value) select 'x', g from generate_series(1, 4) g"));
    EXPECT_EQ(q.ExecSQL(), 4);
    q.SetSQL(QStringLiteral("delete from quelt.quelt_session where n_value > :n"));
    q.ParamByName(QStringLiteral("n")).SetAsInteger(1);
    EXPECT_EQ(q.ExecSQL(), 3);
}

TEST_F(SqlTest, PreparedStatementRunsAgainWithNewValuesAndText)
{
    Query q(db());
    q.SetSQL(QStringLiteral("select :n * 2"));
    q.Prepare();
    for (int n : {1, 2, 3}) {
        q.ParamByName(QStringLiteral("n")).SetAsInteger(n);
        q.Open();
        EXPECT_EQ(q.Fields(0).AsInteger(), n * 2);
        q.Close();
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from pg_prepared_statements")).toLongLong(), 1);
    // A float now: the statement is prepared again for the new type.
    q.ParamByName(QStringLiteral("n")).SetAsFloat(1.25);
    q.Open();
    EXPECT_DOUBLE_EQ(q.Fields(0).AsFloat(), 2.5);
    q.Close();
    q.SetSQL(QStringLiteral("select :n * 3"));
    q.ParamByName(QStringLiteral("n")).SetAsInteger(2);
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 6);
    q.Close();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from pg_prepared_statements")).toLongLong(), 1);
    q.UnPrepare();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from pg_prepared_statements")).toLongLong(), 0);
}

TEST_F(SqlTest, PreparedStatementFollowsAReattachedConnection)
{
    Database first(QStringLiteral("First"));
    first.OpenWith(scratch.keywords());
    Database adopter(QStringLiteral("Adopter"));
    adopter.AttachHandle(first.Handle());
    Query q(adopter);
    q.SetSQL(QStringLiteral("select 7"));
    q.Prepare();
    q.Open();
    q.Close();
    adopter.DetachHandle();
    adopter.AttachHandle(db().Handle());  // another session: the old statement is unknown there
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 7);
}

TEST_F(SqlTest, DescribeGivesTheColumnsWithoutRunningTheStatement)
{
    scratch.exec(QStringLiteral("create sequence public.efeito"));
    Query q(db());
    q.SetSQL(QStringLiteral("select nextval('public.efeito') as n, :t::varchar(10) as texto, now() as quando"));
    q.ParamByName(QStringLiteral("T")).SetAsString(QStringLiteral("x"));
    const std::vector<FieldDef> defs = q.Describe();
    ASSERT_EQ(defs.size(), 3u);
    EXPECT_EQ(defs[0].name, QStringLiteral("N"));
    EXPECT_EQ(defs[0].kind, FieldKind::Integer);
    EXPECT_EQ(defs[1].serverName, QStringLiteral("texto"));
    EXPECT_EQ(defs[1].kind, FieldKind::Text);
    EXPECT_EQ(defs[1].size, 10);
    EXPECT_EQ(defs[2].kind, FieldKind::DateTime);
    // The server's types for the parameters, inferred where left open.
    q.SetSQL(QStringLiteral("select 1 where :N::numeric > 0 and :T = 'x'::text and :D < now()"));
    q.ParamByName(QStringLiteral("N")).SetAsString(QStringLiteral("1"));
    q.ParamByName(QStringLiteral("T")).SetAsString(QStringLiteral("x"));
    q.ParamByName(QStringLiteral("D")).SetAsString(QStringLiteral("2026-01-01"));
    EXPECT_EQ(q.DescribeStatement().parameterTypes, (std::vector<unsigned>{1700, 25, 1184}));
    // Described, not run: the sequence was never advanced.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from public.efeito where is_called")).toInt(), 0);
}
