// The station reading real scales: serial scales on pseudo-terminals,
// network scales on loopback, the generic routine over the real capture,
// the fixed-layout routine, and input arriving while an operation runs.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include "frame/terminal_parametros.h"
#include "platform/serial/tcp_link.h"
#include "screens/station/grupo_opcoes.h"
#include "screens/station/lista_balancas.h"
#include "screens/base/num_edit.h"
#include "screens/station/core/valores.h"
#include "tests/station/estacao_fixture.h"

using namespace quelt;
using namespace quelt::screens;
using quelt::test::EstacaoTest;
using quelt::test::waitUntil;

namespace {

QByteArray quadro(const char* peso, char estab = 'S')
{
    return QByteArray("\x02") + estab + peso + "\r";
}

// A network scale on loopback: every client gets what is sent.
class BalancaTcp {
public:
    BalancaTcp()
    {
        servidor.listen(QHostAddress::LocalHost);
        QObject::connect(&servidor, &QTcpServer::newConnection, &servidor, [this] {
            while (QTcpSocket* s = servidor.nextPendingConnection())
                clientes << s;
        });
    }
    quint16 porta() const { return servidor.serverPort(); }
    bool conectado() const { return !clientes.isEmpty() && clientes.last()->state() == QAbstractSocket::ConnectedState; }
    void envia(const QByteArray& dados)
    {
        for (QTcpSocket* s : clientes)
            if (s->state() == QAbstractSocket::ConnectedState) {
                s->write(dados);
                s->flush();
            }
    }
    QTcpServer servidor;
    QList<QTcpSocket*> clientes;
};

// The tests weigh without a carrier.
void NumEditZero(TF_PesagemDesossaDetalhe& e)
{
    e.NumEdit1->SetValue(0);
    e.Executa([&] { e.NumEdit1Exit(); });
}

// Answers message boxes, running something while the box is open.
class MensagemAberta : public ui::DialogResponder {
public:
    explicit MensagemAberta(std::function<void()> enquantoAberta)
        : enquantoAberta_(std::move(enquantoAberta)), anterior_(ui::DialogService::instance().setResponder(this))
    {
    }
    ~MensagemAberta() override { ui::DialogService::instance().setResponder(anterior_); }
    ui::DialogAnswer answer(const ui::DialogRequest& request) override
    {
        textos << request.text;
        enquantoAberta_();
        return {ui::DialogButton::Ok, {}, 1};
    }
    QStringList textos;

private:
    std::function<void()> enquantoAberta_;
    ui::DialogResponder* anterior_;
};

class EstacaoBalanca : public EstacaoTest {
protected:
    // Confirmations stand for the confirmation of the next issue: the
    // weighing is taken (the scale must be emptied before the next box).
    void registraConfirmacoes()
    {
        TF_PesagemDesossaDetalhe::SetExtensoes(
            test::Extensao(&TF_PesagemDesossaDetalhe::Extensoes::confirma, [this](TF_PesagemDesossaDetalhe& e, QObject*) {
                confirmadas << e.Instantaneo().peso.valor();
                e.InicioConfirmacao();
            }));
    }
    QList<qint64> confirmadas;

