// Production stops against the database, offscreen: idle detection, the
// stop screen and its choices, where the stops are written.
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include <gtest/gtest.h>

#include "frame/shared_routines.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "screens/production/controle_parada_producao.h"
#include "screens/production/detector_ocioso.h"
#include "screens/production/grade_paineis.h"
#include "screens/production/pesagem_desossa.h"
#include "tests/support/scratch_database.h"
#include "tests/support/scripted_dialogs.h"

using namespace quelt;
using namespace quelt::screens;

// The overloads have to live in the namespace of QString for the test library to find them. The
// macros matter only for a Qt built inside a namespace of its own. Without these overloads a
// failed comparison would not show readable text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[' << l.join(QStringLiteral("; ")).toStdString() << ']';
}
QT_END_NAMESPACE

namespace {

// The SQL below repeats this name as a literal, so both must change together, or the weighings and
// stops no longer belong to this terminal.
constexpr auto kTerminal = "TERMINAL_PARADA";
const QString kMotivoObrigatorio = QStringLiteral("ATENÇÃO! É obrigatório informar o motivo da parada!");

// Runs the event loop (which waits for events, so the application goes
// idle in between) until the condition holds or the time is up.
bool runUntil(const std::function<bool()>& condition, int timeoutMs = 20000)
{
    // A condition that already holds returns without running the loop, so no events are handled in
    // that case.
    if (condition())
        return true;
    // The condition is polled every 20 ms and the loop sleeps in between, which is what lets the
    // application go idle. A condition that is always false turns this into a plain wait of
    // timeoutMs with events running.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    poll.start(20);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    // Asked once more, so that a condition met just as the time ran out still counts.
    return condition();
}

// One company with a deboning line whose plan 1 (order 1) this terminal
// weighed today; two stop categories with their reasons.
class ProductionStopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before any screen is created, because the terminal is identified through the
        // environment. The host processes of the logoff test get theirs in the same way.
        qputenv("ClientName", kTerminal);
        db.OpenWith(scratch.keywords());
        // The idle time of 0.01 minutes gives 600 ms. Plan 2 has an order but no weighing, so only
        // plan 1 is active unless a test adds one. The screen lists Abastecimento (id 2) at
        // position 0 and Manutenção (id 1) at position 1, so positions in the tests don't follow
        // the ids.
        exec(R"(
INSERT INTO quelt_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa');
INSERT INTO quelt.config_quelt (versao_controle_estoque, utiliza_rendimento) VALUES (1, 1);
INSERT INTO quelt_pcp.parametros (id_parametros, codigo_empresa, controla_producao_terminal, producao_por_local,
                                  utiliza_controle_paradas, tempo_ocioso_ctrl_paradas) VALUES (1, 1, 0, 0, 1, 0.01);
INSERT INTO quelt_pcp.procedencia (id_procedencia, descricao) VALUES (1, 'Própria');
INSERT INTO quelt_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo,
                                      exibir_qntd_prog_ent_prod)
VALUES (1, 1, 'Desossa bovinos', 1, 'D', 1), (2, 1, 'Desossa suínos', 1, 'D', 1);
INSERT INTO quelt_pcp.usuario_linha_producao (id_linha_producao, usuario) VALUES (1, session_user), (2, session_user);
INSERT INTO quelt_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, nome_alias)
VALUES (1, 1, 'TERMINAL_PARADA', 'Balança da desossa');
INSERT INTO quelt_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (10, '10', 'Peça');
INSERT INTO quelt_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, data_programacao,
                                  operacao, situacao_tabela_pcp, prioridade)
VALUES (1, 1, 1, 'Plano 1', current_date, 'N', 'Iniciada', 1), (2, 1, 1, 'Plano 2', current_date, 'N', 'Iniciada', 1);
INSERT INTO quelt_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data,
                                      sequencial_produto, quantidade, codigo_unidade_medida, situacao)
