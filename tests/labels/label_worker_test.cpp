// The label worker: box numbers, second copies, the print lock with messages
// shown on this thread, and its own connection.

#include <QFile>

#include "labels/gera_etiqueta_testeira.h"
#include "labels/grf_upload.h"
#include "labels/segunda_via.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "tests/labels/label_fixture.h"
#include "platform/print/device_output.h"
#include "tests/support/pty_pair.h"

#include <sys/stat.h>

using namespace quelt::labels;

class WorkerTest : public LabelTest {
protected:
    void SetUp() override
    {
        LabelTest::SetUp();
        TGeraEtiquetaTesteira::DefinirPausaEntreEtiquetas(0);
        // A template printing the box number, and a field layout printing it too.
        templateLayout(30, QStringLiteral("select :NUMERO_CAIXA as numero_caixa"), QStringLiteral("^XA<<NUMERO_CAIXA>>^XZ"));
        fieldLayout(31, QStringLiteral("select :NUMERO_CAIXA as numero_caixa"));
        record(1, false);
        field(1, QStringLiteral("C"), QStringLiteral("CX "));
        field(2, QStringLiteral("V"), QStringLiteral("NUMERO_CAIXA"));
    }
    void TearDown() override
    {
        EXPECT_TRUE(TGeraEtiquetaTesteira::AguardarTodos(std::chrono::seconds(60)));
        TGeraEtiquetaTesteira::DefinirPausaEntreEtiquetas(800);
        LabelTest::TearDown();
    }
    TEtiqueta request(qint64 layout, const QString& porta, const QString& numero, int quantidade = 1)
    {
        TEtiqueta e;
        e.idLayoutImpressao = layout;
        e.portaImpressora = porta;
        e.numeroCaixa = numero;
        e.imprimeTesteira = true;
        e.qtdEtiquetas = quantidade;
        e.nomeTerminal = QStringLiteral("EST1");
        return e;
    }
    // Runs a request to its end; returns the labels it printed.
    int run(const TEtiqueta& e)
    {
        int impressas = -1;
        TGeraEtiquetaTesteira::CriarEtq(e, db(), [&impressas](int n, int) { impressas = n; });
        EXPECT_TRUE(TGeraEtiquetaTesteira::AguardarTodos(std::chrono::seconds(60)));
        return impressas;
    }
};

TEST_F(WorkerTest, BoxNumbersOverThreeLabels)
{
    quelt::test::PtyPair pty;
    ASSERT_TRUE(pty.ready());
    pty.collect();
    run(request(30, pty.a, QStringLiteral("isento"), 3));
    ASSERT_TRUE(pty.waitForCount("^XZ", 3));
    EXPECT_EQ(pty.received(), QByteArray("^XAisento^XZ\r\n^XAisento^XZ\r\n^XAisento^XZ\r\n"));

    // a given number on the first label, new ones after it; no company row: eight digits
    scratch.exec(QStringLiteral("select setval('quelt_pcp.sq_numero_caixa', 500, false)"));
    run(request(31, pty.a, QStringLiteral("00001234"), 3));
    ASSERT_TRUE(pty.waitForCount("CX ", 3)) << pty.received().toStdString();
    EXPECT_TRUE(pty.received().endsWith("CX 00001234\r\nCX 00000500\r\nCX 00000501\r\n")) << pty.received().toStdString();
    EXPECT_TRUE(shown().isEmpty()) << shown().join(QLatin1Char('\n')).toStdString();
}

TEST_F(WorkerTest, CompanyMaskAndFactoryCodeAndPrintingOff)
{
    const QString out = dir.filePath(QStringLiteral("out.prn"));
    scratch.exec(QStringLiteral(
        "insert into quelt_pcp.linha_producao (id_linha_producao, codigo_empresa, codigo_fabrica) values (5, 1, 7);"
        "insert into quelt_pcp.parametro_numero_etiqueta values (1, '0000000', 1);"
        "select setval('quelt_pcp.sq_numero_caixa', 42, false)"));
    TEtiqueta e = request(30, out, QString());
    e.idLinhaProducao = 5;
    run(e);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("^XA0000042007^XZ\r\n"));
    f.close();

    // printing off: nothing is written anywhere
    QFile::remove(out);
    e.imprimeTesteira = false;
    e.seta2ViaImpressa = true;
    e.numeroCaixa = QStringLiteral("ISENTO");
    run(e);
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from quelt_pcp.segunda_via")).toInt(), 0);
    EXPECT_EQ(stamps(30), 1);
}

