// The day at a glance against a fixture day with known answers: the rows
// come from the list's own statements on a real database (the order list,
// then the day's summary over the orders it listed), the figures from
// production::ResumoDia at a fixed moment.
#include <QDateTime>
#include <gtest/gtest.h>
#include <optional>

#include "platform/sql/query.h"
#include "screens/production/dados_resumo_dia.h"
#include "screens/production/pesagem_desossa_queries.h"
#include "screens/production/resumo_dia.h"
#include "tests/support/production_list_rows.h"
#include "tests/support/scratch_database.h"

using namespace quelt;
using namespace quelt::production;

namespace {

// 14/12/2026, seen at 10:30, line 1, plan 1:
//  101 KG, 100 planned: 20 kg at 08:10, 15 at 09:40, 10 at 10:05, reading
//      units of 25, 16 and 12 kg; 3 kg of the last returned to stock.
//  102 UN, 10 planned, scale mode (no raw material): 4 weighings, 8 kg at
//      09:00, 9 at 09:45, 7 at 10:10 and 6 at 10:20, the last one naming
//      the unit of the quarter it made itself (not raw material).
//  103 KG, 30 planned, past its plan: 18 kg at 07:30 and 17 at 08:15,
//      reading units of 20 kg each.
//  104 KG, 50 planned: 12 kg at 09:50 reading a unit of 13 kg, reversed at
//      the station afterwards; 8 kg at 09:55 reading a unit of 10 kg.
//  105 KG, nothing planned, nothing weighed.
const char* const kDia = R"SQL(
INSERT INTO quelt_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo)
VALUES (1, 1, 'Desossa', 1, 'D');
INSERT INTO quelt_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, data_programacao,
                                  operacao, situacao_tabela_pcp, prioridade)
VALUES (1, 1, 1, 'Plano', '2026-12-14', 'N', 'Iniciada', 1);
INSERT INTO quelt_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (11, '11', 'Traseiro');
INSERT INTO quelt_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data,
                                      sequencial_produto, quantidade, codigo_unidade_medida, situacao)
VALUES (101, 1, 1, 1, '2026-12-14', 10, 100, 'KG', 'P'), (102, 1, 1, 1, '2026-12-14', 10, 10, 'UN', 'P'),
       (103, 1, 1, 1, '2026-12-14', 11, 30, 'KG', 'P'), (104, 1, 1, 1, '2026-12-14', 11, 50, 'KG', 'P'),
       (105, 1, 1, 1, '2026-12-14', 10, 0, 'KG', 'P');
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, cancelado)
VALUES (1001, '1001', 10, 25, 1), (1002, '1002', 10, 16, 1), (1003, '1003', 10, 12, 1), (1004, '1004', 10, 3, 0),
       (1005, '1005', 11, 20, 1), (1006, '1006', 11, 20, 1), (1007, '1007', 11, 13, 1), (1008, '1008', 11, 10, 1),
       (1010, '1010', 10, 6, 1);
INSERT INTO quelt_pcp.quarteio (id_quarteio, id_lote_entrada, origem, peso) VALUES (501, 1010, 'D', 6);
INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, sequencial_produto, peso,
                                       data_movimento, id_lote_entrada, id_quarteio)
VALUES (1, 101, 1, 10, 20, '2026-12-14 08:10', 1001, NULL), (2, 101, 2, 10, 15, '2026-12-14 09:40', 1002, NULL),
       (3, 101, 3, 10, 10, '2026-12-14 10:05', 1003, NULL),
       (4, 102, 1, 10, 8, '2026-12-14 09:00', NULL, NULL), (5, 102, 2, 10, 9, '2026-12-14 09:45', NULL, NULL),
       (6, 102, 3, 10, 7, '2026-12-14 10:10', NULL, NULL), (7, 102, 4, 10, 6, '2026-12-14 10:20', 1010, 501),
       (8, 103, 1, 11, 18, '2026-12-14 07:30', 1005, NULL), (9, 103, 2, 11, 17, '2026-12-14 08:15', 1006, NULL),
       (10, 104, 1, 11, 12, '2026-12-14 09:50', 1007, NULL), (11, 104, 2, 11, 8, '2026-12-14 09:55', 1008, NULL);
INSERT INTO quelt_pec.entrada_desossa_retorno (id_entrada_desossa_retorno, id_ordem_producao, id_lote_entrada_lido,
                                               peso_retorno, qtde_pecas_retorno, id_lote_entrada_retorno)
