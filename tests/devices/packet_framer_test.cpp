/*
 * Checks how PacketFramer cuts a byte stream into packets. The table cases feed their chunks in
 * order to a fresh framer, join what each feed() returns and compare the whole list with the
 * expected packets. The separate tests below reuse one framer over several calls, because they
 * look at state that lasts between them: pending bytes, the discard count and the NUL setting.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/serial/packet_framer.h"

using quelt::serial::PacketFramer;

namespace {

// Settings are brace-initialised in the order start string, stop string, packet size,
// include-strings flag, buffer limit. An empty string or a size of 0 switches that criterion off.
struct FramerCase {
    const char* name;
    PacketFramer::Settings settings;
    std::vector<QByteArray> chunks;
    std::vector<QByteArray> packets;
};

PacketFramer::Settings stxCr() { return {"\x02", "\r", 0, false, 4096}; }

class FramerCases : public ::testing::TestWithParam<FramerCase> {};

TEST_P(FramerCases, Packets)
{
    const FramerCase& c = GetParam();
    PacketFramer framer(c.settings);
    QList<QByteArray> got;
    for (const QByteArray& chunk : c.chunks)
        got += framer.feed(chunk);
    EXPECT_EQ(std::vector<QByteArray>(got.begin(), got.end()), c.packets);
}

// In MultiByteStringsSplit both "<<" and ">>" arrive in halves: "x" is dropped, "ab" ends once
// ">y<<c" brings the second ">", and "y" is dropped as well. The literals are split after "\x02"
// because a hex escape takes every hex digit that follows, so "\x02A" would be a single character.
INSTANTIATE_TEST_SUITE_P(
    Framer, FramerCases,
    ::testing::Values(
        FramerCase{"SplitAcrossReads", stxCr(), {"\x02" "12", "3.4", "5\r"}, {"123.45"}},
        FramerCase{"SeveralInOneRead", stxCr(), {"\x02" "A\r\x02" "B\r\x02" "C\r"}, {"A", "B", "C"}},
        FramerCase{"NoiseBeforeStart", stxCr(), {"garbage\r\x02" "A\r", "x\x02" "B", "\r"}, {"A", "B"}},
        FramerCase{"StartAgainBeforeStop", stxCr(), {"\x02" "cut\x02" "whole\r"}, {"whole"}},
        FramerCase{"MultiByteStringsSplit", {"<<", ">>", 0, false, 4096}, {"x<", "<ab>", ">y<<c", ">>"}, {"ab", "c"}},
        FramerCase{"IncludeStrings", {"\x02", "\r", 0, true, 4096}, {"\x02" "A\r"}, {"\x02" "A\r"}},
        FramerCase{"StopOnlyReader", {"", "\r\n", 0, false, 4096}, {"7891234\r\n\r\n12", "34\r\n"}, {"7891234", "1234"}},
        FramerCase{"StartOnly", {"\x02", "", 0, false, 4096}, {"x\x02" "A\x02\x02" "B", "\x02"}, {"A", "B"}},
        FramerCase{"SizeOnly", {"", "", 4, false, 4096}, {"abcdef", "gh"}, {"abcd", "efgh"}},
        FramerCase{"SizeEndsAPacketWithoutStop", {"\x02", "\r", 3, false, 4096}, {"\x02" "abcdef\x02" "x\r"}, {"abc", "x"}},
        FramerCase{"PassThrough", {"", "", 0, false, 4096}, {"one", "two"}, {"one", "two"}},
        // The start string is the stop string's first byte: one byte of it
        // is not yet a start string inside the packet.
        FramerCase{"StartIsTheStopsBeginning", {"\x02", "\x02\x02", 0, false, 4096}, {"\x02" "X\x02", "\x02"}, {"X"}},
        // A start string found again inside the packet may still be
        // overtaken by a later one overlapping it: the packet begins after
        // the last, however the bytes arrive.
        FramerCase{"OverlappingStartStringsInsideAPacket", {"\x02\x02", "\r", 0, false, 4096},
                   {"\x02\x02" "ab\x02\x02", "\x02", "cd\r"}, {"cd"}}),
    [](const ::testing::TestParamInfo<FramerCase>& info) { return std::string(info.param.name); });

TEST(Framer, MissingStopNeverGrowsPastTheLimit)
{
    PacketFramer framer({"\x02", "\r", 0, false, 64});
    framer.feed("\x02");
    // 1000 feeds of 10 bytes offer 10000 bytes while at most 64 may stay pending, so nearly all of
    // them must show up in discarded().
    for (int i = 0; i < 1000; ++i) {
        EXPECT_TRUE(framer.feed(QByteArray(10, 'x')).isEmpty());
        ASSERT_LE(framer.pending().size(), 64);
    }
    EXPECT_GT(framer.discarded(), 9000);
    // The framer recovers with the next start string.
    EXPECT_EQ(framer.feed("\x02ok\r"), QList<QByteArray>{"ok"});
}

TEST(Framer, NoiseWithoutStartIsNotKept)
{
    PacketFramer framer({"<<", ">>", 0, false, 4096});
    framer.feed(QByteArray(100000, 'n') + "<");
    // The last "<" has to stay, since it may be the first half of a start string; the next feed
    // completes it.
    EXPECT_EQ(framer.pending(), QByteArray("<"));
    EXPECT_EQ(framer.feed("<A>>"), QList<QByteArray>{"A"});
}

TEST(Framer, DiscardsNulOnlyWhileAsked)
{
    PacketFramer framer({"", "\r", 0, false, 4096});
    // The explicit lengths matter: built from a plain C string, the array would end at the first
    // NUL.
    EXPECT_EQ(framer.feed(QByteArray("A\0B\r", 4)), QList<QByteArray>{QByteArray("A\0B", 3)});
    framer.setDiscardNul(true);
    EXPECT_EQ(framer.feed(QByteArray("\0C\0D\0\r", 6)), QList<QByteArray>{"CD"});
    framer.setDiscardNul(false);
    EXPECT_EQ(framer.feed(QByteArray("E\0\r", 3)), QList<QByteArray>{QByteArray("E\0", 2)});
}

TEST(Framer, ByteByByteGivesTheSamePackets)
{
    const QByteArray stream = "zz\x02" "12.5\r\x02" "13.0\r\x02" "x\x02" "14.5\r";
    PacketFramer whole(stxCr()), bytes(stxCr());
    QList<QByteArray> a = whole.feed(stream), b;
    for (char c : stream)
        b += bytes.feed(QByteArray(1, c));
    EXPECT_EQ(a, b);
    // Comparing a with b alone would also pass if both framers were wrong in the same way.
    EXPECT_EQ(a, (QList<QByteArray>{"12.5", "13.0", "14.5"}));
}

} // namespace
