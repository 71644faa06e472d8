// The room's database fails over in the middle of a shift: the mixed work
// of several stations runs on a Patroni cluster of two PostgreSQL nodes
// (synchronous replication, ha_cluster.sh) through a connection string that
// names both hosts and asks for the one that takes writes, and the primary
// fails mid-run: its postmaster killed, or handed over by a switchover. The
// stations resume on the new primary by themselves, every operation they
// reported done is there once, none reported failed is, none is left in
// doubt, and the audit finds nothing. The time from the failure to the
// first box confirmed on the new primary is reported.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QUuid>
#include <iostream>
#include <map>
#include <set>

#include "tests/station/carga_fixture.h"
#include "tests/support/auditoria_estoque.h"

using namespace quelt;

namespace {

QString gHaDir;
QString gHosts;
QString gPorts;
QString gSkip;

QString haScript()
{
    return test::sourceDir() + QStringLiteral("/tests/ha/ha_cluster.sh");
}

// Runs a command of ha_cluster.sh on the test's cluster; its first output
// line, or throws with what it said.
QString ha(const QString& command, int* exitCode = nullptr)
{
    QProcess p;
    p.start(haScript(), {command, gHaDir});
    if (!p.waitForFinished(240000)) {
        p.kill();
        p.waitForFinished();
        throw std::runtime_error("ha_cluster.sh " + command.toStdString() + " did not finish");
    }
    if (exitCode)
        *exitCode = p.exitCode();
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    if (p.exitCode() != 0 && !exitCode)
        throw std::runtime_error("ha_cluster.sh " + command.toStdString() + ": " +
                                 QString::fromLocal8Bit(p.readAllStandardError()).toStdString());
    return out.section(QLatin1Char('\n'), 0, 0);
}

// One station report of the driver's trace: when, which station, on which
// server port, what.
struct Relato {
    qint64 ms = 0;
    int posto = 0;
    QString porta;
    QString linha;
};

std::vector<Relato> leRastro(const QString& arquivo)
{
    std::vector<Relato> r;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return r;
    for (const QByteArray& l : f.readAll().split('\n')) {
        const QString t = QString::fromUtf8(l).trimmed();
        if (t.isEmpty())
            continue;
        r.push_back({t.section(' ', 0, 0).toLongLong(), t.section(' ', 1, 1).toInt(), t.section(' ', 2, 2),
                     t.section(' ', 3)});
    }
    return r;
}

class Failover : public test::CargaMista {
public:
    // One cluster for the test program, and each case in a process of its
    // own (as CTest runs them): a case starts on a healthy pair, a primary
    // and its synchronous standby. The template is loaded into the primary;
    // every connection of the test reaches it through both hosts.
    static void SetUpTestSuite()
    {
        gHaDir = QDir::temp().filePath(QStringLiteral("quelt-ha-%1").arg(QUuid::createUuid().toString(QUuid::Id128)));
        int status = 0;
        const QString enderecos = ha(QStringLiteral("start"), &status);
        if (status == 77) {
            gSkip = QStringLiteral("patroni, etcd or postgresql-15 is not installed (scripts/setup installs them)");
            return;
        }
        if (status != 0)
            throw std::runtime_error("the cluster did not start: " + enderecos.toStdString());
        gHosts = enderecos.section(' ', 0, 0);
        gPorts = enderecos.section(' ', 1, 1);
        qputenv("PGHOST", gHosts.toUtf8());
        qputenv("PGPORT", gPorts.toUtf8());
        qputenv("PGUSER", "quelt_test");
        qputenv("PGTARGETSESSIONATTRS", "read-write");
        qputenv("QUELT_TEST_TEMPLATE", "quelt_template_ha");
        // A database made for a case exists on the standby before its first
        // connection: libpq tries the hosts in order and does not go on past
        // a standby that has not replayed it yet.
        qputenv("PGOPTIONS", "-c synchronous_commit=remote_apply");
        QProcess load;
        load.setProcessChannelMode(QProcess::MergedChannels);
        load.start(test::sourceDir() + QStringLiteral("/db/load"), {QStringLiteral("quelt_template_ha")});
        if (!load.waitForFinished(300000) || load.exitCode() != 0)
            throw std::runtime_error("db/load: " + load.readAll().toStdString());
    }

    static void TearDownTestSuite()
    {
        if (!gHaDir.isEmpty() && qEnvironmentVariableIsEmpty("QUELT_HA_KEEP")) {
            int status = 0;
            ha(QStringLiteral("remove"), &status);
        }
    }

protected:
    void SetUp() override
    {
        if (!gSkip.isEmpty())
            GTEST_SKIP() << gSkip.toStdString();
        CargaMista::SetUp();
    }

    QString conexaoCarga() const override
    {
        return QStringLiteral("host=%1 port=%2 dbname=%3 user=quelt_test target_session_attrs=read-write")
            .arg(gHosts, gPorts, scratch.name());
    }

