// Reversing a return: both rows go or neither, and a unit taken by
// another station is never deleted.
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "screens/returns/core/estorno_retorno.h"
#include "screens/returns/pesagem_desossa_retorno_estorno.h"
#include "tests/returns/retorno_fixture.h"

namespace quelt::test {
namespace {

using returns::EstornaRetorno;
using returns::ResultadoEstorno;
using screens::TF_PesagemDesossaRetornoEstorno;

// Returns are recorded through GravaRetorno itself, so a reversal meets the same two linked rows
// that the program writes: the new unit and the return that points to it.
class EstornoRetorno : public RetornoTest {
protected:
    // Checks with EXPECT because ASSERT cannot be used in a function that returns a value.
    returns::ResultadoRetorno grava(qint64 gramas)
    {
        const returns::ResultadoRetorno r = returns::GravaRetorno(db, pedido(gramas));
        EXPECT_EQ(r.estado, returns::ResultadoRetorno::Estado::Gravado) << r.mensagem.toStdString();
        return r;
    }
    // True needs both rows, the unit and its return; one missing row is enough to make it false.
    bool existe(const returns::ResultadoRetorno& r)
    {
        return conta(QStringLiteral("SELECT count(*) FROM quelt_pcp.lote_entrada WHERE id_lote_entrada = %1")
                         .arg(r.idLoteEntrada)) == 1 &&
            conta(QStringLiteral("SELECT count(*) FROM quelt_pec.entrada_desossa_retorno "
                                 "WHERE id_entrada_desossa_retorno = %1")
                      .arg(r.idEntradaDesossaRetorno)) == 1;
    }
    // Answers a message screen with OK; it is static so that it can be handed to thenScreen as a
    // plain function.
    static int mensagem(QDialog&) { return screens::mrOk; }
};

TEST_F(EstornoRetorno, TheDeletesLeaveAUnitThatWasTakenMeanwhile)
{
    // `mudanca` goes verbatim into the SET clause of the UPDATE below, so each entry must be a
    // valid assignment to a column of lote_entrada. The last case writes an explicit 0 to
    // expedido, which must count as not shipped.
    const struct {
        const char* nome;
        const char* mudanca; // what another station did to the unit
        ResultadoEstorno resultado;
    } casos[] = {
        {"shipped", "expedido = 1", ResultadoEstorno::Expedido},
        {"consumed", "cancelado = 1", ResultadoEstorno::Cancelado},
        {"reserved for an order", "id_item_pedido_lote = 5", ResultadoEstorno::EmUso},
        {"on a pallet", "id_pallet = 3", ResultadoEstorno::EmUso},
        {"on a hook rack", "id_gancheira = 4", ResultadoEstorno::EmUso},
        {"free", "expedido = 0", ResultadoEstorno::Estornado},
    };
    for (const auto& c : casos) {
        // Each case records its own 1 kg return. The refused ones stay, but the six together
        // remain below the 10 kg of the box read, so none is turned down for its weight.
        const returns::ResultadoRetorno r = grava(1000);
        exec(QStringLiteral("UPDATE quelt_pcp.lote_entrada SET %1 WHERE id_lote_entrada = %2")
                 .arg(QLatin1String(c.mudanca))
                 .arg(r.idLoteEntrada));
        // The change was made after the return was recorded and the call gets only ids, so the
        // result has to come from the unit's present state in the database.
        EXPECT_EQ(EstornaRetorno(db, 1, r.idEntradaDesossaRetorno, r.idLoteEntrada), c.resultado) << c.nome;
        EXPECT_EQ(existe(r), c.resultado != ResultadoEstorno::Estornado) << c.nome;
        // Reversing the same ids a second time must report that nothing was found.
        if (c.resultado == ResultadoEstorno::Estornado)
            EXPECT_EQ(EstornaRetorno(db, 1, r.idEntradaDesossaRetorno, r.idLoteEntrada),
                      ResultadoEstorno::NaoEncontrado);
    }
    // Six returns were recorded and only the free one was reversed, which leaves five.
    EXPECT_EQ(retornos(), 5);
}

TEST_F(EstornoRetorno, TheLastReturnIsReversedAndItsWeightIsFreeAgain)
{
    auto& tela = abreRetorno();
    grava(8000);
    grava(2000);
    // grava writes to the database without going through the screen, so the screen's list of
    // returns is opened after both rows exist.
    tela.Dados().AbreRetornos(1);
    QString escolhida;
    // The handler copies what it sees in the dialog into these locals, and they are checked once
    // btnEstornoClick has returned.
    bool leitorDesabilitado = false;
    dialogs
        .thenShownScreen([&](QDialog& d) {
            auto& e = static_cast<TF_PesagemDesossaRetornoEstorno&>(d);
            // A keyboard reader: typed entry, the newest return chosen.
            leitorDesabilitado = !e.rdbEntradaLeitor->isEnabled() && e.rdbEntradaManual->isChecked();
            escolhida = e.edtEtiqueta->text();
            e.SpeedButton2->click();
        })
        .thenScreen(mensagem);
    tela.btnEstornoClick();
    EXPECT_TRUE(leitorDesabilitado);
    // Box numbers start at 7000 here, so the 8 kg return got 00007000 and the 2 kg one, the
    // newest, 00007001.
    EXPECT_EQ(escolhida, QStringLiteral("00007001"));
    EXPECT_EQ(mensagens(), QStringList{"Estorno realizado com sucesso!"});
    EXPECT_EQ(retornos(), 1);
    EXPECT_EQ(unidadesNovas(), 1);
    // The test does not open the list again, so the drop from two records to one shows that the
    // screen refreshed it after the reversal.
    EXPECT_EQ(tela.Dados().Q_PesagemRetorno->RecordCount(), 1);
    EXPECT_FALSE(tela.Estorno);
    // The 2 kg may come back again.
    EXPECT_EQ(returns::GravaRetorno(db, pedido(2000)).estado, returns::ResultadoRetorno::Estado::Gravado);
}

TEST_F(EstornoRetorno, AReturnIsReversedByItsTypedLabel)
{
    // Box numbers of eight digits are whole in the barcode layout of that length.
    exec("INSERT INTO quelt_pcp.parametro_codigo_barras (campo_chave, id_parametro_codigo_barras) VALUES (8, 1);"
         "INSERT INTO quelt_pcp.item_parametro_codigo_barras (coluna_relacionada, id_parametro_codigo_barras, posicao, "
         "qtd_digitos) VALUES ('NUMERO_CAIXA', 1, 1, 8)");
    auto& tela = abreRetorno();
    // The 3 kg return gets box number 00007000 and the next one 00007001. The label typed below
    // therefore names the older return, not the newest one that the dialog offers by itself.
    const returns::ResultadoRetorno primeiro = grava(3000);
    const returns::ResultadoRetorno segundo = grava(2000);
    tela.Dados().AbreRetornos(1);
    QString detalhe;
    dialogs
        .thenShownScreen([&](QDialog& d) {
            auto& e = static_cast<TF_PesagemDesossaRetornoEstorno&>(d);
            e.rdbEtiqueta->setChecked(true);
            // setChecked does not emit clicked, and setText does not move the focus out of the
            // field, so the test calls both handlers itself, in the order an operator would cause
            // them.
            e.rdbEtiquetaClick();
            e.edtEtiqueta->setText(QStringLiteral("00007000"));
            e.edtEtiquetaExit();
            detalhe = e.txtPeso->text();
            e.SpeedButton2->click();
        })
        .thenScreen(mensagem);
    tela.btnEstornoClick();
    // 3.000 is the weight of the older return, which shows that the typed label replaced the
    // choice of the newest one.
    EXPECT_EQ(detalhe, QStringLiteral("3.000"));
    EXPECT_EQ(mensagens(), QStringList{"Estorno realizado com sucesso!"});
    EXPECT_FALSE(existe(primeiro));
    EXPECT_TRUE(existe(segundo));
}

TEST_F(EstornoRetorno, AShippedUnitIsNeverDeletedNorOneTakenWhileTheDialogWasOpen)
{
    auto& tela = abreRetorno();
    const returns::ResultadoRetorno expedido = grava(1000);
    // Here the unit is shipped before the dialog opens; in the second half the change comes while
    // the dialog is already on screen.
    exec(QStringLiteral("UPDATE quelt_pcp.lote_entrada SET expedido = 1 WHERE id_lote_entrada = %1")
             .arg(expedido.idLoteEntrada));
    tela.Dados().AbreRetornos(1);
    dialogs.thenShownScreen([](QDialog& d) { static_cast<TF_PesagemDesossaRetornoEstorno&>(d).SpeedButton2->click(); })
        .thenScreen(mensagem);
    tela.btnEstornoClick();
    EXPECT_EQ(mensagens(), QStringList{"Operação não permitida! Esta Etiqueta já foi baixada no estoque!"});
    EXPECT_TRUE(existe(expedido));

    // Another station puts the newest on a pallet after the dialog showed it.
    const returns::ResultadoRetorno paletizado = grava(1000);
    tela.Dados().AbreRetornos(1);
    dialogs
        .thenShownScreen([&](QDialog& d) {
            // Runs after the dialog has been shown and before its button is pressed, so what the
            // dialog loaded is already out of date. The refusal must come from the state at the
            // time of the reversal.
            exec(QStringLiteral("UPDATE quelt_pcp.lote_entrada SET id_pallet = 3 WHERE id_lote_entrada = %1")
                     .arg(paletizado.idLoteEntrada));
            static_cast<TF_PesagemDesossaRetornoEstorno&>(d).SpeedButton2->click();
        })
        .thenScreen(mensagem);
    tela.btnEstornoClick();
    // mensagens() still holds the refusal of the shipped unit, so the second refusal is the last
    // entry.
    EXPECT_EQ(
        mensagens().last(),
        QStringLiteral("Operação não permitida! Esta Etiqueta está reservada, em um pallet ou em uma gancheira!"));
    EXPECT_TRUE(existe(paletizado));
}

TEST_F(EstornoRetorno, WithoutReturnsThereIsNothingToReverse)
{
    auto& tela = abreRetorno();
    // Only an answer for the message is queued, since the reversal dialog is not expected to open
    // without returns.
    dialogs.thenScreen(ok());
    tela.btnEstornoClick();
    EXPECT_EQ(mensagens(), QStringList{"ATENÇÃO! Não existe(m) pesagem(s) para esta operação."});
    EXPECT_EQ(fontes, QList<int>{24});
}

} // namespace
} // namespace quelt::test
