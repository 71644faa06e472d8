#include "platform/serial/packet_framer.h"

#include <algorithm>

namespace quelt::serial {

void PacketFramer::setSettings(Settings settings)
{
    settings_ = std::move(settings);
    if (settings_.maxBuffer < 1)
        settings_.maxBuffer = 1;
    clear();
}

// Length of the longest tail of the buffer (from `from`) that is the
// beginning of `marker` without being all of it: bytes that may still
// become that marker.
qsizetype PacketFramer::partialSuffix(const QByteArray& marker, qsizetype from) const
{
    const qsizetype available = buffer_.size() - from;
    for (qsizetype k = std::min(marker.size() - 1, available); k > 0; --k)
        if (QByteArrayView(buffer_).sliced(buffer_.size() - k) == QByteArrayView(marker).first(k))
            return k;
    return 0;
}

// Whether a start string beginning after `at`, inside the one found
// there, agrees with every byte received so far: it may still complete.
bool PacketFramer::mayOverlapLater(const QByteArray& marker, qsizetype at) const
{
    for (qsizetype p = at + 1; p < at + marker.size() && p < buffer_.size(); ++p) {
        const qsizetype k = std::min(marker.size(), buffer_.size() - p);
        if (QByteArrayView(buffer_).sliced(p, k) == QByteArrayView(marker).first(k))
            return true;
    }
    return false;
}

// Takes at most one packet off the front of the buffer (from pos_); false
// when the rest holds no complete packet.
bool PacketFramer::extractOne(QList<QByteArray>& out)
{
    const QByteArray& start = settings_.startString;
    const QByteArray& stop = settings_.stopString;
    const qsizetype size = buffer_.size();

    if (!start.isEmpty() && !inPacket_) {
        const qsizetype at = buffer_.indexOf(start, pos_);
        if (at < 0) {
            // Keep a tail that may be the beginning of a start string.
            const qsizetype keepFrom = std::max(pos_, size - (start.size() - 1));
            discarded_ += keepFrom - pos_;
            pos_ = keepFrom;
            return false;
        }
        discarded_ += at - pos_;
        pos_ = at + start.size();
        inPacket_ = true;
    }

    qsizetype end = -1;      // where the packet's content ends
    qsizetype next = -1;     // where the rest of the stream continues
    if (!stop.isEmpty()) {
        end = buffer_.indexOf(stop, pos_);
        if (end >= 0)
            next = end + stop.size();
    } else if (!start.isEmpty()) {
        end = buffer_.indexOf(start, pos_);
        next = end;  // that start string opens the next packet
    }
    if (settings_.size > 0 && size - pos_ >= settings_.size && (end < 0 || end - pos_ > settings_.size)) {
        end = pos_ + settings_.size;
        next = end;
    }
    if (start.isEmpty() && stop.isEmpty() && settings_.size <= 0) {
        end = size;
        next = end;
    }

    // A start string inside the packet means its stop string was lost: the
    // packet begins again after that start string. While the stop string is
    // not there, a tail that may be its first bytes is not looked at yet
    // (a start string can be the beginning of the stop string), so how the
    // bytes arrive does not change the packets.
    if (!start.isEmpty() && !stop.isEmpty() && start != stop) {
        const qsizetype limit = end >= 0 ? end : size - partialSuffix(stop, pos_);
        if (limit - pos_ >= start.size()) {
            const qsizetype again = buffer_.lastIndexOf(start, limit - start.size());
            // A later start string overlapping this one ("\x02\x02" then
            // another "\x02") would be the one to begin again after: wait
            // until the stop string or more bytes settle which it is.
            if (again >= pos_ && end < 0 && mayOverlapLater(start, again))
                return false;
            if (again >= pos_) {
                discarded_ += again + start.size() - pos_;
                pos_ = again + start.size();
                return true;
            }
        }
    }

    if (end < 0)
        return false;

    const bool opened = inPacket_;
    QByteArray packet = buffer_.mid(pos_, end - pos_);
    pos_ = next;
    inPacket_ = false;
    if (packet.isEmpty())
        return true;  // empty packets (blank lines, doubled markers) are skipped
    if (settings_.includeStrings) {
        if (opened)
            packet.prepend(start);
        if (!stop.isEmpty() && next > end)
            packet.append(stop);
    }
    out.append(packet);
    return true;
}

QList<QByteArray> PacketFramer::feed(const QByteArray& data)
{
    QList<QByteArray> packets;
    if (discardNul_) {
        QByteArray clean = data;
        clean.replace('\0', QByteArray());
        buffer_.append(clean);
    } else {
        buffer_.append(data);
    }

    while (pos_ < buffer_.size() && extractOne(packets)) {
    }
    buffer_.remove(0, pos_);
    pos_ = 0;

    if (buffer_.size() > settings_.maxBuffer) {
        // A packet that never ended: drop it, keeping only a tail that may
        // hold the beginning of the next start or stop string.
        const qsizetype keep = std::max<qsizetype>(
            0, std::max(settings_.startString.size(), settings_.stopString.size()) - 1);
        discarded_ += buffer_.size() - keep;
        buffer_ = buffer_.right(keep);
        inPacket_ = false;
        while (pos_ < buffer_.size() && extractOne(packets)) {
        }
        buffer_.remove(0, pos_);
        pos_ = 0;
    }
    return packets;
}

} // namespace quelt::serial
