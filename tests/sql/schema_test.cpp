#include <QProcess>

#include "tests/sql/sql_fixture.h"

// The schema scripts run again on a database that has them, without error
// and without duplicating anything.
TEST_F(SqlTest, SchemaScriptsLoadTwice)
{
    const auto count = [this] {
        return scalar(QStringLiteral(
                          "select count(*) from pg_class c join pg_namespace n on n.oid = c.relnamespace"
                          " where n.nspname like 'quelt%'"))
            .toLongLong();
    };
    const qint64 before = count();
    ASSERT_GT(before, 100);
    QProcess load;
    load.setProcessChannelMode(QProcess::MergedChannels);
    load.start(quelt::test::sourceDir() + QStringLiteral("/db/load"), {scratch.name()});
    ASSERT_TRUE(load.waitForFinished(120000));
    EXPECT_EQ(load.exitCode(), 0) << load.readAll().toStdString();
    EXPECT_EQ(count(), before);
}

TEST_F(SqlTest, SessionCompanyIsASetting)
{
    EXPECT_TRUE(scalar(QStringLiteral("select pkg_quelt.get_empresa()")).isNull());
    scratch.exec(QStringLiteral("select pkg_quelt.set_empresa(5)"));
    EXPECT_EQ(scalar(QStringLiteral("select pkg_quelt.get_empresa()")).toDouble(), 5.0);
}
