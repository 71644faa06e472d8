/*
 * Checks number masks against a table of expected texts, then the same formatting with swapped
 * separators and the maskless FloatToStr. The default settings write a decimal comma and group
 * thousands with dots; station() reverses the two.
 */
#include <gtest/gtest.h>

#include "tests/support/qt_printers.h"

#include "platform/text/format_float.h"

using quelt::text::FormatFloat;
using quelt::text::FormatSettings;

namespace {

struct Case {
    const char* mask;
    double value;
    const char* expected;
};

FormatSettings brazilian()
{
    return FormatSettings{};
}

FormatSettings station()
{
    FormatSettings s;
    s.decimalSeparator = QLatin1Char('.');
    s.thousandSeparator = QLatin1Char(',');
    return s;
}

} // namespace

TEST(FormatFloat, MasksWithBrazilianSeparators)
{
    // A 0 in the mask forces a digit and a # drops it when not needed, so 0.5 under "#.##" gives
    // ",5". Digits beyond the mask are kept: 1234 under "00" stays "1234". Literals split the
    // padded number, 000042 becoming "000-042". A second section replaces the minus sign, and -0.4
    // rounded to "0" loses it.
    const Case cases[] = {
        {"##,###,##0.000", 1234.5, "1.234,500"},
        {"##,###,##0.000", 0.0, "0,000"},
        {"##,###,##0.000", -1234567.8916, "-1.234.567,892"},
        {"##,###,##0", 12.0, "12"},
        {"0.000", 10.0, "10,000"},
        {"0.000", 12.5, "12,500"},
        {"0.00", 2.675, "2,67"},  // the binary value lies below the half
        {"0.##", 1.5, "1,5"},
        {"0.##", 2.0, "2"},
        {"#.##", 0.5, ",5"},
        {"0000000", 42.0, "0000042"},
        {"000", 7.0, "007"},
        {"00", 1234.0, "1234"},
        {"\"Lote \"000", 5.0, "Lote 005"},
        {"000-000", 42.0, "000-042"},
        {"0.00;(0.00)", -3.0, "(3,00)"},
        {"0.00;(0.00);zero", 0.0, "zero"},
        {"0", -0.4, "0"},
        {"", 1.25, "1,25"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.mask), c.value, brazilian()), QString::fromUtf8(c.expected))
            << "mask " << c.mask << " value " << c.value;
}

TEST(FormatFloat, StationSeparators)
{
    EXPECT_EQ(FormatFloat(QStringLiteral("##,###,##0.000"), 1234.5, station()), QStringLiteral("1,234.500"));
    EXPECT_EQ(quelt::text::FloatToStr(1.5, station()), QStringLiteral("1.5"));
    EXPECT_EQ(quelt::text::FloatToStr(42.0, brazilian()), QStringLiteral("42"));
    // The sum is slightly above 0.3 in binary, and the text must not show that.
    EXPECT_EQ(quelt::text::FloatToStr(0.1 + 0.2, brazilian()), QStringLiteral("0,3"));
}
