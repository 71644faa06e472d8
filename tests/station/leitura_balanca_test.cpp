/*
 * Feeds built frames and a recorded capture to two scale decoders and checks which weights are
 * shown and which are accepted as a box. LeituraFixa cuts the frame by indicator model and needs
 * two equal settled readings; LeituraGenerica cuts by the positions in a TBalanca and can accept
 * on a single stable frame. Both keep their memory in the EstadoPesagem passed in, so the order of
 * the frames matters. After an acceptance the tests call InicioConfirmacao with the weight taken,
 * and a box left standing must not be accepted again.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "devices/balanca.h"
#include "platform/serial/packet_framer.h"
#include "screens/station/core/leitura_balanca.h"
#include "tests/support/scratch_database.h"

using namespace quelt::station;

namespace {

// Counting STX as position 1, the stability character falls on 3 and the weight on 5 to 10.
// digitos must hold six characters, or the filler after it would slip into the weight.
QString quadroToledo(const char* digitos, char estab)
{
    // STX, any character, the stability character, any character, the six
    // weight digits, more characters, ETX.
    return QString(QChar(2)) + QLatin1Char('a') + QLatin1Char(estab) + QLatin1Char('b') + QLatin1String(digitos) +
           QStringLiteral("zz") + QChar(3);
}

// Two implied decimals: "001250" reads as 12.50 kg, or 12500 g. Tests for other models start from
// this and change only what differs.
ConfiguracaoLeituraFixa toledo()
{
    ConfiguracaoLeituraFixa c;
    c.inicio = QChar(2);
    c.fim = QChar(3);
    c.modelo = QStringLiteral("TOLEDO");
    c.caracterEstab = QStringLiteral("S");
    c.decimais = 2;
    return c;
}

// A weighing that is open and armed for a new box; a default EstadoPesagem is neither.
EstadoPesagem lendo()
{
    EstadoPesagem e;
    e.Pesando = true;
    e.Nova_Pesagem = true;
    return e;
}

TEST(LeituraFixa, ToledoCutsStabilityAtTheThirdCharacterAndSixDigitsFromTheFifth)
{
    const auto corte = CortaLeituraFixa(quadroToledo("001250", 'S'), toledo());
    ASSERT_TRUE(corte);
    EXPECT_EQ(corte->estabilidade, QStringLiteral("S"));
    EXPECT_EQ(corte->textoPeso, QStringLiteral("001250"));
    EstadoPesagem e = lendo();
    const ResultadoLeitura r = LeituraFixa(e, quadroToledo("001250", 'S'), toledo(), {});
    ASSERT_TRUE(r.exibicao);
    EXPECT_EQ(r.exibicao->bruto.valor(), 12500);
    EXPECT_EQ(r.exibicao->cor, CorPeso::Verde);
}

TEST(LeituraFixa, TwoEqualSettledReadingsAreNeededEvenForExactlyTwoKilograms)
{
    // Right after a reset the pair holds values no reading can take: a
    // first settled 2 kg must wait for the second.
    for (const char* peso : {"000200", "000100", "000300", "001250"}) {
        EstadoPesagem e = lendo();
        e.par.Reseta();
        // The first frame only fills the pair; the identical second one completes it and is
        // accepted.
        EXPECT_FALSE(LeituraFixa(e, quadroToledo(peso, 'S'), toledo(), {}).aceito) << peso;
        EXPECT_TRUE(LeituraFixa(e, quadroToledo(peso, 'S'), toledo(), {}).aceito) << peso;
    }
}

TEST(LeituraFixa, UnsettledReadingsResetThePairAndRearm)
{
    EstadoPesagem e = lendo();
    e.Nova_Pesagem = false;
    LeituraFixa(e, quadroToledo("001250", 'S'), toledo(), {});
    // The same weight marked as moving: it is still shown, in yellow, but it breaks the pair and
    // arms the next weighing.
    const ResultadoLeitura r = LeituraFixa(e, quadroToledo("001250", 'M'), toledo(), {});
    EXPECT_TRUE(r.aplicaRegraConfirma);
    EXPECT_EQ(r.exibicao->cor, CorPeso::Amarelo);
    EXPECT_TRUE(e.Nova_Pesagem);
    EXPECT_EQ(e.par.contador, 0);
    // Settled again at 12.50 kg, this counts as the first of a new pair, so the reading before the
    // movement must not complete it.
    EXPECT_FALSE(LeituraFixa(e, quadroToledo("001250", 'S'), toledo(), {}).aceito);
}

TEST(LeituraFixa, ABoxLeftOnTheScaleIsNotTakenTwice)
{
    EstadoPesagem e = lendo();
    LeituraFixa(e, quadroToledo("001250", 'S'), toledo(), {});
    ASSERT_TRUE(LeituraFixa(e, quadroToledo("001250", 'S'), toledo(), {}).aceito);
    // Stands for the confirmation that consumes the box. From here the same settled weight is
    // refused however often it repeats, until the scale is seen light.
    e.InicioConfirmacao(e.Peso_Gravar);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(LeituraFixa(e, quadroToledo("001250", 'S'), toledo(), {}).aceito);
    // Emptied: a settled reading below 1 kg re-arms.
    LeituraFixa(e, quadroToledo("000050", 'S'), toledo(), {});
    EXPECT_TRUE(e.Nova_Pesagem);
    LeituraFixa(e, quadroToledo("001300", 'S'), toledo(), {});
    EXPECT_TRUE(LeituraFixa(e, quadroToledo("001300", 'S'), toledo(), {}).aceito);
}

TEST(LeituraFixa, NetIsGrossMinusTheTareAndABoxNeedsAPositiveNet)
{
    EstadoPesagem e = lendo();
    ContextoLeitura c;
    c.taraTotal = Gramas(3300);
    c.pesoMinimoBalanca = Gramas(5000);
    // 3.00 kg gross less the 3.30 kg tare gives -300 g: shown in red, not clamped to zero.
    const ResultadoLeitura baixo = LeituraFixa(e, quadroToledo("000300", 'S'), toledo(), c);
    EXPECT_EQ(baixo.exibicao->liquido.valor(), -300);
    EXPECT_EQ(baixo.exibicao->cor, CorPeso::Vermelho);
    LeituraFixa(e, quadroToledo("001250", 'S'), toledo(), c);
    EXPECT_TRUE(LeituraFixa(e, quadroToledo("001250", 'S'), toledo(), c).aceito);
    // What is stored for recording is the net: 12500 - 3300 = 9200 g.
    EXPECT_EQ(e.Peso_Gravar.valor(), 9200);
}

TEST(LeituraFixa, NothingIsDecodedWhileTheReadingIsClosedOrTheFrameIsIncomplete)
{
    EstadoPesagem e;
    // The closed state yields no display at all, not merely no acceptance.
    EXPECT_FALSE(LeituraFixa(e, quadroToledo("001250", 'S'), toledo(), {}).exibicao);
    e = lendo();
    // Without the start and end characters there is no frame to cut, even though digits are
    // present.
    EXPECT_FALSE(LeituraFixa(e, QStringLiteral("abc001250"), toledo(), {}).exibicao);
    ConfiguracaoLeituraFixa desconhecida = toledo();
    desconhecida.modelo = QStringLiteral("OUTRA");
    EXPECT_FALSE(LeituraFixa(e, quadroToledo("001250", 'S'), desconhecida, {}).exibicao);
}

TEST(LeituraFixa, LiderTakesTheLastCompletePairAndItsLastCharacterAsStability)
{
    ConfiguracaoLeituraFixa c = toledo();
    c.modelo = QStringLiteral("LIDER");
    // The text carries its own decimal mark, so no decimals are implied.
    c.decimais = 0;
    // A buffer as it may stand mid-stream: an older reading, a stray tail with an end but no
    // start, the 12,50 reading, and a new frame still lacking its end. The cut must choose 12,50
    // and turn its comma into a point.
    const QString linha = QString(QChar(2)) + QStringLiteral(" 11,20S") + QChar(3) + QStringLiteral("9S") + QChar(3) +
                          QChar(2) + QStringLiteral(" 12,50S") + QChar(3) + QChar(2) + QStringLiteral(" 13");
    const auto corte = CortaLeituraFixa(linha, c);
    ASSERT_TRUE(corte);
    EXPECT_EQ(corte->estabilidade, QStringLiteral("S"));
    EXPECT_EQ(corte->textoPeso, QStringLiteral("12.50"));
}

TEST(LeituraFixa, DigitronKeepsTheSign)
{
    ConfiguracaoLeituraFixa c = toledo();
    c.modelo = QStringLiteral("DIGITRON");
    // Here the stability character follows STX directly and the weight text starts at position 3.
    // Its 7 characters are the sign, or a space when positive, and six digits.
    c.posicoesEstab = 2;
    c.posicoesPeso = 3;
    c.tamanhoString = 7;
    const QString negativo = QString(QChar(2)) + QStringLiteral("S-001250") + QChar(3);
    EstadoPesagem e = lendo();
    const ResultadoLeitura r = LeituraFixa(e, negativo, c, {});
    ASSERT_TRUE(r.exibicao);
    EXPECT_EQ(r.exibicao->bruto.valor(), -12500);
    // Settled or not, a negative weight is never a box.
    EXPECT_FALSE(r.aceito);
    const QString positivo = QString(QChar(2)) + QStringLiteral("S 001250") + QChar(3);
    EXPECT_EQ(LeituraFixa(e, positivo, c, {}).exibicao->bruto.valor(), 12500);
}

// The generic routine over the real capture of an indicator (7E1 with the
// parity bit still set): weight at 5, six digits, two decimals, "p" at 3
// marks a stable gross weight.
QList<QByteArray> quadrosDaCaptura()
{
    QFile file(quelt::test::sourceDir() + QStringLiteral("/tests/devices/fixtures/continuous-18byte-capture.dat"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    for (char& b : bytes)
        b = char(b & 0x7F);
    // The parity bit must be cleared before framing: with even parity STX arrives as 0x82 and CR
    // as 0x8D, and neither delimiter would match.
    quelt::serial::PacketFramer framer({QByteArray(1, '\x02'), QByteArray(1, '\r'), 0, true});
    return framer.feed(bytes);
}

quelt::devices::TBalanca decodificadorDaCaptura()
{
    quelt::devices::TBalanca b;
    b.FPosicaoCaracterEstabilizacao = 3;
    b.FCaracterPesoEstavel = QStringLiteral("p");
    b.FPosicaoInicioPeso = 5;
    b.FTamanhoPeso = 6;
    b.FCasasDecimaisPeso = 2;
    b.FUtilizaEstabilizacaoBalanca = 1;
    return b;
}

TEST(LeituraGenerica, TheCapturedIndicatorGivesOneBoxUntilItsScaleIsEmptied)
{
    auto balanca = decodificadorDaCaptura();
    EstadoPesagem e = lendo();
    QList<qint64> aceitos;
    QList<qint64> brutos;
    for (const QByteArray& q : quadrosDaCaptura()) {
        const ResultadoLeitura r = LeituraGenerica(e, balanca, QString::fromLatin1(q), {});
        if (r.exibicao)
            brutos << r.exibicao->bruto.valor();
        if (r.aceito) {
            aceitos << e.Peso_Gravar.valor();
            e.InicioConfirmacao(e.Peso_Gravar);  // the confirmation takes the box
        }
    }
    // Every frame is displayed, including those that are not accepted.
    EXPECT_EQ(brutos, (QList<qint64>{0, 5000, 5670, 7100, 38450, 70940, 5100, 890, 3670}));
    // 5.67, 7.10 and 5.10 stand on a scale never emptied; 0.89 empties it.
    EXPECT_EQ(aceitos, (QList<qint64>{5000}));
    EXPECT_TRUE(e.Nova_Pesagem);
}

TEST(LeituraGenerica, AfterALabelScanTheWeightTakenByTheLastConfirmationIsNotANewBox)
{
    auto balanca = decodificadorDaCaptura();
    const auto quadros = quadrosDaCaptura();
    const QString cincoQuilos = QString::fromLatin1(quadros[1]);
    const QString cincoESeiscentos = QString::fromLatin1(quadros[2]);
    EstadoPesagem e = lendo();
    // One stable frame is enough here, with no second equal reading.
    ASSERT_TRUE(LeituraGenerica(e, balanca, cincoQuilos, {}).aceito);
    e.InicioConfirmacao(Gramas(5000));
    // A label is read with the box still on the scale: neither the same
    // weight nor a drifted one is taken while the scale was not emptied.
    e.v_validar_nova_pesagem = true;
    EXPECT_FALSE(LeituraGenerica(e, balanca, cincoQuilos, {}).aceito);
    // Set again so that this reading, too, counts as the first after a label scan.
    e.v_validar_nova_pesagem = true;
    EXPECT_FALSE(LeituraGenerica(e, balanca, cincoESeiscentos, {}).aceito);
    // Emptied, then the next box with its label.
    LeituraGenerica(e, balanca, QString::fromLatin1(quadros[7]), {});  // 0.89, moving
    e.Nova_Pesagem = false;  // the label's arrival
    e.v_validar_nova_pesagem = true;
    // Taken although Nova_Pesagem was just cleared: the light 0.89 reading is remembered apart
    // from that flag. Without that reading the same frame was refused above.
    EXPECT_TRUE(LeituraGenerica(e, balanca, cincoESeiscentos, {}).aceito);
}

// An indicator set to send settled readings only: STX, "S", the weight in
// six digits with three decimals, CR.
TEST(LeituraGenerica, AnIndicatorSendingSettledReadingsOnlyTakesEachBoxPutOnTheEmptiedScale)
{
    quelt::devices::TBalanca balanca;
    // Positions count from 1 with STX included, so "S" is at 2 and the weight starts at 3.
    balanca.FPosicaoCaracterEstabilizacao = 2;
    balanca.FCaracterPesoEstavel = QStringLiteral("S");
    balanca.FPosicaoInicioPeso = 3;
    balanca.FTamanhoPeso = 6;
    balanca.FCasasDecimaisPeso = 3;
    balanca.FUtilizaEstabilizacaoBalanca = 1;
    auto estavel = [](const char* peso) {
        return QString(QChar(2)) + QLatin1Char('S') + QLatin1String(peso) + QLatin1Char('\r');
    };
    ContextoLeitura c;
    c.taraTotal = Gramas(500);  // a carrier stays on the scale
    EstadoPesagem e = lendo();
    QList<qint64> aceitos;
    // With the 0.5 kg carrier as tare, 000500 is a net of zero: no box, but it re-arms the scale.
    // 013000 then gives 12500 g; its repeat and the drift to 012990 are the same box. 014000 gives
    // 13500 and, after the empty scale, 011000 gives 10500.
    for (const char* peso : {"000500", "013000", "013000", "012990", "000500", "014000", "000000", "011000"}) {
        if (LeituraGenerica(e, balanca, estavel(peso), c).aceito) {
            aceitos << e.Peso_Gravar.valor();
            e.InicioConfirmacao(e.Peso_Gravar);  // the confirmation takes the box
        }
    }
    EXPECT_EQ(aceitos, (QList<qint64>{12500, 13500, 10500}));
}

TEST(LeituraGenerica, TheIdleScaleRearmsOnlyWhenLight)
{
    auto balanca = decodificadorDaCaptura();
    const auto quadros = quadrosDaCaptura();
    EstadoPesagem e;
    ContextoLeitura c;
    c.taraSemRecipiente = Gramas(1000);
    c.taraTotal = Gramas(9000);  // the container is not part of the idle rule
    // Using taraTotal instead would give 5.00 - 9.00, below zero, and arm a new weighing with a
    // box still on the scale.
    LeituraGenerica(e, balanca, QString::fromLatin1(quadros[1]), c);  // 5.00 - 1.00 > 0
    EXPECT_FALSE(e.Nova_Pesagem);
    LeituraGenerica(e, balanca, QString::fromLatin1(quadros[0]), c);  // 0.00
    EXPECT_TRUE(e.Nova_Pesagem);
}

TEST(LeituraGenerica, SecondGenerationTakesAWeightOnlyWhileAUnitWaitsForIt)
{
    auto balanca = decodificadorDaCaptura();
    const QString cinco = QString::fromLatin1(quadrosDaCaptura()[1]);
    EstadoPesagem e = lendo();
    ContextoLeitura c;
    c.versaoControleEstoque = 2;
    // The refused reading must leave the state untouched enough for the same frame to be accepted
    // once the message panel is visible.
    EXPECT_FALSE(LeituraGenerica(e, balanca, cinco, c).aceito);
    c.pnlMensagemVisivel = true;
    EXPECT_TRUE(LeituraGenerica(e, balanca, cinco, c).aceito);
}

} // namespace
