// The simulated scale's pan: weights settled at once for the tests, or shown
// as boxes put on and lifted off a real scale for the demo.
#include <QStringList>
#include <gtest/gtest.h>

#include "tools/scale_pan.h"

using quelt::tools::ScalePan;

namespace {

// What the pan shows from a time on, one reading every 100 ms: "S12.500"
// for a settled reading, "M" and the weight rounded to a tenth while moving.
QStringList readings(ScalePan& pan, qint64 from, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i) {
        const ScalePan::Reading r = pan.at(from + i * 100);
        out << (r.stable ? QStringLiteral("S") + QString::number(r.weight, 'f', 3)
                         : QStringLiteral("M") + QString::number(r.weight, 'f', 1));
    }
    return out;
}

} // namespace

TEST(ScalePan, WithoutASettlingTimeAWeightIsSettledAtOnce)
{
    ScalePan pan;
    ASSERT_TRUE(pan.apply(QStringLiteral("12,5"), 0));
    EXPECT_EQ(readings(pan, 0, 2), (QStringList{"S12.500", "S12.500"}));
    ASSERT_TRUE(pan.apply(QStringLiteral("unstable"), 200));
    EXPECT_FALSE(pan.at(300).stable);
    ASSERT_TRUE(pan.apply(QStringLiteral("zero"), 400));
    EXPECT_EQ(readings(pan, 400, 1), QStringList{"S0.000"});
    EXPECT_FALSE(pan.apply(QStringLiteral("heavy"), 500));
    EXPECT_FALSE(pan.apply(QStringLiteral("nan"), 500));
}

TEST(ScalePan, ASecondWeightLiftsTheFirstBoxThenSettlesLikeABoxPutOn)
{
    ScalePan pan(400);
    ASSERT_TRUE(pan.apply(QStringLiteral("12.5"), 0));
    // Rising from the empty pan, then settled.
    EXPECT_EQ(readings(pan, 0, 6), (QStringList{"M0.0", "M3.1", "M6.3", "M9.4", "S12.500", "S12.500"}));

    // The next box: the first one lifted (moving down, the empty pan
    // settled for a moment), then the new one rising and settling.
    ASSERT_TRUE(pan.apply(QStringLiteral("8.3"), 1000));
    const QStringList next = readings(pan, 1000, 18);
    EXPECT_EQ(next.mid(0, 2), (QStringList{"M12.5", "M6.3"}));
    const qsizetype empty = next.lastIndexOf(QStringLiteral("S0.000"));
    ASSERT_GT(empty, 1);
    EXPECT_TRUE(next.value(empty + 1).startsWith(QLatin1Char('M'))) << next.join(' ').toStdString();
    EXPECT_EQ(next.last(), QStringLiteral("S8.300")) << next.join(' ').toStdString();

    // "off" lifts the box: moving down, then the settled empty pan.
    ASSERT_TRUE(pan.apply(QStringLiteral("off"), 3000));
    const QStringList lifted = readings(pan, 3000, 6);
    EXPECT_TRUE(lifted.first().startsWith(QLatin1Char('M')));
    EXPECT_EQ(lifted.last(), QStringLiteral("S0.000"));
}
