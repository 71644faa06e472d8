/*
 * Feeds scale text to TBalanca and checks the weight, the stability flag and the processed flag
 * that result. A table drives most of the checks: each case sets up one TBalanca and passes it its
 * readings in order, so the last weight, the repetition count and the weighing number carry over
 * from one reading to the next. Separate tests cover geraStringLeitura, which cuts frames out of
 * arriving pieces and keeps the remainder in FStringSerial. The capture test joins the steps a
 * port needs: raw bytes, parity removal, PacketFramer, then processarString.
 */
#include <QFile>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "devices/balanca.h"
#include "platform/serial/packet_framer.h"
#include "tests/support/scratch_database.h"

using quelt::devices::TBalanca;

namespace {

// One input string and the state expected right after it. The weight may be one kept from an
// earlier reading, so a rejected string still has a peso to compare.
struct Reading {
    QString input;
    double peso;
    bool estavel;
    // False where the string yields no new result: with a buffer length of 8, the six characters
    // of "\x02M0123" leave 12.345 and its stability as they were. The bracketed protocol also
    // reports false until a value has come three times.
    bool processada = true;
};

// The order of readings matters, because each one starts from the state the previous one left. The
// name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct Case {
    const char* name;
    std::function<void(TBalanca&)> configure;
    std::vector<Reading> readings;
};

// Fixed layout used by most cases: STX, stability character at 2, weight
// at 3..8 with 3 decimals, CR.
void layoutPadrao(TBalanca& b)
{
    // Positions count from 1: in "\x02S012345\r" STX is 1, S is 2 and 012345 fills 3 to 8, which
    // with three decimals gives 12.345. The stability position counts in the raw string, leading
    // CR included, while the weight field is found as if that CR were absent.
    b.FPosicaoCaracterEstabilizacao = 2;
    b.FCaracterPesoEstavel = QStringLiteral("S");
    b.FPosicaoInicioPeso = 3;
    b.FTamanhoPeso = 6;
    b.FCasasDecimaisPeso = 3;
    // Mode 1 compares the character with FCaracterPesoEstavel. Cases that set 0 count equal
    // readings instead: with three verifications the first 10.0 needs three more like it, so the
    // fourth is the first stable one.
    b.FUtilizaEstabilizacaoBalanca = 1;
}

// A hex escape swallows every hex digit after it, so "\x02" must be followed by a character such
// as S or M; a digit or a letter from A to F there would change the control character.
QString q(const char* s) { return QString::fromLatin1(s); }