VALUES (1, 1, 1, 1, current_date, 10, 50, 'KG', 'P'), (2, 1, 2, 1, current_date, 10, 50, 'KG', 'P');
INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso, nome_terminal, data_movimento)
VALUES (1, 1, 20, 'TERMINAL_PARADA', localtimestamp(0));
INSERT INTO quelt_pcp.categoria_parada (id_categoria_parada, descricao) VALUES (1, 'Manutenção'), (2, 'Abastecimento');
INSERT INTO quelt_pcp.categoria_parada_motivo (id_categoria_parada_motivo, id_categoria_parada, descricao)
VALUES (11, 1, 'Falta de energia'), (12, 1, 'Quebra de serra'), (21, 2, 'Falta de matéria-prima');
)");
        frame::SetEmpresa(db, 1);
    }

    // The screens go first, while the connection and the scratch database still exist.
    void TearDown() override
    {
        list.reset();
        controle.reset();
    }

    void exec(const QString& sql) { db.ExecuteDirect(sql); }

    // Read on a connection of the test's own: what others see committed.
    QString scalar(const QString& sql)
    {
        sql::Query q(scratch.db());
        q.SetSQL(sql);
        q.Open();
        // A query without rows gives an empty string, so a missing row shows up as a failed
        // comparison.
        return q.IsEmpty() ? QString() : q.Fields(0).AsString();
    }

    // Taken with milliseconds, because the test of the idle interval compares differences of 600
    // ms.
    QDateTime serverNow()
    {
        sql::Query q(scratch.db());
        q.SetSQL(QStringLiteral("SELECT localtimestamp(3)"));
        q.Open();
        return q.Fields(0).AsDateTime();
    }

    // Created at the first call and kept for the rest of the test. A test can therefore change the
    // parameters with exec before the controller exists.
    TF_ControleParadaProducao& controller()
    {
        if (!controle)
            controle = std::make_unique<TF_ControleParadaProducao>();
        return *controle;
    }

    // The cast is not checked, so it may be used only on the dialog of a script step that expects
    // the stop screen.
    static TF_ControleParadaProducao& screen(QDialog& d) { return static_cast<TF_ControleParadaProducao&>(d); }

    // The operator closes the screen; it stays open when the close is refused.
    static void voltar(QDialog& d) { screen(d).SpeedButton1->click(); }

    // Takes positions in the two grids, not ids: (1, 1) is Manutenção's second reason, id 12, and
    // (0, 0) is Abastecimento's only one, id 21. The category goes first because choosing another
    // one replaces the reasons. A negative motivo chooses the category alone.
    static void choose(QDialog& d, int categoria, int motivo)
    {
        screen(d).DBCtrlGrid1->Escolhe(categoria);
        if (motivo >= 0)
            screen(d).DBCtrlGrid2->Escolhe(motivo);
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // screens go before db, and db before the scratch database.
    test::ScratchDatabase scratch;
    sql::Database db{QStringLiteral("Data_Base")};
    std::unique_ptr<TF_ControleParadaProducao> controle;
    std::unique_ptr<TF_PesagemDesossa> list;
};

} // namespace

TEST(ProductionStopRules, IdleIntervalFromTheCompanysMinutes)
{
    // Minutes times 60000 give the interval: 5 gives 300000 and 0.01 gives 600. A value that is
    // null, not positive or not a number falls back to 30000. 1e9 minutes would be 6e13 ms, more
    // than an int holds, and is cut to the largest int.
    const struct {
        const char* name;
        QVariant minutos;
        int ms;
    } rows[] = {
        {"null", QVariant(), 30000},
        {"zero", 0, 30000},
        {"negative", -2, 30000},
        {"not a number", QStringLiteral("x"), 30000},
        {"five minutes", 5, 300000},
        {"a fraction", 0.01, 600},
        {"more than a timer holds", 1e9, std::numeric_limits<int>::max()},
    };
    for (const auto& r : rows)
        EXPECT_EQ(production::IntervaloOciosoMs(r.minutos), r.ms) << r.name;
}

TEST(ProductionStopRules, StopwatchKeepsCountingPastADay)
{
    // Hours are not wrapped at 24: 90000 seconds are 25 times 3600 and read "25:00:00", where a
    // time of day would start again at "01:00:00". A negative span, as when two clocks disagree,
    // shows zero.
    const struct {
        qint64 segundos;
        const char* texto;
    } rows[] = {{0, "00:00:00"}, {3661, "01:01:01"}, {86399, "23:59:59"}, {90000, "25:00:00"}, {-5, "00:00:00"}};
    for (const auto& r : rows)
        EXPECT_EQ(production::TextoCronometro(r.segundos), QLatin1String(r.texto)) << r.segundos;
}

