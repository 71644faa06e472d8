// The module on a connection string that names two servers and asks for
// the one that takes writes, as a plant with a standby runs it: the server
// that takes writes changes (the old one comes back read-only, the other
// takes writes) and the module's shared connection, the label worker's and
// the stop controller's own, and the audit tool all follow it; none stays
// on the first host of the list or on the server it first reached.

#include <QFile>
#include <QTemporaryDir>
#include <chrono>

#include <gtest/gtest.h>

#include "frame/module_lifecycle.h"
#include "frame/shared_routines.h"
#include "labels/gera_etiqueta_testeira.h"
#include "labels/label_routines.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/transaction.h"
#include "screens/production/registro_paradas.h"
#include "tests/reconnect/etiqueta_modelo.h"
#include "tests/reconnect/private_cluster.h"
#include "tests/support/auditoria_estoque.h"
#include "tests/support/production_list_rows.h"

using namespace quelt;
using namespace std::chrono_literals;

namespace {

constexpr auto kTerminal = "TERMINAL_DOIS_HOSTS";

class MultiHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("ClientName", kTerminal);
        // Each server tells itself apart: its own label layout and its own
        // number of stop categories.
        int categorias = 1;
        for (auto* c : {&a, &b}) {
            c->start();
            sql::Database f(QStringLiteral("Fixture"));
            f.OpenWith(c->keywords());
            f.ExecuteDirect(test::LinhasBaseDaLista());
            f.ExecuteDirect(QStringLiteral(R"(
INSERT INTO quelt_ven.layout_exp (id_layout_exp, descricao, sql, layout_etiqueta, novo_layout, ativo)
VALUES (30, 'Modelo', 'select :NUMERO_CAIXA as numero_caixa', '^XA%1<<NUMERO_CAIXA>>^XZ', 1, 1);
INSERT INTO quelt_pcp.categoria_parada (id_categoria_parada, descricao)
SELECT g, 'Categoria ' || g FROM generate_series(1, %2) g;
)")
                                .arg(c == &a ? QStringLiteral("A") : QStringLiteral("B"))
                                .arg(categorias++));
        }
        somenteLeitura(b, true);
    }

    void TearDown() override
    {
        frame::ModuleLibExit();
        host.Close();
        a.remove();
        b.remove();
    }

    // A server that refuses writes, as a standby (or a demoted primary) does
    // for target_session_attrs.
    static void somenteLeitura(test::PrivateCluster& c, bool sim)
    {
        sql::Database f(QStringLiteral("Admin"));
        f.OpenWith(c.keywords());
        f.ExecuteDirect(sim ? QStringLiteral("ALTER SYSTEM SET default_transaction_read_only = on")
                            : QStringLiteral("ALTER SYSTEM RESET default_transaction_read_only"));
        f.ExecuteDirect(QStringLiteral("SELECT pg_reload_conf()"));
    }

    // Both servers, the read-only one first, as one libpq connection list.
    std::vector<std::pair<QString, QString>> ambos() const
    {
        const auto ka = a.keywords();
        const auto kb = b.keywords();
        return {{QStringLiteral("host"), kb[0].second + QLatin1Char(',') + ka[0].second},
                {QStringLiteral("port"), b.port() + QLatin1Char(',') + a.port()},
                {QStringLiteral("dbname"), QStringLiteral("quelt")},
                {QStringLiteral("user"), QStringLiteral("quelt_test")},
                {QStringLiteral("target_session_attrs"), QStringLiteral("read-write")},
                {QStringLiteral("sslmode"), QStringLiteral("prefer")}};
    }

    QString porta(sql::Database& db)
    {
        sql::Query q(db);
        q.SetSQL(QStringLiteral("SELECT current_setting('port')"));
        q.Open();
        return q.Fields(0).AsString();
    }

    test::PrivateCluster a;
    test::PrivateCluster b;
    sql::Database host{QStringLiteral("Host")};
};

} // namespace

TEST_F(MultiHost, EveryConnectionFollowsTheServerThatTakesWrites)
{
    host.OpenWith(ambos());
    host.ExecuteDirect(QStringLiteral(
        "SELECT pkg_quelt.set_empresa(1);"
        "INSERT INTO quelt.quelt_session (name, n_value, c_value)"
        " VALUES ('*BDE*LANGUAGE', 1, '1'), ('*BDE*DEFAULT COMPANY', 2, '1')"));
    frame::ModuleDBSync(host.Handle());
    sql::Database& shared = sql::Database::Shared();

    // What another connection of the module is opened with: the whole list,
    // the session kind asked for and the TLS setting, never the one host
    // reached.
    std::map<QString, QString> parametros;
    for (const auto& [k, v] : shared.ConnectionParameters())
        parametros[k] = v;
    EXPECT_EQ(parametros[QStringLiteral("host")], ambos()[0].second);
    EXPECT_EQ(parametros[QStringLiteral("port")], ambos()[1].second);
    EXPECT_EQ(parametros[QStringLiteral("target_session_attrs")], QStringLiteral("read-write"));
    EXPECT_EQ(parametros[QStringLiteral("sslmode")], QStringLiteral("prefer"));

    labels::TGeraEtiquetaTesteira::DefinirPausaEntreEtiquetas(0);
    QTemporaryDir dir;
    auto imprime = [&](const QString& numero) { return test::ImprimeEtiquetaModelo(shared, dir, numero, kTerminal); };
    production::RegistroParadas registro(shared);
    auto categoriasDuranteTransacao = [&] {
        sql::Transaction tx(shared);
        EXPECT_TRUE(registro.UsaConexaoPropria());
        const auto categorias = registro.Categorias();
        tx.Rollback();
        return categorias.size();
    };

    // The read-only server comes first in the list and is passed over.
    EXPECT_EQ(porta(shared), a.port());
    EXPECT_EQ(imprime(QStringLiteral("00000001")), QByteArray("^XAA00000001^XZ\r\n"));
    EXPECT_EQ(categoriasDuranteTransacao(), 1u);

    // The standby takes over: the old server comes back refusing writes,
    // every session it had ended.
    somenteLeitura(b, false);
    somenteLeitura(a, true);
    a.restart();
    EXPECT_THROW(frame::DataHoraServidor(), sql::ConnectionError);

    EXPECT_EQ(porta(shared), b.port());
    EXPECT_EQ(imprime(QStringLiteral("00000002")), QByteArray("^XAB00000002^XZ\r\n"));
    EXPECT_EQ(categoriasDuranteTransacao(), 2u);
    labels::TGeraEtiquetaTesteira::DefinirPausaEntreEtiquetas(800);

    // The audit tool on the same list reaches the server that takes writes.
    const test::Auditoria auditoria = test::AuditaEstoque(QStringLiteral(QUELT_AUDIT_TOOL), ambos());
    EXPECT_EQ(auditoria.saida, 0) << auditoria.texto.toStdString();
}
