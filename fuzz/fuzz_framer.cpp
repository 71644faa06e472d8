// Fuzz target: the packet framer with any settings and any split of the stream.
#include <cstddef>
#include <cstdint>

#include "platform/serial/packet_framer.h"

using quelt::serial::PacketFramer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    const auto* bytes = reinterpret_cast<const char*>(data);
    PacketFramer::Settings s;
    // Start and stop strings are taken from a small alphabet so they occur.
    static const char alphabet[] = "\x02\x03\r\n<>ab";
    for (int i = 0; i < (data[0] & 3); ++i)
        s.startString.append(alphabet[(data[0] >> (2 + i)) % 8]);
    for (int i = 0; i < (data[1] & 3); ++i)
        s.stopString.append(alphabet[(data[1] >> (2 + i)) % 8]);
    s.size = data[2] % 8;
    s.includeStrings = data[3] & 1;
    s.maxBuffer = 16 + data[3] % 64;
    const QByteArray stream(bytes + 4, qsizetype(size - 4));

    PacketFramer whole(s), pieces(s);
    whole.setDiscardNul(data[3] & 2);
    pieces.setDiscardNul(data[3] & 2);
    QList<QByteArray> a = whole.feed(stream), b;
    if (whole.pending().size() > s.maxBuffer)
        __builtin_trap();
    const qsizetype step = 1 + (data[2] >> 3) % 7;
    for (qsizetype i = 0; i < stream.size(); i += step) {
        b += pieces.feed(stream.mid(i, step));
        if (pieces.pending().size() > s.maxBuffer)
            __builtin_trap();
    }
    for (const QByteArray& p : a) {
        if (p.isEmpty())
            __builtin_trap();
        if (!s.includeStrings && !s.stopString.isEmpty() && p.contains(s.stopString))
            __builtin_trap();
    }
    // Without a size cut and without overflow, how the bytes arrive does
    // not change the packets (pass-through mode delivers chunks as they come).
    const bool passThrough = s.startString.isEmpty() && s.stopString.isEmpty() && s.size == 0;
    if (!passThrough && s.size == 0 && stream.size() < s.maxBuffer && a != b)
        __builtin_trap();
    return 0;
}
