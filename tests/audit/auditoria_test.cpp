// The stock's foreign keys and the conservation audit, against the
// database: a routine that deletes a row another still names is stopped;
// each way the stock can fail to add up is found, with its ids, and
// nothing is found where it adds up; quelt-audit tells it as text or JSON
// and by its exit status.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "tests/support/auditoria_estoque.h"
#include "tests/support/scratch_database.h"
#include "tools/audit/auditoria_estoque.h"

using namespace quelt;

namespace {

// Order 1 of plan 1; unit 500 consumed by weighing 1 (number 1), unit 501
// in stock; quarter 70 made by weighing 1 with its unit 502 in stock; a
// return 80 of 2 kg from unit 500 with its new unit 503. The stock adds up.
constexpr const char* kEstoque = R"(
INSERT INTO quelt_pcp.linha_producao (id_linha_producao) VALUES (1);
INSERT INTO quelt_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao) VALUES (1, 1);
INSERT INTO quelt_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (1, 1);
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, peso, cancelado, data_cancelamento)
VALUES (500, '500', 10, 1, current_date), (501, '501', 10, 0, NULL), (502, '502', 10, 0, NULL), (503, '503', 2, 0, NULL);
INSERT INTO quelt_pcp.quarteio (id_quarteio, id_lote_entrada, origem) VALUES (70, 502, 'D');
INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, id_lote_entrada, peso,
    id_quarteio, nome_terminal, data_movimento)
VALUES (1, 1, 1, 500, 10, 70, 'T1', '2026-01-01 08:00');
INSERT INTO quelt_ven.conta_corrente_produto (sequencial_conta_corrente, id_pesagem_desossa, operacao) VALUES (9001, 1, 'S');
INSERT INTO quelt_pec.entrada_desossa_retorno (id_entrada_desossa_retorno, id_ordem_producao, id_lote_entrada_lido,
    peso_retorno, id_lote_entrada_retorno)
VALUES (80, 1, 500, 2, 503);
)";

// Common base of the audit tests: gtest builds a new fixture object for each test, so every test,
// and every case of the parameterized suites derived from it, starts from its own scratch database
// holding just the rows of kEstoque. A case may therefore delete rows, drop an index or leave the
// stock broken without touching its neighbours.
class Auditoria : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection has to be open before the seed runs. The seed's own inserts go from
        // referenced row to referencing row, since the keys are already in force here.
        db.OpenWith(scratch.keywords());
        db.ExecuteDirect(QString::fromUtf8(kEstoque));
    }

    // The audit's rules and ids, "rule:id,id" joined by " | ".
    QString achados()
    {
        // With no findings the list stays empty and join gives "", so comparing with "" is how the
        // tests say that the stock adds up.
        QStringList r;
        // Findings and their ids keep the order in which the audit returns them. Nothing is sorted
        // here, so a change of order in the audit changes the expected strings.
        for (const tools::Violacao& v : tools::AuditaEstoque(db)) {
            QStringList ids;
            for (qint64 id : v.ids)
                ids << QString::number(id);
            // For example, rule unit_consumed_twice with ids 500, 1 and 2 becomes
            // "unit_consumed_twice:500,1,2".
            r << v.regra + QLatin1Char(':') + ids.join(QLatin1Char(','));
        }
        return r.join(QStringLiteral(" | "));
    }

    // Declared before db on purpose: members are destroyed in reverse order, so the connection
    // goes first, while the scratch database object still exists.
    test::ScratchDatabase scratch;
    sql::Database db{QStringLiteral("Data_Base")};
};

// ---- the keys ----

struct CasoChave {
    // Becomes the last part of the gtest name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    const char* nome;
    const char* comando;  // a change that would leave a row naming nothing
};

// gtest finds this overload through the parameter's namespace, so it must stay beside the struct.
// Without it a failing case would be shown as the raw bytes of its pointers.
void PrintTo(const CasoChave& c, std::ostream* os)
{
    *os << c.nome;
}

class ChavesEstoque : public Auditoria, public ::testing::WithParamInterface<CasoChave> {};

