// Groups whose units go to two orders (a stored pallet, a hook rack read
// label by label), recorded by two stations at once: each takes the
// orders' locks in ascending id order before its first unit, so they wait
// for each other and never deadlock.
#include <gtest/gtest.h>

#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/transaction.h"
#include "screens/station/core/contexto_confirmacao.h"
#include "screens/station/core/dados_confirmacao.h"
#include "screens/station/core/estado_estacao.h"
#include "screens/station/core/gravacao_pesagem.h"
#include "screens/station/core/instantaneo.h"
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

    QString valor(const QString& sql) { return test::PrimeiroValor(db, sql); }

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

// A hook rack read label by label in the reader-and-scale mode: two pieces
// whose labels name orders 2 and 1 (or 1 and 2), recorded as one box in a
// transaction of its own.
void gravaGancheira(sql::Database& estacao, double primeiraOrdem, double segundaOrdem)
{
    station::DadosConfirmacao dados(estacao);
    station::EstadoEstacao estado;
    estado.nomeTerminal = QStringLiteral("ESTACAO-%1").arg(qint64(primeiraOrdem));
    station::ContextoConfirmacao contexto;
    station::InstantaneoPesagem caixa;
    caixa.modo = 3;
    caixa.formaEntrada = QStringLiteral("A");
    caixa.idOrdemProducao = 1;
    caixa.peso = station::Gramas(20000);
    caixa.unidades = 2;
    caixa.gancheira = true;
    caixa.pecasGancheira = 2;
    caixa.listaEtiquetasAberta = true;
    for (int i = 1; i <= 2; ++i) {
        station::EtiquetaGancheira e;
        e.idEtiqueta = i;
        e.idOrdemProducao = i == 1 ? primeiraOrdem : segundaOrdem;
        e.sequencialProduto = e.idOrdemProducao == 1 ? 1001 : 1002;
        e.codbarEtiqueta = QStringLiteral("R0000000000%1%2").arg(qint64(primeiraOrdem)).arg(i);
        caixa.etiquetasGancheira.push_back(e);
    }
    station::UnidadeLida unidade;
    station::FatosConfirmacao fatos;
    fatos.sequencialProduto = 1001;
    sql::Transaction tx(estacao);
    fatos.idPesagemDesossa = dados.ProximoIdPesagem();
    station::GravacaoPesagem gravacao(dados, estado, contexto);
    const station::ResultadoGravacao r = gravacao.Grava(caixa, unidade, fatos, 2);
    if (r.fim == station::FimGravacao::Gravada)
        tx.Commit();
}

TEST_F(TravasOrdens, TwoHookRacksReadLabelByLabelSpanningTwoOrdersAreBothRecorded)
{
    sql::Database terceira(QStringLiteral("terceira_sessao"));
    terceira.OpenWith(scratch.keywords());
    sql::Transaction segura(terceira);
    terceira.ExecuteDirect(QStringLiteral("SELECT 1 FROM quelt_pcp.ordem_producao FOR NO KEY UPDATE"));
    test::OutraConexao a(scratch, [](sql::Database& e) { gravaGancheira(e, 2, 1); });
    test::OutraConexao b(scratch, [](sql::Database& e) { gravaGancheira(e, 1, 2); });
    EXPECT_TRUE(test::EsperaTravas(scratch, 2, [&] { return a.Terminou() && b.Terminou(); }));
    segura.Commit();
    EXPECT_EQ(a.Termina().toStdString(), "");
    EXPECT_EQ(b.Termina().toStdString(), "");
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(id_ordem_producao || ':' || n, ' ' ORDER BY id_ordem_producao) "
                                   "FROM (SELECT id_ordem_producao, count(*) AS n FROM quelt_pec.pesagem_desossa "
                                   "GROUP BY 1) x")),
              "1:2 2:2");
}

} // namespace