    // The mixed run on both hosts; `falha` makes the primary fail once the
    // stations have reported a few operations.
    void rodaComFalha(const QString& falha)
    {
        QTemporaryDir pasta;
        const QString rastro = pasta.filePath(QStringLiteral("rastro.txt"));
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The stations commit as a plant's do (synchronous_commit on).
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.remove(QStringLiteral("PGOPTIONS"));
        p.setProcessEnvironment(ambiente);
        p.start(QStringLiteral(QUELT_STATION_STRESS),
                {"--db", conexaoCarga(), "--order", "1", "--stations", "3", "--boxes", "200", "--mix", "--trace", rastro});
        auto relatadas = [&] {
            int n = 0;
            for (const Relato& r : leRastro(rastro))
                n += r.linha.startsWith(QLatin1String("MIX ")) ? 1 : 0;
            return n;
        };
        for (int i = 0; i < 1800 && relatadas() < 15 && p.state() != QProcess::NotRunning; ++i)
            QThread::msleep(100);
        ASSERT_GE(relatadas(), 15) << "the stations did not get going";
        const qint64 falhou = QDateTime::currentMSecsSinceEpoch();
        const QString antigo = ha(falha);
        // The other node takes over (Patroni needs a few seconds to notice).
        QString novo = ha(QStringLiteral("primary"));
        for (int i = 0; i < 600 && novo == antigo; ++i) {
            QThread::msleep(100);
            novo = ha(QStringLiteral("primary"));
        }
        ASSERT_NE(novo, antigo);
        ASSERT_TRUE(p.waitForFinished(300000));
        const QByteArray saida = p.readAllStandardOutput();
        const QJsonObject r = QJsonDocument::fromJson(saida).object();
        EXPECT_EQ(p.exitCode(), 0) << saida.toStdString();
        EXPECT_TRUE(r.value("verified").toBool()) << saida.toStdString();
        EXPECT_EQ(r.value("in_doubt").toInt(), 0);
        EXPECT_EQ(r.value("keys").toObject().value("missing").toInt(), 0);
        EXPECT_EQ(r.value("keys").toObject().value("failed_present").toInt(), 0);
        EXPECT_GT(r.value("keys").toObject().value("done").toInt(), 0);
        EXPECT_EQ(r.value("audit").toObject().value("violations").toInt(), 0);

        // Every station went on, on the new primary, by itself.
        std::set<int> retomaram;
        qint64 primeiraCaixa = 0;
        std::map<QString, int> desfechos;
        for (const Relato& x : leRastro(rastro)) {
            if (!x.linha.startsWith(QLatin1String("MIX ")))
                continue;
            ++desfechos[x.linha.section(' ', 2, 2)];
            if (x.ms < falhou || x.porta != novo)
                continue;
            retomaram.insert(x.posto);
            if (!primeiraCaixa && x.linha.startsWith(QLatin1String("MIX box DONE")))
                primeiraCaixa = x.ms;
        }
        EXPECT_EQ(retomaram.size(), 3u);
        ASSERT_GT(primeiraCaixa, 0) << "no box was confirmed on the new primary";

        // The same audit as the plant runs it, through both hosts.
        const test::Auditoria auditoria = test::AuditaEstoque(
            QStringLiteral(QUELT_AUDIT_TOOL),
            {{"host", gHosts}, {"port", gPorts}, {"dbname", scratch.name()}, {"user", "quelt_test"},
             {"target_session_attrs", "read-write"}});
        EXPECT_EQ(auditoria.saida, 0) << auditoria.texto.toStdString();

        const QString figuras =
            QStringLiteral("%1: first box on the new primary %2 ms after the failure; done %3, refused %4, failed %5 "
                           "(operations reported: %6); in doubt %7; audit violations %8")
                .arg(falha)
                .arg(primeiraCaixa - falhou)
                .arg(desfechos["DONE"])
                .arg(desfechos["REFUSED"])
                .arg(desfechos["FAILED"])
                .arg(desfechos["DONE"] + desfechos["REFUSED"] + desfechos["FAILED"] + desfechos["DOUBT"])
                .arg(desfechos["DOUBT"])
                .arg(r.value("audit").toObject().value("violations").toInt());
        std::cout << figuras.toStdString() << std::endl;
        RecordProperty("figures", figuras.toStdString());
    }
};

TEST_F(Failover, ThePrimaryKilledMidRunLosesNothingAndTheStationsResumeOnTheStandby)
{
    rodaComFalha(QStringLiteral("kill-primary"));
}

TEST_F(Failover, AControlledSwitchoverMidRunLosesNothingAndTheStationsResumeOnTheNewPrimary)
{
    rodaComFalha(QStringLiteral("switchover"));
}

} // namespace
