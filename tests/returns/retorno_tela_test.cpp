// The return screen over the production entry list: the scale on a
// pseudo-terminal, labels typed, the write and the label of the new box.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "platform/serial/device_link.h"
#include "screens/station/lista_balancas.h"
#include "tests/returns/retorno_fixture.h"

namespace quelt::test {
namespace {

using screens::TF_PesagemDesossaRetorno;

// A string of the terminal's scale (STX, stability "S" or "M", the weight
// in grams with 3 decimals, CR).
QByteArray quadro(const char* peso, char estab = 'S')
{
    // quadro("002500") gives STX, "S", "002500" and CR, a steady 2.5 kg that the screen shows as
    // "2.500".
    return QByteArray("\x02") + estab + peso + "\r";
}

// The tests share one path: the scale goes on a pseudo-terminal, abreRetorno opens the screen,
// abreELe opens the weighing and types the label, and a frame then brings the weight. Changes to
// the terminal's parameters or to porta must be in place before abreRetorno, which reads both when
// it builds the screen.
class RetornoTela : public RetornoTest {
protected:
    // Opens the weighing, reads the box and puts the weight on the scale.
    TF_PesagemDesossaRetorno& pronto(const char* peso)
    {
        auto& balanca = balancaNoPty(QStringLiteral("balanca"));
        auto& r = abreRetorno();
        abreELe(r);
        // The label has to arm the weighing before the frame is sent, since a frame that arrives
        // while the weighing is closed does not count.
        EXPECT_TRUE(r.Pesando);
        balanca.send(quadro(peso));
        // The frame arrives through the pseudo-terminal some time after send returns, so the
        // button becoming enabled is the sign that the weight was taken. A click before that would
        // come too early.
        EXPECT_TRUE(waitUntil([&] { return r.btnConfirma->isEnabled(); }));
        return r;
    }

