// Scan-to-verify without a screen: the code a printed label carries, and
// a supervisor's release of a label that was never read back, decided by
// the server.
#include <gtest/gtest.h>

#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "screens/station/core/verificacao_etiqueta.h"
#include "tests/support/operator_roles.h"
#include "tests/support/scratch_database.h"

using namespace quelt;
using station::ModoVerificacao;
using station::VerificacaoEtiqueta;

namespace {

// One label and the code expected from it. An empty codigo means that the label carries no code,
// and nome serves as the name of the test case.
struct CasoCodigo {
    const char* nome;
    QStringList linhas;
    const char* codigo;
};

const CasoCodigo casosCodigo[] = {
    {"FirstBarcodeOfTheLabel", {"^XA^FO1,1^A0N,20,20^FDCX0001^FS", "^FO1,40^BY2^BCN,60,Y,N,N^FD0001^FS", "^FO1,90^B3N,N,40^FD77^FS^XZ"}, "0001"},
    {"HexEscapesRead", {"^XA^FO1,1^BCN,60^FH\\^FDA\\5EB^FS^XZ"}, "A^B"},
    {"StartInvocationIsNotData", {"^XA^FO1,1^BCN,60,Y,N,N,A^FD>;12345678^FS^XZ"}, "12345678"},
    {"QrCodeWithoutItsPrefix", {"^XA^FO1,1^BQN,2,4^FDQA,0042^FS^XZ"}, "0042"},
    {"TextOnlyHasNoCode", {"^XA^FO1,1^A0N,20,20^FD0001^FS^XZ", "CAIXA 0001"}, ""},
};

// Has to stand in the namespace of CasoCodigo, where the test library looks it up. A failure then
// shows the case's name instead of a dump of its bytes.
void PrintTo(const CasoCodigo& c, std::ostream* os)
{
    *os << c.nome;
}

} // namespace

class CodigoDaEtiqueta : public ::testing::TestWithParam<CasoCodigo> {};

TEST_P(CodigoDaEtiqueta, IsWhatAReaderGetsFromTheLabel)
{
    // QString compares null and empty as equal, so the row without a barcode accepts either
    // result.
    EXPECT_EQ(VerificacaoEtiqueta::CodigoDaEtiqueta(GetParam().linhas), QString::fromUtf8(GetParam().codigo));
}

// The names given here must be unique and made of letters and digits, so a new row needs a nome of
// that form.
INSTANTIATE_TEST_SUITE_P(Verificacao, CodigoDaEtiqueta, ::testing::ValuesIn(casosCodigo),
                         [](const auto& info) { return std::string(info.param.nome); });

// The terminal's last box waits for its label; the release is a supervisor's.
class LiberacaoEtiqueta : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.OpenWith(scratch.keywords());
        // Box 1 is already verified and box 2 waits on the same terminal, so loading has to pick
        // by situation and not just by terminal. Box 3 waits on T2 and must come through the
        // release unchanged.
        db.ExecuteDirect(R"(
INSERT INTO quelt_pcp.ordem_producao (id_ordem_producao) VALUES (5), (6);
INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, nome_terminal, data_movimento,
    codigo_etiqueta, situacao_etiqueta)
VALUES (1, 5, 1, 10, 'T1', localtimestamp(0), 'CX0001', 'V'),
       (2, 5, 2, 11, 'T1', localtimestamp(0), 'CX0002', 'P'),
       (3, 6, 1, 12, 'T2', localtimestamp(0), 'CX0009', 'P');
)");
    }

    QString valor(const QString& sql) { return test::PrimeiroValor(db, sql); }

    // Declared before db, so that it is destroyed after the connection that uses it.
    test::ScratchDatabase scratch;
    sql::Database db{QStringLiteral("Data_Base")};
};

TEST_F(LiberacaoEtiqueta, OnlyASupervisorReleasesAndTheReleaseIsLogged)
{
    VerificacaoEtiqueta v(db, QStringLiteral("T1"), ModoVerificacao::Exige);
    // The waiting box comes from the table, not from a print made by this object. Nothing is
    // pending until it is loaded.
    v.Carrega();
    ASSERT_TRUE(v.Pendente());
    EXPECT_EQ(v.Pendente()->codigo, QStringLiteral("CX0002"));
    ASSERT_TRUE(v.Bloqueio());
    EXPECT_TRUE(v.Bloqueio()->texto.contains(QStringLiteral("0002")));

    test::OperatorRoles papeis(db);
    const QString operador = papeis.operador(QStringLiteral("oper"), QStringLiteral("s1"));
    const QString supervisor = papeis.supervisor(QStringLiteral("sup"), QStringLiteral("s2"));

    // The release runs on the connection passed in, logged in as the person who authorises it, and
    // not on db. A plain operator's login is turned down by the server, and the box has to stay
    // pending both in memory and in the table.
    sql::Database outro(QStringLiteral("login_operador"));
    outro.OpenWith(test::OperatorRoles::keywords(scratch.name(), operador, QStringLiteral("s1")));
    EXPECT_THROW(v.Libera(outro, 5), sql::SqlError);
    EXPECT_TRUE(v.Pendente());
    EXPECT_EQ(valor("SELECT situacao_etiqueta FROM quelt_pec.pesagem_desossa WHERE id_pesagem_desossa = 2"), "P");

    sql::Database sup(QStringLiteral("login_supervisor"));
    sup.OpenWith(test::OperatorRoles::keywords(scratch.name(), supervisor, QStringLiteral("s2")));
    v.Libera(sup, 5);
    EXPECT_FALSE(v.Pendente());
    EXPECT_FALSE(v.Bloqueio());
    // The situation letter and a boolean joined as text: "L" and "true" mean released, with the
    // verification time filled in as well.
    EXPECT_EQ(valor("SELECT situacao_etiqueta || (data_verificacao_etiqueta IS NOT NULL) FROM quelt_pec.pesagem_desossa "
                    "WHERE id_pesagem_desossa = 2"),
              "Ltrue");
    // The logged user is the supervisor's login and not the station's own. The weighing's number 2
    // is written as four digits, "0002".
    EXPECT_EQ(valor("SELECT username || ' ' || liberacao || ' ' || descricao FROM quelt_pec.pesagem_desossa_log "
                    "WHERE id_pesagem_desossa = 2"),
              supervisor + " ETIQUETA ETIQUETA NAO VERIFICADA - PESAGEM 0002 - ETIQUETA CX0002");
    // Another terminal's box is that terminal's own business.
    EXPECT_EQ(valor("SELECT situacao_etiqueta FROM quelt_pec.pesagem_desossa WHERE id_pesagem_desossa = 3"), "P");

    // Opened again, the station finds nothing waiting.
    VerificacaoEtiqueta outraVez(db, QStringLiteral("T1"), ModoVerificacao::Exige);
    // A new object shares no memory with the one that released the box, so this shows that the
    // release is read back from the table.
    outraVez.Carrega();
    EXPECT_FALSE(outraVez.Pendente());
}
