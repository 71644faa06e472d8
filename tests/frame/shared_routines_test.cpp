#include <chrono>
#include <thread>

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include "frame/shared_routines.h"
#include "tests/support/qt_printers.h"
#include "platform/core/app_error.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/transaction.h"
#include "tests/support/scratch_database.h"

using namespace quelt;
using namespace quelt::frame;

namespace {

// A scratch database whose connection is the module's "Data_Base".
class SharedRoutinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scratch.exec(QStringLiteral(
            "INSERT INTO quelt_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Modelo'), "
            "(2, 'Outra Empresa')"));
    }
    QVariant scalar(const QString& sql)
    {
        sql::Query q(scratch.db());
        q.SetSQL(sql);
        q.Open();
        return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
    }

    test::ScratchDatabase scratch;
};

QByteArray pngBytes()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST_F(SharedRoutinesTest, SessionLookups)
{
    scratch.exec(QStringLiteral("SET TIME ZONE INTERVAL '+02:00' HOUR TO MINUTE"));
    const QDateTime server = DataHoraServidor();
    const QDateTime expected = scalar(QStringLiteral("SELECT localtimestamp(0)")).toDateTime();
    EXPECT_LE(qAbs(server.secsTo(expected)), 1);

    EXPECT_EQ(UsuarioBanco(), scalar(QStringLiteral("SELECT session_user::text")).toString());
    EXPECT_EQ(EmpresaAtual().toLongLong(), 0);  // no company set yet
    scratch.exec(QStringLiteral("SELECT pkg_quelt.set_empresa(2)"));
    EXPECT_EQ(EmpresaAtual().toLongLong(), 2);

    EXPECT_EQ(NomeEmpresa(1), QStringLiteral("FRIGORÍFICO MODELO"));
    EXPECT_EQ(NomeEmpresa(99), QString());
}

TEST(SharedRoutinesWithoutDatabase, NomeEmpresaOfZeroNeedsNoDatabase)
{
    // No database named "Data_Base" exists here: a query would raise.
    ASSERT_EQ(sql::Database::Find(QStringLiteral("Data_Base")), nullptr);
    EXPECT_EQ(NomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(-3), QStringLiteral("<Todas>"));
    EXPECT_TRUE(LogotipoEmpresa().isNull());  // never raises, even without a database
    EXPECT_THROW(DataHoraServidor(), sql::SqlError);
}

TEST_F(SharedRoutinesTest, LogotipoEmpresaNeverRaises)
{
    EXPECT_TRUE(LogotipoEmpresa().isNull());  // no company set: no row
    scratch.exec(QStringLiteral("SELECT pkg_quelt.set_empresa(1)"));
    EXPECT_TRUE(LogotipoEmpresa().isNull());  // null column

    sql::Query put(scratch.db());
    put.SetSQL(QStringLiteral("UPDATE quelt_fis.empresa SET logotipo = :logo WHERE codigo_empresa = 1"));
    put.ParamByName(QStringLiteral("logo")).SetAsBlob(pngBytes());
    put.ExecSQL();
    const QImage logo = LogotipoEmpresa();
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.size(), QSize(4, 3));

    scratch.exec(QStringLiteral("UPDATE quelt_fis.empresa SET logotipo = 'not a picture' WHERE codigo_empresa = 1"));
    EXPECT_TRUE(LogotipoEmpresa().isNull());
    scratch.exec(QStringLiteral("ALTER TABLE quelt_fis.empresa RENAME COLUMN logotipo TO logo_antigo"));
    EXPECT_TRUE(LogotipoEmpresa().isNull());  // a failing statement
}