class SecondCopyTest : public WorkerTest {
protected:
    void SetUp() override
    {
        WorkerTest::SetUp();
        scratch.exec(QStringLiteral("insert into quelt_pcp.motivo_segunda_via values ('Etiqueta rasgada', 3);"
                                    "insert into quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, segunda_via)"
                                    " values (900, '00009999', 0)"));
    }
    TEtiqueta segundaVia(const QString& porta)
    {
        TEtiqueta e = request(31, porta, QStringLiteral("00009999"));
        e.seta2ViaImpressa = true;
        e.idLoteEntrada = 900;
        e.idMotivoSegundaVia = 3;
        return e;
    }
    int marca() { return scalar(QStringLiteral("select segunda_via from quelt_pcp.lote_entrada where id_lote_entrada = 900")).toInt(); }
    int registros() { return scalar(QStringLiteral("select count(*) from quelt_pcp.segunda_via")).toInt(); }
};

TEST_F(SecondCopyTest, TheMarkAndTheRecordStandOnlyWithAPrintedLabel)
{
    EXPECT_EQ(run(segundaVia(QStringLiteral("/nonexistent/lp0"))), 0);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Problemas ao abrir a porta /nonexistent/lp0 da impressora !")});
    EXPECT_EQ(marca(), 0);
    EXPECT_EQ(registros(), 0);

    messages.clear();
    EXPECT_EQ(run(segundaVia(dir.filePath(QStringLiteral("ok.prn")))), 1);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(marca(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select id_motivo_segunda_via || '/' || estacao from quelt_pcp.segunda_via"
                                    " where id_lote_entrada = 900")).toString(),
              QStringLiteral("3/EST1"));
}

TEST_F(SecondCopyTest, TheBoxIsNotLockedWhileTheOperatorReadsAboutAFailure)
{
    QStringList bloqueios;
    DefinirExibidorMensagens([&](const QString&, int, bool) {
        try {
            db().ExecuteDirect(QStringLiteral("BEGIN; SELECT 1 FROM quelt_pcp.lote_entrada WHERE id_lote_entrada = 900"
                                              " FOR UPDATE NOWAIT; ROLLBACK"));
        } catch (const quelt::sql::SqlError& e) {
            bloqueios << e.sqlState();
            db().Rollback();
        }
    });
    EXPECT_EQ(run(segundaVia(QStringLiteral("/nonexistent/lp0"))), 0);
    EXPECT_TRUE(bloqueios.isEmpty()) << bloqueios.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(marca(), 0);
}

TEST_F(SecondCopyTest, AFailingDateOfUseStampIsToldAndLeavesNeitherMarkNorRecord)
{
    scratch.exec(QStringLiteral(
        "create function public.carimbo_falha() returns trigger language plpgsql as $$"
        " begin raise exception 'carimbo recusado'; end $$;"
        "create trigger carimbo_falha before update of data_utilizacao on quelt_ven.layout_exp"
        " for each row execute function public.carimbo_falha();"));
    const QString out = dir.filePath(QStringLiteral("stamp.prn"));
    EXPECT_EQ(run(segundaVia(out)), 0);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown()[0].contains(QStringLiteral("carimbo recusado"))) << shown()[0].toStdString();
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_EQ(marca(), 0);
    EXPECT_EQ(registros(), 0);

    // The same through a template layout: the label went out before the
    // stamp failed, yet the request reports it and records nothing.
    messages.clear();
    TEtiqueta e = segundaVia(out);
    e.idLayoutImpressao = 30;
    EXPECT_EQ(run(e), 0);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown()[0].contains(QStringLiteral("carimbo recusado")));
    EXPECT_EQ(marca(), 0);
    EXPECT_EQ(registros(), 0);
}