    // The write fails where the trigger says; nothing may be left or printed.
    void falhaAoGravar(const char* gatilho)
    {
        // The function must exist before a trigger can name it. Its text is looked for in the
        // worker's message below, which shows that this error stopped the write.
        exec("CREATE FUNCTION public.falha() RETURNS trigger LANGUAGE plpgsql AS "
             "$$ BEGIN RAISE EXCEPTION 'falha forçada'; END $$");
        exec(gatilho);
        auto& r = pronto("002500");
        // The answer is queued before the click because the message screen opens while the click
        // is still being handled.
        dialogs.thenScreen(ok());
        r.btnConfirmaClick();
        // Once the workers are done, a label sent by mistake would already be in the file, so the
        // check that porta does not exist means something. A failed ASSERT leaves this helper but
        // not the test that called it, so the tests do nothing after the call.
        ASSERT_TRUE(labels::TGeraEtiquetaTesteira::AguardarTodos(std::chrono::seconds(60)));
        EXPECT_EQ(retornos(), 0);
        // Box 500 belongs to the fixture and is left out of the count, so zero means that the new
        // box was undone together with the return.
        EXPECT_EQ(unidadesNovas(), 0);
        EXPECT_FALSE(QFile::exists(porta));
        // This is an ASSERT because the next checks index the list.
        ASSERT_EQ(mensagens().size(), 1);
        EXPECT_TRUE(mensagens()[0].contains(QStringLiteral("falha forçada"))) << mensagens()[0].toStdString();
        EXPECT_TRUE(
            mensagens()[0].endsWith(QStringLiteral("O retorno não foi gravado e nenhuma etiqueta foi impressa.")));
        EXPECT_EQ(fontes, QList<int>{12});
        EXPECT_TRUE(tocouErro());
        EXPECT_FALSE(tocouOk());
        EXPECT_FALSE(r.lblMensagem->text().contains(QStringLiteral("gravado na caixa")));
    }
};

// The fixture's setval(7000, false) makes 7000 itself the next number, and the format "00000000"
// pads it to "00007000". That number must agree in the new box, the printed label, the return's
// row, the screen's message and etq.
TEST_F(RetornoTela, AReturnOnTheScaleIsRecordedAndItsLabelCarriesTheNewUnitsNumber)
{
    auto& r = pronto("002500");
    EXPECT_EQ(r.edtManualID->text(), QStringLiteral("R000000000001234"));
    EXPECT_EQ(r.txtPesoEtiqueta->text(), QStringLiteral("10.000"));
    EXPECT_EQ(r.txtPesoLiquido->text(), QStringLiteral("2.500"));
    EXPECT_EQ(r.lblEstadoDispositivos->text(),
              QStringLiteral("Balança %1 conectada   ·   Leitor de teclado").arg(portaDaBalanca()));
    r.btnConfirmaClick();
    // A worker prints the label apart from the click, so porta is read after the workers have
    // finished.
    ASSERT_TRUE(labels::TGeraEtiquetaTesteira::AguardarTodos(std::chrono::seconds(60)));

    const QString numero =
        valor(QStringLiteral("SELECT numero_caixa FROM quelt_pcp.lote_entrada WHERE id_lote_entrada <> 500"));
    EXPECT_EQ(numero, QStringLiteral("00007000"));
    EXPECT_EQ(impresso(), QByteArray("^XA00007000^XZ\r\n"));
    // The join goes through id_lote_entrada_retorno, so it proves that the return points to the
    // new box 00007000 and not to box 500, from which the meat came.
    EXPECT_EQ(valor(QStringLiteral("SELECT concat_ws('|', e.peso_retorno, e.qtde_pecas_retorno, le.numero_caixa) "
                                   "FROM quelt_pec.entrada_desossa_retorno e JOIN quelt_pcp.lote_entrada le "
                                   "ON le.id_lote_entrada = e.id_lote_entrada_retorno")),
              QStringLiteral("2.500|1|00007000"));
    EXPECT_EQ(r.Dados().Q_PesagemRetorno->RecordCount(), 1);
    EXPECT_EQ(r.lblMensagem->text(), QStringLiteral("Retorno gravado na caixa 00007000."));
    EXPECT_TRUE(tocouOk());
    EXPECT_FALSE(tocouErro());
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('\n').toStdString();
    // The next box needs the label read again and an emptied scale.
    EXPECT_FALSE(r.Pesando);
    EXPECT_FALSE(r.Nova_Pesagem);
    EXPECT_EQ(r.etq.numeroCaixa, numero);
}

TEST_F(RetornoTela, AWriteThatFailsRecordsNothingPrintsNothingAndSaysSo)
{
    // A BEFORE INSERT trigger makes the insert statement itself fail, inside the transaction.
    falhaAoGravar("CREATE TRIGGER falha BEFORE INSERT ON quelt_pec.entrada_desossa_retorno "
                  "FOR EACH ROW EXECUTE FUNCTION public.falha()");
}

TEST_F(RetornoTela, ACommitThatFailsRecordsNothingPrintsNothingAndSaysSo)
{
    // A deferred constraint trigger runs at COMMIT, so the insert succeeds and the commit is what
    // fails. A label sent between the two would carry the number of a box that was never recorded.
    falhaAoGravar("CREATE CONSTRAINT TRIGGER falha AFTER INSERT ON quelt_pec.entrada_desossa_retorno "
                  "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION public.falha()");
}

TEST_F(RetornoTela, ARefusedConfirmationSoundsTheErrorNotTheConfirmation)
{
    auto& r = pronto("002500");
    // This return is recorded behind the screen's back after the box was read. On confirmation the
    // total is 8.000 + 2.500 = 10.500 kg, above the label's 10.000, so the limit has to be checked
    // against the returns recorded by then and not those known when the label was read.
    ASSERT_EQ(returns::GravaRetorno(db, pedido(8000)).estado, returns::ResultadoRetorno::Estado::Gravado);
    dialogs.thenScreen(ok());
    r.btnConfirmaClick();
    EXPECT_EQ(mensagens(),
              QStringList{"Atenção! O Peso da Etiqueta Lida: 10.000 é Menor que o Peso de Retorno: 10.500 !"});
    EXPECT_EQ(fontes, QList<int>{24});
    EXPECT_TRUE(tocouErro());
    EXPECT_FALSE(tocouOk());
    // The one return is the 8 kg recorded directly; the refused 2.5 kg added nothing.
    EXPECT_EQ(retornos(), 1);
    // The label was at fault: it is read again.
    EXPECT_TRUE(r.erro_codigo_barras);
    EXPECT_TRUE(r.edtManualID->text().isEmpty());
}

TEST_F(RetornoTela, ALabelThatDidNotPrintIsToldAndTheReturnStaysForASecondCopy)
{
    // The folder does not exist, so the worker cannot create the file. The path is set before
    // pronto because abreRetorno copies porta into the screen's origin data.
    porta = dir.filePath(QStringLiteral("sem-pasta/etiqueta.prn"));
    auto& r = pronto("002500");
    dialogs.thenScreen(ok());
    r.btnConfirmaClick();
    ASSERT_TRUE(labels::TGeraEtiquetaTesteira::AguardarTodos(std::chrono::seconds(60)));
    // The return is committed before its label is printed, so a printing failure does not undo it.
    EXPECT_EQ(retornos(), 1);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].screenName, QStringLiteral("F_MensagemPadrao"));
    EXPECT_EQ(fontes.size(), 1);
    EXPECT_EQ(r.lblMensagem->text(),
              QStringLiteral("A etiqueta da caixa 00007000 não foi impressa. O retorno está "
                             "gravado: imprima a etiqueta com F10-2ª Via."));
}

