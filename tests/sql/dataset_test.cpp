#include "platform/sql/dataset_model.h"
#include "platform/sql/mem_dataset.h"
#include "tests/sql/sql_fixture.h"

using namespace quelt::sql;

namespace {

void addCompanies(quelt::test::ScratchDatabase& s)
{
    s.exec(QStringLiteral("insert into quelt_fis.empresa (codigo_empresa, razao_social, sif) values"
                          " (1, 'Frigorífico Sul', '101'), (2, 'frigorifico norte', '202'), (3, 'Matadouro', null)"));
}

} // namespace

TEST_F(SqlTest, LocateFindsByValueAndKeepsCursorWhenMissing)
{
    addCompanies(scratch);
    Query q(db());
    q.SetSQL(QStringLiteral("select codigo_empresa, razao_social, sif from quelt_fis.empresa order by 1"));
    q.Open();
    EXPECT_TRUE(q.Locate(QStringLiteral("CODIGO_EMPRESA"), 2.0));
    EXPECT_EQ(q.RecNo(), 1);
    EXPECT_FALSE(q.Locate(QStringLiteral("CODIGO_EMPRESA"), 9));
    EXPECT_EQ(q.RecNo(), 1);
    EXPECT_TRUE(q.Locate(QStringLiteral("razao_social"), QStringLiteral("FRIGORIFICO N"), {true, true}));
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(), 2);
    EXPECT_FALSE(q.Locate(QStringLiteral("razao_social"), QStringLiteral("frigorifico"), {false, false}));
    EXPECT_TRUE(q.Locate(QStringLiteral("SIF"), QVariant()));  // null matches null
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_TRUE(q.Locate(QStringLiteral("CODIGO_EMPRESA;SIF"), QVariantList{1, QStringLiteral("101")}));
    EXPECT_EQ(q.RecNo(), 0);
}

TEST_F(SqlTest, NavigationWalksEveryRecordOnce)
{
    Query q(db());
    q.SetSQL(QStringLiteral("select g from generate_series(1, 3) g"));
    q.Open();
    QList<qint64> seen;
    for (q.First(); !q.Eof(); q.Next())
        seen << q.Fields(0).AsInteger();
    EXPECT_EQ(seen, (QList<qint64>{1, 2, 3}));
    q.Last();
    q.Prior();
    EXPECT_EQ(q.Fields(0).AsInteger(), 2);

    Query empty(db());
    empty.SetSQL(QStringLiteral("select 1 where false"));
    empty.Open();
    EXPECT_TRUE(empty.Eof());
    EXPECT_TRUE(empty.Fields(0).IsNull());
}

TEST_F(SqlTest, CachedUpdatesReachTheServerOnlyWhenApplied)
{
    addCompanies(scratch);
    Query q(db());
    q.SetSQL(QStringLiteral("select codigo_empresa, razao_social from quelt_fis.empresa order by 1"));
    q.SetCachedUpdates(true);
    q.SetUpdateStatements({
        QStringLiteral("insert into quelt_fis.empresa (codigo_empresa, razao_social) values (:CODIGO_EMPRESA, :RAZAO_SOCIAL)"),
        QStringLiteral("update quelt_fis.empresa set razao_social = :RAZAO_SOCIAL where codigo_empresa = :OLD_CODIGO_EMPRESA"),
        QStringLiteral("delete from quelt_fis.empresa where codigo_empresa = :OLD_CODIGO_EMPRESA"),
    });
    q.Open();
    q.Edit();
    q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).SetAsString(QStringLiteral("Sul Renomeado"));
    EXPECT_TRUE(q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Modified());
    q.Post();
    q.Next();
    q.Delete();
    q.Append();
    q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(4);
    q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).SetAsString(QStringLiteral("Nova"));
    q.Post();
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(scalar(QStringLiteral("select string_agg(razao_social, ',' order by codigo_empresa) from quelt_fis.empresa")).toString(),
              QStringLiteral("Frigorífico Sul,frigorifico norte,Matadouro"));

    db().StartTransaction();
    q.ApplyUpdates();
    db().Commit();
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(scalar(QStringLiteral("select string_agg(razao_social, ',' order by codigo_empresa) from quelt_fis.empresa")).toString(),
              QStringLiteral("Sul Renomeado,Matadouro,Nova"));
}

