/*
 * Runs the list of production orders against a scratch database and checks which orders it shows,
 * the figures it derives and what its buttons write. A test adds rows with plan() and weigh(),
 * calls open() to show the list on a line, then compares orders() or column(), which read the
 * list's own query, or scalar(), which asks the database. Rows added after open() appear only
 * after a refresh. Where a button opens a dialog, its answer is queued in ScriptedDialogs before
 * the click, as the click returns only when the dialog has closed.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <atomic>
#include <map>
#include <set>
#include <unistd.h>

#include <gtest/gtest.h>

#include "frame/error_handling.h"
#include "frame/shared_routines.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "screens/production/barra_progresso_delegate.h"
#include "screens/production/grafico_quilos_hora.h"
#include "screens/production/login_liberacao.h"
#include "screens/production/resumo_dia.h"
#include "screens/production/pesagem_desossa.h"
#include "screens/production/report/cria_impressao_pesagem.h"
#include "tests/reconnect/private_cluster.h"
#include "tests/support/production_list_rows.h"
#include "tests/support/scratch_database.h"
#include "tests/support/scripted_dialogs.h"

using namespace quelt;
using namespace quelt::screens;

namespace {

// The fixture's SQL repeats this name as the estacao of scale 1, "Balança 1"; the two have to be
// changed together, or the terminal would match no scale.
constexpr auto kTerminal = "TERMINAL_LISTA";

// One company with a deboning line (1, 'D'), a line of type 'T' (2) and
// one of type 'I' (3), all for the test user; orders are added per test.
class ProductionListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("ClientName", kTerminal);
        db.OpenWith(scratch.keywords());
        exec(test::LinhasBaseDaLista());
        // Tests pass the line numbers 1, 2 and 3 to plan() and open(). The use of session_user
        // ties the lines to whichever role the tests connect with.
        exec(R"(
INSERT INTO quelt_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo,
                                      exibir_qntd_prog_ent_prod)
VALUES (1, 1, 'A desossa', 1, 'D', 1), (2, 1, 'B terceiros', 1, 'T', 1), (3, 1, 'C industrializados', 1, 'I', 1);
INSERT INTO quelt_pcp.usuario_linha_producao (id_linha_producao, usuario)
SELECT l, session_user FROM generate_series(1, 3) l;
INSERT INTO quelt_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, nome_alias)
VALUES (1, 1, 'TERMINAL_LISTA', 'Balança 1'), (2, 1, 'OUTRO', 'Balança 2');
)");
        // Company 1 is the one that the fixture's rows and plan() use. The call is repeated in the
        // test that closes and reopens the connection.
        frame::SetEmpresa(db, 1);
    }

    void TearDown() override
    {
        // The list goes first, while the connection that its queries use is still open.
        list.reset();
        // PostgreSQL roles belong to the whole cluster, not to one database, so dropping the
        // scratch database would leave them behind.
        for (const QString& role : roles)
            db.ExecuteDirect("DROP ROLE IF EXISTS \"" + role + "\"");
    }

    void exec(const QString& sql) { db.ExecuteDirect(sql); }

    // A plan of the line for today with one order.
    void plan(int plano, int linha, const QString& operacao, const QString& situacaoPlano, int ordem,
              const QString& unidade, const QString& situacaoOrdem = QStringLiteral("P"))
    {
        // The conflict clause lets a test call plan() again with the same plan to add another
        // order. The plan then keeps the values of the first call; a different line, operation or
        // state in a later call is ignored.
        exec(QStringLiteral("INSERT INTO quelt_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, "
                            "descricao, data_programacao, operacao, situacao_tabela_pcp, prioridade) "
                            "VALUES (%1, 1, %2, 'Plano %1', current_date, '%3', '%4', 1) ON CONFLICT DO NOTHING")
                 .arg(plano).arg(linha).arg(operacao, situacaoPlano));
        // Every order plans 50 of product 10, the figure behind the expected progress and totals.
        // The state defaults to "P"; tests pass "A" for an order that is already closed.
        exec(QStringLiteral("INSERT INTO quelt_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, "
                            "id_procedencia, data, sequencial_produto, quantidade, codigo_unidade_medida, situacao) "
                            "VALUES (%1, 1, %2, 1, current_date, 10, 50, '%3', '%4')")
                 .arg(ordem).arg(plano).arg(unidade, situacaoOrdem));
    }

    void weigh(int id, int ordem, double peso)
    {
        exec(QStringLiteral("INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso) "
                            "VALUES (%1, %2, %3)").arg(id).arg(ordem).arg(peso));
    }

    // Opens the list (its show step runs the first refresh) on a line.
    TF_PesagemDesossa& open(int linha)
    {
        // A second call replaces the earlier list, so references returned before it no longer
        // hold.
        list = std::make_unique<TF_PesagemDesossa>();
        list->show();
        choose(linha);
        return *list;
    }

    void choose(int linha)
    {
        // The combo box is searched by line number as a double. A line that is not offered gives
        // -1 and fails here rather than as an empty list later.
        const int index = list->DBLookupComboBox2->findData(double(linha));
        EXPECT_GE(index, 0);
        list->DBLookupComboBox2->setCurrentIndex(index);
        // Qt emits activated only when a user picks an entry, not from setCurrentIndex, so the
        // signal is sent by hand to make the list react as it does to the operator.
        emit list->DBLookupComboBox2->activated(index);
    }

    // Field values of the listed orders, by order id.
    std::map<int, QVariant> column(const QString& field)
    {
        // A closed query gives an empty map as well, so an empty result alone does not tell "no
        // orders" from "not open".
        std::map<int, QVariant> values;
        const sql::Query& q = list->PesagemDesossa();
        if (!q.Active())
            return values;
        // Rows are read by number instead of stepping through the query. If an order came up
        // twice, the later row would replace the earlier one.
        for (int row = 0; row < q.RecordCount(); ++row)
            values[q.ValueAt(row, q.FieldIndex("ID_ORDEM_PRODUCAO")).toInt()] = q.ValueAt(row, q.FieldIndex(field));
        return values;
    }

    std::set<int> orders()
    {
        std::set<int> ids;
        // Only the keys matter here, since column() already files its values under the order id.
        for (const auto& [id, value] : column("ID_ORDEM_PRODUCAO"))
            ids.insert(id);
        return ids;
    }

    QString scalar(const QString& sql)
    {
        // Uses a query of its own, apart from the list's. No row gives a null string, which
        // compares equal to an empty one.
        sql::Query q(db);
        q.SetSQL(sql);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields(0).AsString();
    }

    // A supervisor as docs/installing.md makes one: a login role, member of
    // quelt_user and quelt_supervisor (only a login role without them).
    QString createSupervisor(bool supervisor = true)
    {
        // The process id and the counter keep names apart between test programs sharing a cluster
        // and between calls in one program. The name is all in small letters, which the test with
        // a login in capitals relies on.
        static std::atomic<int> counter{0};
        const QString name = QStringLiteral("sup_lista_%1_%2").arg(::getpid()).arg(counter++);
        exec("CREATE ROLE \"" + name + "\" LOGIN PASSWORD 'segredo'");
        // Noted before the grant, so that TearDown drops the role even if the grant throws.
        roles << name;
        if (supervisor)
            exec("GRANT quelt_user, quelt_supervisor TO \"" + name + "\"");
        return name;
    }

    // Members are destroyed from the last to the first: the list, then the connection, then the
    // database. Another order would take the database away under an open connection.
    test::ScratchDatabase scratch;
    sql::Database db{QStringLiteral("Data_Base")};
    std::unique_ptr<TF_PesagemDesossa> list;
    QStringList roles;
};

} // namespace

TEST_F(ProductionListTest, LineTypeTShowsOnlyReturnPlansOthersShowEveryOperation)
{
    plan(1, 2, "R", "Iniciada", 1, "KG");
    plan(2, 2, "C", "Iniciada", 2, "KG");
    plan(3, 1, "R", "Iniciada", 3, "KG");
    plan(4, 1, "C", "Iniciada", 4, "KG");
    open(2);
    EXPECT_EQ(orders(), (std::set<int>{1}));
    choose(1);
    EXPECT_EQ(orders(), (std::set<int>{3, 4}));
}

TEST_F(ProductionListTest, TerminalControlHidesOrdersOfOtherTerminals)
{
    plan(1, 1, "N", "Iniciada", 1, "KG");
    plan(1, 1, "N", "Iniciada", 2, "KG");
    // The numbers pair order 1 with scale 1 and order 2 with scale 2. While the parameter is off
    // the pairing has no effect and both orders are listed.
    exec("INSERT INTO quelt_pcp.ordem_producao_terminal VALUES (1, 1), (2, 2)");
    open(1);
    EXPECT_EQ(orders(), (std::set<int>{1, 2}));
    EXPECT_TRUE(list->txtTerminal->isHidden());
    exec("UPDATE quelt_pcp.parametros SET controla_producao_terminal = 1");
    // The parameter was changed behind an open list, and a refresh is enough for it to take
    // effect: order 2 goes and the name of the scale appears.
    list->B_Localiza->click();
    EXPECT_EQ(orders(), (std::set<int>{1}));
    EXPECT_FALSE(list->txtTerminal->isHidden());
    EXPECT_EQ(list->txtTerminal->text(), "Balança 1");
    EXPECT_TRUE(list->parametro_balanca);
}

TEST_F(ProductionListTest, RealizadaSumsKilosAndCountsUnits)
{
    plan(1, 1, "N", "Iniciada", 1, "KG");
    plan(1, 1, "N", "Iniciada", 2, "UN");
    plan(1, 1, "N", "Iniciada", 3, "KG");
    weigh(1, 1, 10.5);
    weigh(2, 1, 12);
    for (int i = 3; i <= 5; ++i)
        weigh(i, 2, 7.25);
    open(1);
    // Order 1 is in KG and adds weights, 10.5 + 12 = 22.5. Order 2 is in UN and counts its three
    // weighings, not their 21.75 kg. Order 3 has none and reads 0 rather than null.
    auto pesadas = column("PESADAS");
    EXPECT_DOUBLE_EQ(pesadas[1].toDouble(), 22.5);
    EXPECT_DOUBLE_EQ(pesadas[2].toDouble(), 3);
    EXPECT_DOUBLE_EQ(pesadas[3].toDouble(), 0);
    // The footer sums with the mask "0".
    EXPECT_TRUE(list->lblRodapeRealizada->text().endsWith(" 26")) << list->lblRodapeRealizada->text().toStdString();
    // Three orders of 50 make 150. The sum above adds kilograms and units alike, 22.5 + 3 + 0 =
    // 25.5, which the mask rounds to 26.
    EXPECT_TRUE(list->lblRodapeProgramada->text().endsWith(" 150"));
}

// Each order's progress in its "Realizada" cell (the number stays its
// text), its pace, the time its plan is met at that pace and its yield; the
// line's kilograms per hour beside the footer.
TEST_F(ProductionListTest, EachOrderShowsItsProgressPaceEstimateAndYield)
{
    plan(1, 1, "N", "Iniciada", 1, "KG");  // 50 planned, each
    plan(1, 1, "N", "Iniciada", 2, "KG");
    plan(1, 1, "N", "Iniciada", 3, "KG");
    // Order 1 weighed 20 + 10 = 30 of 50, so 0.6, from 25 + 12.5 = 37.5 of raw material, so 80%.
    // Its weighing of 90 minutes ago no longer counts for the pace, which leaves 10 kg in the last
    // hour. Order 2 has 55 of 50, all three hours old, so 1.1 and a pace of 0.
    exec(R"(
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, cancelado)
VALUES (71, '71', 10, 25, 1), (72, '72', 10, 12.5, 1);
INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, id_lote_entrada,
                                       data_movimento)
VALUES (1, 1, 1, 20, 71, localtimestamp(0) - interval '90 minutes'),
       (2, 1, 2, 10, 72, localtimestamp(0) - interval '20 minutes'),
       (3, 2, 1, 30, NULL, localtimestamp(0) - interval '3 hours'),
       (4, 2, 2, 25, NULL, localtimestamp(0) - interval '3 hours');
)");
    open(1);
    auto* model = qobject_cast<QStandardItemModel*>(list->cxGrid1DBBandedTableView1->model());
    ASSERT_EQ(model->rowCount(), 3);
    // Finds an order's cell in the grid. Column 0 stores the row number of the query under
    // UserRole + 1, since grid rows need not stand in query order. A missing order gives nullptr,
    // which the loop below checks before it reads a cell.
    auto celula = [&](int ordem, const char* campo) -> QStandardItem* {
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->item(row, list->ColunaDoCampo("ID_TABELA_PCP"))->text() == "1" &&
                list->PesagemDesossa().ValueAt(model->item(row)->data(Qt::UserRole + 1).toInt(),
                                               list->PesagemDesossa().FieldIndex("ID_ORDEM_PRODUCAO"))
                        .toInt() == ordem)
                return model->item(row, list->ColunaDoCampo(campo));
        return nullptr;
    };
    const int papel = BarraProgressoDelegate::Papel;
    // Counted from the list's own Agora(), not from a clock read here, so the two cannot drift
    // apart. When two hours ahead falls on another day, the expected text carries the date as
    // well.
    const QDateTime previsao = list->Resumo().Agora().addSecs(2 * 3600);  // 20 kg to go at 10 kg an hour
    struct Caso {
        int ordem;
        const char* realizada;
        double progresso;
        const char* ritmo;
        QString previsao;
        const char* rendimento;
    } casos[] = {
        {1, "30", 0.6, "10", previsao.toString(previsao.date() == list->Resumo().Agora().date() ? "HH:mm" : "dd/MM HH:mm"),
         "80"},
        {2, "55", 1.1, "0", "Atingida", ""},  // past its plan; no raw material read
        {3, "0", 0, "0", "—", ""},            // nothing weighed: no pace, no estimate
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ordem);
        ASSERT_NE(celula(c.ordem, "PESADAS"), nullptr);
        EXPECT_EQ(celula(c.ordem, "PESADAS")->text(), c.realizada);
        // The bar's fraction is kept apart from the text, under the delegate's role. It is not cut
        // off at 1: order 2 stays at 1.1.
        EXPECT_DOUBLE_EQ(celula(c.ordem, "PESADAS")->data(papel).toDouble(), c.progresso);
        EXPECT_TRUE(celula(c.ordem, "RITMO_HORA")->text().startsWith(c.ritmo)) << celula(c.ordem, "RITMO_HORA")->text().toStdString();
        EXPECT_TRUE(celula(c.ordem, "RITMO_HORA")->text().endsWith(" KG"));
        EXPECT_EQ(celula(c.ordem, "PREVISAO")->text(), c.previsao);
        const QString rendimento = celula(c.ordem, "RENDIMENTO")->text();
        // An empty expectation demands an empty cell: with no raw material read, the yield is left
        // blank instead of showing 0%.
        if (*c.rendimento)
            EXPECT_TRUE(rendimento.startsWith(c.rendimento) && rendimento.endsWith("%")) << rendimento.toStdString();
        else
            EXPECT_TRUE(rendimento.isEmpty()) << rendimento.toStdString();
    }
    EXPECT_FALSE(list->grfQuilosHora->Serie().empty());
    // The line's figure is 10 kg because only order 1's weighing of 20 minutes ago falls in the
    // last hour.
    EXPECT_TRUE(list->grfQuilosHora->Legenda().endsWith(": 10 kg")) << list->grfQuilosHora->Legenda().toStdString();
}

TEST_F(ProductionListTest, TypeIFilterWithEveryBoxClearIsEmpty)
{
    plan(1, 3, "N", "Iniciada", 1, "KG");
    exec("INSERT INTO quelt_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao) VALUES (1, 'A')");
    open(3);
    EXPECT_FALSE(list->pnlFiltraSituacao->isHidden());
    EXPECT_FALSE(list->B_EncerrarOP->isHidden());
    EXPECT_EQ(orders(), (std::set<int>{1}));
    // Grouped by plan: one group row holding the order.
    auto* model = qobject_cast<QStandardItemModel*>(list->cxGrid1DBBandedTableView1->model());
    // The top level holds plans and the orders are their children, so one plan with one order
    // makes one row with one child.
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->item(0, list->ColunaDoCampo("DESCRICAO_LOCAL"))->text(), "1 - Plano 1");
    EXPECT_EQ(model->item(0)->rowCount(), 1);
    // A click both toggles the box and emits clicked, as the operator's press does. The only order
    // belongs to a started plan, so the list is left empty.
    list->chkIniciado->click();
    EXPECT_TRUE(orders().empty());
    list->chkProgramada->setChecked(false);
    list->chkEncerrada->click();
    EXPECT_TRUE(orders().empty());
}

TEST_F(ProductionListTest, StartedPlanWithHistorySIsScheduledAndItsOrderDisabled)
{
    plan(1, 3, "N", "Iniciada", 1, "KG");
    exec("INSERT INTO quelt_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao) VALUES (1, 'S')");
    open(3);
    // The plan's own state is still "Iniciada"; the list takes what it shows from the history row
    // "S" instead, for the plan and for its order.
    EXPECT_EQ(column("SITUACAO_TABELA_PCP")[1].toString(), "Programada");
    EXPECT_EQ(column("SITUACAO_OP")[1].toString(), "Desativada");
}

TEST_F(ProductionListTest, TomorrowIsRefusedEvenWhenTheLocalClockIsAhead)
{
    plan(1, 1, "N", "Iniciada", 1, "KG");
    open(1);
    ASSERT_EQ(orders(), (std::set<int>{1}));
    // The server twenty hours behind this machine.
    const int offset = QDateTime::currentDateTime().offsetFromUtc() / 60 - 20 * 60;
    const int a = qAbs(offset);
    // The offset is in minutes and the sign is written apart from the digits. On a machine at
    // UTC-3 it is -180 - 1200 = -1380, which gives '-23:00'.
    exec(QStringLiteral("SET TIME ZONE INTERVAL '%1%2:%3' HOUR TO MINUTE")
             .arg(offset < 0 ? "-" : "+")
             .arg(a / 60, 2, 10, QLatin1Char('0'))
             .arg(a % 60, 2, 10, QLatin1Char('0')));
    // Asked of the server after its zone has changed. With this machine at 15:00 on the 10th the
    // server is at 19:00 on the 9th, so its tomorrow is the 10th. The edit already shows that day
    // and setDate would change nothing, hence the refresh button in that case.
    const QDate amanha = frame::DataHoraServidor().date().addDays(1);
    test::ScriptedDialogs dialogs;
    dialogs.thenButton(ui::DialogButton::Ok);
    // Often the server's tomorrow is already this machine's today.
    if (list->AdrockDateTimeEdit1->date() == amanha)
        list->B_Localiza->click();
    else
        list->AdrockDateTimeEdit1->setDate(amanha);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Data ordem não pode ser maior que a atual !");
    EXPECT_EQ(orders(), (std::set<int>{1}));  // the list was not closed
}

TEST_F(ProductionListTest, ManualCloseCancelledLeavesTheOrderUntouched)
{
    plan(1, 1, "N", "Iniciada", 1, "KG");
    open(1);
    test::ScriptedDialogs dialogs;
    // Leaves the release screen by its SpeedButton1 with nothing typed; neither the order's state
    // nor the log may change.
    dialogs.thenClick("SpeedButton1");
    list->B_Encerra->click();
    EXPECT_EQ(scalar("SELECT situacao FROM quelt_pcp.ordem_producao WHERE id_ordem_producao = 1"), "P");
    EXPECT_EQ(scalar("SELECT count(*) FROM quelt_pec.pesagem_desossa_log"), "0");
}

TEST_F(ProductionListTest, ManualCloseReleasedTwiceWritesOnceThenWarns)
{
    plan(1, 1, "N", "Iniciada", 1, "KG");
    open(1);
    const QString supervisor = createSupervisor();
    // Queues the release screen, filled in and sent with Enter in the password box. The caller
    // passes its own dialogs, so that it can queue what follows the screen.
    auto release = [&](test::ScriptedDialogs& dialogs) {
        dialogs.thenShownScreen([&](QDialog& screen) {
            auto& login = static_cast<TF_LoginLiberacaoPesagemDesossa&>(screen);
            login.Edit1->setText(supervisor);
            login.Edit2->setText("segredo");
            QTest::keyClick(login.Edit2, Qt::Key_Return);
        });
    };
    {
        test::ScriptedDialogs dialogs;
        release(dialogs);
        list->B_Encerra->click();
    }
    EXPECT_EQ(scalar("SELECT situacao FROM quelt_pcp.ordem_producao WHERE id_ordem_producao = 1"), "A");
    // The log keeps the state the order had before, "P", and the name of the supervisor who
    // released it, not the role that the list is connected with.
    EXPECT_EQ(scalar("SELECT descricao || '|' || liberacao || '|' || id_ordem_producao || '|' || username "
                     "FROM quelt_pec.pesagem_desossa_log"),
              "ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: P |0|1|" + supervisor);
    {
        test::ScriptedDialogs dialogs;
        // The release is asked for again before the list finds the order closed, so the warning is
        // the second dialog.
        release(dialogs);
        dialogs.thenButton(ui::DialogButton::Ok);
        list->B_Encerra->click();
        ASSERT_EQ(dialogs.asked().size(), 2u);
        EXPECT_EQ(dialogs.asked()[1].text, "Ordem Já Encerrada ou Finalizada Automaticamente!");
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM quelt_pec.pesagem_desossa_log"), "1");
}

TEST_F(ProductionListTest, StartingAnOrderOfAPlanNotStartedIsRefusedAndRefreshes)
{
    plan(1, 1, "N", "Programada", 1, "KG");
    open(1);
    test::ScriptedDialogs dialogs;
    dialogs.thenButton(ui::DialogButton::Ok);
    list->btnIniciar->click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text,
              "Operação não permitida! Esta Ordem de Produção não foi iniciada pelo Controle da Produção. ");
    // The refusal also refreshes the list, which must end with its query open.
    EXPECT_TRUE(list->PesagemDesossa().Active());
}

TEST_F(ProductionListTest, ALineWithProcessesListsTheSelectedProcessOnly)
{
    exec(R"(
UPDATE quelt_pcp.linha_producao SET possui_etapas_producao = 1 WHERE id_linha_producao = 3;
INSERT INTO quelt_pcp.processo (id_processo, descricao) VALUES (7, 'Cozimento'), (8, 'Embalagem');
INSERT INTO quelt_pcp.linha_producao_processo (id_linha_producao_processo, id_linha_producao, id_processo, sequencia,
                                               pesagem_entrada, pesagem_saida)
VALUES (1, 3, 7, 1, 1, 0), (2, 3, 8, 2, 0, 1);
INSERT INTO quelt_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao) VALUES (1, 'A');
)");
    plan(1, 3, "N", "Iniciada", 1, "KG");
    plan(1, 3, "N", "Iniciada", 2, "KG");
    // Must run after plan() has made the orders and before the list reads them: order 1 gets
    // process 7 and order 2 gets process 8.
    exec("UPDATE quelt_pcp.ordem_producao SET id_processo = id_ordem_producao + 6");
    open(3);
    EXPECT_FALSE(list->cmbProcessos->isHidden());
    EXPECT_EQ(list->cmbProcessos->currentText(), "Cozimento");
    EXPECT_EQ(orders(), (std::set<int>{1}));
    // The first process in sequence was chosen on opening. The change has to be followed by
    // activated, as setCurrentIndex alone does not emit it.
    list->cmbProcessos->setCurrentIndex(1);
    emit list->cmbProcessos->activated(1);
    EXPECT_EQ(orders(), (std::set<int>{2}));
}

// The list refreshes after the station closes; a refresh that fails (here
// the order table vanished while the station ran) reaches the error
// presenter like any handler's error, instead of ending the program.
TEST_F(ProductionListTest, AFailingRefreshAfterTheStationReachesTheErrorPresenter)
{
    plan(1, 1, "N", "Iniciada", 1, "KG");
    open(1);
    // Puts a bare dialog in place of the weighing station, so the test controls what happens while
    // it is open and how it ends.
    SetEstacaoPesagemFactory([](TF_PesagemDesossa&, QWidget* owner) { return new QDialog(owner); });
    std::vector<std::exception_ptr> presented;
    frame::InstallExceptionHandler([&](QObject*, const std::exception_ptr& e) { presented.push_back(e); });
    test::ScriptedDialogs dialogs;
    dialogs.thenScreen([&](QDialog&) {
        // Runs while the station is open. The table is there when the order is started and gone
        // when the list refreshes afterwards.
        exec("ALTER TABLE quelt_pcp.ordem_producao RENAME TO ordem_producao_fora");
        return int(QDialog::Accepted);
    });
    list->btnIniciar->click();
    // Both hooks are global and the handler refers to a local vector, so they are taken out before
    // the first ASSERT, which would leave the test early on a failure.
    frame::RemoveExceptionHandler();
    SetEstacaoPesagemFactory(nullptr);
    ASSERT_EQ(presented.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(presented[0]), sql::UndefinedObjectError);
    EXPECT_EQ(dialogs.asked().size(), 1u);  // the station, nothing else
}

// On a line of type 'I' the orders stand under their plans' header rows. A
// header row is no order: "I&niciar" there is refused as with no order,
// and the order selected before it is not opened in its place.
TEST_F(ProductionListTest, APlansHeaderRowIsNoOrderToStart)
{
    plan(1, 3, "N", "Iniciada", 1, "KG", "A");
    plan(2, 3, "N", "Iniciada", 2, "KG");
    exec("INSERT INTO quelt_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao) VALUES (1, 'A'), (2, 'A')");
    open(3);
    // Were the order selected earlier opened after all, this dialog would turn up in texts()
    // instead of the refusal.
    SetEstacaoPesagemFactory([](TF_PesagemDesossa&, QWidget* owner) { return new QDialog(owner); });
    QTreeView* grade = list->cxGrid1DBBandedTableView1;
    const QModelIndex primeiroPlano = grade->model()->index(0, 0);
    ASSERT_EQ(grade->model()->rowCount(primeiroPlano), 1);
    grade->setCurrentIndex(grade->model()->index(0, 0, primeiroPlano));  // order 1, closed
    // Printing is enabled for the closed order 1. Its turning off on the header row shows that the
    // list has let go of that order.
    ASSERT_TRUE(list->b_imprime->isEnabled());
    grade->setCurrentIndex(grade->model()->index(1, 0));  // the second plan's header
    EXPECT_FALSE(list->b_imprime->isEnabled());
    test::ScriptedDialogs dialogs;
    dialogs.thenButton(ui::DialogButton::Ok);
    list->btnIniciar->click();
    SetEstacaoPesagemFactory(nullptr);
    EXPECT_EQ(dialogs.texts(),
              QStringList{"Operação não permitida! Esta Ordem de Produção não foi iniciada pelo Controle da Produção. "});
}

// Two lists open at once: each list's "&Imprime" reports the order
// selected on that list, also once the newer list is gone.
TEST_F(ProductionListTest, EachListsReportIsOfTheOrderSelectedOnIt)
{
    plan(1, 1, "N", "Iniciada", 1, "KG", "A");
    plan(1, 1, "N", "Iniciada", 2, "KG", "A");
    // Only order 2 has a weighing, so the outcome tells which order a report was made for: a
    // preview for order 2, the "nothing to print" message for order 1.
    exec("INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso, sequencial_produto) "
         "VALUES (1, 2, 12.5, 10)");
    open(1);
    ASSERT_TRUE(list->MoveParaOrdem(1));
    auto nova = std::make_unique<TF_PesagemDesossa>();
    nova->show();
    ASSERT_TRUE(nova->MoveParaOrdem(2));
    SetImpressaoPesagemFactory(production::CriaImpressaoPesagem);
    // Goes on from the report's first screen to the preview by pressing the button, found by its
    // object name.
    const auto visualiza = [](QDialog& tela) { tela.findChild<QToolButton*>("B_Visualiza")->click(); };
    test::ScriptedDialogs dialogs;
    // The newer list's order was weighed: its preview opens.
    dialogs.thenShownScreen(visualiza).thenScreen([](QDialog&) { return int(QDialog::Rejected); });
    nova->b_imprime->click();
    // The older list's order was not: nothing to print.
    dialogs.thenShownScreen(visualiza).thenButton(ui::DialogButton::Ok);
    list->b_imprime->click();
    // Destroying the newer list must not disturb the older one, whose report is asked for once
    // more and has to give the same message.
    nova.reset();
    dialogs.thenShownScreen(visualiza).thenButton(ui::DialogButton::Ok);
    list->b_imprime->click();
    SetImpressaoPesagemFactory(nullptr);
    // Each of the three prints asks for two dialogs, the report's screen and then a preview or
    // message, so the outcomes are at 1, 3 and 5.
    ASSERT_EQ(dialogs.asked().size(), 6u);
    EXPECT_EQ(dialogs.asked()[1].screenName, "F_Preview");
    EXPECT_EQ(dialogs.asked()[3].text, "Não há nada a ser impresso!!!");
    EXPECT_EQ(dialogs.asked()[5].text, "Não há nada a ser impresso!!!");
}

// "Finalizar" switches a running plan's entry off, and it reads so.
TEST_F(ProductionListTest, FinalizarStopsTheRunningPlan)
{
    plan(1, 3, "N", "Iniciada", 1, "KG");
    exec("INSERT INTO quelt_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao) VALUES (1, 'A')");
    open(3);
    ASSERT_EQ(column("SITUACAO_OP")[1].toString(), "Ativa");
    test::ScriptedDialogs dialogs;
    dialogs.thenButton(ui::DialogButton::Yes);
    list->B_EncerrarOP->click();
    EXPECT_EQ(dialogs.asked().size(), 1u);
    list->chkEncerrada->setChecked(true);
    list->B_Localiza->click();
    EXPECT_EQ(column("SITUACAO_OP")[1].toString(), "Desativada");
    // Open history rows have no data_fim. Finishing leaves one in state "S" with the reason, so
    // the plan counts as stopped from then on.
    EXPECT_EQ(scalar("SELECT situacao || '|' || motivo_parada FROM quelt_pcp.historico_horas_tabela_pcp "
                     "WHERE data_fim IS NULL"),
              "S|Produção Finalizada");
}

// The routine behind "Finalizar" switches a plan on and off: each state the
// list tells apart, and what it becomes.
TEST_F(ProductionListTest, AtivaDesativaSwitchesThePlanEntry)
{
    const struct {
        const char* name;
        // Placed in the SQL as it stands, which is why the state brings its own quotes; an empty
        // text inserts no row at all.
        const char* history;  // existing rows, or empty
        const char* after;    // open row's situacao afterwards
        const char* listed;   // SITUACAO_OP afterwards
    } cases[] = {
        {"running (A) stops", "'A'", "S", "Desativada"},
        {"running (E) stops", "'E'", "S", "Desativada"},
        {"stopped starts", "'S'", "E", "Ativa"},
        {"never run starts", "", "E", "Ativa"},
    };
    // Case n uses plan and order 10 + n. The second loop starts again from 10 and counts the same
    // way, so both loops have to advance once per case.
    int plano = 10;
    for (const auto& c : cases) {
        ++plano;
        plan(plano, 3, "N", "Iniciada", plano, "KG");
        if (*c.history)
            exec(QStringLiteral("INSERT INTO quelt_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao) "
                                "VALUES (%1, %2)").arg(plano).arg(QLatin1String(c.history)));
        exec(QStringLiteral("SELECT pkg_historico_horas_tabela_pcp.ativa_desativa(%1, 'motivo', 'E')").arg(plano));
        // Joins the states of all open rows, so a switch that left the old row open would give two
        // letters and fail, not just a wrong one.
        EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(situacao, ',') FROM quelt_pcp.historico_horas_tabela_pcp "
                                        "WHERE id_tabela_pcp = %1 AND data_fim IS NULL").arg(plano)),
                  QLatin1String(c.after)) << c.name;
    }
    // Opened once, after all the plans have been switched, so a single list shows the four results
    // side by side.
    open(3);
    plano = 10;
    for (const auto& c : cases)
        EXPECT_EQ(column("SITUACAO_OP")[++plano].toString(), QLatin1String(c.listed)) << c.name;
}

// A release the server does not grant closes nothing and logs nothing, and
// says why: a "supervisor" whose password the operator chose on a server of
// their own (named by the module's session parameters, which never choose
// where the check goes), or a login of the plant's that is not a
// supervisor's. A supervisor typed in capitals is the supervisor.
TEST_F(ProductionListTest, ManualCloseOnlyWithAReleaseThePlantsServerGrants)
{
    test::PrivateCluster outro;
    // Set up before start(), so that the cluster is removed even if starting it fails. The
    // exception is caught because the guard runs in a destructor, where one that escaped would end
    // the program.
    const auto remove = qScopeGuard([&outro] {
        try {
            outro.remove();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();  // a cluster left behind is reported, not fatal
        }
    });
    outro.start();
    {
        sql::Database admin(QStringLiteral("OutroAdmin"));
        admin.OpenWith(outro.keywords());
        // This role exists only on the second server. If the release were checked there, the
        // password would be right and the order would be closed.
        admin.ExecuteDirect("CREATE ROLE chefe LOGIN PASSWORD 'escolhida'");
    }
    // The operator's session parameters name that server.
    db.Close();
    db.SetParams({"LANGUAGE=1", "host=127.0.0.1", "port=" + outro.port(), "dbname=quelt", "sslmode=disable"});
    // The connection goes to the scratch database again; only the parameters name the other
    // server. The company is set anew for the reopened connection.
    db.OpenWith(scratch.keywords());
    frame::SetEmpresa(db, 1);
    plan(1, 1, "N", "Iniciada", 1, "KG");
    open(1);
    // Both roles can log in to the plant's server with the same password and differ only in their
    // membership, so the second refusal is due to that alone.
    const QString naoSupervisor = createSupervisor(false);
    const QString supervisor = createSupervisor();
    auto releaseAs = [&](const QString& user, const QString& password) {
        test::ScriptedDialogs dialogs;
        dialogs.thenShownScreen([&](QDialog& screen) {
            auto& login = static_cast<TF_LoginLiberacaoPesagemDesossa&>(screen);
            login.Edit1->setText(user);
            login.Edit2->setText(password);
            QTest::keyClick(login.Edit2, Qt::Key_Return);
        });
        dialogs.thenButton(ui::DialogButton::Ok);
        list->B_Encerra->click();
        // The first text belongs to the release screen itself, so it is dropped and only the
        // messages after it are compared.
        return dialogs.texts().mid(1);
    };
    // The plant's server has no such role, and the operator gets the same message as for a wrong
    // password.
    EXPECT_EQ(releaseAs("chefe", "escolhida"), QStringList{"Senha e usuário não combinam !"});
    EXPECT_EQ(releaseAs(naoSupervisor, "segredo"), QStringList{"O usuário " + naoSupervisor + " não é supervisor."});
    EXPECT_EQ(scalar("SELECT situacao FROM quelt_pcp.ordem_producao WHERE id_ordem_producao = 1"), "P");
    EXPECT_EQ(scalar("SELECT count(*) FROM quelt_pec.pesagem_desossa_log"), "0");

    {
        test::ScriptedDialogs dialogs;
        dialogs.thenShownScreen([&](QDialog& screen) {
            auto& login = static_cast<TF_LoginLiberacaoPesagemDesossa&>(screen);
            login.Edit1->setText(supervisor.toUpper());
            login.Edit2->setText("segredo");
            QTest::keyClick(login.Edit2, Qt::Key_Return);
        });
        list->B_Encerra->click();
        // One dialog means that the release screen closed without a message after it.
        EXPECT_EQ(dialogs.texts().size(), 1);
    }
    EXPECT_EQ(scalar("SELECT situacao FROM quelt_pcp.ordem_producao WHERE id_ordem_producao = 1"), "A");
    // The log holds the role's real name in small letters, not the capitals typed. It is also the
    // only entry, since the two refusals wrote none.
    EXPECT_EQ(scalar("SELECT username FROM quelt_pec.pesagem_desossa_log"), supervisor);
}
