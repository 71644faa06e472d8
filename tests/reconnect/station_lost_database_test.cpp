// The weighing station while the server restarts under a confirmation: the
// box in flight is wholly absent, the operator is told once that the
// connection was lost, and the same box confirmed again after the server is
// back is recorded, without restarting anything.

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "frame/f_erro.h"
#include "frame/module_lifecycle.h"
#include "screens/labels/port_dialogs.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/num_edit.h"
#include "screens/production/pesagem_desossa.h"
#include "screens/station/contexto_lista_pesagem.h"
#include "screens/station/grupo_opcoes.h"
#include "screens/station/pesagem_desossa_detalhe.h"
#include "tests/reconnect/dialogos_mostrados.h"
#include "tests/reconnect/private_cluster.h"
#include "tests/support/auditoria_estoque.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scratch_database.h"

using namespace quelt;
using namespace std::chrono_literals;

namespace {

class StationLostDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("ClientName", "TERMINAL_DIA");
        cluster.start();
        fixture.OpenWith(cluster.keywords());
        QFile dia(test::sourceDir() + QStringLiteral("/tests/day/dia_producao.sql"));
        ASSERT_TRUE(dia.open(QIODevice::ReadOnly));
        fixture.ExecuteDirect(QString::fromUtf8(dia.readAll()));
        // The day's labelled raw material, apart from the units a confirmation writes.
        fixture.ExecuteDirect(QStringLiteral(
            "CREATE TABLE public.estoque_do_dia AS SELECT id_lote_entrada AS id FROM quelt_pcp.lote_entrada"));
        // No scale here: the box's weight is typed.
        fixture.ExecuteDirect(QStringLiteral("UPDATE quelt_pcp.parametro_balanca SET terminal_sem_porta_serial = 1"));
        host.OpenWith(cluster.keywords());
        host.ExecuteDirect(QStringLiteral("INSERT INTO quelt.quelt_session (name, n_value, c_value)"
                                          " VALUES ('*BDE*LANGUAGE', 1, '1'), ('*BDE*DEFAULT COMPANY', 2, '1')"));
        frame::ModuleDBSync(host.Handle());
    }

    void TearDown() override
    {
        // Whatever the lost server cut short, the stock adds up.
        const test::Auditoria auditoria = test::AuditaEstoque(QStringLiteral(QUELT_AUDIT_TOOL), cluster.keywords());
        EXPECT_EQ(auditoria.saida, 0) << auditoria.texto.toStdString();
        estacao.reset();
        contexto.reset();
        lista.reset();
        frame::ModuleLibExit();
        host.Close();
        fixture.Close();
        cluster.remove();
    }

    // The station on the day's order in "Manual" mode, labels to a file.
    screens::TF_PesagemDesossaDetalhe& abreEstacao()
    {
        lista = std::make_unique<screens::TF_PesagemDesossa>();
        lista->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(lista->MoveParaOrdem(1));
        contexto = std::make_unique<station::ContextoListaPesagem>(*lista);
        estacao = std::make_unique<screens::TF_PesagemDesossaDetalhe>(*contexto);
        estacao->show();
        QCoreApplication::processEvents();
        auto& e = *estacao;
        e.findChild<labels::TF_PesagemQuarteioImpressora*>()->ComboBox1->setEditText(dir.filePath("etiqueta.txt"));
        e.cxRadioGroup1->SetItemIndex(1);
        e.cxRadioGroup1Click();
        e.NumEdit1->SetValue(0);
        e.NumEdit1Exit();
        e.Edit3->setText(QStringLiteral("2001"));
        e.Edit3Exit();
        return e;
    }

    QStringList confirma(screens::TF_PesagemDesossaDetalhe& e, const QString& peso)
    {
        test::DialogosMostrados mostrados(test::DialogosMostrados::Outros::Registrados);
        e.Edit2->setText(peso);
        e.B_ConfirmaClick();
        return mostrados.textos;
    }

    // Every table the confirmation of a quartered box writes, beyond the
    // day's own raw material (its stock and the rail's quarter).
    QString linhasGravadas()
    {
        fixture.ReconnectIfLost();
        sql::Query q(fixture);
        q.SetSQL(QStringLiteral("SELECT (SELECT count(*) FROM quelt_pec.pesagem_desossa) || '/' || "
                                "(SELECT count(*) FROM quelt_pcp.quarteio WHERE origem = 'D') || '/' || "
                                "(SELECT count(*) FROM quelt_pcp.lote_entrada "
                                "  WHERE id_lote_entrada NOT IN (SELECT id FROM public.estoque_do_dia)) || '/' || "
                                "(SELECT count(*) FROM quelt_pec.pesagem_desossa_log)"));
        q.Open();
        return q.Fields(0).AsString();
    }

    test::PrivateCluster cluster;
    sql::Database fixture{QStringLiteral("Fixture")};
    sql::Database host{QStringLiteral("Host")};
    QTemporaryDir dir;
    std::unique_ptr<screens::TF_PesagemDesossa> lista;
    std::unique_ptr<station::ContextoListaPesagem> contexto;
    std::unique_ptr<screens::TF_PesagemDesossaDetalhe> estacao;
};

} // namespace