TEST_F(SharedRoutinesTest, BuscaValorBindsItsKey)
{
    struct Case {
        QVariant key;
        QString extra;
        QVariant expected;
    };
    const QString injected = QStringLiteral("1 OR 1=1");
    const Case cases[] = {
        {1, {}, QStringLiteral("Frigorífico Modelo")},
        {2.0, {}, QStringLiteral("Outra Empresa")},
        {QStringLiteral("2"), {}, QStringLiteral("Outra Empresa")},
        {99, {}, QVariant()},                                             // no row: null, not an error
        {1, QStringLiteral("razao_social LIKE 'Outra%'"), QVariant()},    // extra condition applies
        {2, QStringLiteral("razao_social LIKE 'Outra%'"), QStringLiteral("Outra Empresa")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuscaValor(QStringLiteral("quelt_fis.empresa"), QStringLiteral("razao_social"),
                             QStringLiteral("codigo_empresa"), c.key, c.extra),
                  c.expected)
            << c.key.toString().toStdString() << " " << c.extra.toStdString();

    // The key travels as a bound value, so text cannot widen the filter.
    EXPECT_THROW(BuscaValor(QStringLiteral("quelt_fis.empresa"), QStringLiteral("razao_social"),
                            QStringLiteral("codigo_empresa"), injected),
                 sql::SqlError);
    // Names must be plain identifiers.
    EXPECT_THROW(BuscaValor(QStringLiteral("quelt_fis.empresa; DROP TABLE x"), QStringLiteral("razao_social"),
                            QStringLiteral("codigo_empresa"), 1),
                 AppError);
    // Several rows: the first one.
    scratch.exec(QStringLiteral("INSERT INTO quelt_fis.empresa (codigo_empresa, razao_social, sif) VALUES "
                                "(3, 'C', '77'), (4, 'D', '77')"));
    const QVariant first = BuscaValor(QStringLiteral("quelt_fis.empresa"), QStringLiteral("razao_social"),
                                      QStringLiteral("sif"), QStringLiteral("77"));
    EXPECT_TRUE(first == QStringLiteral("C") || first == QStringLiteral("D"));
}

TEST_F(SharedRoutinesTest, ValorConfiguracaoAndSequences)
{
    EXPECT_TRUE(ValorConfiguracao(QStringLiteral("versao_controle_estoque")).isNull());  // empty table
    scratch.exec(QStringLiteral("INSERT INTO quelt.config_quelt (versao_controle_estoque) VALUES (2)"));
    EXPECT_EQ(ValorConfiguracao(QStringLiteral("versao_controle_estoque")).toInt(), 2);

    const double a = ProximoSequencial(QStringLiteral(" quelt_pcp.sq_tag_rfid "));
    const double b = ProximoSequencial(QStringLiteral("quelt_pcp.sq_tag_rfid"));
    EXPECT_EQ(b, a + 1);
    try {
        ProximoSequencial(QStringLiteral(" quelt_pcp.sq_nao_existe "));
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Sequence quelt_pcp.sq_nao_existe não existe!"));
    }
    // A name that is not a sequence at all gets the same single message.
    EXPECT_THROW(ProximoSequencial(QStringLiteral("quelt_fis.empresa'); DROP TABLE x; --")), AppError);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM quelt_fis.empresa")).toInt(), 2);
    EXPECT_THROW(ProximoSequencial(QStringLiteral("quelt_fis.empresa")), AppError);  // a table, not a sequence
}

// Failures that have nothing to do with the sequence keep their meaning.
TEST_F(SharedRoutinesTest, ProximoSequencialReportsOtherFailuresAsThemselves)
{
    {
        sql::Transaction tx(scratch.db());
        EXPECT_THROW(scratch.exec(QStringLiteral("SELECT 1 / 0")), sql::SqlError);
        EXPECT_THROW(ProximoSequencial(QStringLiteral("quelt_pcp.sq_tag_rfid")), sql::AbortedTransactionError);
    }
    scratch.terminate(scratch.db());
    EXPECT_THROW(ProximoSequencial(QStringLiteral("quelt_pcp.sq_tag_rfid")), sql::ConnectionError);
}

TEST_F(SharedRoutinesTest, ClausulaInRowsByKindOfValue)
{
    InsereClausulaIn(7, 10);
    InsereClausulaIn(7, 2.5);
    InsereClausulaIn(7, QStringLiteral("abc"));
    InsereClausulaIn(7, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    InsereClausulaIn(8, 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(coalesce(numero::text, caracter, to_char(data, "
                                    "'DD/MM/YYYY HH24:MI:SS')), '|' ORDER BY numero, caracter, data) "
                                    "FROM quelt.clausula_in WHERE chave = 7"))
                  .toString(),
              QStringLiteral("2.5|10|abc|04/03/2026 05:06:07"));
    for (const QVariant& bad : {QVariant(), QVariant(true), QVariant(QByteArray("x"))}) {
        try {
            InsereClausulaIn(7, bad);
            ADD_FAILURE() << "accepted " << bad.typeName();
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Tipo de dado inválido!"));
        }
    }
    LimpaClausulaIn(7);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM quelt.clausula_in WHERE chave = 7")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM quelt.clausula_in WHERE chave = 8")).toInt(), 1);
}

TEST_F(SharedRoutinesTest, SetarDataUtilizacaoLayoutOnTheNamedDatabase)
{
    scratch.exec(QStringLiteral("INSERT INTO quelt_ven.layout_exp (id_layout_exp, descricao) VALUES (5, 'Caixa')"));
    SetarDataUtilizacaoLayout(QStringLiteral("data_base"), 5);
    EXPECT_FALSE(scalar(QStringLiteral("SELECT data_utilizacao FROM quelt_ven.layout_exp WHERE id_layout_exp = 5"))
                     .isNull());
    EXPECT_THROW(SetarDataUtilizacaoLayout(QStringLiteral("Nenhuma"), 5), sql::SqlError);
}

