// The module against a server that goes away while the list is open: its
// session ended, a real restart, a write in flight, a server that stays
// away for a while, and the connections of the label worker and the stop
// controller afterwards. Each test runs its own cluster, which it restarts.

#include <QFile>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "frame/data_module_library.h"
#include "frame/f_erro.h"
#include "frame/module_lifecycle.h"
#include "frame/shared_routines.h"
#include "labels/gera_etiqueta_testeira.h"
#include "labels/label_messages.h"
#include "labels/label_routines.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/transaction.h"
#include "screens/production/login_liberacao.h"
#include "screens/production/pesagem_desossa.h"
#include "screens/production/registro_paradas.h"
#include "tests/reconnect/dialogos_mostrados.h"
#include "tests/reconnect/etiqueta_modelo.h"
#include "tests/reconnect/private_cluster.h"
#include "tests/support/auditoria_estoque.h"
#include "tests/support/production_list_rows.h"
#include "platform/ui/dialog_service.h"
#include "tests/support/scripted_dialogs.h"

using namespace quelt;
using namespace std::chrono_literals;

namespace {

constexpr auto kTerminal = "TERMINAL_RESTART";

// The list of a terminal on its own cluster, opened through the module the
// way the host opens it: the host's session (company 1; its parameter rows
// name DEFAULT COMPANY 9, a company that a new session must not fall back
// to) adopted by DBSync, errors presented by F_Erro.
class LostDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("ClientName", kTerminal);
        cluster.start();
        fixture.OpenWith(cluster.keywords());
        exec(test::LinhasBaseDaLista());
        exec(R"(
INSERT INTO quelt_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo)
VALUES (1, 1, 'Desossa', 1, 'D');
INSERT INTO quelt_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, nome_alias)
VALUES (1, 1, 'TERMINAL_RESTART', 'Balança 1');
INSERT INTO quelt_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, data_programacao,
                                  operacao, situacao_tabela_pcp, prioridade)
VALUES (1, 1, 1, 'Plano 1', current_date, 'N', 'Iniciada', 1);
INSERT INTO quelt_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data,
                                      sequencial_produto, quantidade, codigo_unidade_medida, situacao)
VALUES (1, 1, 1, 1, current_date, 10, 50, 'KG', 'P');
CREATE ROLE operador_turno LOGIN PASSWORD 'senha-do-host-7' IN ROLE quelt_user;
CREATE ROLE supervisor_turno LOGIN PASSWORD 'senha-do-supervisor' IN ROLE quelt_user, quelt_supervisor;
INSERT INTO quelt_pcp.usuario_linha_producao (id_linha_producao, usuario)
VALUES (1, 'quelt_test'), (1, 'operador_turno');
)");
    }

    void TearDown() override
    {
        // Whatever the lost server cut short, the stock adds up.
        const test::Auditoria auditoria = test::AuditaEstoque(QStringLiteral(QUELT_AUDIT_TOOL), cluster.keywords());
        EXPECT_EQ(auditoria.saida, 0) << auditoria.texto.toStdString();
        list.reset();
        frame::ModuleLibExit();
        host.Close();
        fixture.Close();
        cluster.remove();
    }

    // The host's session: its parameter rows, its company, then DBSync.
    void syncHost(const std::vector<std::pair<QString, QString>>& keywords)
    {
        host.OpenWith(keywords);
        host.ExecuteDirect(QStringLiteral(
            "SELECT pkg_quelt.set_empresa(1);"
            "INSERT INTO quelt.quelt_session (name, n_value, c_value)"
            " VALUES ('*BDE*LANGUAGE', 1, '1'), ('*BDE*DEFAULT COMPANY', 2, '9')"));
        frame::ModuleDBSync(host.Handle());
    }

    void openList()
    {
        list = std::make_unique<screens::TF_PesagemDesossa>();
        list->show();
        ASSERT_TRUE(list->PesagemDesossa().Active());
        ASSERT_EQ(list->PesagemDesossa().RecordCount(), 1);
    }

    // Fixture statements; the fixture's own session is replaced after a
    // restart before anything is sent on it.
    void exec(const QString& sql)
    {
        fixture.ReconnectIfLost();
        fixture.ExecuteDirect(sql);
    }
    QString scalar(sql::Database& db, const QString& sql)
    {
        sql::Query q(db);
        q.SetSQL(sql);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields(0).AsString();
    }
    QString scalar(const QString& sql)
    {
        fixture.ReconnectIfLost();
        return scalar(fixture, sql);
    }
    sql::Database& shared() { return sql::Database::Shared(); }

    QString realizada() { return list->PesagemDesossa().FieldByName(QStringLiteral("PESADAS")).AsString(); }

    // Presses "&Localizar" and returns what F_Erro showed meanwhile; any
    // other dialog fails the test.
    QStringList refresh()
    {
        test::DialogosMostrados erros(test::DialogosMostrados::Outros::Falham);
        list->B_Localiza->click();
        return erros.textos;
    }

    // The session the module works on now: the module's role over the
    // host's login, the host's company, the module's formats and name.
    void expectModuleSession()
    {
        EXPECT_EQ(scalar(shared(), QStringLiteral("SELECT current_user")), QStringLiteral("quelt_user"));
        EXPECT_EQ(frame::EmpresaAtual().toInt(), 1);
        EXPECT_EQ(scalar(shared(), QStringLiteral("SELECT current_setting('datestyle')")), QStringLiteral("ISO, DMY"));
        EXPECT_EQ(scalar(shared(), QStringLiteral("SELECT current_setting('application_name')")),
                  QStringLiteral("quelt-pesagem-desossa"));
    }

    test::PrivateCluster cluster;
    sql::Database fixture{QStringLiteral("Fixture")};
    sql::Database host{QStringLiteral("Host")};
    std::unique_ptr<screens::TF_PesagemDesossa> list;
};

} // namespace

