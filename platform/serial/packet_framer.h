#pragma once

#include <QByteArray>
#include <QList>

namespace quelt::serial {

// Cuts a byte stream read from a serial device into packets.
//
// - Start and stop strings: a packet is what lies between them (the strings
//   themselves are left out unless includeStrings). Bytes before a start
//   string are noise and dropped; a start string seen again before the stop
//   string restarts the packet there (the stream lost a byte).
// - Only a stop string: everything up to each stop string.
// - Only a start string: what lies between two start strings.
// - Neither: every chunk fed is a packet as it came.
// Empty packets (blank lines, doubled markers) are not delivered.
// - size > 0: a packet also ends after that many bytes when no stop string
//   came first.
// Pending bytes never exceed maxBuffer: a packet whose stop string never
// comes is dropped, and the framer looks for the next start string.
class PacketFramer {
public:
    struct Settings {
        QByteArray startString;
        QByteArray stopString;
        int size = 0;
        bool includeStrings = false;
        int maxBuffer = 4096;
    };

    PacketFramer() = default;
    explicit PacketFramer(Settings settings) : settings_(std::move(settings)) {}

    const Settings& settings() const { return settings_; }
    // New settings drop whatever was pending.
    void setSettings(Settings settings);

    // While set, NUL bytes are dropped as they arrive (the station sets it
    // while it processes a code, some readers pad with them).
    void setDiscardNul(bool on) { discardNul_ = on; }
    bool discardNul() const { return discardNul_; }

    // Feeds bytes; returns the packets completed by them, in order.
    QList<QByteArray> feed(const QByteArray& data);

    // Bytes waiting for the end of a packet.
    const QByteArray& pending() const { return buffer_; }
    // Bytes dropped so far (noise, overflow), for diagnostics.
    qint64 discarded() const { return discarded_; }
    void clear() { buffer_.clear(); pos_ = 0; inPacket_ = false; }

private:
    bool extractOne(QList<QByteArray>& out);
    qsizetype partialSuffix(const QByteArray& marker, qsizetype from) const;
    bool mayOverlapLater(const QByteArray& marker, qsizetype at) const;

    Settings settings_;
    QByteArray buffer_;
    qsizetype pos_ = 0;      // bytes of buffer_ already used while feeding
    bool inPacket_ = false;  // buffer_ begins right after a start string
    bool discardNul_ = false;
    qint64 discarded_ = 0;
};

} // namespace quelt::serial