    // The station confirming by itself, the reading open, a box of 12.5 kg
    // put on the scale and taken; the box stays on the scale.
    TF_PesagemDesossaDetalhe& umaCaixaTomada(test::PtyPeer& balanca)
    {
        exec("UPDATE quelt_rh.funcionario SET permitir_pesagem_desossa_aut = 1");
        registraConfirmacoes();
        auto& e = abre();
        NumEditZero(e);
        e.SpeedButton10Click();
        balanca.send(quadro("012500"));
        EXPECT_TRUE(waitUntil([&] { return confirmadas.size() == 1; }));
        return e;
    }
};

TEST_F(EstacaoBalanca, TheCapturedIndicatorOnASerialPortThroughTheGenericRoutine)
{
    auto& balanca = balancaNoPty(QStringLiteral("balanca"));
    // The indicator's layout: "p" at 3 is stable, the weight at 5 with 2 decimals.
    exec("UPDATE quelt_pcp.parametro_balanca SET posicoes_estab = 3, caracter_estab = 'p', posicoes_peso = 5, "
         "numero_decimais = 2");
    exec("UPDATE quelt_rh.funcionario SET permitir_pesagem_desossa_aut = 1");
    registraConfirmacoes();
    auto& e = abre();
    ASSERT_TRUE(e.CheckBox1->isChecked());
    EXPECT_EQ(e.lblEstadoBalanca->text(), QStringLiteral("Balança %1 conectada").arg(portaDaBalanca()));
    NumEditZero(e);
    e.SpeedButton10Click();
    ASSERT_TRUE(e.Estado().pesagem.Pesando);

    QFile captura(test::sourceDir() + "/tests/devices/fixtures/continuous-18byte-capture.dat");
    ASSERT_TRUE(captura.open(QIODevice::ReadOnly));
    QByteArray bytes = captura.readAll();
    for (char& b : bytes)
        b = char(b & 0x7F);  // as a 7E1 port delivers them
    balanca.send(bytes);
    ASSERT_TRUE(waitUntil([&] { return e.Label8->text() == "3.670"; })) << e.Label8->text().toStdString();
    // One box: 5.67, 7.10 and 5.10 stood on a scale nobody emptied.
    EXPECT_EQ(confirmadas, (QList<qint64>{5000}));
    EXPECT_EQ(e.Edit2->text(), "5.000");
}

TEST_F(EstacaoBalanca, ClosingAndOpeningTheReadingWaitsForAnEmptyScale)
{
    auto& balanca = balancaNoPty(QStringLiteral("balanca"));
    auto& e = umaCaixaTomada(balanca);
    ASSERT_EQ(confirmadas.size(), 1);

    // The operator closes and opens the reading with the box still there.
    e.SpeedButton10Click();
    e.SpeedButton10Click();
    ASSERT_TRUE(e.Estado().pesagem.Pesando);
    EXPECT_FALSE(e.Estado().pesagem.Nova_Pesagem);
    balanca.send(quadro("012500") + quadro("012510", 'M') + quadro("012500"));
    ASSERT_TRUE(waitUntil([&] { return e.Label8->text() == "12.500" && e.Label22->palette().color(QPalette::WindowText) == QColor("#2ecc40"); }));
    EXPECT_EQ(confirmadas.size(), 1);
    EXPECT_FALSE(e.Estado().pesagem.Nova_Pesagem);

    // Emptied: the next box is taken.
    balanca.send(quadro("000200", 'M') + quadro("013000"));
    ASSERT_TRUE(waitUntil([&] { return confirmadas.size() == 2; }));
    EXPECT_EQ(confirmadas[1], 13000);
}

TEST_F(EstacaoBalanca, AChangeOfModeDoesNotTakeTheBoxLeftOnTheScaleAgain)
{
    auto& balanca = balancaNoPty(QStringLiteral("balanca"));
    auto& e = umaCaixaTomada(balanca);
    ASSERT_EQ(confirmadas.size(), 1);

    // The mode chosen again with the box still there, then F1.
    e.cxRadioGroup1Click();
    ASSERT_EQ(e.Modo(), 0);
    e.SpeedButton10Click();
    ASSERT_TRUE(e.Estado().pesagem.Pesando);
    balanca.send(quadro("012500"));
    ASSERT_TRUE(waitUntil([&] { return e.Label8->text() == "12.500"; }));
    EXPECT_EQ(confirmadas.size(), 1);

    // Lifted and the next box put on: this indicator sends settled readings
    // only, and the settled empty scale is seen as empty.
    balanca.send(quadro("000000") + quadro("013000"));
    ASSERT_TRUE(waitUntil([&] { return confirmadas.size() == 2; })) << e.Label8->text().toStdString();
    EXPECT_EQ(confirmadas[1], 13000);
}

TEST_F(EstacaoBalanca, FixedLayoutToledoReadsTwelveFiftyAndNeedsTwoEqualSettledReadings)
{
    auto& balanca = balancaNoPty(QStringLiteral("toledo"));
    // TOLEDO: start 2, end 3, stability "S", 2 decimals (the list's numero_decimais).
    exec("UPDATE quelt_pcp.parametro_balanca SET balanca = 'TOLEDO', inicio_string = 2, fim_string = 3, "
         "numero_decimais = 2, caracter_estab = 'S'");
    exec("UPDATE quelt_pcp.parametro_balanca_item SET id_balanca = 2");
    exec("UPDATE quelt_rh.funcionario SET permitir_pesagem_desossa_aut = 1");
    registraConfirmacoes();
    auto& e = abre();
    NumEditZero(e);
    e.SpeedButton10Click();
    auto toledo = [](const char* digitos, char estab) {
        return QByteArray("\x02") + 'a' + estab + 'b' + digitos + "xyz\x03";
    };
    balanca.send(toledo("001250", 'M'));
    ASSERT_TRUE(waitUntil([&] { return e.Label8->text() == "12.500"; }));
    // Exactly 2 kg right after a reset: the first settled reading waits.
    balanca.send(toledo("000200", 'S'));
    ASSERT_TRUE(waitUntil([&] { return e.Label8->text() == "2.000"; }));
    EXPECT_TRUE(confirmadas.isEmpty());
    balanca.send(toledo("000200", 'S'));
    ASSERT_TRUE(waitUntil([&] { return confirmadas.size() == 1; }));
    EXPECT_EQ(confirmadas[0], 2000);
}

TEST_F(EstacaoBalanca, NetworkScalesSwitchToTheChosenOne)
{
    BalancaTcp a;
    BalancaTcp b;
    exec(QStringLiteral(R"(
UPDATE quelt_pcp.parametro_balanca SET terminal_sem_porta_serial = 0, inicio_string = 2, fim_string = 13,
       posicoes_estab = 2, caracter_estab = 'S', posicoes_peso = 3, tamanho_string = 6, numero_decimais = 3,
       utiliza_estabilizacao_balanca = 1;
DELETE FROM quelt_pcp.parametro_balanca_item;
INSERT INTO quelt_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, padrao,
                                              comunicacao, ip, ip_porta)
VALUES (21, 1, 1, 1, 'I', '127.0.0.1', %1), (22, 1, 1, 0, 'I', '127.0.0.1', %2);
)")
             .arg(a.porta())
             .arg(b.porta()));
    auto& e = abre();
    ASSERT_EQ(e.cmbBalanca->count(), 2);
    EXPECT_TRUE(e.cmbBalanca->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return a.conectado(); }));
    NumEditZero(e);
    e.SpeedButton10Click();
    a.envia(quadro("004000"));
    ASSERT_TRUE(waitUntil([&] { return e.Label8->text() == "4.000"; }));

    // The operator picks the second scale: it is read, the first no more.
    e.cmbBalanca->setCurrentIndex(1);
    e.cmbBalancaClick();
    EXPECT_EQ(e.parametroPeriferico.balancaIpPorta, b.porta());
    ASSERT_TRUE(waitUntil([&] { return b.conectado(); }));
    ASSERT_TRUE(e.Estado().pesagem.Pesando);
    a.envia(quadro("004444"));
    b.envia(quadro("007000"));
    ASSERT_TRUE(waitUntil([&] { return e.Label8->text() == "7.000"; }));
    QTest::qWait(100);
    EXPECT_EQ(e.Label8->text(), "7.000");
    EXPECT_EQ(e.lblEstadoBalanca->text(), QStringLiteral("Balança 127.0.0.1:%1 conectada").arg(b.porta()));
}