TEST_F(RetornoTela, AnUnknownLabelOrAPlanNotRunningIsRefused)
{
    auto& r = abreRetorno();
    r.btnAbrirPesagemClick();
    // Unlike ok(), this answer does not note the font size, so the later check of fontes covers
    // the third message alone.
    const auto mensagem = [](QDialog&) { return int(screens::mrOk); };
    // One unknown label brings two messages in a row, and each needs its own answer.
    dialogs.thenScreen(mensagem).thenScreen(mensagem);
    r.edtManualID->setText(QStringLiteral("9999"));
    r.edtManualIDExit();
    EXPECT_EQ(mensagens(),
              (QStringList{"\rEtiqueta inválida, ou não Efetuada a Entrada na Desossa!",
                           "\rNão foi encontrada a Ordem de Produção para a Etiqueta Lida!"}));
    EXPECT_FALSE(r.Pesando);
    EXPECT_FALSE(r.CaixaLida());

    // An end time on the plan's history row means that it is no longer running, so the valid label
    // 1234 is now refused because of the plan.
    exec("UPDATE quelt_pcp.historico_horas_tabela_pcp SET data_fim = localtimestamp");
    dialogs.thenScreen(ok());
    r.edtManualID->setText(QStringLiteral("1234"));
    r.edtManualIDExit();
    // mensagens() keeps the earlier texts: two for the unknown label plus this one.
    ASSERT_EQ(mensagens().size(), 3);
    EXPECT_EQ(mensagens()[2],
              QStringLiteral("Atenção! \rA Ordem de Produção 1 Linha: Desossa Data: %1\r , não esta ativa "
                             "no Controle de Produção!")
                  .arg(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
    EXPECT_EQ(fontes, QList<int>{24});
    EXPECT_FALSE(r.Pesando);
}

TEST_F(RetornoTela, WithTheWeighingClosedNoScaleStringCountsAndF5DoesNothing)
{
    balancaNoPty(QStringLiteral("balanca"));
    auto& r = abreRetorno();
    EXPECT_FALSE(r.PesagemAberta());
    EXPECT_TRUE(r.lblPesagemDesativada->isVisible());
    r.edtManualID->setText(QStringLiteral("1234"));
    r.edtManualIDExit();
    EXPECT_FALSE(r.Pesando);
    // The frame goes straight to the handler. Through the pseudo-terminal there would be no event
    // to wait for, and the empty weight could just mean that the frame had not arrived yet.
    r.ComDataPacketBalancaPacket(QString::fromLatin1(quadro("002500")));
    EXPECT_TRUE(r.txtPesoBruto->text().isEmpty());
    EXPECT_FALSE(r.btnConfirma->isEnabled());
    r.FormKeyDown(Qt::Key_F5, Qt::NoModifier);
    EXPECT_EQ(retornos(), 0);
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(RetornoTela, ARequestResponseScaleIsAskedByF5AndItsAnswerConfirms)
{
    auto& balanca = balancaNoPty(QStringLiteral("prix"));
    // The protocol is changed before abreRetorno, which loads the scale's parameters.
    exec("UPDATE quelt_pcp.parametro_balanca_item SET protocolo_captura_peso = 1");
    auto& r = abreRetorno();
    EXPECT_FALSE(r.chkPesagemAuto->isEnabled());
    // With this protocol the confirm button is enabled before there is a weight; with the other
    // scale, pronto has to wait for one.
    EXPECT_TRUE(r.btnConfirma->isEnabled());
    dialogs.thenScreen(ok());
    r.FormKeyDown(Qt::Key_F5, Qt::NoModifier);
    EXPECT_EQ(mensagens(), QStringList{"É Necessário abrir a pesagem!"});
    EXPECT_EQ(fontes, QList<int>{27});

    abreELe(r);
    r.FormKeyDown(Qt::Key_F5, Qt::NoModifier);
    EXPECT_TRUE(r.Pesando);
    EXPECT_TRUE(r.Nova_Pesagem);
    // Nobody clicks confirm here: the answer to F5 is enough to record the return and print its
    // label.
    balanca.send(quadro("002500"));
    ASSERT_TRUE(waitUntil([&] { return retornos() == 1; }));
    ASSERT_TRUE(labels::TGeraEtiquetaTesteira::AguardarTodos(std::chrono::seconds(60)));
    EXPECT_EQ(impresso(), QByteArray("^XA00007000^XZ\r\n"));
    // The single message is the earlier one about opening the weighing, so the confirmation itself
    // raised none.
    EXPECT_EQ(mensagens().size(), 1);
}

TEST_F(RetornoTela, ASerialReadersLabelArmsTheWeighing)
{
    balancaNoPty(QStringLiteral("balanca"));
    PtyPair portaLeitor(dir.path(), QStringLiteral("leitor"));
    PtyPeer leitor(portaLeitor.otherSide());
    ASSERT_TRUE(leitor.ok());
    // The SQL escape E'\r' stores a carriage return as the end of a reading, and the label sent
    // below ends with the same character.
    exec(QStringLiteral("UPDATE quelt_pcp.parametro_balanca SET tipo_leitor = 'S', porta_leitor = '%1', "
                        "string_fim_leitor = E'\\r', bits_segundos_leitor = 9600, bits_dados_leitor = 8, "
                        "bits_parada_leitor = 1, paridade_leitor = 'Nenhum', controle_fluxo_leitor = 'Nenhum'")
             .arg(portaLeitor.moduleSide()));
    auto& r = abreRetorno();
    EXPECT_FALSE(r.chkManual->isChecked());
    r.btnAbrirPesagemClick();
    EXPECT_TRUE(r.lblEstadoDispositivos->text().contains(
        QStringLiteral("Leitor %1 conectado").arg(portaLeitor.moduleSide())))
        << r.lblEstadoDispositivos->text().toStdString();
    leitor.send(QByteArray("R000000000001234\r"));
    // The reader sends the full number and nothing is typed, so Pesando can become true only
    // through the serial port.
    ASSERT_TRUE(waitUntil([&] { return r.Pesando; }));
    EXPECT_EQ(r.edtManualID->text(), QStringLiteral("R000000000001234"));
    EXPECT_EQ(r.txtPesoEtiqueta->text(), QStringLiteral("10.000"));
    EXPECT_TRUE(mensagens().isEmpty());
}

// The station lends its scale to the return screen and takes it back.
TEST_F(RetornoTela, TheStationReleasesItsScaleWhileTheReturnScreenIsOpenAndReopensIt)
{
    auto& balanca = balancaNoPty(QStringLiteral("balanca"));
    auto& e = abre();
    ASSERT_TRUE(e.btnRetornarMateriaPrima->isEnabled());
    ASSERT_NE(e.Balancas().Atual(), nullptr);
    bool estacaoSoltou = false;
    QString estadoRetorno;
    // This step runs while the return screen is open inside the station's click. It notes what it
    // sees for the checks below and closes the screen, without which the click would not return.
    dialogs.thenShownScreen([&](QDialog& d) {
        auto& r = static_cast<TF_PesagemDesossaRetorno&>(d);
        // Two open readers on one serial line would share out its bytes, so the station must have
        // let go by the time the return screen is shown.
        estacaoSoltou = e.Balancas().Atual() == nullptr;
        estadoRetorno = r.lblEstadoDispositivos->text();
        r.B_Sair->click();
    });
    e.btnRetornarMateriaPrimaClick();
    EXPECT_TRUE(estacaoSoltou);
    EXPECT_TRUE(estadoRetorno.startsWith(QStringLiteral("Balança %1 conectada").arg(portaDaBalanca())))
        << estadoRetorno.toStdString();
    ASSERT_NE(e.Balancas().Atual(), nullptr);
    EXPECT_TRUE(e.Balancas().Atual()->isOpen());
    EXPECT_FALSE(e.Estado().pesagem.Nova_Pesagem);
    // The station hears its scale again.
    e.SpeedButton10Click();
    // The frame uses the same pseudo-terminal as before, so "12.500" on the station proves that
    // the reopened port is really being read.
    balanca.send(quadro("012500"));
    EXPECT_TRUE(waitUntil([&] { return e.Label8->text() == QStringLiteral("12.500"); }))
        << e.Label8->text().toStdString();
}

} // namespace
} // namespace quelt::test