const std::vector<Case>& cases()
{
    // Built once, at the first call. The configure functions capture nothing and touch only the
    // TBalanca they are given, so cases don't influence one another.
    static const std::vector<Case> all = {
        {"StabilityCharacter", layoutPadrao,
         {{q("\x02S012345\r"), 12.345, true},
          {q("\x02M012340\r"), 12.340, false},
          // a leading CR shifts the stability character, not the weight field
          {q("\r\x02S012345"), 12.345, false}}},
        {"StabilityCharacterCountedInRawString",
         [](TBalanca& b) { layoutPadrao(b); b.FPosicaoCaracterEstabilizacao = 3; },
         {{q("\r\x02S012345"), 12.345, true}}},
        {"CountingNeedsFourEqualReadingsWithThreeRepetitions",
         [](TBalanca& b) { layoutPadrao(b); b.FUtilizaEstabilizacaoBalanca = 0; b.FQuantidadeVerificacoesPeso = 3; },
         {{q("\x02S010000\r"), 10.0, false},
          {q("\x02S010000\r"), 10.0, false},
          {q("\x02S010000\r"), 10.0, false},
          {q("\x02S010000\r"), 10.0, true},
          {q("\x02S010001\r"), 10.001, false},  // a change starts the count again
          {q("\x02S010001\r"), 10.001, false}}},
        {"NeverStableWithNeitherRule",
         [](TBalanca& b) { layoutPadrao(b); b.FUtilizaEstabilizacaoBalanca = 0; b.FQuantidadeVerificacoesPeso = 0; },
         {{q("\x02S005000\r"), 5.0, false}, {q("\x02S005000\r"), 5.0, false}, {q("\x02S005000\r"), 5.0, false}}},
        {"ProtocolOneMakesEveryReadingStable",
         [](TBalanca& b) {
             // The reading carries M instead of S and comes only once, so neither the character
             // nor a repetition explains the stable result; the protocol flag does.
             layoutPadrao(b);
             b.FUtilizaEstabilizacaoBalanca = 0;
             b.FUtilizaProtocoloPrt1 = true;
         },
         {{q("\x02M005000\r"), 5.0, true}}},
        {"OtherStabilityModeNeverStable",
         [](TBalanca& b) { layoutPadrao(b); b.FUtilizaEstabilizacaoBalanca = 2; b.FQuantidadeVerificacoesPeso = 1; },
         {{q("\x02S005000\r"), 5.0, false}, {q("\x02S005000\r"), 5.0, false}}},
        {"InvalidFieldsKeepPreviousWeight", layoutPadrao,
         {{q("\x02S007500\r"), 7.5, true},
          {q("\x02S-07500\r"), 7.5, true},   // sign
          {q("\x02M07A500\r"), 7.5, false},  // letter; stability still read
          {q("\x02S07 500\r"), 7.5, true},   // blank between digits
          {q("\x02S      \r"), 7.5, true},   // all blanks
          {q("\x02S"), 7.5, true},           // field missing
          {QString(), 7.5, false}}},
        {"FallbackCountsAsRepeatedReading",
         [](TBalanca& b) { layoutPadrao(b); b.FUtilizaEstabilizacaoBalanca = 0; b.FQuantidadeVerificacoesPeso = 1; },
         {{q("\x02S003000\r"), 3.0, false}, {q("\x02Sxxxxxx\r"), 3.0, true}}},
        {"SeparatorsInTheField",
         [](TBalanca& b) {
             // With two decimals the digits are read without their point: " 01250" and "012.50"
             // both give 1250 and so 12.5. Both strings are one character shorter than the field
             // of 7 and are still accepted.
             b.FPosicaoInicioPeso = 1; b.FTamanhoPeso = 7; b.FCasasDecimaisPeso = 2;
             b.FUtilizaEstabilizacaoBalanca = 1; b.FPosicaoCaracterEstabilizacao = 99;
         },
         {{q(" 01250"), 12.5, true},       // empty stability character beyond the end matches
          {q("012.50"), 12.5, true},
          {q("1.2.3.4"), 12.5, true}}},    // three points: invalid
        {"ThousandsAndDecimalMarks",
         [](TBalanca& b) { b.FPosicaoInicioPeso = 1; b.FTamanhoPeso = 7; b.FCasasDecimaisPeso = 1; },
         {{q("1.234,5"), 1234.5, false}}},
        {"EmptyStabilityCharacterOnlyBeyondEnd",
         [](TBalanca& b) {
             // "1000" ends before position 5, so the character read there is empty and equals the
             // empty one configured. In "1000 " position 5 holds a blank, which is not empty, and
             // the reading is unstable.
             b.FPosicaoInicioPeso = 1; b.FTamanhoPeso = 4; b.FUtilizaEstabilizacaoBalanca = 1;
             b.FPosicaoCaracterEstabilizacao = 5;
         },
         {{q("1000"), 1000, true}, {q("1000 "), 1000, false}}},
        {"LengthRule",
         [](TBalanca& b) { layoutPadrao(b); b.FTamanhoBuffer = 8; },
         {{q("\x02S012345\r\n"), 12.345, true},  // longer: cut
          {q("\x02M0123"), 12.345, true, false}}},  // shorter: previous reading
        {"BracketedProtocolPublishesAfterThreeReadings",
         [](TBalanca& b) { b.FProtocoloCapturaPeso = 2; b.FUtilizaEstabilizacaoBalanca = 1; },
         {{q("[U12.345]\r\n"), 0, false, false},
          {q("[U12.345]"), 0, false, false},
          {q("[U12.345]"), 12.345, false, true},
          // Until a value is confirmed, and on a rejected string, the
          // reading falls back to the weight before the last one.
          {q("[12.345][12"), 0, false, false},
          {q("[12.350]"), 0, true, false},
          {q("[12.350]"), 0, true, false},
          {q("[12.350]"), 12.350, true, true}}},
        {"BracketedProtocolRejects",
         [](TBalanca& b) { b.FProtocoloCapturaPeso = 2; },
         {{q("[1.2.3]"), 0, false, false}, {q("[1U2]"), 0, false, false}, {q("[UU12]"), 0, false, false}}},
        {"SendModeOneStartsEachWeighingAtZero",
         [](TBalanca& b) {
             // The number at position 1 identifies the weighing. The first 0001 reports 0 and
             // later ones 12.345; the change to 0002 reports 0 once more before 13.0 appears.
             b.FFormaEnvioPeso = 1; b.FPosicaoInicioIndicadorPesagem = 1; b.FTamanhoPeso = 6; b.FCasasDecimaisPeso = 3;
             b.FUtilizaEstabilizacaoBalanca = 1;  // no stability character: send mode 1 alone makes it stable
         },
         {{q("0001 012345\r\n"), 0, true},
          {q("0001 012345\r\n"), 12.345, true},
          {q("0001 012345\r\n"), 12.345, true},
          {q("0002 013000"), 0, true},
          {q("0002 013000"), 13.0, true},
          {q("xxxx 014000"), 14.0, true}}},  // unreadable number: same weighing
    };
    return all;
}