TEST_P(ChavesEstoque, TheDatabaseStopsARowThatWouldNameNothing)
{
    // The type of the exception matters: a mistyped table or column would also fail, but should
    // not pass for a key that did its work.
    EXPECT_THROW(db.ExecuteDirect(QString::fromUtf8(GetParam().comando)), sql::IntegrityError);
    // The refused statement must leave the seeded stock as it was, and the connection must still
    // be able to run the audit.
    EXPECT_EQ(achados(), "");
}

// The deletes aim at rows the seed refers to: unit 502 is named by quarter 70, unit 503 by return
// 80, quarter 70 by weighing 1. The inserts name unit 999, which does not exist, while their other
// references (order 1, unit 501) do, so 999 is the only reason to refuse them.
INSTANTIATE_TEST_SUITE_P(
    Casos, ChavesEstoque,
    ::testing::Values(
        CasoChave{"AUnitAWeighingConsumed", "DELETE FROM quelt_pcp.lote_entrada WHERE id_lote_entrada = 500"},
        CasoChave{"AQuartersUnit", "DELETE FROM quelt_pcp.lote_entrada WHERE id_lote_entrada = 502"},
        CasoChave{"AReturnsNewUnit", "DELETE FROM quelt_pcp.lote_entrada WHERE id_lote_entrada = 503"},
        CasoChave{"AQuarterAWeighingMade", "DELETE FROM quelt_pcp.quarteio WHERE id_quarteio = 70"},
        CasoChave{"AWeighingOfAUnitThatIsNot",
                  "INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, id_lote_entrada) "
                  "VALUES (2, 1, 2, 999)"},
        CasoChave{"AQuarterOfAUnitThatIsNot",
                  "INSERT INTO quelt_pcp.quarteio (id_quarteio, id_lote_entrada, origem) VALUES (71, 999, 'D')"},
        CasoChave{"AReturnFromAUnitThatIsNot",
                  "INSERT INTO quelt_pec.entrada_desossa_retorno (id_entrada_desossa_retorno, id_ordem_producao, "
                  "id_lote_entrada_lido, peso_retorno, id_lote_entrada_retorno) VALUES (81, 1, 999, 1, 501)"}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- the rules ----

struct CasoRegra {
    const char* nome;
    const char* quebra;   // what breaks the stock (keys off where a key would stop it)
    // Compared whole with achados(), so an extra finding fails the case just as a lacking one
    // does. An empty string marks a case that looks like a violation but must not be reported.
    const char* achados;  // what the audit finds
};

void PrintTo(const CasoRegra& c, std::ostream* os)
{
    *os << c.nome;
}

class RegrasAuditoria : public Auditoria, public ::testing::WithParamInterface<CasoRegra> {};

TEST_P(RegrasAuditoria, FindsExactlyWhatDoesNotAddUp)
{
    // Proves the starting point is without findings, so whatever is found below comes from the
    // case's own change.
    EXPECT_EQ(achados(), "");
    // Rows of older versions or written by hand around the keys.
    db.ExecuteDirect(QStringLiteral("SET session_replication_role = replica"));
    // In the replica role PostgreSQL does not fire the ordinary triggers that enforce foreign
    // keys, but unique indexes still hold. That is why the case with a repeated number drops its
    // index first.
    db.ExecuteDirect(QString::fromUtf8(GetParam().quebra));
    // Going back to origin does not recheck rows already written, so the broken rows stay in place
    // for the audit to find.
    db.ExecuteDirect(QStringLiteral("SET session_replication_role = origin"));
    EXPECT_EQ(achados(), GetParam().achados);
}

// Near pairs mark the limits of a rule. A second weighing of unit 500 at T2, 08:01 is a double
// consumption; at T1, 08:00, like weighing 1, it belongs to the same box. Returns of 2 and 9 kg
// each fit the 10 kg box, but their 11 kg do not. Pallet 77 counts as recorded in part when unit
// 600 is weighed with tara_media 0 and 601 stays in stock, but not when only weighing 1, which has
// no tara_media, consumed from it.
INSTANTIATE_TEST_SUITE_P(
    Casos, RegrasAuditoria,
    ::testing::Values(
        CasoRegra{"AUnitConsumedTwice",
                  "INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, id_lote_entrada, "
                  "peso, nome_terminal, data_movimento) VALUES (2, 1, 2, 500, 10, 'T2', '2026-01-01 08:01')",
                  "unit_consumed_twice:500,1,2"},
        CasoRegra{"TheUnitsOfOneBoxAreOneConsumption",
                  "INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, id_lote_entrada, "
                  "peso, nome_terminal, data_movimento) VALUES (2, 1, 2, 500, 10, 'T1', '2026-01-01 08:00')",
                  ""},
        CasoRegra{"AConsumedUnitNoWeighingConsumed",
                  "UPDATE quelt_pcp.lote_entrada SET cancelado = 1, data_cancelamento = current_date "
                  "WHERE id_lote_entrada = 501",
                  "consumed_without_weighing:501"},
        CasoRegra{"AReversalThatLeftItsMovementsAndItsBox",
                  "DELETE FROM quelt_pec.pesagem_desossa WHERE id_pesagem_desossa = 1;"
                  "DELETE FROM quelt_pec.entrada_desossa_retorno",
                  "consumed_without_weighing:500 | movement_without_weighing:9001,1 | "
                  "quarter_without_weighing:70,502"},
        CasoRegra{"AWeighingOfAUnitThatIsGone", "DELETE FROM quelt_pcp.lote_entrada WHERE id_lote_entrada = 501;"
                                                "UPDATE quelt_pec.pesagem_desossa SET id_lote_entrada = 501",
                  "consumed_without_weighing:500 | return_without_weighing:80,500 | weighing_unit_missing:1,501"},
        CasoRegra{"AWeighingWhoseQuarterIsReversed",
                  "UPDATE quelt_pcp.quarteio SET data_estorno = localtimestamp(0);"
                  "UPDATE quelt_pcp.lote_entrada SET cancelado = 1, data_cancelamento = current_date "
                  "WHERE id_lote_entrada = 502",
                  "weighing_quarter_reversed:1,70"},
        CasoRegra{"AReversedQuarterWhoseUnitIsInStock", "UPDATE quelt_pcp.quarteio SET data_estorno = localtimestamp(0);"
                                                        "UPDATE quelt_pec.pesagem_desossa SET id_quarteio = NULL",
                  "reversed_quarter_unit_live:70,502"},
        CasoRegra{"AQuarterWithAUnitThatIsNot", "UPDATE quelt_pcp.quarteio SET id_lote_entrada = 998",
                  "quarter_unit_missing:70,998"},
        CasoRegra{"TwoQuartersOfOneUnit",
                  "INSERT INTO quelt_pcp.quarteio (id_quarteio, id_lote_entrada, origem) VALUES (71, 502, 'H')",
                  "quarter_unit_shared:502,70,71"},
        CasoRegra{"ANumberTakenTwice",
                  "DROP INDEX quelt_pec.ux_pesagem_desossa_ordem_numero;"
                  "INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero) VALUES (2, 1, 1)",
                  "number_taken_twice:1,1,2"},
        CasoRegra{"AReturnHeavierThanItsBox",
                  "INSERT INTO quelt_pec.entrada_desossa_retorno (id_entrada_desossa_retorno, id_ordem_producao, "
                  "id_lote_entrada_lido, peso_retorno, id_lote_entrada_retorno) VALUES (81, 1, 500, 9, 501)",
                  "return_exceeds_box:500,80,81"},
        CasoRegra{"AReturnWhoseNewUnitIsGone", "DELETE FROM quelt_pcp.lote_entrada WHERE id_lote_entrada = 503",
                  "return_unit_missing:80,503"},
        CasoRegra{"AHookRackRecordedInPart",
                  "UPDATE quelt_pcp.lote_entrada SET id_gancheira = 55 WHERE id_lote_entrada IN (500, 501)",
                  "rack_recorded_in_part:55,500,501"},
        CasoRegra{"APalletRecordedInPart",
                  "INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, peso, cancelado, data_cancelamento, "
                  "id_pallet) VALUES (600, '600', 10, 1, current_date, 77), (601, '601', 10, 0, NULL, 77);"
                  "UPDATE quelt_pcp.lote_entrada SET id_pallet = 77 WHERE id_lote_entrada = 500;"
                  "INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, id_lote_entrada, "
                  "peso, tara_media) VALUES (2, 1, 2, 600, 10, 0)",
                  "pallet_recorded_in_part:77,500,600,601"},
        CasoRegra{"ABoxOfAPalletReadAloneIsNoRecordingInPart",
                  "UPDATE quelt_pcp.lote_entrada SET id_pallet = 77 WHERE id_lote_entrada IN (500, 501)", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- the program ----

TEST_F(Auditoria, TheProgramTellsACleanStockAndEachViolationAsTextOrJson)
{
    // The tool runs as a separate process with its own connection, so it sees only what db has
    // committed.
    const test::Auditoria limpa = test::AuditaEstoque(QStringLiteral(QUELT_AUDIT_TOOL), scratch.keywords());
    EXPECT_EQ(limpa.saida, 0);
    EXPECT_EQ(limpa.texto, "audit: clean\n");

    // No weighing names unit 501, so marking it consumed yields exactly one finding.
    db.ExecuteDirect(QStringLiteral("UPDATE quelt_pcp.lote_entrada SET cancelado = 1, data_cancelamento = current_date "
                                    "WHERE id_lote_entrada = 501"));
    const test::Auditoria texto = test::AuditaEstoque(QStringLiteral(QUELT_AUDIT_TOOL), scratch.keywords());
    EXPECT_EQ(texto.saida, 1);
    // The whole output is compared: one line per finding, ending with its ids in brackets, then
    // the count.
    EXPECT_EQ(texto.texto, "consumed_without_weighing: unit 501 (box 501) is consumed but no weighing consumed it "
                           "[501]\naudit: 1 violation(s)\n");

    QProcess json;
    json.start(QStringLiteral(QUELT_AUDIT_TOOL), {QStringLiteral("--json"), QStringLiteral("--db"),
                                                  QStringLiteral("dbname=") + scratch.name()});
    // An assertion rather than an expectation, because the exit code and output mean nothing if
    // the program did not start or is still running after 60 seconds.
    ASSERT_TRUE(json.waitForFinished(60000));
    EXPECT_EQ(json.exitCode(), 1);
    // Output that is not valid JSON gives an empty object, so the checks below fail on missing
    // values instead of crashing.
    const QJsonObject r = QJsonDocument::fromJson(json.readAllStandardOutput()).object();
    EXPECT_EQ(r.value("violations").toInt(), 1);
    const QJsonObject item = r.value("items").toArray().at(0).toObject();
    EXPECT_EQ(item.value("rule").toString(), "consumed_without_weighing");
    // The ids must be JSON numbers; an array holding the string "501" would not be equal.
    EXPECT_EQ(item.value("ids").toArray(), QJsonArray({501}));
}

// Uses no fixture, since neither run needs a scratch database. With the test above, it fixes the
// exit statuses: 0 nothing found, 1 violations, 2 bad usage, 3 no database.
TEST(AuditoriaPrograma, ANameThatIsNotAnOptionIsBadUsageAndNoDatabaseIsThree)
{
    QProcess uso;
    uso.start(QStringLiteral(QUELT_AUDIT_TOOL), {QStringLiteral("sobra")});
    ASSERT_TRUE(uso.waitForFinished(60000));
    EXPECT_EQ(uso.exitCode(), 2);
    QProcess semBanco;
    // PostgreSQL takes a host that begins with a slash as a directory of Unix sockets. This one
    // does not exist, so connecting fails without depending on any network.
    semBanco.start(QStringLiteral(QUELT_AUDIT_TOOL), {QStringLiteral("--db"), QStringLiteral("host=/nonexistent port=1")});
    ASSERT_TRUE(semBanco.waitForFinished(60000));
    EXPECT_EQ(semBanco.exitCode(), 3);
}

} // namespace
