/*
 * Checks how the text of a numeric edit becomes a double: digits, a minus sign and the first
 * decimal separator count, the rest is dropped.
 */
#include "screens/base/num_edit_value.h"

#include <gtest/gtest.h>

using quelt::screens::ValorNumEdit;

TEST(NumEditValue, KeepsDigitsAndTheFirstDecimalSeparator)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"1.234,56", 1234.56}, {"-1.234,56", -1234.56}, {"12,3,4", 12.34}, {"R$ 7", 7.0},
        {"", 0.0},             {",", 0.0},              {"-", 0.0},         {" -0,5", -0.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ValorNumEdit(QString::fromUtf8(c.text), QLatin1Char(',')), c.value) << c.text;
    EXPECT_DOUBLE_EQ(ValorNumEdit("1,234.5", QLatin1Char('.')), 1234.5);
}

TEST(NumEditValue, TheControlsOwnNameReadsAsZero)
{
    EXPECT_DOUBLE_EQ(ValorNumEdit("NumEdit1", QLatin1Char(','), "NumEdit1"), 0.0);
    // Without the name to compare with, the letters are dropped and the final digit is read.
    EXPECT_DOUBLE_EQ(ValorNumEdit("NumEdit1", QLatin1Char(',')), 1.0);
}