TEST_F(WorkerTest, ALabelWhoseBoxNumberCannotBeMadeIsNotPrintedAndTheOperatorIsTold)
{
    scratch.exec(QStringLiteral("drop sequence quelt_pcp.sq_numero_caixa"));
    const QString out = dir.filePath(QStringLiteral("sem_numero.prn"));
    EXPECT_EQ(run(request(31, out, QString(), 2)), 0);
    ASSERT_EQ(shown().size(), 2);
    EXPECT_TRUE(shown()[0].startsWith(QStringLiteral("Não foi possível gerar o número da caixa; a etiqueta não foi impressa.")))
        << shown()[0].toStdString();
    EXPECT_TRUE(shown()[0].contains(QStringLiteral("QUELT_PCP.SQ_NUMERO_CAIXA")));
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(WorkerTest, APrinterThatNeverTakesTheLabelEndsItInsteadOfHoldingThePrintLock)
{
    quelt::print::SetWriteDeadline(std::chrono::milliseconds(300));
    const QString fifo = dir.filePath(QStringLiteral("lp_sem_leitor"));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    EXPECT_EQ(run(request(30, fifo, QStringLiteral("ISENTO"))), 0);
    EXPECT_EQ(run(request(31, fifo, QStringLiteral("ISENTO"))), 0);
    quelt::print::SetWriteDeadline(std::chrono::milliseconds(0));
    const QString texto = QStringLiteral("A impressora da porta %1 não respondeu!").arg(fifo);
    EXPECT_EQ(shown(), (QStringList{texto, texto}));
    // The lock was given back: the next request prints.
    const QString out = dir.filePath(QStringLiteral("depois.prn"));
    EXPECT_EQ(run(request(30, out, QStringLiteral("ISENTO"))), 1);
}

TEST_F(WorkerTest, WaitingForTheWorkersHasADeadline)
{
    bool terminouDentroDoPrazo = true;
    DefinirExibidorMensagens([&](const QString&, int, bool) {
        // The worker waits for this very message: it cannot end meanwhile.
        terminouDentroDoPrazo = TGeraEtiquetaTesteira::AguardarTodos(std::chrono::milliseconds(100));
    });
    TGeraEtiquetaTesteira::CriarEtq(request(99, dir.filePath(QStringLiteral("x.prn")), QStringLiteral("A")), db());
    EXPECT_TRUE(TGeraEtiquetaTesteira::AguardarTodos(std::chrono::seconds(60)));
    EXPECT_FALSE(terminouDentroDoPrazo);
    EXPECT_EQ(TGeraEtiquetaTesteira::Ativos(), 0);
}

// A worker asked for while the module's session is lost is never made: the
// caller hears of the lost connection, and no worker is left counted, so
// the module's exit does not wait for one that will never end.
TEST_F(WorkerTest, AWorkerNotMadeOnALostConnectionIsNotWaitedFor)
{
    scratch.terminate(db());
    EXPECT_THROW(TGeraEtiquetaTesteira::CriarEtq(request(30, dir.filePath(QStringLiteral("x.prn")), QStringLiteral("A")),
                                                 db()),
                 quelt::sql::ConnectionError);
    EXPECT_EQ(TGeraEtiquetaTesteira::Ativos(), 0);
    EXPECT_TRUE(TGeraEtiquetaTesteira::AguardarTodos(std::chrono::milliseconds(0)));
}

TEST_F(WorkerTest, RequestsNeverInterleaveEvenWhileTheFirstWaitsForTheOperator)
{
    const QString second = dir.filePath(QStringLiteral("second.prn"));
    bool secondWasWaiting = false;
    bool secondPrintedEarly = true;
    DefinirExibidorMensagens([&](const QString& text, int, bool) {
        std::lock_guard lock(mutex);
        messages << text;
        if (messages.size() != 1)
            return;
        // While the operator reads the first request's message, the second
        // request is started and must wait for the print lock.
        TGeraEtiquetaTesteira::CriarEtq(request(30, second, QStringLiteral("B")), db());
        while (TGeraEtiquetaTesteira::AguardandoTrava() == 0)
            QThread::yieldCurrentThread();
        secondWasWaiting = true;
        secondPrintedEarly = QFile::exists(second);
    });
    TGeraEtiquetaTesteira::CriarEtq(request(99, dir.filePath(QStringLiteral("first.prn")), QStringLiteral("A")), db());
    EXPECT_TRUE(TGeraEtiquetaTesteira::AguardarTodos(std::chrono::seconds(60)));
    EXPECT_TRUE(secondWasWaiting);
    EXPECT_FALSE(secondPrintedEarly);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Verifique a existência do Layout Informado(99)!")});
    EXPECT_TRUE(QFile::exists(second));
}

TEST_F(WorkerTest, GraphicsUploadRecordsEachSentFileAndRetriesOnlyFailures)
{
    scratch.exec(QStringLiteral(
        "insert into quelt_pcp.pacote_grf values ('Logos', 1), ('Vazio', 2);"
        "insert into quelt_pcp.arquivos_grf values ('~DGLOGO,4,1,FF'::bytea, 10, 1, 'LOGO.GRF'),"
        " ('~DGSIF,4,1,00'::bytea, 11, 1, 'SIF.GRF');"
        "insert into quelt_ven.layout_exp_grf values (30, 1), (31, 1), (31, 2);"));
    EXPECT_EQ(PacotesDosLayouts(db(), {30, 31}), (std::vector<qint64>{1, 2}));
    std::vector<ArquivoGrf> files = ArquivosDosPacotes(db(), {1, 2});
    ASSERT_EQ(files.size(), 2u);

    QStringList invalid;
    EnvioGrf r = EnviarArquivosGrf(db(), files, QStringLiteral("GENERIC"), QStringLiteral("EST1"),
                                   [&](const QString& t) { invalid << t; });
    EXPECT_EQ(r.falhas, 2);
    EXPECT_EQ(invalid, (QStringList{QStringLiteral("Porta inválida! (GENERIC)"), QStringLiteral("Porta inválida! (GENERIC)")}));
    EXPECT_EQ(files[0].status, QStringLiteral("Falhou"));

    files[1].selecionado = false;  // the operator sends only the first one now
    const QString port = dir.filePath(QStringLiteral("grf.prn"));
    r = EnviarArquivosGrf(db(), files, port, QStringLiteral("EST1"));
    EXPECT_EQ(r.falhas, 0);
    EXPECT_EQ(r.log, QStringList{QStringLiteral("SUCESSO: Arquivo LOGO.GRF OK!")});
    EXPECT_FALSE(files[0].selecionado);
    EXPECT_EQ(files[0].status, QStringLiteral("Enviado com sucesso!"));
    QFile f(port);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("~DGLOGO,4,1,FF"));
    EXPECT_EQ(scalar(QStringLiteral("select nome_arquivo || '/' || descricao_pacote || '/' || estacao_trabalho || '/' ||"
                                    " porta_impressao from quelt_pcp.arquivos_grf_impressao")).toString(),
              QStringLiteral("LOGO.GRF/Logos/EST1/") + port);

    files[1].selecionado = true;
    r = EnviarArquivosGrf(db(), files, QStringLiteral("/nonexistent/lp0"), QStringLiteral("EST1"));
    EXPECT_EQ(r.log, QStringList{QStringLiteral("FALHA: Acesso Negado. Arquivo SIF.GRF")});
    EXPECT_TRUE(files[1].selecionado);
}