TEST_F(SqlTest, FailedApplyKeepsTheLogAndCancelRestoresRecords)
{
    addCompanies(scratch);
    Query q(db());
    q.SetSQL(QStringLiteral("select codigo_empresa, razao_social from quelt_fis.empresa order by 1"));
    q.SetCachedUpdates(true);
    q.SetUpdateStatements({QStringLiteral("insert into quelt_fis.empresa (codigo_empresa) values (:CODIGO_EMPRESA)"), {}, {}});
    q.Open();
    q.Append();
    q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);  // duplicate key
    q.Post();
    db().StartTransaction();
    EXPECT_THROW(q.ApplyUpdates(), SqlError);
    db().Rollback();
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(q.RecordCount(), 4);
    q.CancelUpdates();
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_FALSE(q.UpdatesPending());
}

TEST(MemDataset, ListBuiltInMemory)
{
    MemDataset list;
    list.AddFieldDef(QStringLiteral("ID_ETIQUETA"), FieldKind::Float);
    list.AddFieldDef(QStringLiteral("CODBAR_ETIQUETA"), FieldKind::Text, 50);
    list.AddFieldDef(QStringLiteral("PESO_LOTE_ENTRADA"), FieldKind::Float);
    list.CreateDataSet();
    list.AppendRecord({101.0, QStringLiteral("0000042007"), 12.5});
    list.AppendRecord({102.0, QStringLiteral("0000043007"), QVariant()});
    EXPECT_EQ(list.RecordCount(), 2);
    ASSERT_TRUE(list.Locate(QStringLiteral("CODBAR_ETIQUETA"), QStringLiteral("0000043007")));
    EXPECT_TRUE(list.FieldByName(QStringLiteral("PESO_LOTE_ENTRADA")).IsNull());
    list.Edit();
    list.FieldByName(QStringLiteral("PESO_LOTE_ENTRADA")).SetAsString(QStringLiteral("7,25"));
    list.Post();
    EXPECT_DOUBLE_EQ(list.FieldByName(QStringLiteral("PESO_LOTE_ENTRADA")).AsFloat(), 7.25);
    list.First();
    list.Delete();
    EXPECT_EQ(list.FieldByName(QStringLiteral("ID_ETIQUETA")).AsInteger(), 102);
    list.EmptyDataSet();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(list.Active());
}

TEST(MemDataset, WritingOutsideEditIsRefused)
{
    MemDataset list({FieldDef{QStringLiteral("A"), FieldKind::Integer}});
    list.CreateDataSet();
    list.AppendRecord({1});
    EXPECT_THROW(list.FieldByName(QStringLiteral("A")).SetAsInteger(2), SqlError);
    list.Edit();
    list.FieldByName(QStringLiteral("A")).SetAsInteger(2);
    list.Cancel();
    EXPECT_EQ(list.FieldByName(QStringLiteral("A")).AsInteger(), 1);
}

TEST(DatasetModel, ShowsMasksCaptionsAndVisibleColumns)
{
    MemDataset list;
    list.AddFieldDef(QStringLiteral("ID"), FieldKind::Float);
    list.AddFieldDef(QStringLiteral("PESO"), FieldKind::Float);
    list.AddFieldDef(QStringLiteral("DESCRICAO"), FieldKind::Text);
    list.SetVisible(QStringLiteral("ID"), false);
    list.SetDisplayFormat(QStringLiteral("PESO"), QStringLiteral("##,###,##0.000"));
    list.SetDisplayLabel(QStringLiteral("PESO"), QStringLiteral("Peso"));
    DatasetModel model(list);
    list.CreateDataSet();
    list.AppendRecord({1.0, 1234.5, QStringLiteral("Dianteiro")});
    ASSERT_EQ(model.columnCount(), 2);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Peso"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("DESCRICAO"));
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("1.234,500"));
    EXPECT_EQ(model.data(model.index(0, 0), Qt::TextAlignmentRole).toInt() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("Dianteiro"));
    list.Edit();
    list.FieldByName(QStringLiteral("PESO")).SetAsFloat(2.0);
    list.Post();
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("2,000"));
}
