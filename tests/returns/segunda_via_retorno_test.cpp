// A second copy of a return's label: a person the server accepts, with the
// employee's permission, gives a reason; the worker records and prints it.
#include <QLineEdit>
#include <QToolButton>
#include <atomic>
#include <unistd.h>

#include "screens/labels/impressao_2via.h"
#include "screens/production/verifica_senha.h"
#include "tests/returns/retorno_fixture.h"

namespace quelt::test {
namespace {

// preparaCom records a return and queues the login, and each test then queues the screen that
// follows it. Answers are used in the order queued, so the login must come first.
class SegundaViaRetorno : public RetornoTest {
protected:
    void SetUp() override
    {
        RetornoTest::SetUp();
        static std::atomic<int> contador{0};
        // Roles belong to the whole PostgreSQL server and not to one database, so the process id
        // and a counter keep the names of parallel or successive tests apart, as in
        // supretorno_4321_0.
        supervisor = QStringLiteral("supretorno_%1_%2").arg(::getpid()).arg(contador++);
        exec(QStringLiteral("CREATE ROLE \"%1\" LOGIN PASSWORD 'segredo'").arg(supervisor));
        exec("INSERT INTO quelt_pcp.motivo_segunda_via (descricao, id_motivo_segunda_via) VALUES ('Etiqueta rasgada', "
             "3)");
    }
    void TearDown() override
    {
        // The base class goes first: it waits for the label workers and closes the screen before
        // the role is dropped.
        RetornoTest::TearDown();
        exec(QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(supervisor));
    }

    // The employee and the return whose label is reprinted.
    screens::TF_PesagemDesossaRetorno& preparaCom(int permite)
    {
        exec(QStringLiteral("INSERT INTO quelt_rh.funcionario (username, permite_impressao_2_via) VALUES ('%1', %2)")
                 .arg(supervisor)
                 .arg(permite));
        auto& tela = abreRetorno();
        // GravaRetorno records the return and its box 00007000 without printing, so whatever
        // reaches porta later comes from the second copy.
        gravado = returns::GravaRetorno(db, pedido(2500));
        EXPECT_EQ(gravado.estado, returns::ResultadoRetorno::Estado::Gravado);
        // The return was written outside the screen, so the list is loaded again to hold the row
        // to reprint.
        tela.Dados().AbreRetornos(1);
        // The supervisor logs in; the server checks the password.
        dialogs.thenShownScreen([this](QDialog& d) {
            auto& login = static_cast<screens::TF_VerificaSenha&>(d);
            // The role was created in lower case and PostgreSQL compares role names exactly, so a
            // login typed in upper case works only if the name is converted on the way.
            login.Usuario->setText(supervisor.toUpper());
            login.Senha->setText(QStringLiteral("segredo"));
            login.SpeedButton2->click();
        });
        return tela;
    }
    int segundasVias() { return conta(QStringLiteral("SELECT count(*) FROM quelt_pcp.segunda_via")); }

    QString supervisor;
    returns::ResultadoRetorno gravado;
};

TEST_F(SegundaViaRetorno, RefusedToAnEmployeeWithoutPermission)
{
    auto& tela = preparaCom(0);
    dialogs.thenScreen(ok());
    tela.btnSegundaViaGarraoClick();
    ASSERT_TRUE(labels::TGeraEtiquetaTesteira::AguardarTodos(std::chrono::seconds(60)));
    EXPECT_EQ(mensagens(),
              QStringList{"Usuário sem permissão para emitir segunda via de etiqueta! Verifique as "
                          "permissões no cadastro de funcionário!"});
    EXPECT_EQ(fontes, QList<int>{27});
    EXPECT_EQ(segundasVias(), 0);
    // The login was accepted and the permission of 0 refused, so neither a record nor a file may
    // exist.
    EXPECT_FALSE(QFile::exists(porta));
}

TEST_F(SegundaViaRetorno, PrintedAndRecordedForAnEmployeeWithPermission)
{
    auto& tela = preparaCom(1);
    dialogs.thenShownScreen([](QDialog& d) {
        auto& motivo = static_cast<labels::TF_Impressao2Via&>(d);
        // Reason 3 is the one SetUp inserted, and the same 3 is expected in the segunda_via row.
        motivo.edtMotivo->setText(QStringLiteral("3"));
        motivo.SpeedButton2->click();
    });
    tela.btnSegundaViaGarraoClick();
    // The worker both records and prints the copy, so the database checks need this wait as much
    // as the file does.
    ASSERT_TRUE(labels::TGeraEtiquetaTesteira::AguardarTodos(std::chrono::seconds(60)));
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('\n').toStdString();
    // The copy repeats the box's own number; taking a new one from the sequence would have printed
    // 00007001.
    EXPECT_EQ(impresso(), QByteArray("^XA00007000^XZ\r\n"));
    // The leading "t" is PostgreSQL's text for true: the record belongs to the return's new box.
    EXPECT_EQ(valor(QStringLiteral("SELECT concat_ws('|', id_lote_entrada = %1, id_motivo_segunda_via, estacao) "
                                   "FROM quelt_pcp.segunda_via")
                        .arg(gravado.idLoteEntrada)),
              QStringLiteral("t|3|TERMINAL_ESTACAO"));
    EXPECT_EQ(conta(QStringLiteral("SELECT segunda_via FROM quelt_pcp.lote_entrada WHERE id_lote_entrada = %1")
                        .arg(gravado.idLoteEntrada)),
              1);
    EXPECT_TRUE(tela.etq.seta2ViaImpressa);
}

} // namespace
} // namespace quelt::test