VALUES (1, 101, 1003, 3, 1, 1004);
)SQL";

// Passed as the summary's "now", so the figures don't depend on the clock of the machine. With
// 10:30 here, the last hour begins at 09:30, which is why the 09:40 weighing counts in the pace
// and the 09:00 one does not.
const QDateTime kAgora(QDate(2026, 12, 14), QTime(10, 30));

// Holds the day in a scratch database that belongs to the fixture object. GoogleTest builds a new
// object for each test, so one test's reversal or UPDATE is not carried into the next through this
// member.
class DiaEmResumo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The base rows go in first: kDia inserts product 11 only, yet its orders and units also
        // refer to product 10.
        scratch.exec(test::LinhasBaseDaLista());
        scratch.exec(QString::fromUtf8(kDia));
    }

    // The reversal at the station, through the server's routine.
    void estorna(qint64 pesagem, qint64 unidade)
    {
        // QString::arg replaces every occurrence of the lowest marker, so one unit id fills the
        // bare %2 and both quoted ones. estorna(10, 1007) passes 1007 as the id and '1007' as
        // text, which works because kDia gives each unit a numero_caixa equal to its id.
        const QString situacao = test::PrimeiroValor(
            scratch.db(), QStringLiteral("SELECT situacao FROM pkg_pesagem_desossa.estornar_pesagem(%1, %2, '%2', 0, "
                                         "NULL, 0, 11, NULL, '%2', NULL, 1, 1, NULL, 0, NULL, '11')")
                              .arg(pesagem)
                              .arg(unidade));
        // A fatal assertion returns from this helper only; the calling test is marked as failed
        // but keeps running.
        ASSERT_NE(situacao, QStringLiteral("NAO_ENCONTRADA"));
        // The returned status is not enough proof, so the row itself must be gone. The count comes
        // back as text and is compared with "0".
        ASSERT_EQ(test::PrimeiroValor(scratch.db(), QStringLiteral("SELECT count(*) FROM quelt_pec.pesagem_desossa "
                                                                   "WHERE id_pesagem_desossa = %1")
                                                        .arg(pesagem)),
                  QStringLiteral("0"));
    }

    // What the list reads on refresh for line 1 and the day: the order list,
    // then the summary over the orders it listed.
    ResumoDia resumo(const QDate& dia, const QDateTime& agora)
    {
        sql::Query lista(scratch.db());
        lista.SetSQL(PesagemDesossaQueries::PesagemDesossa());
        lista.ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).SetAsInteger(1);
        lista.ParamByName(QStringLiteral("DATA_DESOSSA")).SetAsDate(dia);
        lista.ParamByName(QStringLiteral("ID_LOCAL_PRODUCAO")).SetAsInteger(0);
        lista.ParamByName(QStringLiteral("TERMINAL")).SetAsString(QStringLiteral("T"));
        lista.ParamByName(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL")).SetAsInteger(0);
        lista.ParamByName(QStringLiteral("ID_PROCESSO")).SetAsInteger(0);
        lista.ParamByName(QStringLiteral("FILTRA_SITUACAO")).SetAsInteger(0);
        // FILTRA_SITUACAO is 0 and the three names share one filler value. The first test expects
        // the five orders back, so these bindings must not narrow the list.
        for (const char* s : {"PROGRAMADA", "ATIVA", "DESATIVADA"})
            lista.ParamByName(QLatin1String(s)).SetAsString(QStringLiteral("X"));
        lista.Open();
        std::vector<OrdemDoDia> ordens = OrdensDaLista(lista);
        LinhasResumoDia linhas;
        // With no orders listed there is nothing to summarise: the second query is skipped and
        // linhas stays empty. The empty-day test takes this path.
        if (!ordens.empty()) {
            sql::Query q(scratch.db());
            q.SetSQL(PesagemDesossaQueries::ResumoDia());
            // The order ids travel as one string parameter built from the list just read, so the
            // summary covers exactly the orders the first query returned.
            q.ParamByName(QStringLiteral("ORDENS")).SetAsString(ArrayDeOrdens(ordens));
            q.ParamByName(QStringLiteral("ID_LOCAL_PRODUCAO")).SetAsInteger(0);
            q.Open();
            linhas = LeLinhasResumoDia(q);
        }
        // The moves come last because ordens is still needed above to build the ORDENS parameter.
        return ResumoDia(std::move(ordens), std::move(linhas.minutos), std::move(linhas.consumo), agora);
    }

    test::ScratchDatabase scratch;
};