TEST_F(StationLostDatabase, ABoxCaughtByARestartIsWhollyAbsentToldOnceAndRecordedWhenConfirmedAgain)
{
    auto& e = abreEstacao();
    ASSERT_EQ(linhasGravadas(), QStringLiteral("0/0/0/0"));

    // Another session holds the order row: the box's write waits inside its
    // transaction, after its first statements, for the number under that lock.
    sql::Database blocker(QStringLiteral("Blocker"));
    blocker.OpenWith(cluster.keywords());
    blocker.ExecuteDirect(QStringLiteral(
        "BEGIN; SELECT 1 FROM quelt_pcp.ordem_producao WHERE id_ordem_producao = 1 FOR UPDATE"));
    std::atomic<bool> restarted{false};
    std::thread restarter([&] {
        sql::Database watcher(QStringLiteral("Watcher"));
        watcher.OpenWith(cluster.keywords());
        for (int i = 0; i < 3000; ++i) {
            sql::Query q(watcher);
            q.SetSQL(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' "
                                    "AND backend_type = 'client backend'"));
            q.Open();
            if (q.Fields(0).AsInteger() > 0)
                break;
            std::this_thread::sleep_for(10ms);
        }
        watcher.Close();
        cluster.restart();
        restarted = true;
    });
    const QStringList perdida = confirma(e, QStringLiteral("15,5"));
    restarter.join();
    ASSERT_TRUE(restarted);
    blocker.Close();

    EXPECT_EQ(perdida, QStringList{frame::TF_Erro::mensagemConexaoPerdida()});
    EXPECT_EQ(linhasGravadas(), QStringLiteral("0/0/0/0"));
    EXPECT_FALSE(sql::Database::Shared().InTransaction());

    // The server is back: the same box, confirmed again, is recorded.
    const QStringList depois = confirma(e, QStringLiteral("15,5"));
    EXPECT_EQ(depois, QStringList());
    EXPECT_EQ(linhasGravadas(), QStringLiteral("1/1/1/0"));
    EXPECT_EQ(sql::Database::Shared().Reconnections(), 1u);
}

