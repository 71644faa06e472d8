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
