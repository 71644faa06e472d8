/*
 * Fixes the expected results of date masks and of reading typed dates, all with day before month.
 * The formatting cases use default settings, and the parsing cases include input that must give an
 * invalid QDateTime.
 */
#include <gtest/gtest.h>

#include "tests/support/qt_printers.h"

#include "platform/text/format_date_time.h"

using namespace quelt::text;

TEST(FormatDateTime, MasksAndDefaults)
{
    // Single-digit parts with different values make missing padding or swapped fields show up.
    const QDateTime moment(QDate(2026, 3, 7), QTime(9, 5, 4, 12));
    const FormatSettings s;
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy"), moment, s), QStringLiteral("07/03/2026"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), moment, s), QStringLiteral("07/03/2026 09:05:04"));
    // "mm" right after an hour is minutes.
    EXPECT_EQ(FormatDateTime(QStringLiteral("hh:mm"), moment, s), QStringLiteral("09:05"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("d/m/yy"), moment, s), QStringLiteral("7/3/26"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("yyyymmdd'T'hhnn"), moment, s), QStringLiteral("20260307T0905"));
    // The "c" mask leaves the time out at exactly midnight and adds it otherwise.
    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), QDateTime(QDate(2026, 3, 7), QTime(0, 0)), s),
              QStringLiteral("07/03/2026"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), moment, s), QStringLiteral("07/03/2026 09:05:04"));
}

TEST(FormatDateTime, ParsesTypedDates)
{
    EXPECT_EQ(StrToDateTimeOrNull(QStringLiteral("15/12/2026")), QDateTime(QDate(2026, 12, 15), QTime(0, 0)));
    // Outer spaces are accepted, and the two-digit year 26 becomes 2026.
    EXPECT_EQ(StrToDateTimeOrNull(QStringLiteral(" 1/2/26 13:45 ")), QDateTime(QDate(2026, 2, 1), QTime(13, 45)));
    // A day the month lacks is refused, not carried over into March.
    EXPECT_FALSE(StrToDateTimeOrNull(QStringLiteral("31/02/2026")).isValid());
    EXPECT_FALSE(StrToDateTimeOrNull(QStringLiteral("abc")).isValid());
}
