// The label printer command: exit status and output through the engines.

#include <QFile>
#include <QProcess>

#include <QImage>

#include "tests/labels/codigos_na_imagem.h"
#include "tests/labels/label_fixture.h"

namespace {

struct ToolRun {
    int status;
    QString err;
};

ToolRun tool(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(QUELT_LABEL_PRINT_TOOL), args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

TEST_F(LabelTest, PrintCommandPrintsOneLayoutAndSaysWhyNot)
{
    templateLayout(40, QStringLiteral("select :NUMERO_CAIXA as numero_caixa, :PESO::numeric * 2 as dobro"),
                   QStringLiteral("^XA<<NUMERO_CAIXA>>:<<DOBRO>>^XZ"));
    const QString db = QStringLiteral("dbname=") + scratch.name();
    const QString out = dir.filePath(QStringLiteral("tool.prn"));
    ToolRun r = tool({QStringLiteral("--db"), db, QStringLiteral("--layout"), QStringLiteral("40"), QStringLiteral("--port"), out,
                  QStringLiteral("--param"), QStringLiteral("NUMERO_CAIXA=0042"), QStringLiteral("--param"),
                  QStringLiteral("PESO=1.25"), QStringLiteral("--resolution"), QStringLiteral("1")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("^XA0042:2,5^XZ\r\n"));

    r = tool({QStringLiteral("--db"), db, QStringLiteral("--layout"), QStringLiteral("40"), QStringLiteral("--port"), out,
              QStringLiteral("--param"), QStringLiteral("NUMERO_CAIXA=1")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Parâmetro (PESO)"))) << r.err.toStdString();

    r = tool({QStringLiteral("--db"), db, QStringLiteral("--layout"), QStringLiteral("41"), QStringLiteral("--port"), out});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Verifique a existência do Layout Informado(41)!")));

    EXPECT_EQ(tool({QStringLiteral("--port"), out}).status, 2);
}

TEST_F(LabelTest, PrintCommandSessionIsTheModulesAndItsPasswordNeverOnTheCommandLine)
{
    // Dates typed as the module's sessions read them: day/month/year.
    templateLayout(42, QStringLiteral("select :DATA_PRODUCAO::date + 1 as amanha, current_setting('role') as papel"),
                   QStringLiteral("^XA<<AMANHA>>^XZ"));
    const QString db = QStringLiteral("dbname=") + scratch.name();
    const QString out = dir.filePath(QStringLiteral("data.prn"));
    ToolRun r = tool({QStringLiteral("--db"), db, QStringLiteral("--layout"), QStringLiteral("42"), QStringLiteral("--port"), out,
                      QStringLiteral("--param"), QStringLiteral("DATA_PRODUCAO=15/12/2026"), QStringLiteral("--resolution"),
                      QStringLiteral("1")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("^XA16/12/2026^XZ\r\n"));

    // A password in --db is refused, and neither it nor the string is echoed.
    for (const QString& conninfo : {db + QStringLiteral(" password=segredo123"),
                                    QStringLiteral("postgresql://u:segredo123@localhost/x"),
                                    QStringLiteral("dbname='segredo123")}) {
        r = tool({QStringLiteral("--db"), conninfo, QStringLiteral("--layout"), QStringLiteral("42"), QStringLiteral("--port"), out});
        EXPECT_EQ(r.status, 2) << conninfo.toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("segredo123"))) << r.err.toStdString();
    }
}

TEST_F(LabelTest, PreviewDrawsTheLabelAsSentAndPrintsNothing)
{
    templateLayout(43, QStringLiteral("select :NUMERO_CAIXA as numero_caixa"),
                   QStringLiteral("^XA^PW400^LL200^FO20,20^BY2^BCN,80,Y,N,N^FD<<NUMERO_CAIXA>>^FS^MMT^XZ"));
    const QString db = QStringLiteral("dbname=") + scratch.name();
    const QString png = dir.filePath(QStringLiteral("previa.png"));
    QProcess p;
    p.start(QStringLiteral(QUELT_LABEL_PRINT_TOOL),
            {QStringLiteral("--db"), db, QStringLiteral("--layout"), QStringLiteral("43"), QStringLiteral("--preview"), png,
             QStringLiteral("--param"), QStringLiteral("NUMERO_CAIXA=0000123101"), QStringLiteral("--resolution"),
             QStringLiteral("1")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QString saida = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(saida.contains(QStringLiteral("^MMT"))) << saida.toStdString();
    QImage imagem(png);
    ASSERT_FALSE(imagem.isNull());
    EXPECT_EQ(CodigosNaImagem(imagem), QStringList{QStringLiteral("0000123101")});
    // What printing writes is undone: the layout was never used.
    EXPECT_EQ(stamps(43), 0);

    EXPECT_EQ(tool({QStringLiteral("--db"), db, QStringLiteral("--layout"), QStringLiteral("43"), QStringLiteral("--preview"),
                    dir.filePath(QStringLiteral("previa.txt"))})
                  .status,
              2);
}