// The module's session is ended while the list is open: the next refresh
// says so once, plainly; the one after it works on a new session prepared
// like the module's own, without restarting anything.
TEST_F(LostDatabase, TheListRecoversWhenItsSessionIsEnded)
{
    syncHost(cluster.keywords());
    openList();
    EXPECT_EQ(realizada(), QStringLiteral("0"));
    const QString pid = scalar(shared(), QStringLiteral("SELECT pg_backend_pid()"));
    exec(QStringLiteral("SELECT pg_terminate_backend(%1, 10000)").arg(pid));
    exec(QStringLiteral("INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso) "
                        "VALUES (1, 1, 12.5)"));

    EXPECT_EQ(refresh(), QStringList{frame::TF_Erro::mensagemConexaoPerdida()});
    EXPECT_EQ(refresh(), QStringList());
    EXPECT_EQ(realizada(), QStringLiteral("12,5"));
    EXPECT_NE(scalar(shared(), QStringLiteral("SELECT pg_backend_pid()")), pid);
    EXPECT_EQ(shared().Reconnections(), 1u);
    expectModuleSession();
}

// A real restart, with a host that logged in over TCP with a password:
// the module's new session logs in the same way, and the password shows
// nowhere.
TEST_F(LostDatabase, TheListRecoversAfterTheServerRestarts)
{
    auto keywords = cluster.tcpKeywords(QStringLiteral("operador_turno"), QStringLiteral("senha-do-host-7"));
    keywords.emplace_back(QStringLiteral("sslmode"), QStringLiteral("disable"));
    syncHost(keywords);
    openList();
    cluster.restart();
    exec(QStringLiteral("INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso) "
                        "VALUES (1, 1, 7), (2, 1, 8)"));

    EXPECT_EQ(refresh(), QStringList{frame::TF_Erro::mensagemConexaoPerdida()});
    EXPECT_FALSE(frame::F_Erro->sMensagemTecnica.isEmpty());
    EXPECT_FALSE(frame::F_Erro->sMensagemTecnica.contains(QStringLiteral("senha-do-host-7")));
    EXPECT_EQ(refresh(), QStringList());
    EXPECT_EQ(realizada(), QStringLiteral("15"));
    EXPECT_EQ(scalar(shared(), QStringLiteral("SELECT session_user")), QStringLiteral("operador_turno"));
    EXPECT_EQ(scalar(shared(), QStringLiteral("SELECT CASE WHEN inet_server_addr() IS NULL THEN 'socket' ELSE 'tcp' END")),
              QStringLiteral("tcp"));
    EXPECT_TRUE(shared().UsedPassword());
    expectModuleSession();
}

