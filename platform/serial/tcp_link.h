#pragma once

#include <QString>
#include <QTcpSocket>

#include "platform/serial/device_link.h"

namespace quelt::serial {

// A TCP client component for network scales: host, port, an active flag;
// every read is delivered as one packet.
class TcpLink : public DeviceLink {
    Q_OBJECT
public:
    explicit TcpLink(QObject* parent = nullptr);

    QString host() const { return host_; }
    void setHost(const QString& host) { host_ = host; }
    quint16 port() const { return port_; }
    void setPort(quint16 port) { port_ = port; }

    // Starts connecting (the result arrives later: see connected()).
    void open();
    void close() override;
    bool isOpen() const override { return active(); }
    bool write(const QByteArray& data) override;
    QString description() const override;

    // Connecting or connected.
    bool active() const;
    bool connected() const;
    QString errorString() const { return socket_.errorString(); }

private:
    QTcpSocket socket_;
    QString host_;
    quint16 port_ = 0;
};

} // namespace quelt::serial
