// LibExit of the module run by the real host: a label worker still printing
// is waited for, and the module then leaves the process without a thread.
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/sql/query.h"
#include "tests/support/scratch_database.h"

using namespace quelt;

// A named pipe stands in for the printer. Opening a pipe to write normally blocks until somebody
// opens it to read, so the test decides how long the worker stays busy while the host is leaving.
TEST(SaidaModulo, LibExitWaitsForAWorkerStillPrintingAndTheModuleUnloadsCleanly)
{
    test::ScratchDatabase scratch;
    scratch.exec(QStringLiteral(
        "INSERT INTO quelt_ven.layout_exp (id_layout_exp, descricao, sql, layout_etiqueta, novo_layout, ativo) "
        "VALUES (60, 'Saída', 'select :NUMERO_CAIXA as numero_caixa', '^XA<<NUMERO_CAIXA>>^XZ', 1, 1)"));
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("impressora"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // libpq takes its default database from PGDATABASE, which points the host at the scratch
    // database holding layout 60.
    env.insert(QStringLiteral("PGDATABASE"), scratch.name());
    env.insert(QStringLiteral("QUELT_TESTE_PORTA_ETIQUETA"), fifo);
    env.insert(QStringLiteral("QUELT_TESTE_LAYOUT_ETIQUETA"), QStringLiteral("60"));
    host.setProcessEnvironment(env);
    host.start(QStringLiteral(QUELT_HOST_BINARY),
               {QStringLiteral("--modeless"), QStringLiteral("--no-loop"), QStringLiteral("--check-unload"),
                QStringLiteral("--module"), QStringLiteral(QUELT_MODULO_ETIQUETA_NA_SAIDA)});
    ASSERT_TRUE(host.waitForStarted());

    // The worker's own session shows that it started, inside LibExit; the
    // printer takes the label only a while later.
    auto sessoes = [&] {
        sql::Query q(scratch.db());
        // The query leaves out its own session and the server's background processes, so a count
        // of two means the host's session plus the worker's.
        q.SetSQL(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                                "AND pid <> pg_backend_pid() AND backend_type = 'client backend'"));
        q.Open();
        return q.Fields(0).AsInteger();
    };
    // The wait lasts at most 600 x 100 ms, one minute, and waitForFinished ends it early if the
    // host exits.
    for (int i = 0; i < 600 && sessoes() < 2 && host.state() == QProcess::Running; ++i)
        host.waitForFinished(100);
    ASSERT_EQ(host.state(), QProcess::Running) << host.readAllStandardError().toStdString();
    QThread::msleep(1000);
    // O_NONBLOCK lets this open and the reads below return at once even when no writer is there,
    // so the loop can keep watching the host.
    const int leitor = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(leitor, 0);
    QByteArray impresso;
    for (int i = 0; i < 1200 && host.state() == QProcess::Running; ++i) {
        char buffer[256];
        const ssize_t n = ::read(leitor, buffer, sizeof buffer);
        // Zero (no writer) and -1 (nothing to read yet) both mean trying again, for up to 1200 x
        // 50 ms.
        if (n > 0)
            impresso.append(buffer, int(n));
        host.waitForFinished(50);
    }
    char buffer[256];
    // Bytes written between the last read and the host's exit are still in the pipe and are
    // collected here.
    for (ssize_t n; (n = ::read(leitor, buffer, sizeof buffer)) > 0;)
        impresso.append(buffer, int(n));
    ::close(leitor);

    ASSERT_EQ(host.state(), QProcess::NotRunning);
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
    EXPECT_EQ(impresso, QByteArray("^XA00001234^XZ\r\n"));
    const QString saida = QString::fromUtf8(host.readAllStandardOutput());
    EXPECT_TRUE(saida.startsWith(QStringLiteral("module unloaded: yes;"))) << saida.toStdString();
}