TEST(ProductionStopRules, OperatorInputStopsTheIdleCountdownTimersDoNot)
{
    production::DetectorOcioso detector;
    // A minute is far longer than the test's waits, so the countdown stops only because of input
    // and not because it ran out.
    detector.SetIntervalo(60000);
    detector.Instala();
    QLineEdit edit;
    edit.show();
    QTimer timer;  // a station's timers keep running while it stands idle
    timer.start(5);

    // In each row, counts says whether the event is taken as operator activity, which has to leave
    // the countdown stopped.
    const struct {
        const char* name;
        std::function<void()> deliver;
        bool counts;
    } rows[] = {
        {"key press", [&] { QTest::keyClick(&edit, Qt::Key_A); }, true},
        {"left button", [&] { QTest::mousePress(&edit, Qt::LeftButton); QTest::mouseRelease(&edit, Qt::LeftButton); }, true},
        {"right button", [&] { QTest::mousePress(&edit, Qt::RightButton); QTest::mouseRelease(&edit, Qt::RightButton); }, true},
        {"station activity",
         [&] {
             production::SinalizaAtividade(&edit);
             // Delivers at once whatever was posted to the edit. Otherwise the check after
             // deliver() could run before the activity arrived.
             QCoreApplication::sendPostedEvents(&edit);
         },
         true},
        {"middle button", [&] { QTest::mousePress(&edit, Qt::MiddleButton); QTest::mouseRelease(&edit, Qt::MiddleButton); }, false},
        {"timer events", [&] { QTest::qWait(30); }, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The previous row may have stopped the countdown. Letting the application go idle starts
        // it again, so that each row begins with it running.
        ASSERT_TRUE(runUntil([&] { return detector.Timer()->isActive(); })) << "the idle moment starts the countdown";
        r.deliver();
        // Checked right after the delivery, before the event loop is left to go idle again, since
        // that would start a new countdown and hide the stop.
        EXPECT_EQ(detector.Timer()->isActive(), !r.counts);
    }
    // A running countdown is not restarted by the next idle moment.
    ASSERT_TRUE(runUntil([&] { return detector.Timer()->isActive(); }));
    // A restart would put the remaining time back near 60000 ms. After two waits of 50 ms it must
    // be lower than before.
    const int remaining = detector.Timer()->remainingTime();
    QTest::qWait(50);
    runUntil([] { return false; }, 50);
    EXPECT_LT(detector.Timer()->remainingTime(), remaining);
}

TEST(ProductionStopRules, ChoosingAPanelFlashesAndNeverBlocks)
{
    GradePaineis grade(5, 3);
    // Positions 0 and 1 hold the ids 11 and 12. Escolhe takes the position, while IdEscolhido
    // gives the id.
    grade.SetOpcoes({{11, QStringLiteral("Falta de energia")}, {12, QStringLiteral("Quebra de serra")}});
    grade.resize(600, 300);
    grade.show();
    auto cor = [&](int posicao) {
        return grade.Modelo().data(grade.Modelo().IndiceDe(posicao), Qt::BackgroundRole).value<QColor>();
    };
    // The id is set as soon as the call returns, while the panel still has its pressed colour. The
    // chosen colour comes later from the event loop, so the flash holds nothing up.
    grade.Escolhe(1);
    EXPECT_EQ(grade.IdEscolhido(), 12);
    EXPECT_EQ(cor(1), ModeloPaineis::kCorPressionada);
    EXPECT_TRUE(runUntil([&] { return cor(1) == ModeloPaineis::kCorEscolhida; }, 5000));
    EXPECT_EQ(cor(0), ModeloPaineis::kCorNormal);
    // Enter on the panel under the cursor chooses it as well.
    grade.setCurrentIndex(grade.Modelo().IndiceDe(0));
    // The key acts on the current index, which was moved to position 0 without choosing it, so id
    // 11 can come only from Return.
    QTest::keyClick(&grade, Qt::Key_Return);
    EXPECT_EQ(grade.IdEscolhido(), 11);
    // Cells without an option choose nothing.
    grade.Escolhe(4);
    // Position 4 lies past the two options, so the call is ignored and the earlier choice stays.
    EXPECT_EQ(grade.IdEscolhido(), 11);
}

TEST_F(ProductionStopTest, IdleTimeOpensTheStopDatedBackByTheIdleInterval)
{
    test::ScriptedDialogs dialogs;
    QDateTime shownAt;
    QDateTime startShown;
    QString linha, estacao, operador;
    // The step runs later, from inside the event loop, while the stop screen is open. What the
    // screen shows is copied out here and compared after it has closed.
    dialogs.thenShownScreen([&](QDialog& d) {
        shownAt = serverNow();
        startShown = screen(d).dataInicial;
        linha = screen(d).lblDescricaoLinhaProducao->text();
        estacao = screen(d).lblDescricaoEstacaoTrabalho->text();
        operador = screen(d).lblDescricaoOperador->text();
        EXPECT_EQ(screen(d).DBCtrlGrid1->Modelo().Opcoes().size(), 2u);
        // The first category's reasons are shown; nothing is chosen yet.
        EXPECT_EQ(screen(d).DBCtrlGrid2->Modelo().Opcoes().size(), 1u);
        // Manutenção's second reason, id 12, which is the one expected in the stored row.
        choose(d, 1, 1);
        voltar(d);
        EXPECT_FALSE(d.isVisible());
    });
    controller().gerenciarParada(production::TPrograma::EntradaProducao, 1);
    // The company's 0.01 minutes were turned into 600 ms when the watch began.
    EXPECT_EQ(controller().Detector().Intervalo(), 600);
    // Nothing calls the stop directly. The wait lets the application go idle, the countdown run
    // out and the screen open and close. The start time is then checked only against a lower
    // limit, since a timer may fire late but not early.
    ASSERT_TRUE(runUntil([&] { return dialogs.pending() == 0; })) << "no stop after the idle interval";
    EXPECT_EQ(dialogs.asked().size(), 1u);

    // The stop began with the last activity: one idle interval before it was shown.
    EXPECT_GE(startShown.msecsTo(shownAt), 600);
    EXPECT_EQ(linha, "Desossa bovinos");
    EXPECT_EQ(estacao, "Balança da desossa");
    EXPECT_EQ(operador, scalar("SELECT session_user"));
    EXPECT_EQ(scalar("SELECT count(*) FROM quelt_pcp.controle_parada_producao"), "1");
    // concat_ws writes a boolean as "t" and leaves out nulls, so a stop without an end time would
    // make the text one field shorter. The "0" is the stored origem_parada.
    EXPECT_EQ(scalar("SELECT concat_ws('|', id_linha_producao, id_tabela_pcp, estacao_trabalho, origem_parada, "
                     "id_categoria_parada_motivo, operador = session_user, data_hora_final >= data_hora_inicio) "
                     "FROM quelt_pcp.controle_parada_producao"),
              "1|1|TERMINAL_PARADA|0|12|t|t");
}

TEST_F(ProductionStopTest, InputBeforeTheIntervalKeepsTheStopClosed)
{
    // Changed before the controller starts watching, as the interval is taken at that point.
    exec("UPDATE quelt_pcp.parametros SET tempo_ocioso_ctrl_paradas = 0.02");  // 1.2 s
    QLineEdit edit;
    edit.show();
    bool typing = true;
    test::ScriptedDialogs dialogs;
    // The step is queued before the typing starts, so a stop that opens too early runs it and
    // fails on typing instead of meeting an empty script.
    dialogs.thenShownScreen([&](QDialog& d) {
        EXPECT_FALSE(typing) << "a stop opened while the operator was typing";
        choose(d, 0, 0);
        voltar(d);
    });
    controller().gerenciarParada(production::TPrograma::EntradaProducao, 1);
    // Twice the interval with a key every 150 ms.
    for (int i = 0; i < 16; ++i) {
        QTest::keyClick(&edit, Qt::Key_A);
        // The loop goes idle after each key and starts a new countdown. The next key has to stop
        // it before its 1200 ms are over. Sixteen rounds of 150 ms make 2400 ms, enough for a
        // missed key to show.
        runUntil([] { return false; }, 150);
    }
    typing = false;
    EXPECT_EQ(scalar("SELECT count(*) FROM quelt_pcp.controle_parada_producao"), "0");
    // The same watch must still work after the keys stop, so the zero count above cannot come from
    // a detector that never fires.
    ASSERT_TRUE(runUntil([&] { return dialogs.pending() == 0; })) << "no stop once the typing ended";
    EXPECT_EQ(scalar("SELECT count(*) FROM quelt_pcp.controle_parada_producao WHERE data_hora_final IS NOT NULL"), "1");
}

TEST_F(ProductionStopTest, IdleWithoutAnActivePlanStartsNoStop)
{
    // The weighing is what makes plan 1 active on this terminal. Without it the line has no plan
    // to stop.
    exec("DELETE FROM quelt_pec.pesagem_desossa");
    int fired = 0;
    QObject::connect(&controller().Detector(), &production::DetectorOcioso::Ocioso, [&] { ++fired; });
    test::ScriptedDialogs dialogs;  // nothing may be shown
    controller().gerenciarParada(production::TPrograma::EntradaProducao, 1);
    // Waits until the idle signal has really fired. The zero count below would otherwise also hold
    // if the interval had not yet passed.
    ASSERT_TRUE(runUntil([&] { return fired > 0; }));
    EXPECT_EQ(scalar("SELECT count(*) FROM quelt_pcp.controle_parada_producao"), "0");
}

TEST_F(ProductionStopTest, OperatorStopWithoutAnActivePlanIsWarned)
{
    test::ScriptedDialogs dialogs;
    dialogs.thenButton(ui::DialogButton::Ok);
    controller().gerenciarParada(production::TPrograma::EntradaProducao, 2);  // nothing weighed on line 2
    // An idle moment without a plan passes silently, but here the operator asked for the stop and
    // has to be told why none begins.
    controller().ativaParadaProducao();
    EXPECT_EQ(dialogs.texts(), QStringList{"ATENÇÃO! Não existe Ordem de Produção Ativa."});
    EXPECT_EQ(scalar("SELECT count(*) FROM quelt_pcp.controle_parada_producao"), "0");
}

TEST_F(ProductionStopTest, APlanChosenByTheOperatorCountsWhateverDayItWasWeighed)
{
    // This weighing is three days old, while plan 1 was weighed today, so plan 2 would not be
    // found by looking at the day's weighings.
    exec("INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso, nome_terminal, "
         "data_movimento) VALUES (2, 2, 15, 'TERMINAL_PARADA', localtimestamp(0) - interval '3 days')");
    test::ScriptedDialogs dialogs;
    dialogs.thenShownScreen([&](QDialog& d) {
        choose(d, 1, 0);
        voltar(d);
    });
    controller().gerenciarParada(production::TPrograma::EntradaProducao, 1);
    // Names the plan after the watch has begun and takes precedence over the one found from the
    // weighings. The stored row must read plan 2 with reason 11, Manutenção's first.
    controller().setIdTabelaPCP(2);
    controller().ativaParadaProducao();
    EXPECT_EQ(scalar("SELECT id_tabela_pcp || '|' || id_categoria_parada_motivo FROM quelt_pcp.controle_parada_producao"),
              "2|11");
}

TEST_F(ProductionStopTest, ClosingWithoutAReasonIsRefusedAndAChoiceStaysUntilAnotherCategory)
{
    test::ScriptedDialogs dialogs;
    // This step runs while the screen is open, and each refused close opens a warning on top of
    // it. The screen is therefore queued first and the answers to its warnings after it.
    dialogs.thenShownScreen([&](QDialog& d) {
        auto& s = screen(d);
        voltar(d);  // nothing chosen
        EXPECT_TRUE(d.isVisible());
        choose(d, 0, -1);  // a category only
        voltar(d);
        EXPECT_TRUE(d.isVisible());
        // A full choice is made first, so that the change of category on the next line has a
        // reason to clear.
        choose(d, 0, 0);
        s.DBCtrlGrid1->Escolhe(1);  // another category: its reasons, none chosen
        // Zero stands for no reason, both in the screen's own field and in the grid. They must be
        // cleared together, or closing could save a reason of the category left behind.
        EXPECT_EQ(s.vUltimoMotivoParadaSelecioado, 0);
        EXPECT_EQ(s.DBCtrlGrid2->IdEscolhido(), 0);
        voltar(d);
        EXPECT_TRUE(d.isVisible());
        choose(d, 1, 1);
        // Had this call reloaded the reasons, the choice made one line above would be lost and the
        // last close refused.
        s.DBCtrlGrid1->Escolhe(1);  // the same category again keeps the reason
        // Repaints, a resize and a window passing over keep the choice.
        QWidget over;
        over.resize(400, 300);
        over.show();
        QCoreApplication::processEvents();
        over.hide();
        d.resize(d.width() - 40, d.height() - 40);
        s.DBCtrlGrid1->viewport()->repaint();
        s.DBCtrlGrid2->viewport()->repaint();
        QCoreApplication::processEvents();
        voltar(d);
        EXPECT_FALSE(d.isVisible());
    });
    // One answer for each refused close: nothing chosen, a category only, and a reason dropped by
    // the change of category.
    dialogs.thenButton(ui::DialogButton::Ok).thenButton(ui::DialogButton::Ok).thenButton(ui::DialogButton::Ok);
    controller().gerenciarParada(production::TPrograma::EntradaProducao, 1);
    controller().ativaParadaProducao();
    // The first text recorded belongs to the stop screen itself, so the warnings are compared from
    // the second on.
    EXPECT_EQ(dialogs.texts().mid(1), (QStringList{kMotivoObrigatorio, kMotivoObrigatorio, kMotivoObrigatorio}));
    // Only the reason is stored (Manutenção's second reason).
    EXPECT_EQ(scalar("SELECT id_categoria_parada_motivo FROM quelt_pcp.controle_parada_producao "
                     "WHERE data_hora_final IS NOT NULL"),
              "12");
}

TEST_F(ProductionStopTest, AStopLeftOpenIsShownAtTheNextStartWithTheCurrentOperator)
{
    // The stop has no end time, which is what makes it open, and it carries another operator's
    // name so that the change of operator can be seen.
    exec("INSERT INTO quelt_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao, "
         "id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, origem_parada) "
         "VALUES (900, 1, 1, 'TERMINAL_PARADA', localtimestamp(0) - interval '2 hours 5 minutes', 'OUTRO', '0')");
    // Read before the screen touches the row, in the same format as the label it is compared with.
    const QString inicio = scalar("SELECT to_char(data_hora_inicio, 'DD/MM/YYYY HH24:MI:SS') "
                                  "FROM quelt_pcp.controle_parada_producao");
    test::ScriptedDialogs dialogs;
    QString shownStart, shownOperator, savedOperator, stopwatch;
    dialogs.thenShownScreen([&](QDialog& d) {
        shownStart = screen(d).lblDataHoraInicio->text();
        shownOperator = screen(d).lblDescricaoOperador->text();
        stopwatch = screen(d).lblCronometro->text();
        // Read while the screen is still open: the current operator is already stored when the
        // stop is shown, not only when it is closed.
        savedOperator = scalar("SELECT operador FROM quelt_pcp.controle_parada_producao");
        EXPECT_EQ(screen(d).lblDescricaoLinhaProducao->text(), "Desossa bovinos");
        choose(d, 0, 0);
        voltar(d);
    });
    controller().gerenciarParada(production::TPrograma::EntradaProducao, 1);
    // The open stop is shown inside gerenciarParada itself, so there is no event loop to run
    // before this check.
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(shownStart, inicio);
    EXPECT_EQ(shownOperator, scalar("SELECT session_user"));
    EXPECT_EQ(savedOperator, shownOperator);
    // The stop began 2 hours and 5 minutes ago. Matching only "02:0" accepts 02:05 up to 02:09, so
    // a slow run doesn't fail.
    EXPECT_TRUE(stopwatch.startsWith(QStringLiteral("02:0"))) << stopwatch.toStdString();
    EXPECT_EQ(scalar("SELECT id_categoria_parada_motivo FROM quelt_pcp.controle_parada_producao "
                     "WHERE id_controle_parada_producao = 900 AND data_hora_final IS NOT NULL"),
              "21");
    // The stop left open was completed, and no second row was added beside it.
    EXPECT_EQ(scalar("SELECT count(*) FROM quelt_pcp.controle_parada_producao"), "1");
}

TEST_F(ProductionStopTest, StopsAreWrittenApartFromATransactionInProgress)
{
    controller().gerenciarParada(production::TPrograma::EntradaProducao, 1);
    // A hook rack being read holds a transaction on the shared connection.
    db.StartTransaction();
    // This row belongs to the open transaction and shows later whether the rollback took effect.
    exec("INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso) VALUES (50, 1, 30)");
    test::ScriptedDialogs dialogs;
    QString visibleWhileShown;
    dialogs.thenShownScreen([&](QDialog& d) {
        // Counted on the other connection, which sees only committed rows. A stop inserted through
        // the shared connection would give "0" here.
        visibleWhileShown = scalar("SELECT count(*) FROM quelt_pcp.controle_parada_producao");
        choose(d, 0, 0);
        voltar(d);
    });
    controller().ativaParadaProducao();
    EXPECT_EQ(visibleWhileShown, "1") << "the stop was committed on its own";
    // Saving the stop must neither commit nor roll back the work in progress on the shared
    // connection.
    EXPECT_TRUE(db.InTransaction());
    // The rollback takes the weighing with it, but the stop and its reason have to remain, since
    // they were committed on their own.
    db.Rollback();  // the rack is given up
    EXPECT_EQ(scalar("SELECT count(*) FROM quelt_pec.pesagem_desossa WHERE id_pesagem_desossa = 50"), "0");
    EXPECT_EQ(scalar("SELECT id_categoria_parada_motivo FROM quelt_pcp.controle_parada_producao "
                     "WHERE data_hora_final IS NOT NULL"),
              "21");
}

TEST_F(ProductionStopTest, AFailedSaveKeepsTheScreenOpenToRetry)
{
    // The trigger fires only for an update that sets data_hora_final. The stop can still be
    // inserted and shown, and just its closing fails.
    exec(R"(
CREATE FUNCTION public.recusa_fim_parada() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION 'gravação recusada';
END $$;
CREATE TRIGGER recusa_fim_parada BEFORE UPDATE OF data_hora_final ON quelt_pcp.controle_parada_producao
    FOR EACH ROW EXECUTE FUNCTION public.recusa_fim_parada();
)");
    test::ScriptedDialogs dialogs;
    dialogs.thenShownScreen([&](QDialog& d) {
        choose(d, 1, 1);
        voltar(d);
        EXPECT_TRUE(d.isVisible()) << "the screen closed with the reason unsaved";
        scratch.db().ExecuteDirect("DROP TRIGGER recusa_fim_parada ON quelt_pcp.controle_parada_producao");
        // The second close succeeds without choosing again, so the reason picked before the
        // failure must still be held by the screen.
        voltar(d);
        EXPECT_FALSE(d.isVisible());
    });
    dialogs.thenButton(ui::DialogButton::Ok);
    controller().gerenciarParada(production::TPrograma::EntradaProducao, 1);
    controller().ativaParadaProducao();
    // The text at index 0 is the screen's, and the single warning after it comes from the first
    // close.
    EXPECT_EQ(dialogs.texts().mid(1), QStringList{"Erro ao gravar o motivo da parada!"});
    // One finished stop with reason 12: the retry completed the same row and left no duplicate.
    EXPECT_EQ(scalar("SELECT count(*) || '|' || max(id_categoria_parada_motivo) FROM quelt_pcp.controle_parada_producao "
                     "WHERE data_hora_final IS NOT NULL"),
              "1|12");
}

TEST_F(ProductionStopTest, AStopThatCannotBeInsertedIsWarnedAndNotShown)
{
    exec(R"(
CREATE FUNCTION public.recusa_parada() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION 'inserção recusada';
END $$;
CREATE TRIGGER recusa_parada BEFORE INSERT ON quelt_pcp.controle_parada_producao
    FOR EACH ROW EXECUTE FUNCTION public.recusa_parada();
)");
    // Only a warning is scripted and no stop screen, since a stop that isn't in the table could
    // not be completed later.
    test::ScriptedDialogs dialogs;
    dialogs.thenButton(ui::DialogButton::Ok);
    controller().gerenciarParada(production::TPrograma::EntradaProducao, 1);
    controller().ativaParadaProducao();
    EXPECT_EQ(dialogs.texts(), QStringList{"Erro na inserção da Parada!"});
    // The controller must not count the stop as shown after the failure.
    EXPECT_FALSE(controller().Mostrando());
}

TEST_F(ProductionStopTest, TheListStartsWatchingAndItsStopButtonStopsItsPlan)
{
    // Plan 2 gets a weighing from the day before, so the list can show its order although plan 1
    // is the one weighed today.
    exec("INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso, nome_terminal, "
         "data_movimento) VALUES (2, 2, 15, 'TERMINAL_PARADA', localtimestamp(0) - interval '1 day')");
    exec("INSERT INTO quelt_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao, "
         "id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, origem_parada) "
         "VALUES (900, 1, 1, 'TERMINAL_PARADA', localtimestamp(0) - interval '1 hour', 'OUTRO', '0')");
    test::ScriptedDialogs dialogs;
    // The stop left open is shown while the list opens.
    dialogs.thenShownScreen([&](QDialog& d) {
        choose(d, 0, 0);
        voltar(d);
    });
    // Opening the list has to start the watch by itself. The test never calls gerenciarParada, and
    // yet the stop left open must appear.
    list = std::make_unique<TF_PesagemDesossa>();
    list->show();
    EXPECT_EQ(dialogs.pending(), 0);
    ASSERT_FALSE(list->pnlParar->isHidden());

    // "&Parar" on the second plan's row.
    ASSERT_TRUE(list->MoveParaOrdem(2));  // the order of plan 2
    dialogs.thenShownScreen([&](QDialog& d) {
        choose(d, 1, 0);
        voltar(d);
    });
    // The button must stop the plan of the current row, which is plan 2, and not plan 1, which was
    // weighed today.
    list->btnParar->click();
    EXPECT_EQ(dialogs.pending(), 0);
    // Ordered by start time: the stop from an hour ago comes first with plan 1 and reason 21, then
    // the new one with plan 2 and reason 11.
    EXPECT_EQ(scalar("SELECT string_agg(id_tabela_pcp || ':' || id_categoria_parada_motivo, ',' ORDER BY "
                     "data_hora_inicio) FROM quelt_pcp.controle_parada_producao "
                     "WHERE data_hora_final IS NOT NULL"),
              "1:21,2:11");
}

TEST_F(ProductionStopTest, IdleTimeAtAListWithoutADefaultLineStopsThePlanOfTheLineItShows)
{
    // No line of the deboning process: the company has no default line, and
    // the list works on the first line it lists.
    exec("UPDATE quelt_pcp.linha_producao SET tipo_processo = 'I'");
    // The step is queued before the list is built, because the countdown may begin as soon as the
    // list is up.
    test::ScriptedDialogs dialogs;
    dialogs.thenShownScreen([&](QDialog& d) {
        choose(d, 0, 0);
        voltar(d);
    });
    list = std::make_unique<TF_PesagemDesossa>();
    list->show();
    ASSERT_FALSE(list->pnlParar->isHidden());
    ASSERT_EQ(list->DBLookupComboBox2->currentText(), QStringLiteral("Desossa bovinos"));
    ASSERT_TRUE(runUntil([&] { return dialogs.pending() == 0; })) << "no stop after the idle interval";
    EXPECT_EQ(scalar("SELECT id_linha_producao || ':' || id_tabela_pcp FROM quelt_pcp.controle_parada_producao"),
              "1:1");
}

TEST_F(ProductionStopTest, LogoffEndsOnlyItsOwnHostProcess)
{
    // Each terminal gets an open stop, so each host process shows its stop screen at the start
    // without waiting for an idle interval.
    exec("INSERT INTO quelt_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao, "
         "id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, origem_parada) "
         "VALUES (901, 1, 1, 'TERMINAL_A', localtimestamp(0), 'OUTRO', '0'), "
         "       (902, 1, 1, 'TERMINAL_B', localtimestamp(0), 'OUTRO', '0')");
    // Starts the helper program as a separate process with its own terminal name, so the two act
    // as two stations on the same scratch database. The offscreen platform lets it run without a
    // display.
    auto host = [&](QProcess& p, const char* terminal, const char* mode) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ClientName"), QString::fromLatin1(terminal));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QUELT_STOP_HOST), {QStringLiteral("--db"), scratch.name(), QString::fromLatin1(mode)});
    };
    QProcess other;
    host(other, "TERMINAL_A", "--wait");
    ASSERT_TRUE(other.waitForStarted());
    QByteArray otherOutput;
    // The output is added up because it can arrive in pieces. The other session must be showing
    // its stop before the logoff starts, or its survival would prove nothing.
    ASSERT_TRUE(runUntil([&] { return (otherOutput += other.readAllStandardOutput()).contains("shown"); }, 60000));

    QProcess own;
    host(own, "TERMINAL_B", "--logoff");
    ASSERT_TRUE(own.waitForFinished(60000));
    const QByteArray ownOutput = own.readAllStandardOutput();
    EXPECT_TRUE(ownOutput.contains("shown")) << ownOutput.toStdString();
    EXPECT_FALSE(ownOutput.contains("still running"));
    // QProcess reports a process ended by a signal as CrashExit, so this is the expected end and
    // not a failure of the host. A normal exit would mean that the logoff did not end the process.
    EXPECT_EQ(own.exitStatus(), QProcess::CrashExit) << "ended by SIGTERM";

    EXPECT_EQ(other.state(), QProcess::Running) << "another session of the same program was ended";
    // The waiting host is still running at this point, so the test ends it and waits for it before
    // the scratch database goes away.
    other.kill();
    other.waitForFinished();
    // The logged-off stop stays open with the operator who left.
    EXPECT_EQ(scalar("SELECT string_agg(estacao_trabalho || ':' || (operador = session_user), ',' ORDER BY "
                     "estacao_trabalho) FROM quelt_pcp.controle_parada_producao WHERE data_hora_final IS NULL"),
              "TERMINAL_A:true,TERMINAL_B:true");
}
