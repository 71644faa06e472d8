// Reversal at the station, offscreen over the production entry list: F10
// and the label reversal dialog, typed or read by a serial reader.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include "frame/device_rotinas.h"
#include "frame/shared_routines.h"
#include "tests/reversal/estorno_fixture.h"

namespace quelt::test {
namespace {

using screens::TF_PesagemDesossaDetalheEstorno;

// Starting data for the station tests. Both helpers weigh in order 1, the order that abre(1)
// opens, so what they insert can be reversed from that screen.
class EstornoTela : public EstornoTest {
protected:
    // Boxes 900 and 901 weighed in order 1 (weighings 1 and 2); 900's
    // weighing has the traceability label of its carcass.
    void duasCaixas()
    {
        // Box 900 can be found in two ways, by its own number 000900 or by the other label stored
        // with its weighing. Box 901 was weighed under its own number only.
        caixa(900, "000900");
        caixa(901, "000901");
        pesagem(1, 900, "R000000000001234");
        pesagem(2, 901, "000901");
    }
    // Boxes 900 to 902 on hook rack 77; those listed weighed in order 1.
    void gancheira(std::initializer_list<int> pesadas)
    {
        exec("INSERT INTO quelt_pcp.gancheira (id_gancheira, sequencial_produto, data_criacao, usuario_criacao) "
             "VALUES (77, 1001, current_date, session_user)");
        // All three boxes are hung whatever the list says, so gancheira({900, 901}) leaves box 902
        // on the rack without a weighing.
        for (int i = 0; i < 3; ++i) {
            caixa(900 + i, QStringLiteral("00090%1").arg(i));
            exec(QStringLiteral("UPDATE quelt_pcp.lote_entrada SET id_gancheira = 77 WHERE id_lote_entrada = %1")
                     .arg(900 + i));
        }
        // Weighing ids follow the list from 1: {900, 901} takes 1 and 2, which leaves 3 free for a
        // test that weighs box 902 later.
        int id = 1;
        for (int lote : pesadas) {
            pesagem(id, lote, QStringLiteral("000%1").arg(lote));
            ++id;
        }
    }
};

// Each press takes the newest weighing still there, so weighing 2 goes first and weighing 1 on the
// next press. The No at the start must leave both.
TEST_F(EstornoTela, F10ReversesTheLastWeighingAndRestoresItsBoxThenTheOneBefore)
{
    duasCaixas();
    auto& e = abre(1);
    dialogs.thenButton(ui::DialogButton::No);
    e.SpeedButton11Click();
    EXPECT_EQ(pesagens(), "1:1 2:1");

    dialogs.thenButton(ui::DialogButton::Yes);
    e.SpeedButton11Click();
    EXPECT_EQ(pesagens(), "1:1");
    // Each weighing has two stock movements, listed by weighing id. "1 1" means both of weighing
    // 2's are gone and both of weighing 1's are kept.
    EXPECT_EQ(movimentos(), "1 1");
    EXPECT_EQ(cancelado(901), "0 f f");
    EXPECT_EQ(cancelado(900), "1 t t");
    // The field shows one more than the weighings left: 2 with one left, 1 with none.
    EXPECT_EQ(e.Edit1->text(), "2");
    // The confirmation must not outlast the reversal it was given for, or a later one could run on
    // it.
    EXPECT_FALSE(e.Etiqueta.ConfimadoEstorno);

    dialogs.thenButton(ui::DialogButton::Yes);
    e.SpeedButton11Click();
    EXPECT_EQ(pesagens(), "");
    EXPECT_EQ(cancelado(900), "0 f f");
    EXPECT_EQ(e.Edit1->text(), "1");
    EXPECT_EQ(textos(), (QStringList{"Deseja estornar a ultima pesagem?", "Deseja estornar a ultima pesagem?",
                                     "Deseja estornar a ultima pesagem?"}));
}

// The last weighing is box 902's, but its rack holds all three boxes, so one press must remove
// weighings 1, 2 and 3. The first Yes answers the usual question, the second the rack warning.
TEST_F(EstornoTela, F10OnABoxOfAHookRackReversesEachBoxsOwnWeighing)
{
    gancheira({900, 901, 902});
    auto& e = abre(1);
    dialogs.thenButton(ui::DialogButton::Yes).thenButton(ui::DialogButton::Yes);
    e.SpeedButton11Click();
    EXPECT_EQ(textos().value(1),
              "Esta etiqueta está na gancheira 77. Serão estornadas todas as etiquetas desta gancheira.\rDeseja continuar?");
    EXPECT_EQ(pesagens(), "");
    EXPECT_EQ(movimentos(), "");
    for (int lote : {900, 901, 902})
        EXPECT_EQ(cancelado(lote), "0 f f") << lote;
}

// Both passes use the same open station, so the second also shows that nothing of the first
// reversal lingers in the screen.
TEST_F(EstornoTela, ABoxIsReversedByItsLabelOrByItsTraceabilityLabel)
{
    auto& e = abre(1);
    for (const char* etiqueta : {"0009001234", "R000000000001234"}) {
        SCOPED_TRACE(etiqueta);
        // The rows are rebuilt with the same ids, so the expected results hold for both labels.
        exec("DELETE FROM quelt_ven.conta_corrente_produto; DELETE FROM quelt_pec.pesagem_desossa; "
             "DELETE FROM quelt_pcp.lote_entrada");
        duasCaixas();
        QString serie, liquido;
        // The callback runs while btnEstornarEtiquetasClick has the dialog open, so it must be set
        // up before that call. The label texts are copied out to be compared afterwards.
        naCaixaDeEstorno([&](TF_PesagemDesossaDetalheEstorno& d) {
            EXPECT_FALSE(d.SpeedButton2->isEnabled());
            // The first label is box number 000900 followed by four more characters, the second
            // the one stored with weighing 1. Both must lead to serial 000900.
            digita(d, QString::fromLatin1(etiqueta));
            serie = d.lblNumeroSerie->text();
            liquido = d.lblPesoLiquido->text();
            d.SpeedButton2->click();
        });
        e.btnEstornarEtiquetasClick();
        EXPECT_EQ(serie, "000900");
        EXPECT_EQ(liquido, "10.000");
        EXPECT_EQ(pesagens(), "2:1");
        EXPECT_EQ(cancelado(900), "0 f f");
        EXPECT_FALSE(e.Etiqueta.ConfimadoEstorno);
        EXPECT_EQ(mensagens(), QStringList());
    }
}

// Each case changes box 900 after it was weighed, so the label is refused at lookup, before
// anything can be confirmed.
TEST_F(EstornoTela, ALabelThatCannotBeReversedIsToldAndCannotBeConfirmed)
{
    const struct {
        const char* caso;
        const char* mudanca;  // what happened to box 900
        const char* mensagem;
    } casos[] = {
        {"shipped", "UPDATE quelt_pcp.lote_entrada SET expedido = 1 WHERE id_lote_entrada = 900",
         "Etiqueta não Encontrada !"},
        {"allocated to a sales order", "UPDATE quelt_pcp.lote_entrada SET id_item_pedido_lote = 5 WHERE id_lote_entrada = 900",
         "Etiqueta não Encontrada !"},
        {"weighed in another order", "UPDATE quelt_pec.pesagem_desossa SET id_ordem_producao = 2 WHERE id_lote_entrada = 900",
         "Etiqueta não Encontrada !"},
        {"on a hook rack", "UPDATE quelt_pcp.lote_entrada SET id_gancheira = 77 WHERE id_lote_entrada = 900",
         "A Etiqueta lida pertence à Gancheira 77.\rPara estornar informe a etiqueta da Gancheira!"},
    };
    auto& e = abre(1);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        exec("DELETE FROM quelt_ven.conta_corrente_produto; DELETE FROM quelt_pec.pesagem_desossa; "
             "DELETE FROM quelt_pcp.lote_entrada");
        duasCaixas();
        exec(QString::fromUtf8(c.mudanca));
        // Taken after the case's own change, so the comparison at the end sees only what the
        // station did.
        const QString antes = foto();
        // Messages and sounds add up over the cases. The counts taken here let each case check
        // only its own.
        const int lidas = int(mensagens().size());
        const int somAntes = int(sons.size());
        // Both start at values the checks reject, so a callback that never ran fails the test
        // instead of passing it.
        bool confirmavel = true;
        QString campo = QStringLiteral("?");
        naCaixaDeEstorno([&](TF_PesagemDesossaDetalheEstorno& d) {
            digita(d, QStringLiteral("0009001234"));
            confirmavel = d.SpeedButton2->isEnabled();
            campo = d.edtEtiqueta->text();
            // The handler is called directly because click() does nothing on a disabled button,
            // and the handler itself must also refuse.
            d.SpeedButton2Click();  // F5 with nothing found does nothing
            d.SpeedButton1->click();
        });
        // Has to come before the click, since the message is raised while that call is still
        // running.
        mensagemLida();
        e.btnEstornarEtiquetasClick();
        EXPECT_EQ(mensagens().mid(lidas), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_FALSE(confirmavel);
        EXPECT_EQ(campo, "");
        EXPECT_GT(int(sons.size()), somAntes);
        EXPECT_EQ(foto(), antes);
    }
}

// A confirmed reversal leaves its record behind in the station. These steps check that neither
// that record nor a label found earlier is reversed in place of what the field holds at OK.
TEST_F(EstornoTela, OnlyOKReversesAndOnlyTheLabelInTheField)
{
    duasCaixas();
    auto& e = abre(1);
    naCaixaDeEstorno([](TF_PesagemDesossaDetalheEstorno& d) {
        digita(d, QStringLiteral("0009001234"));
        d.SpeedButton2->click();
    });
    e.btnEstornarEtiquetasClick();
    // The rest needs weighing 1 gone and weighing 2 kept, so the test stops here otherwise.
    ASSERT_EQ(pesagens(), "2:1");
    // Box 900 is read again.
    exec("UPDATE quelt_pcp.lote_entrada SET cancelado = 1 WHERE id_lote_entrada = 900");
    // The new weighing has the same box and label as the one reversed, so a replay of the old
    // record would show as weighing 3 missing.
    pesagem(3, 900, "000900");

    // Found, then the dialog closed with its close box, with Esc, or left
    // without an answer: the earlier reversal is not replayed.
    for (const auto& fecha : std::vector<std::function<void(QDialog&)>>{
             [](QDialog& d) { d.close(); }, [](QDialog& d) { d.reject(); }, [](QDialog&) {}}) {
        naCaixaDeEstorno([&](TF_PesagemDesossaDetalheEstorno& d) {
            digita(d, QStringLiteral("0009001234"));
            EXPECT_TRUE(d.SpeedButton2->isEnabled());
            fecha(d);
        });
        e.btnEstornarEtiquetasClick();
        EXPECT_EQ(pesagens(), "2:1 3:1");
        EXPECT_FALSE(e.Etiqueta.ConfimadoEstorno);
    }

    // Box 901 found, then 900's label typed and F5 pressed in the field.
    naCaixaDeEstorno([](TF_PesagemDesossaDetalheEstorno& d) {
        digita(d, QStringLiteral("0009011234"));
        d.edtEtiqueta->setFocus();
        // The text is replaced without a new read, so the record last found is still box 901's. F5
        // must look the field up again: weighing 3 of box 900 goes and weighing 2 of box 901
        // stays.
        d.edtEtiqueta->setText(QStringLiteral("0009001234"));
        d.findChild<QAction*>(QStringLiteral("Ok1"))->trigger();
    });
    e.btnEstornarEtiquetasClick();
    EXPECT_EQ(pesagens(), "2:1");
    EXPECT_EQ(cancelado(900), "0 f f");
    EXPECT_EQ(mensagens(), QStringList());
}

// Box 902 hangs on the rack without a weighing, so the first try must fail as a whole and leave
// weighings 1 and 2 alone.
TEST_F(EstornoTela, AHookRackIsReversedWholeOrNotAtAll)
{
    gancheira({900, 901});
    auto& e = abre(1);
    const QString antes = foto();
    bool abertaDepois = false;
    QString quantidade;
    naCaixaDeEstorno([&](TF_PesagemDesossaDetalheEstorno& d) {
        digita(d, QStringLiteral("G77"));
        quantidade = d.lblQuantidade->text();
        d.SpeedButton2->click();
        // Read right after OK and before the dialog is closed: still visible and with result 0,
        // the refusal has not accepted it.
        abertaDepois = d.isVisible() && d.result() == 0;
        d.SpeedButton1->click();
    });
    mensagemLida();
    e.btnEstornarEtiquetasClick();
    // The quantity counts the boxes on the rack, not the weighed ones, hence 3 with only two
    // weighings.
    EXPECT_EQ(quantidade, "0003");
    EXPECT_TRUE(abertaDepois);
    EXPECT_EQ(mensagens(), QStringList{"Etiqueta de Gancheira não encontrada nessa Pesagem !"});
    EXPECT_EQ(foto(), antes);

    // The third box weighed too: the whole rack goes.
    pesagem(3, 902, "000902");
    naCaixaDeEstorno([](TF_PesagemDesossaDetalheEstorno& d) {
        digita(d, QStringLiteral("G77"));
        d.SpeedButton2->click();
    });
    e.btnEstornarEtiquetasClick();
    EXPECT_EQ(pesagens(), "");
    EXPECT_EQ(movimentos(), "");
    for (int lote : {900, 901, 902})
        EXPECT_EQ(cancelado(lote), "0 f f") << lote;
    EXPECT_FALSE(e.Etiqueta.ConfimadoEstorno);
}

TEST_F(EstornoTela, TheDialogReadsItsOwnSerialReaderAndKeepsItsSettings)
{
    duasCaixas();
    // A pseudo-terminal pair replaces the serial line: the station opens one side by its path and
    // the test writes codes to the other.
    PtyPair portaLeitor(dir.path(), QStringLiteral("leitor"));
    PtyPeer leitor(portaLeitor.otherSide());
    ASSERT_TRUE(leitor.ok());
    // The terminal's reader ends its codes with CR alone; the dialog's
    // reader takes CR LF.
    exec(QStringLiteral("UPDATE quelt_pcp.parametro_balanca SET tipo_leitor = 'S', porta_leitor = '%1', "
                        "string_fim_leitor = E'\\r', bits_segundos_leitor = 9600, bits_dados_leitor = 8, "
                        "bits_parada_leitor = 1, paridade_leitor = 'Nenhum', controle_fluxo_leitor = 'Nenhum'")
             .arg(portaLeitor.moduleSide()));
    const QString ini = frame::PastaLocal() + frame::ArquivoConfiguracaoPorta();
    // Removed first, so that finding the file at the end proves this run wrote it.
    QFile::remove(ini);
    auto& e = abre(1);
    bool leitorAberto = false, f8Visivel = false, crlf = false;
    QString serie;
    naCaixaDeEstorno([&](TF_PesagemDesossaDetalheEstorno& d) {
        // With the reader in use the field is read-only, so the code can only come in through the
        // port.
        leitorAberto = d.ComPort3().isOpen() && d.chkLeitor->isChecked() && d.edtEtiqueta->isReadOnly();
        f8Visivel = !d.SpeedButton3->isHidden();
        crlf = d.ComPort3().framer().settings().stopString == QByteArrayLiteral("\r\n");
        leitor.send(QByteArray("0009001234\r\n"));
        // The bytes arrive asynchronously. OK may be clicked only once the serial number shows
        // that the label was found.
        waitUntil([&] { return !d.lblNumeroSerie->text().isEmpty(); });
        serie = d.lblNumeroSerie->text();
        d.SpeedButton2->click();
    });
    e.btnEstornarEtiquetasClick();
    EXPECT_TRUE(leitorAberto);
    EXPECT_TRUE(f8Visivel);
    EXPECT_TRUE(crlf);
    EXPECT_EQ(serie, "000900");
    EXPECT_EQ(pesagens(), "2:1");
    EXPECT_TRUE(QFile::exists(ini)) << ini.toStdString();
    // Removed again so that later tests do not start from the settings saved here.
    QFile::remove(ini);
}

} // namespace
} // namespace quelt::test