// Holds no state of its own: the scale object is created inside the test body, once per case.
class BalancaCases : public ::testing::TestWithParam<Case> {};

TEST_P(BalancaCases, Readings)
{
    const Case& c = GetParam();
    // One object for the whole case, not one per reading; a case such as
    // InvalidFieldsKeepPreviousWeight depends on the 7.5 left by its first string.
    TBalanca b;
    c.configure(b);
    int i = 0;
    for (const Reading& r : c.readings) {
        b.processarString(QVariant(r.input));
        // The checks don't stop the loop, so a failure early in the list still lets the later
        // readings run, and the index tells which string it was.
        EXPECT_DOUBLE_EQ(b.FPeso, r.peso) << "reading " << i;
        EXPECT_EQ(b.FPesoEstavel, r.estavel) << "reading " << i;
        EXPECT_EQ(b.FStringProcessada, r.processada) << "reading " << i;
        ++i;
    }
}

// The function turns the case's name into the last part of the test name; without it the cases
// would be told apart by index only.
INSTANTIATE_TEST_SUITE_P(Balanca, BalancaCases, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A null QVariant converts to an empty string. On a new object the kept weight is 0, and the
// reading still counts as processed.
TEST(Balanca, NullVariantIsEmptyText)
{
    TBalanca b;
    layoutPadrao(b);
    b.processarString(QVariant());
    EXPECT_EQ(b.FPeso, 0);
    EXPECT_TRUE(b.FStringProcessada);
}

// FTamanhoBuffer is left alone here, and the frame that comes out has 25 characters. It arrives as
// 10 letters after the start character and then 15 more; what follows stays for the next call.
TEST(BalancaAcumulador, ReturnsTheFrameAfterTheStartCharacter)
{
    TBalanca b;
    b.FCaracterInicioString = 2;
    const QString frame = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
    // Text without a start character yields nothing, and it is gone by the time the frame is
    // complete: only "rest" remains at the end.
    EXPECT_EQ(b.geraStringLeitura(QStringLiteral("xx")), QString());
    EXPECT_EQ(b.geraStringLeitura(QChar(2) + frame.left(10)), QString());
    EXPECT_EQ(b.geraStringLeitura(frame.mid(10) + QStringLiteral("rest")), frame);
    EXPECT_EQ(b.FStringSerial, QStringLiteral("rest"));
}

TEST(BalancaAcumulador, KeepsAtMost200Characters)
{
    TBalanca b;
    b.FCaracterInicioString = 2;
    EXPECT_EQ(b.geraStringLeitura(QString(150, QLatin1Char('a'))), QString());
    // 150 plus 100 characters exceed the limit by 50, so the oldest 50 are dropped and 100 of each
    // letter remain.
    EXPECT_EQ(b.geraStringLeitura(QString(100, QLatin1Char('b'))), QString());
    ASSERT_EQ(b.FStringSerial.size(), 200);
    EXPECT_EQ(b.FStringSerial, QString(100, QLatin1Char('a')) + QString(100, QLatin1Char('b')));

    // A start character near the end waits for the rest of its frame.
    b.geraStringLeitura(QChar(2) + QStringLiteral("12345"));
    // The waiting text now begins at the start character, so the old letters can't push it out.
    // Its 5 characters and the 20 that follow make up the 25 of a frame.
    EXPECT_TRUE(b.FStringSerial.startsWith(QChar(2)));
    EXPECT_EQ(b.geraStringLeitura(QString(20, QLatin1Char('9'))), QStringLiteral("12345") + QString(20, QLatin1Char('9')));
}

TEST(BalancaAcumulador, UsesTheBufferLength)
{
    TBalanca b;
    b.FCaracterInicioString = '#';
    b.FTamanhoBuffer = 4;
    EXPECT_EQ(b.geraStringLeitura(QStringLiteral("#12")), QString());
    // One call returns one frame even when two are complete: "#5678" stays behind, and the next
    // call collects it although it brings no new text.
    EXPECT_EQ(b.geraStringLeitura(QStringLiteral("34#5678")), QStringLiteral("1234"));
    EXPECT_EQ(b.geraStringLeitura(QString()), QStringLiteral("5678"));
}

// A real capture of an indicator's continuous output (7E1, parity bit still
// set in the file), framed between STX and CR and decoded with the generic
// routine at the positions its documentation gives.
TEST(BalancaCaptura, DecodesTheIndicatorsContinuousOutput)
{
    QFile file(quelt::test::sourceDir() + QStringLiteral("/tests/devices/fixtures/continuous-18byte-capture.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
    QByteArray stream = file.readAll();
    // Clears the parity bit. With even parity STX arrives as 0x82, and the mask gives 0x02;
    // otherwise neither STX nor CR would match the framer's delimiters.
    for (char& c : stream)
        c = char(c & 0x7F);

    quelt::serial::PacketFramer framer({QByteArray("\x02"), QByteArray("\r"), 0, true});
    QList<QByteArray> frames;
    // Pieces of 7 bytes are cut without regard to the frames, so the framer has to join a frame
    // across calls; a call may complete none.
    for (qsizetype i = 0; i < stream.size(); i += 7)  // as a port delivers it: in pieces
        frames += framer.feed(stream.mid(i, 7));

    TBalanca b;
    // The weight fills positions 5 to 10 with two decimals, so 567 reads as 5.67, and p at
    // position 3 marks a stable weight.
    b.FPosicaoInicioPeso = 5;
    b.FTamanhoPeso = 6;
    b.FCasasDecimaisPeso = 2;
    b.FPosicaoCaracterEstabilizacao = 3;
    b.FCaracterPesoEstavel = QStringLiteral("p");
    b.FUtilizaEstabilizacaoBalanca = 1;

    // The frame cut short in the capture is dropped by the framer.
    const std::vector<std::pair<double, bool>> expected = {
        {0.00, true}, {5.00, true}, {5.67, true}, {7.10, true}, {38.45, false},
        {70.94, false}, {5.10, true}, {0.89, false}, {3.67, false}};
    // Must stop the test on a mismatch, because the loop indexes frames by the size of expected.
    ASSERT_EQ(frames.size(), qsizetype(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        // The same object decodes the whole sequence. Neighbouring expected weights differ, so a
        // rejected frame, which would repeat the weight before it, shows up.
        b.processarString(QString::fromLatin1(frames[qsizetype(i)]));
        EXPECT_DOUBLE_EQ(b.FPeso, expected[i].first) << "frame " << i;
        EXPECT_EQ(b.FPesoEstavel, expected[i].second) << "frame " << i;
    }
}

} // namespace