// A manual close caught by the restart half-way (its log row written, the
// order not yet closed): nothing of it is kept, one message says the work
// may not have been recorded and nothing says it was; the same close then
// works.
TEST_F(LostDatabase, AWriteInFlightIsWhollyAbsentAndCanBeRepeated)
{
    syncHost(cluster.keywords());
    openList();
    // Another session holds the id the log row will take, so the close
    // waits right after the order was read and locked.
    sql::Database blocker(QStringLiteral("Blocker"));
    blocker.OpenWith(cluster.keywords());
    blocker.ExecuteDirect(QStringLiteral(
        "SELECT setval('quelt_pec.sq_pesagem_desossa_log', nextval('quelt_pec.sq_pesagem_desossa_log'), false);"
        "BEGIN;"
        "INSERT INTO quelt_pec.pesagem_desossa_log (id_pesagem_desossa_log, descricao)"
        " VALUES (currval('quelt_pec.sq_pesagem_desossa_log'), 'outra sessão')"));
    std::atomic<bool> restarted{false};
    std::thread restarter([&] {
        sql::Database watcher(QStringLiteral("Watcher"));
        watcher.OpenWith(cluster.keywords());
        for (int i = 0; i < 3000; ++i) {
            if (scalar(watcher, QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' "
                                               "AND query LIKE '%GRAVA_LIBERACAO%'")) == QLatin1String("1"))
                break;
            std::this_thread::sleep_for(10ms);
        }
        watcher.Close();
        cluster.restart();
        restarted = true;
    });
    auto release = [](test::ScriptedDialogs& dialogs) {
        dialogs.thenShownScreen([](QDialog& screen) {
            auto& login = static_cast<screens::TF_LoginLiberacaoPesagemDesossa&>(screen);
            login.Edit1->setText(QStringLiteral("supervisor_turno"));
            login.Edit2->setText(QStringLiteral("senha-do-supervisor"));
            QTest::keyClick(login.Edit2, Qt::Key_Return);
        });
    };
    {
        test::ScriptedDialogs dialogs;
        release(dialogs);
        QStringList shown;
        dialogs.thenScreen([&shown](QDialog& screen) {
            shown << static_cast<frame::TF_Erro&>(screen).Memo1->toPlainText();
            return int(QDialog::Accepted);
        });
        list->B_Encerra->click();
        restarter.join();
        EXPECT_TRUE(restarted);
        EXPECT_EQ(shown, QStringList{frame::TF_Erro::mensagemConexaoPerdida()});
        EXPECT_EQ(dialogs.asked().size(), 2u);  // the login and that message, nothing else
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT situacao FROM quelt_pcp.ordem_producao WHERE id_ordem_producao = 1")),
              QStringLiteral("P"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM quelt_pec.pesagem_desossa_log")), QStringLiteral("0"));
    EXPECT_FALSE(shared().InTransaction());

    {
        test::ScriptedDialogs dialogs;
        release(dialogs);
        list->B_Encerra->click();
        EXPECT_EQ(dialogs.asked().size(), 1u);
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT situacao FROM quelt_pcp.ordem_producao WHERE id_ordem_producao = 1")),
              QStringLiteral("A"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM quelt_pec.pesagem_desossa_log")), QStringLiteral("1"));
}

// While the server stays away the operator is told the connection was lost
// once, then that the database cannot be reached; once it is back the list
// works with the session it had.
TEST_F(LostDatabase, AServerThatStaysAwayIsSaidSoUntilItIsBack)
{
    syncHost(cluster.keywords());
    openList();
    cluster.stop();
    EXPECT_EQ(refresh(), QStringList{frame::TF_Erro::mensagemConexaoPerdida()});
    EXPECT_EQ(refresh(), QStringList{frame::TF_Erro::mensagemBancoIndisponivel()});
    EXPECT_EQ(refresh(), QStringList{frame::TF_Erro::mensagemBancoIndisponivel()});
    cluster.start();
    EXPECT_EQ(refresh(), QStringList());
    EXPECT_EQ(shared().Reconnections(), 1u);
    expectModuleSession();
}

// After a restart the label worker opens its connection as before and
// prints; the stop controller's own connection, used while the shared one
// is inside a transaction, is replaced before it fails a statement.
TEST_F(LostDatabase, TheLabelWorkerAndTheStopControllerWorkAfterARestart)
{
    syncHost(cluster.keywords());
    exec(R"(
INSERT INTO quelt_ven.layout_exp (id_layout_exp, descricao, sql, layout_etiqueta, novo_layout, ativo)
VALUES (30, 'Modelo', 'select :NUMERO_CAIXA as numero_caixa', '^XA<<NUMERO_CAIXA>>^XZ', 1, 1);
INSERT INTO quelt_pcp.categoria_parada (id_categoria_parada, descricao) VALUES (1, 'Manutenção');
)");
    QStringList labelMessages;
    labels::DefinirExibidorMensagens([&labelMessages](const QString& text, int, bool) { labelMessages << text; });
    labels::TGeraEtiquetaTesteira::DefinirPausaEntreEtiquetas(0);
    QTemporaryDir dir;
    auto print = [&](const QString& numero) { return test::ImprimeEtiquetaModelo(shared(), dir, numero, kTerminal); };
    production::RegistroParadas registro(shared());
    auto categoriasDuranteTransacao = [&] {
        sql::Transaction tx(shared());
        EXPECT_TRUE(registro.UsaConexaoPropria());
        const auto categorias = registro.Categorias();
        tx.Rollback();
        return categorias.size();
    };
    EXPECT_EQ(print(QStringLiteral("00000001")), QByteArray("^XA00000001^XZ\r\n"));
    EXPECT_EQ(categoriasDuranteTransacao(), 1u);

    cluster.restart();
    // The shared connection finds the loss at its first statement.
    EXPECT_THROW(frame::DataHoraServidor(), sql::ConnectionError);

    EXPECT_EQ(print(QStringLiteral("00000002")), QByteArray("^XA00000002^XZ\r\n"));
    EXPECT_EQ(categoriasDuranteTransacao(), 1u);
    EXPECT_TRUE(labelMessages.isEmpty()) << labelMessages.join(QLatin1Char('\n')).toStdString();
    labels::DefinirExibidorMensagens({});
    labels::TGeraEtiquetaTesteira::DefinirPausaEntreEtiquetas(800);
}