namespace {

// The commit of a transaction that records an operation key waits for a
// synchronous standby that never comes, so the test can end the session
// while its COMMIT is in flight and already kept. Other commits do not wait
// (the cluster's synchronous_commit stays off).
void esperaStandbyQueNaoVem(test::PrivateCluster& cluster, bool sim)
{
    sql::Database admin(QStringLiteral("Admin"));
    admin.OpenWith(cluster.keywords());
    if (sim) {
        admin.ExecuteDirect(QStringLiteral("ALTER SYSTEM SET synchronous_standby_names = 'ninguem'"));
        admin.ExecuteDirect(QStringLiteral("SELECT pg_reload_conf()"));
        admin.ExecuteDirect(QStringLiteral(R"(
CREATE FUNCTION public.commit_sincrono() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('synchronous_commit', 'on', true);
    RETURN NULL;
END $$;
CREATE CONSTRAINT TRIGGER commit_sincrono AFTER INSERT ON quelt.operacao_confirmada
    DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION public.commit_sincrono();
)"));
    } else {
        admin.ExecuteDirect(QStringLiteral("DROP TRIGGER IF EXISTS commit_sincrono ON quelt.operacao_confirmada"));
        admin.ExecuteDirect(QStringLiteral("ALTER SYSTEM RESET synchronous_standby_names"));
        admin.ExecuteDirect(QStringLiteral("SELECT pg_reload_conf()"));
    }
    // A new session sees the setting once the server took it.
    for (int i = 0; i < 500; ++i) {
        sql::Database novo(QStringLiteral("Novo"));
        novo.OpenWith(cluster.keywords());
        if (test::PrimeiroValor(novo, QStringLiteral("SELECT current_setting('synchronous_standby_names')")) ==
            (sim ? QStringLiteral("ninguem") : QString()))
            return;
        std::this_thread::sleep_for(10ms);
    }
}

// Waits (on a connection of its own) for a client backend in that wait
// event, then runs `acao` with its pid; false when none came.
bool quandoEsperar(test::PrivateCluster& cluster, const QString& evento, const std::function<void(qint64)>& acao)
{
    sql::Database watcher(QStringLiteral("Watcher"));
    watcher.OpenWith(cluster.keywords());
    for (int i = 0; i < 3000; ++i) {
        sql::Query q(watcher);
        q.SetSQL(QStringLiteral("SELECT pid FROM pg_stat_activity WHERE wait_event = :EVENTO "
                                "AND backend_type = 'client backend'"));
        q.ParamByName(QStringLiteral("EVENTO")).SetAsString(evento);
        q.Open();
        if (!q.IsEmpty()) {
            const qint64 pid = q.Fields(0).AsInteger();
            watcher.Close();
            acao(pid);
            return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

} // namespace

// The session ends while its COMMIT waits for the standby, after the box
// was kept: the new session finds the box's key, so the box stands as
// confirmed ("Peso Confirmado!") and its label with it; nothing is asked.
TEST_F(StationLostDatabase, ABoxKeptByACommitWhoseAnswerWasLostIsConfirmedWithoutAsking)
{
    auto& e = abreEstacao();
    esperaStandbyQueNaoVem(cluster, true);
    std::atomic<bool> terminou{false};
    std::thread terminador([&] {
        terminou = quandoEsperar(cluster, QStringLiteral("SyncRep"), [&](qint64 pid) {
            sql::Database admin(QStringLiteral("Admin"));
            admin.OpenWith(cluster.keywords());
            admin.ExecuteDirect(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
            esperaStandbyQueNaoVem(cluster, false);
        });
    });
    const QStringList mostrados = confirma(e, QStringLiteral("15,5"));
    terminador.join();
    ASSERT_TRUE(terminou);

    EXPECT_EQ(mostrados, QStringList());
    EXPECT_EQ(linhasGravadas(), QStringLiteral("1/1/1/0"));
    EXPECT_EQ(test::PrimeiroValor(fixture, QStringLiteral("SELECT count(*) FROM quelt.operacao_confirmada")),
              QStringLiteral("1"));
    EXPECT_TRUE(QFile::exists(dir.filePath("etiqueta.txt")));
    EXPECT_EQ(sql::Database::Shared().Reconnections(), 1u);
}

// The session ends while its COMMIT runs and before the box is kept: the
// new session does not find the key, the station says the box was not
// recorded, and F5 records it once.
TEST_F(StationLostDatabase, ABoxLostWithItsCommitIsSaidNotRecordedAndRecordedOnceByF5)
{
    auto& e = abreEstacao();
    // The commit of a key waits for a lock the test holds.
    fixture.ExecuteDirect(QStringLiteral(R"(
CREATE FUNCTION public.espera_no_commit() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    PERFORM pg_advisory_xact_lock(4242);
    RETURN NULL;
END $$;
CREATE CONSTRAINT TRIGGER espera_no_commit AFTER INSERT ON quelt.operacao_confirmada
    DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION public.espera_no_commit();
)"));
    sql::Database blocker(QStringLiteral("Blocker"));
    blocker.OpenWith(cluster.keywords());
    blocker.ExecuteDirect(QStringLiteral("SELECT pg_advisory_lock(4242)"));
    std::atomic<bool> terminou{false};
    std::thread terminador([&] {
        terminou = quandoEsperar(cluster, QStringLiteral("advisory"), [&](qint64 pid) {
            sql::Database admin(QStringLiteral("Admin"));
            admin.OpenWith(cluster.keywords());
            admin.ExecuteDirect(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
        });
    });
    const QStringList mostrados = confirma(e, QStringLiteral("15,5"));
    terminador.join();
    ASSERT_TRUE(terminou);
    blocker.Close();
    fixture.ExecuteDirect(QStringLiteral("DROP TRIGGER espera_no_commit ON quelt.operacao_confirmada"));

    ASSERT_EQ(mostrados.size(), 1);
    EXPECT_TRUE(mostrados[0].startsWith(station::Confirmacao::TextoCaixaNaoGravadaNaQueda()))
        << mostrados[0].toStdString();
    EXPECT_EQ(linhasGravadas(), QStringLiteral("0/0/0/0"));

    EXPECT_EQ(confirma(e, QStringLiteral("15,5")), QStringList());
    EXPECT_EQ(linhasGravadas(), QStringLiteral("1/1/1/0"));
    EXPECT_EQ(test::PrimeiroValor(fixture, QStringLiteral("SELECT count(*) FROM quelt.operacao_confirmada")),
              QStringLiteral("1"));
}

// The commit's answer is lost and no server answers the question either
// (the server went down with it): the box stays in hand; once the server is
// back, F5 finds the box recorded and records nothing again.
TEST_F(StationLostDatabase, AnF5RepeatedWithTheKeyOfABoxAlreadyKeptRecordsItOnce)
{
    auto& e = abreEstacao();
    esperaStandbyQueNaoVem(cluster, true);
    std::atomic<bool> parou{false};
    std::thread parador([&] {
        parou = quandoEsperar(cluster, QStringLiteral("SyncRep"), [&](qint64) { cluster.stop(); });
    });
    const QStringList mostrados = confirma(e, QStringLiteral("15,5"));
    parador.join();
    ASSERT_TRUE(parou);
    EXPECT_EQ(mostrados, QStringList{frame::TF_Erro::mensagemConexaoPerdida()});

    cluster.start();
    esperaStandbyQueNaoVem(cluster, false);
    EXPECT_EQ(linhasGravadas(), QStringLiteral("1/1/1/0"));
    // F5 on the same box: the key is found, nothing is written again.
    EXPECT_EQ(confirma(e, QStringLiteral("15,5")), QStringList());
    EXPECT_EQ(linhasGravadas(), QStringLiteral("1/1/1/0"));
    EXPECT_EQ(test::PrimeiroValor(fixture, QStringLiteral("SELECT count(*) FROM quelt.operacao_confirmada")),
              QStringLiteral("1"));
}
