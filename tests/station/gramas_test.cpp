/*
 * Pins down the arithmetic on weights kept as whole grams: reading kilograms from typed text or
 * device digits, splitting a weight into units, and comparing in hundredths of a kilogram. Text
 * that is no weight gives an empty optional, not zero.
 */
#include <gtest/gtest.h>

#include "screens/station/core/gramas.h"

using quelt::station::DivideEmUnidades;
using quelt::station::Gramas;
using quelt::station::IguaisEmCentesimos;
using quelt::station::MediaTruncada;

namespace {

struct CasoTexto {
    const char* texto;
    std::optional<qint64> gramas;
};

class GramasDeTexto : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(GramasDeTexto, ReadsWhatTheOperatorMeant)
{
    const auto lido = Gramas::DeTexto(QString::fromUtf8(GetParam().texto));
    // Presence is compared first, so the dereferences below are reached only when both sides hold
    // a value.
    ASSERT_EQ(lido.has_value(), GetParam().gramas.has_value()) << GetParam().texto;
    if (lido) {
        EXPECT_EQ(lido->valor(), *GetParam().gramas) << GetParam().texto;
    }
}

// With both separators the last one is the decimal mark; a single one is decimal even before three
// digits, so "12,500" is 12500 g. Half a gram, "0,0005", rounds up to 1.
INSTANTIATE_TEST_SUITE_P(
    Casos, GramasDeTexto,
    ::testing::Values(CasoTexto{"12.5", 12500}, CasoTexto{"12,5", 12500}, CasoTexto{" 12,500 ", 12500},
                      CasoTexto{"-1,5", -1500}, CasoTexto{"1.234,5", 1234500}, CasoTexto{"1,234.5", 1234500},
                      CasoTexto{"0,0005", 1}, CasoTexto{"12.3454", 12345}, CasoTexto{"7", 7000},
                      CasoTexto{"", std::nullopt}, CasoTexto{"abc", std::nullopt}, CasoTexto{"1,2,3", std::nullopt},
                      CasoTexto{"1.2.3", std::nullopt}, CasoTexto{"-", std::nullopt}, CasoTexto{"12 kg", std::nullopt}));

TEST(Gramas, DeviceDecimalsWithImpliedDecimalsKeepTheirSign)
{
    EXPECT_EQ(Gramas::DeDecimal(u"001250", 2)->valor(), 12500);
    EXPECT_EQ(Gramas::DeDecimal(u"-001250", 2)->valor(), -12500);
    EXPECT_EQ(Gramas::DeDecimal(u"012345", 3)->valor(), 12345);
    EXPECT_EQ(Gramas::DeDecimal(u"12.50", 0)->valor(), 12500);
    // 12.3456 kg is 12345.6 g, rounded to 12346.
    EXPECT_EQ(Gramas::DeDecimal(u"123456", 4)->valor(), 12346);
    // Device decimals take only a point, unlike typed text.
    EXPECT_FALSE(Gramas::DeDecimal(u"12,50", 0));
    EXPECT_FALSE(Gramas::DeDecimal(u"", 2));
    // Numbers no weight reaches are not weights.
    EXPECT_FALSE(Gramas::DeDecimal(u"99999999999999999999", 0));
    EXPECT_FALSE(Gramas::DeDecimal(u"-2000000000000", 0));
    EXPECT_EQ(Gramas::DeQuilos(1e300).valor(), 0);
}

TEST(Gramas, SplitTruncatesEachUnitAndTheLastTakesTheRemainder)
{
    const auto tres = DivideEmUnidades(Gramas(10000), 3);
    ASSERT_EQ(tres.size(), 3u);
    // 10000 / 3 truncates to 3333; the last unit gets 10000 - 2 * 3333 = 3334, keeping the sum
    // exact.
    EXPECT_EQ(tres[0].valor(), 3333);
    EXPECT_EQ(tres[1].valor(), 3333);
    EXPECT_EQ(tres[2].valor(), 3334);
    EXPECT_EQ(MediaTruncada(Gramas(10000), 7).valor(), 1428);
    EXPECT_TRUE(DivideEmUnidades(Gramas(10000), 0).empty());
    EXPECT_EQ(Gramas(12345).Texto(), QStringLiteral("12.345"));
    EXPECT_EQ(Gramas(-500).Texto(), QStringLiteral("-0.500"));
}

TEST(Gramas, HundredthsRoundHalvesAwayFromZero)
{
    EXPECT_TRUE(IguaisEmCentesimos(Gramas(10004), Gramas(10000)));
    // 10.005 kg rounds to 10.01, no longer equal to 10.00.
    EXPECT_FALSE(IguaisEmCentesimos(Gramas(10005), Gramas(10000)));
    EXPECT_TRUE(IguaisEmCentesimos(Gramas(10005), Gramas(10010)));
}

} // namespace