TEST_F(EstacaoBalanca, DevicesAreFoundByTheirPortNotByPositionAndTheChosenItemsParametersStay)
{
    auto& balanca = balancaNoPty(QStringLiteral("zbalanca"));
    // Items of a kind without a device sort before the scale's port, and
    // the last port read belongs to another item.
    exec(R"(
INSERT INTO quelt_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, padrao,
                                              comunicacao, porta, posicoes_peso)
VALUES (31, 1, 1, 0, 'X', '/A/PRIMEIRA', 3), (32, 1, 1, 0, 'S', '/ZZ/ULTIMA', 9);
)");
    auto& e = abre();
    EXPECT_EQ(e.parametroPeriferico.id_parametro_balanca_item, 11);
    EXPECT_EQ(e.parametroPeriferico.PosicoesInicioPeso, 3);
    EXPECT_EQ(e.Balancas().Tamanho(), 2u);
    NumEditZero(e);
    e.SpeedButton10Click();
    balanca.send(quadro("003210"));
    ASSERT_TRUE(waitUntil([&] { return e.Label8->text() == "3.210"; }));
}

TEST_F(EstacaoBalanca, AStringArrivingWhileAMessageIsOpenIsHandledAfterItNotInsideIt)
{
    auto& balanca = balancaNoPty(QStringLiteral("balanca"));
    auto& e = abre();
    e.SpeedButton10Click();
    balanca.send(quadro("001000", 'M'));
    ASSERT_TRUE(waitUntil([&] { return e.Label8->text() == "1.000"; }));

    // The rocker without a product is refused in a message screen; the
    // scale keeps sending while it is open.
    QString mostradoDuranteMensagem;
    {
        MensagemAberta mensagem([&] {
            balanca.send(quadro("009999", 'M'));
            waitUntil([&] { return e.Fila().Pendentes() > 0; }, 3000);
            mostradoDuranteMensagem = e.Label8->text();
        });
        e.chkBalancim->click();
        ASSERT_EQ(mensagem.textos, (QStringList{"É Necessário informar o produto!"}));
    }
    EXPECT_EQ(mostradoDuranteMensagem, "1.000");
    EXPECT_EQ(e.Label8->text(), "9.999");
    EXPECT_EQ(e.Fila().Pendentes(), 0u);
}

