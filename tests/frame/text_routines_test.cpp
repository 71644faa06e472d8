/*
 * Checks the text helpers of frame/text_routines.h by fixed inputs and expected outputs alone; the
 * two tests share no state, so they may run in either order.
 */
#include <gtest/gtest.h>

#include "frame/text_routines.h"

using namespace quelt::frame;

TEST(SubstituiTexto, ReplacesLeftToRightWithoutRescanning)
{
    struct Case {
        const char* text;
        const char* search;
        const char* replacement;
        const char* expected;
    };
    // "AAAA" tells the two readings apart: the matches at 0 and 2 each give "A", so "AA", while
    // scanning the result again would end at "A". An empty search matches nothing and leaves the
    // text as it was.
    const Case cases[] = {
        {"1,5,7", ",", ".", "1.5.7"},
        {"AAAA", "AA", "A", "AA"},
        {"abc", "", "x", "abc"},
        {"aAa", "a", "b", "bAb"},        // case-sensitive
        {"aa", "a", "aa", "aaaa"},       // replaced text is not scanned again
        {"id in (/* ClausulaIN */)", "/* ClausulaIN */", "1,2", "id in (1,2)"},
        {"", "a", "b", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SubstituiTexto(QString::fromUtf8(c.text), QString::fromUtf8(c.search),
                                 QString::fromUtf8(c.replacement)),
                  QString::fromUtf8(c.expected))
            << c.text << " / " << c.search;
}

TEST(TextRoutines, DigitsCharactersHexAndNvl)
{
    EXPECT_EQ(SomenteNumeros(QStringLiteral("12-34 A5")), QStringLiteral("12345"));
    EXPECT_EQ(SomenteNumeros(QStringLiteral("١٢")), QString());  // other scripts' digits are not 0..9
    EXPECT_EQ(SubstituiCaracter(QStringLiteral("1.234.5"), QLatin1Char('.'), QLatin1Char(',')),
              QStringLiteral("1,234,5"));
    EXPECT_EQ(SubstituiCaracter(QString(), QLatin1Char('.'), QLatin1Char(',')), QString());

    // Four hex digits make one UTF-16 unit, low byte first: 4100 is U+0041, "A".
    EXPECT_EQ(HexParaTexto(QStringLiteral("41004200")), QStringLiteral("AB"));
    EXPECT_EQ(HexParaTexto(QStringLiteral("e900")), QStringLiteral("é"));
    EXPECT_EQ(HexParaTexto(QStringLiteral("4100zz4200")), QStringLiteral("A"));  // stops at the bad pair
    EXPECT_EQ(HexParaTexto(QStringLiteral("410042")), QStringLiteral("A"));      // odd byte left out
    EXPECT_EQ(HexParaTexto(QString()), QString());

    EXPECT_EQ(Nvl(QVariant(), 5).toInt(), 5);
    EXPECT_EQ(Nvl(0, 5).toInt(), 0);
    // Qt compares a null and an empty QString as equal, so this checks only that 5 was not put in.
    EXPECT_EQ(Nvl(QStringLiteral(""), 5).toString(), QString());  // an empty text is not null
}