// One order's expected figures. An empty optional means the figure must be absent, which is
// different from zero: an order without raw material has no yield, not a yield of 0.
struct Esperado {
    const char* caso;
    qint64 ordem;
    double realizada;
    std::optional<double> progresso;
    double ritmoHora;
    SituacaoMeta meta;
    std::optional<QTime> previsao;
    double quilos;
    double materiaPrima;
    std::optional<double> rendimento;
};

// Worked figures: order 101 has 20 + 15 + 10 = 45 of 100 and made 15 + 10 = 25 in the last hour,
// so the missing 55 take 2.2 hours, 10:30 to 12:42. Order 102 counts weighings, not kilos: 6
// missing at 3 an hour is 2 hours, 12:30. Order 104 lacks 42 at 8 an hour, 5.25 hours, 15:45.
// Order 103 is at 35/30, so progress is not capped at 1, and a met goal has no estimate.
const Esperado kOrdens[] = {
    {"raw material with a return: 25 kg/h over the last hour, 55 kg to go at 10:30", 101, 45, 0.45, 25,
     SituacaoMeta::AAtingir, QTime(12, 42), 45, 25 + 16 + 12 - 3, 0.9},
    {"counted order without raw material (its own quarter's unit is none): 3 weighings in the hour", 102, 4, 0.4, 3,
     SituacaoMeta::AAtingir, QTime(12, 30), 30, 0, std::nullopt},
    {"past its plan, nothing in the last hour", 103, 35, 35.0 / 30.0, 0, SituacaoMeta::Atingida, std::nullopt, 35, 40,
     35.0 / 40.0},
    {"the reversed weighing and its unit are in no figure", 104, 8, 8.0 / 50.0, 8, SituacaoMeta::AAtingir,
     QTime(15, 45), 8, 10, 0.8},
    {"nothing planned, nothing weighed", 105, 0, std::nullopt, 0, SituacaoMeta::SemPlano, std::nullopt, 0, 0,
     std::nullopt},
};

TEST_F(DiaEmResumo, EachOrdersProgressPaceEstimateAndYield)
{
    // Must run before resumo, which reads the database when called. Without the reversal, order
    // 104 would show 20 kg made from 23 kg instead of 8 from 10.
    estorna(10, 1007);
    const ResumoDia dia = resumo(kAgora.date(), kAgora);
    // Together with the lookup by id below, the equal count shows that no order beyond the
    // expected ones got in.
    ASSERT_EQ(dia.Ordens().size(), std::size(kOrdens));
    for (const Esperado& e : kOrdens) {
        SCOPED_TRACE(e.caso);
        const FigurasOrdem* f = dia.Ordem(e.ordem);
        ASSERT_NE(f, nullptr);
        EXPECT_DOUBLE_EQ(f->realizada, e.realizada);
        // Presence is compared first and fatally, so the dereference below happens only when both
        // sides hold a value.
        ASSERT_EQ(f->progresso.has_value(), e.progresso.has_value());
        if (e.progresso)
            EXPECT_DOUBLE_EQ(*f->progresso, *e.progresso);
        EXPECT_DOUBLE_EQ(f->ritmoHora, e.ritmoHora);
        EXPECT_EQ(f->meta, e.meta);
        // An absent estimate is an invalid QDateTime, whose text is empty, so one comparison
        // covers both cases. ISODate has no milliseconds, so times are compared to the second.
        EXPECT_EQ(f->previsao.toString(Qt::ISODate).toStdString(),
                  (e.previsao ? QDateTime(kAgora.date(), *e.previsao) : QDateTime()).toString(Qt::ISODate).toStdString());
        EXPECT_DOUBLE_EQ(f->quilos, e.quilos);
        EXPECT_DOUBLE_EQ(f->quilosMateriaPrima, e.materiaPrima);
        ASSERT_EQ(f->rendimento.has_value(), e.rendimento.has_value());
        if (e.rendimento)
            EXPECT_DOUBLE_EQ(*f->rendimento, *e.rendimento);
    }
}

