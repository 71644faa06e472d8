// Groups whose units go to two orders, recorded by two stations at once:
// each takes the orders' locks in ascending id order before its first
// unit, so they wait for each other and never deadlock.
#include <gtest/gtest.h>

#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/transaction.h"
#include "tests/support/outra_conexao.h"
#include "tests/support/scratch_database.h"

using namespace quelt;

namespace {

class TravasOrdens : public ::testing::Test {
protected:
    // Orders 1 (product 1001) and 2 (product 1002) of plan 1; pallet 10
    // holds a box of 1002 and then one of 1001, pallet 20 the other way
    // round, so unit by unit each would lock the orders in its own order.
    void SetUp() override
    {
        db.OpenWith(scratch.keywords());
        db.ExecuteDirect(QStringLiteral(R"(
INSERT INTO quelt_pcp.linha_producao (id_linha_producao) VALUES (1);
INSERT INTO quelt_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao) VALUES (1, 1);
INSERT INTO quelt_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto) VALUES (1, 1, 1001), (2, 1, 1002);
INSERT INTO quelt_pcp.pallet (id_pallet) VALUES (10), (20);
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, id_pallet)
VALUES (101, '101', 1002, 10, 1, 10), (102, '102', 1001, 10, 1, 10),
       (201, '201', 1001, 10, 1, 20), (202, '202', 1002, 10, 1, 20);
)"));
    }

    QString valor(const QString& sql)
    {
        sql::Query q(db);
        q.SetSQL(sql);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields(0).AsString();
    }

    test::ScratchDatabase scratch;
    sql::Database db{QStringLiteral("Data_Base")};
};

// A stored pallet's weighings, in a transaction of its own.
void gravaPallet(sql::Database& estacao, int idPallet)
{
    sql::Transaction tx(estacao);
    estacao.ExecuteDirect(QStringLiteral("SELECT pkg_pesagem_desossa.incluir_registros_pallet(%1, 1, NULL, NULL, NULL, "
                                         "NULL, 'ESTACAO-%1', 0)")
                              .arg(idPallet));
    tx.Commit();
}

// Both stations start while a third session holds both orders, and go on
// at the same moment when it lets them go.
TEST_F(TravasOrdens, TwoStoredPalletsSpanningTwoOrdersAreBothRecorded)
{
    sql::Database terceira(QStringLiteral("terceira_sessao"));
    terceira.OpenWith(scratch.keywords());
    sql::Transaction segura(terceira);
    terceira.ExecuteDirect(QStringLiteral("SELECT 1 FROM quelt_pcp.ordem_producao FOR NO KEY UPDATE"));
    test::OutraConexao a(scratch, [](sql::Database& e) { gravaPallet(e, 10); });
    test::OutraConexao b(scratch, [](sql::Database& e) { gravaPallet(e, 20); });
    EXPECT_TRUE(test::EsperaTravas(scratch, 2, [&] { return a.Terminou() && b.Terminou(); }));
    segura.Commit();
    EXPECT_EQ(a.Termina().toStdString(), "");
    EXPECT_EQ(b.Termina().toStdString(), "");
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(id_ordem_producao || ':' || n, ' ' ORDER BY id_ordem_producao) "
                                   "FROM (SELECT id_ordem_producao, count(*) AS n FROM quelt_pec.pesagem_desossa "
                                   "GROUP BY 1) x")),
              "1:2 2:2");
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM quelt.auditoria_estoque()")), "0");
}

} // namespace
