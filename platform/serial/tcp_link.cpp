/*
 * Connects to a host and port over TCP and passes on whatever each read returns, with no framing,
 * so one message from the device may arrive split or joined with another.
 */
#include "platform/serial/tcp_link.h"

namespace quelt::serial {

TcpLink::TcpLink(QObject* parent) : DeviceLink(parent)
{
    setObjectName(QStringLiteral("ClientSocketBalanca"));
    connect(&socket_, &QTcpSocket::readyRead, this, [this] {
        const QByteArray data = socket_.readAll();
        if (!data.isEmpty())
            emit packetReceived(data);
    });
}

void TcpLink::open()
{
    // Drops any earlier connection first, since connectToHost needs an unconnected socket.
    socket_.abort();
    socket_.connectToHost(host_, port_);
}

void TcpLink::close()
{
    socket_.abort();
}

bool TcpLink::write(const QByteArray& data)
{
    if (!connected())
        return false;
    return socket_.write(data) == data.size();
}

QString TcpLink::description() const
{
    return host_ + QLatin1Char(':') + QString::number(port_);
}

bool TcpLink::active() const
{
    // Also true while still connecting, when write() returns false.
    return socket_.state() != QAbstractSocket::UnconnectedState;
}

bool TcpLink::connected() const
{
    return socket_.state() == QAbstractSocket::ConnectedState;
}

} // namespace quelt::serial