TEST_F(SharedRoutinesTest, VinculaTagRFIDCreatesBindsAndReleases)
{
    auto row = [this] {
        return scalar(QStringLiteral(
                          "SELECT concat_ws('|', identificacao, coalesce(id_registro_abate::text, '-'), "
                          "coalesce(id_lote_entrada::text, '-'), coalesce(banda::text, '-'), usuario = session_user, "
                          "data_operacao IS NOT NULL) FROM quelt_pcp.tag_rfid WHERE rfid = 'E200' AND codigo_empresa = 1"))
            .toString();
    };
    VinculaTagRFID(QStringLiteral("E200"), 1, 0, 0, 0, 0);  // new tag, then released
    const QString id = scalar(QStringLiteral("SELECT id_tag_rfid::text FROM quelt_pcp.tag_rfid")).toString();
    EXPECT_EQ(row(), QStringLiteral("TAG%1|-|-|-|t|t").arg(id));

    VinculaTagRFID(QStringLiteral("E200"), 1, 700, 900, 0, 2);  // slaughter record first
    EXPECT_EQ(row(), QStringLiteral("TAG%1|700|-|2|t|t").arg(id));
    VinculaTagRFID(QStringLiteral("E200"), 1, 701, 0, 0, 1);  // already bound: left as it is
    EXPECT_EQ(row(), QStringLiteral("TAG%1|700|-|2|t|t").arg(id));
    VinculaTagRFID(QStringLiteral("E200"), 1, 0, 0, 0, 0);
    EXPECT_EQ(row(), QStringLiteral("TAG%1|-|-|-|t|t").arg(id));
    VinculaTagRFID(QStringLiteral("E200"), 1, 0, 901, 0, 0);
    EXPECT_EQ(row(), QStringLiteral("TAG%1|-|901|-|t|t").arg(id));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM quelt_pcp.tag_rfid")).toInt(), 1);
}

// Two terminals meet the same new tag: the second looks while the first has
// created it but not yet committed. One row results, and both bind to it.
TEST_F(SharedRoutinesTest, VinculaTagRFIDFromTwoTerminalsCreatesOneTag)
{
    sql::Database first(QStringLiteral("Terminal1"));
    first.OpenWith(scratch.keywords());
    sql::Transaction pending(first);
    VinculaTagRFID(first, QStringLiteral("E300"), 1, 0, 0, 0, 0);

    std::exception_ptr failure;
    std::thread second([&] {
        try {
            sql::Database db(QStringLiteral("Terminal2"));
            db.OpenWith(scratch.keywords());
            VinculaTagRFID(db, QStringLiteral("E300"), 1, 0, 0, 0, 0);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    // Let the second terminal reach its look-up before the first commits;
    // the outcome must be the same whichever comes first.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    pending.Commit();
    second.join();
    if (failure)
        std::rethrow_exception(failure);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM quelt_pcp.tag_rfid WHERE rfid = 'E300'")).toInt(), 1);
    try {
        scratch.exec(QStringLiteral("INSERT INTO quelt_pcp.tag_rfid (id_tag_rfid, codigo_empresa, rfid) "
                                    "VALUES (-1, 1, 'E300')"));
        FAIL() << "a second row for the same tag was accepted";
    } catch (const sql::IntegrityError&) {
    }
}

TEST_F(SharedRoutinesTest, RegistroAlterado)
{
    sql::Query q(scratch.db());
    EXPECT_FALSE(RegistroAlterado(nullptr));
    q.SetSQL(QStringLiteral("SELECT codigo_empresa, razao_social, logotipo, sif FROM quelt_fis.empresa "
                            "WHERE codigo_empresa = :c"));
    q.ParamByName(QStringLiteral("c")).SetAsInteger(1);
    EXPECT_FALSE(RegistroAlterado(&q));  // closed
    q.Open();
    EXPECT_FALSE(RegistroAlterado(&q));  // browsing

    q.Edit();
    EXPECT_FALSE(RegistroAlterado(&q));
    q.FieldByName(QStringLiteral("razao_social")).SetAsString(QStringLiteral("Frigorífico Modelo"));
    EXPECT_FALSE(RegistroAlterado(&q));  // same text
    q.FieldByName(QStringLiteral("sif")).SetAsString(QString());
    EXPECT_FALSE(RegistroAlterado(&q));  // null and empty read the same as text
    q.FieldByName(QStringLiteral("codigo_empresa")).SetAsFloat(1.0);
    EXPECT_FALSE(RegistroAlterado(&q));
    q.FieldByName(QStringLiteral("razao_social")).SetAsString(QStringLiteral("Outro"));
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();
    q.Edit();
    q.FieldByName(QStringLiteral("logotipo")).SetValue(QByteArray("img"));
    EXPECT_TRUE(RegistroAlterado(&q));  // blob replaced
    q.Cancel();

    q.Append();
    EXPECT_FALSE(RegistroAlterado(&q));  // every field null
    q.FieldByName(QStringLiteral("sif")).SetAsString(QStringLiteral("1"));
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();

    q.ParamByName(QStringLiteral("c")).SetAsInteger(99);
    q.Open();
    EXPECT_FALSE(RegistroAlterado(&q));  // no current record
    q.Append();
    EXPECT_FALSE(RegistroAlterado(&q));
    q.FieldByName(QStringLiteral("codigo_empresa")).SetAsInteger(99);
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();
}
