// The re-split of a group weighed by lot, against the database: the boxes
// consumed give way to a box of the weight weighed and a box of the rest,
// each with its own ledger movement copied from the replaced box's first;
// a station racing another for the same boxes never doubles or deletes
// stock.
#include <gtest/gtest.h>

#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/transaction.h"
#include "tests/support/outra_conexao.h"
#include "tests/support/scratch_database.h"

using namespace quelt;

namespace {

struct CasoReparte {
    const char* nome;
    const char* chamada;  // re-splits boxes 501 and 502 (10 + 8 kg): 15 kg and the rest
    const char* novoId;   // the id the call gives the 15 kg box
    const char* novos;    // the new rows a movement's ID_LOTE_ENTRADA names, joined as N
    const char* funcao;   // the routine, called with (ids, id of the new box, weight)
};

void PrintTo(const CasoReparte& c, std::ostream* os)
{
    *os << c.nome;
}

// Boxes 501 and 502 of one reception item each; the first movement of
// box 502 (the model: the highest id) is the one copied.
class Reparte : public ::testing::TestWithParam<CasoReparte> {
protected:
    void SetUp() override
    {
        db.OpenWith(scratch.keywords());
        db.ExecuteDirect(QStringLiteral(R"(
INSERT INTO quelt_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao) VALUES (1, 1, 'N');
INSERT INTO quelt_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, numero_caixa, peso, quantidade)
VALUES (601, 1, '501', 10, 1), (602, 1, '502', 8, 1);
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,
    id_item_recepcao_produto)
VALUES (501, '501', 1001, 10, 1, 601), (502, '502', 1001, 8, 1, 602);
INSERT INTO quelt_ven.conta_corrente_produto (sequencial_conta_corrente, id_lote_entrada, quantidade, quantidade2,
    historico, documento)
VALUES (9001, 501, 10, 1, '501', 'entrada 501'), (9002, 502, 8, 1, '502', 'entrada 502'),
       (9003, 502, -8, 1, '502', 'saída 502');
)"));
    }

    QString valor(const QString& sql) { return test::PrimeiroValor(db, sql); }

    test::ScratchDatabase scratch;
    sql::Database db{QStringLiteral("Data_Base")};
};

TEST_P(Reparte, TheNewBoxesTakeTheirOwnLedgerMovements)
{
    db.ExecuteDirect(QString::fromUtf8(GetParam().chamada));
    // Each new box has one movement: the model's, for its own weight and number.
    EXPECT_EQ(valor(QStringLiteral(
                  "SELECT string_agg(to_char(c.quantidade, 'FM990') || ' ' || c.documento || ' ' "
                  "|| (c.historico = n.numero_caixa)::text, ', ' ORDER BY c.quantidade DESC) "
                  "FROM quelt_ven.conta_corrente_produto c JOIN %1 = c.id_lote_entrada "
                  "WHERE c.sequencial_conta_corrente NOT IN (9001, 9002, 9003)")
                  .arg(QString::fromUtf8(GetParam().novos))),
              "15 entrada 502 true, 3 entrada 502 true");
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM quelt_pcp.lote_entrada WHERE id_lote_entrada IN (501, 502)")),
              "0");
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(to_char(peso, 'FM990'), ' ' ORDER BY peso DESC) "
                                   "FROM quelt_pcp.lote_entrada")),
              "15 3");
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM quelt_pcp.lote_entrada WHERE %1").arg(QString::fromUtf8(GetParam().novoId))),
              "1");
}

// The re-split of boxes 501 and 502 into `idNovo` (15 kg) and the rest.
QString reparte(const CasoReparte& c, int idNovo)
{
    return QStringLiteral("SELECT pkg_pesagem_desossa.%1(ARRAY[501, 502], %2, 15)")
        .arg(QString::fromUtf8(c.funcao))
        .arg(idNovo);
}

// Another station consumes box 502 and has not committed yet when this one
// re-splits the group: this one waits for it, then refuses the whole
// re-split; the consumed box is neither deleted nor rebuilt.
TEST_P(Reparte, ABoxConsumedMeanwhileRefusesTheWholeReSplit)
{
    sql::Database outra(QStringLiteral("estacao_que_consome"));
    outra.OpenWith(scratch.keywords());
    sql::Transaction consumo(outra);
    outra.ExecuteDirect(QStringLiteral(
        "SELECT 1 FROM quelt_pcp.lote_entrada WHERE id_lote_entrada = 502 FOR UPDATE;"
        "UPDATE quelt_pcp.lote_entrada SET cancelado = 1, data_cancelamento = current_date WHERE id_lote_entrada = 502"));
    test::OutraConexao estacao(scratch, [&](sql::Database& propria) { propria.ExecuteDirect(reparte(GetParam(), 700)); });
    EXPECT_TRUE(test::EsperaTravas(scratch, 1, [&] { return estacao.Terminou(); }));
    consumo.Commit();
    EXPECT_TRUE(estacao.Termina().contains(QStringLiteral("já consumidas")));
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(id_lote_entrada || ':' || coalesce(cancelado, 0), ' ' "
                                   "ORDER BY id_lote_entrada) FROM quelt_pcp.lote_entrada")),
              "501:0 502:1");
}

// Two stations re-split the same group at once: one wins, the other is
// told, and the group's 18 kg are in stock once.
TEST_P(Reparte, OfTwoStationsReSplittingOneGroupOneWinsAndTheOtherIsTold)
{
    sql::Database outra(QStringLiteral("primeira_estacao"));
    outra.OpenWith(scratch.keywords());
    sql::Transaction primeira(outra);
    outra.ExecuteDirect(reparte(GetParam(), 700));
    test::OutraConexao segunda(scratch, [&](sql::Database& propria) { propria.ExecuteDirect(reparte(GetParam(), 800)); });
    EXPECT_TRUE(test::EsperaTravas(scratch, 1, [&] { return segunda.Terminou(); }));
    primeira.Commit();
    EXPECT_TRUE(segunda.Termina().contains(QStringLiteral("já consumidas")));
    EXPECT_EQ(valor(QStringLiteral("SELECT to_char(sum(peso), 'FM990') || ' kg in ' || count(*) "
                                   "FROM quelt_pcp.lote_entrada")),
              "18 kg in 2");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Reparte,
    ::testing::Values(
        CasoReparte{"ByStockUnit", "SELECT pkg_pesagem_desossa.reparte_lote_entrada(ARRAY[501, 502], 700, 15)",
                    "id_lote_entrada = 700 AND peso = 15", "quelt_pcp.lote_entrada n ON n.id_lote_entrada",
                    "reparte_lote_entrada"},
        CasoReparte{"ByReceptionItem", "SELECT pkg_pesagem_desossa.reparte_item_recepcao(ARRAY[501, 502], 700, 15)",
                    "id_item_recepcao_produto = 700 AND peso = 15",
                    // As the reception's ledger keeps it: the new item's id in ID_LOTE_ENTRADA.
                    "quelt_ven.item_recepcao_produto n ON n.id_item_recepcao_produto", "reparte_item_recepcao"}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