TEST_F(DiaEmResumo, KilosPerHourOverTheDayAndInTheLastHour)
{
    estorna(10, 1007);
    const ResumoDia dia = resumo(kAgora.date(), kAgora);
    const std::vector<QuilosHora> horas = dia.QuilosPorHora();
    // Each weighing falls in the hour it started in, so the one at exactly 09:00 belongs to 9h.
    // The reversed 12 kg of 09:50 are left out. The four sums total 118 kg, the same as the
    // orders' 45 + 30 + 35 + 8.
    const std::vector<std::pair<int, double>> esperadas = {{7, 18}, {8, 20 + 17}, {9, 15 + 8 + 9 + 8}, {10, 10 + 7 + 6}};
    ASSERT_EQ(horas.size(), esperadas.size());
    for (size_t i = 0; i < horas.size(); ++i) {
        EXPECT_EQ(horas[i].hora.toString(Qt::ISODate).toStdString(),
                  QDateTime(kAgora.date(), QTime(esperadas[i].first, 0)).toString(Qt::ISODate).toStdString());
        EXPECT_DOUBLE_EQ(horas[i].quilos, esperadas[i].second) << esperadas[i].first << "h";
    }
    // 09:40, 09:45, 09:55, 10:05, 10:10 and 10:20; not 09:30 or earlier.
    EXPECT_DOUBLE_EQ(dia.QuilosUltimaHora(), 15 + 9 + 8 + 10 + 7 + 6);

    // Per product, as the report's yield table shows it.
    const std::vector<RendimentoProduto> produtos = dia.RendimentoPorProduto();
    ASSERT_EQ(produtos.size(), 2u);
    EXPECT_EQ(produtos[0].sequencialProduto, 10);
    // Order 101 gives 45 kg and order 102 gives 30; order 105 has the same product but adds
    // nothing.
    EXPECT_DOUBLE_EQ(produtos[0].quilos, 45 + 30);
    // Only order 101 consumed raw material, 53 kg read less 3 returned. Order 102's kilos still
    // count as output, so the product's yield is 75/50 = 1.5, and a ratio above 1 is valid here.
    EXPECT_DOUBLE_EQ(produtos[0].quilosMateriaPrima, 50);
    EXPECT_DOUBLE_EQ(*produtos[0].rendimento, 75.0 / 50.0);
    EXPECT_EQ(produtos[1].sequencialProduto, 11);
    // Two weighings of order 103 and the one left in order 104. Their 18 + 17 + 8 = 43 kg came
    // from units of 20 + 20 + 10 = 50 kg.
    EXPECT_EQ(produtos[1].pesagens, 3);
    EXPECT_DOUBLE_EQ(*produtos[1].rendimento, 43.0 / 50.0);
}

TEST_F(DiaEmResumo, HoursWithoutWeighingsBetweenTwoThatHaveThemShowAsEmpty)
{
    // Moves order 101's 10 kg from 10:05 to 13:10. Hour 10 still has the 7 and 6 kg of order 102,
    // so the gap is 11h and 12h only.
    scratch.exec(QStringLiteral("UPDATE quelt_pec.pesagem_desossa SET data_movimento = '2026-12-14 13:10' "
                                "WHERE id_pesagem_desossa = 3"));
    // The moment moves to 13:30 as well, so that the shifted weighing lies in the past.
    const std::vector<QuilosHora> horas = resumo(kAgora.date(), QDateTime(kAgora.date(), QTime(13, 30))).QuilosPorHora();
    // Index 0 is 07h, so index i is hour 7 + i. The fatal check protects the indexing below.
    ASSERT_EQ(horas.size(), 7u);  // 07h to 13h
    EXPECT_DOUBLE_EQ(horas[4].quilos, 0);  // 11h
    EXPECT_DOUBLE_EQ(horas[5].quilos, 0);  // 12h
    EXPECT_DOUBLE_EQ(horas[6].quilos, 10);
}

TEST_F(DiaEmResumo, AnEmptyDayHasNoOrdersNoHoursAndNoPace)
{
    // Both the date and the moment move to 15/12, a day for which kDia has no orders.
    const QDateTime amanha = kAgora.addDays(1);
    const ResumoDia dia = resumo(amanha.date(), amanha);
    EXPECT_TRUE(dia.Ordens().empty());
    EXPECT_TRUE(dia.QuilosPorHora().empty());
    EXPECT_DOUBLE_EQ(dia.QuilosUltimaHora(), 0);
    EXPECT_TRUE(dia.RendimentoPorProduto().empty());
    // With no raw material there is nothing to divide by, so the total yield is absent instead of
    // 0.
    EXPECT_FALSE(dia.RendimentoTotal().rendimento.has_value());
}

} // namespace