TEST_F(WorkerTest, WorkerCommitsOnItsOwnConnectionWithTheSessionCompany)
{
    const QString out = dir.filePath(QStringLiteral("company.prn"));
    templateLayout(32, QStringLiteral("select :EMPRESA_CONECTADA as empresa, :NUMERO_CAIXA as numero_caixa"),
                   QStringLiteral("^XA<<EMPRESA>>/<<NUMERO_CAIXA>>^XZ"));
    scratch.exec(QStringLiteral("insert into quelt_pcp.motivo_segunda_via values ('Etiqueta rasgada', 3)"));
    TEtiqueta e = request(32, out, QStringLiteral("ISENTO"));
    e.seta2ViaImpressa = true;
    e.idMotivoSegundaVia = 3;
    // A screen's transaction is open on the module's connection; the worker's
    // writes do not join it.
    db().StartTransaction();
    run(e);
    db().Rollback();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("^XA1/ISENTO^XZ\r\n"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from quelt_pcp.segunda_via")).toInt(), 1);
}

TEST_F(WorkerTest, SecondCopyDialogDataAndReasons)
{
    scratch.exec(QStringLiteral(
        "insert into quelt_pcp.motivo_segunda_via values ('Etiqueta rasgada', 3);"
        "insert into quelt_ven.produto (sequencial_produto, codigo_produto, descricao) values (77, '123', 'Acém'),"
        " (78, '1234567', 'Picanha');"
        "insert into quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, tara_total,"
        " quantidade, expedido) values (1, '0001', 77, 1234.5, 0.5, 2, 0), (2, '0002', 77, 1, 0, 1, 1),"
        " (4, '0004', 78, 1, 0, 1, 0);"
        "insert into quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, expedido,"
        " id_item_pedido_lote) values (3, '0003', 77, 1, 0, 9)"));
    quelt::sql::Query q(db());
    PrepararEtiquetaSegundaVia(q, 1);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO_PRODUTO")).AsString(), QStringLiteral("00123 - Acém"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("PESO_BRUTO")).DisplayText(), QStringLiteral("1.235,000"));
    // A product code longer than five digits is shown whole.
    PrepararEtiquetaSegundaVia(q, 4);
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO_PRODUTO")).AsString(), QStringLiteral("1234567 - Picanha"));
    for (int shippedOrSold : {2, 3}) {
        PrepararEtiquetaSegundaVia(q, shippedOrSold);
        q.Open();
        EXPECT_TRUE(q.IsEmpty()) << shippedOrSold;
    }
    EXPECT_FALSE(MotivoSegundaViaInformado(QStringLiteral(" 0 ")));
    EXPECT_FALSE(MotivoSegundaViaInformado(QStringLiteral("  ")));
    EXPECT_TRUE(MotivoSegundaViaInformado(QStringLiteral("3")));
    EXPECT_EQ(DescricaoMotivoSegundaVia(db(), QStringLiteral(" 3")).toString(), QStringLiteral("Etiqueta rasgada"));
    EXPECT_TRUE(DescricaoMotivoSegundaVia(db(), QStringLiteral("4")).isNull());
    EXPECT_TRUE(DescricaoMotivoSegundaVia(db(), QStringLiteral("x'")).isNull());
}