TEST_F(EstacaoBalanca, ARequestResponseScaleConfirmsWithEveryPacketAndHasNoAutomaticConfirmation)
{
    auto& balanca = balancaNoPty(QStringLiteral("prix"));
    exec("UPDATE quelt_pcp.parametro_balanca_item SET protocolo_captura_peso = 1");
    exec("UPDATE quelt_rh.funcionario SET permitir_pesagem_desossa_aut = 1");
    QList<QObject*> remetentes;
    TF_PesagemDesossaDetalhe::SetExtensoes(test::Extensao(
        &TF_PesagemDesossaDetalhe::Extensoes::confirma,
        [&](TF_PesagemDesossaDetalhe&, QObject* remetente) { remetentes << remetente; }));
    auto& e = abre();
    EXPECT_TRUE(e.CheckBox1->isHidden());
    EXPECT_FALSE(e.CheckBox1->isChecked());
    EXPECT_FALSE(e.lblAguardandoPesagem->isHidden());
    EXPECT_TRUE(e.B_Confirma->isEnabled());
    balanca.send(quadro("005000"));
    ASSERT_TRUE(waitUntil([&] { return remetentes.size() == 1; }));
    EXPECT_EQ(remetentes[0], e.Balancas().Atual());
}

TEST_F(EstacaoBalanca, AClosedOrderCannotBeWeighedAndOnlyClosingIsLeft)
{
    exec("UPDATE quelt_pcp.ordem_producao SET situacao = 'A' WHERE id_ordem_producao = 1");
    // Opening the order's station already tries the reading (the mode switch).
    dialogs.thenButton(ui::DialogButton::Ok);
    auto& e = abre();
    EXPECT_EQ(textos(), (QStringList{"Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! "}));
    e.SpeedButton10Click();  // disabled now: nothing more is shown
    EXPECT_FALSE(e.Estado().pesagem.Pesando);
    EXPECT_FALSE(e.B_Confirma->isEnabled());
    EXPECT_FALSE(e.cmbOrdemProducao->isEnabled());
    EXPECT_TRUE(e.Edit3->isReadOnly());
    EXPECT_TRUE(e.B_Sair->isEnabled());
}

TEST_F(EstacaoBalanca, WeightConfirmedShowsForAWhile)
{
    auto& e = abre();
    e.MostraPesoConfirmado();
    EXPECT_FALSE(e.Label28->isHidden());
    EXPECT_TRUE(waitUntil([&] { return e.Label28->isHidden(); }));
}

// The scale file setting (any operator may edit it) names a file of the
// station's own folder: switching the scale on removes that file by its
// name, and a path there removes nothing anywhere.
TEST_F(EstacaoBalanca, SwitchingTheScaleOnRemovesOnlyTheStationsOwnFileByName)
{
    QTemporaryDir privada;
    const QByteArray runtimeAnterior = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", privada.path().toLocal8Bit());
    const auto restaura = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", runtimeAnterior); });
    exec("UPDATE quelt_rh.funcionario SET permitir_pesagem_desossa_aut = 1");
    auto arquivo = [](const QString& caminho) {
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
        f.write("peso");
    };
    auto ligaBalanca = [&](const QString& configuracao) {
        sql::Query q(db);
        q.SetSQL("UPDATE quelt.config_quelt SET arquivo_balanca_desossa = :ARQUIVO");
        q.ParamByName("ARQUIVO").SetAsString(configuracao);
        q.ExecSQL();
        auto& e = abre();
        ASSERT_TRUE(e.b_Liga->isVisibleTo(&e));
        e.SpeedButton10Click();
        EXPECT_TRUE(e.b_Liga->isChecked());
        estacao.reset();
        lista.reset();
    };

    const QString alheio = dir.filePath("documento_de_outro.txt");
    arquivo(alheio);
    const QString pasta = frame::PastaLocal();
    arquivo(pasta + "documento_de_outro.txt");
    for (const QString& caminho : {alheio, QDir::current().relativeFilePath(alheio), QStringLiteral("..")}) {
        ligaBalanca(caminho);
        EXPECT_TRUE(QFile::exists(alheio)) << caminho.toStdString();
        EXPECT_TRUE(QFile::exists(pasta + "documento_de_outro.txt")) << caminho.toStdString();
    }

    arquivo(pasta + "peso_balanca.txt");
    ligaBalanca("peso_balanca.txt");
    EXPECT_FALSE(QFile::exists(pasta + "peso_balanca.txt"));
    EXPECT_TRUE(QFile::exists(alheio));
}

} // namespace
