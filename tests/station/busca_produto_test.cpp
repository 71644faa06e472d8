/*
 * Checks which products the station's product search admits under each combination of rule flags,
 * against real rows in a scratch database. The fixture loads one small set of products, and a
 * helper runs the search for a rule and returns the codes it finds. A single test walks a table of
 * rules over those same rows, so differences between cases come from the flags alone.
 */
#include <QStringList>
#include <gtest/gtest.h>

#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "screens/station/core/dados_estacao.h"
#include "tests/support/scratch_database.h"

using namespace quelt;
using namespace quelt::station;

namespace {

// Plan 1 makes product 1001 (material 501); family 7 holds materials 501,
// 502 and 507; product 1005 is made of 1001 alone; the plan's item 1006 has
// a technical sheet whose changeable item 501 may be replaced by 507
// (product 1007); 1008 is none of these.
class BuscaProdutoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.OpenWith(scratch.keywords());
        db.ExecuteDirect(R"(
INSERT INTO quelt_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, id_ficha_tecnica,
    romaneio_composicao)
VALUES (1001, '1001', 'Dianteiro', 501, NULL, 0), (1002, '1002', 'Traseiro', 502, NULL, 0),
       (1005, '1005', 'Dianteiro reclassificado', 505, NULL, 0), (1006, '1006', 'Kit', 506, 60, 0),
       (1007, '1007', 'Dianteiro substituto', 507, NULL, 0), (1008, '1008', 'Miúdos', 508, NULL, 0);
INSERT INTO quelt_pcp.tabela_pcp (id_tabela_pcp, descricao, data_programacao) VALUES (1, 'Plano', current_date);
INSERT INTO quelt_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto) VALUES (1, 1, 1001);
INSERT INTO quelt_pcp.familia_materia_prima (id_familia, codigo_material) VALUES (7, 501), (7, 502), (7, 507);
INSERT INTO quelt_ven.composicao (sequencial_produto, sequencial_produto_filho) VALUES (1005, 1001);
INSERT INTO quelt_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto) VALUES (1, 1, 1006);
INSERT INTO quelt_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, codigo_material, alteracao_producao)
VALUES (61, 60, 501, 1);
INSERT INTO quelt_pcp.ficha_tecnica_item_sub (id_ficha_tecnica_item, codigo_material) VALUES (61, 507);
)");
    }

    // The codes the product entry admits under the rule, for the order of
    // product 1001 in plan 1 of family 7.
    QStringList admitidos(const RegraBuscaProduto& regra)
    {
        DadosEstacao dados(db);
        // Family 7 is passed in every case, even where ordemTemFamilia is false, so the cases
        // differ only in the rule.
        dados.BuscaProduto(regra, 1, 1001, 7);
        QStringList codigos;
        sql::Query& q = *dados.Q_BuscaProduto;
        for (q.First(); !q.Eof(); q.Next())
            codigos << q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString();
        return codigos;
    }

    // Declared before db so that it is destroyed after it: the connection goes away before the
    // database it was opened on.
    test::ScratchDatabase scratch;
    sql::Database db;
};

struct CasoRegra {
    const char* nome;
    RegraBuscaProduto regra;
    // Must be listed in ascending order, because the test sorts what it found before comparing.
    QStringList codigos;
};

// In the yield cases, family 7 (501, 502, 507) gives 1001, 1002 and 1007; exigeMateriaPrimaOP cuts
// that to 1001; reclassification then adds 1005 and substitution brings back 1007, while 1002
// stays out. With versaoControleEstoque 2, setting every other flag adds only 1005. Product 1008
// shows up only when nothing restricts the search.
TEST_F(BuscaProdutoTest, EachRuleAdmitsTheProductsOfItsSets)
{
    // versaoControleEstoque, utilizaRendimento, exigeMateriaPrimaOP,
    // ordemTemFamilia, reclassificaProdutos, permiteSubstituto
    const CasoRegra casos[] = {
        {"second generation: the plan's products", {2, 0, 0, false, false, false}, {"1001"}},
        {"second generation, reclassified", {2, 1, 1, true, true, true}, {"1001", "1005"}},
        {"yield: the family's raw materials", {1, 1, 0, true, false, false}, {"1001", "1002", "1007"}},
        {"yield, order's own raw material", {1, 1, 1, true, false, false}, {"1001"}},
        {"yield, every set", {1, 1, 1, true, true, true}, {"1001", "1005", "1007"}},
        {"yield without a family: the order's product", {1, 1, 1, false, false, false}, {"1001"}},
        {"order's product, substitutes of the family", {1, 0, 1, false, true, true}, {"1001", "1005", "1007"}},
        {"nothing restricted", {1, 0, 0, true, true, true}, {"1001", "1002", "1005", "1006", "1007", "1008"}},
    };
    for (const CasoRegra& c : casos) {
        QStringList codigos = admitidos(c.regra);
        // Row order is not part of the check, but a product returned twice would still fail it.
        codigos.sort();
        // EXPECT lets the remaining rules run after a mismatch, and nome tells which one failed.
        EXPECT_EQ(codigos, c.codigos) << c.nome;
    }
}

} // namespace
