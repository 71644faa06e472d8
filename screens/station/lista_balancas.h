#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "frame/terminal_parametros.h"
#include "screens/station/core/dados_estacao.h"

namespace quelt::serial {
class DeviceLink;
class SerialLink;
class TcpLink;
}

namespace quelt::station {

// The terminal's scale devices: one serial link or TCP link per distinct
// port of its scale items, found by the port's key (never by a position a
// port of an unknown kind could shift), and the one in use.
class ListaBalancas : public QObject {
    Q_OBJECT
public:
    explicit ListaBalancas(QObject* parent = nullptr);
    ~ListaBalancas() override;

    // Builds the links once, from the ports alone: the station's parameter
    // record keeps the item it chose. Ports of a kind other than serial
    // ("S") or TCP ("I") get no link.
    void Constroi(const std::vector<PortaBalanca>& portas);
    bool Construida() const { return construida_; }
    std::size_t Tamanho() const { return links_.size(); }
    serial::DeviceLink* Dispositivo(const QString& chave) const;

    // Opens the device of the key for the scale item's parameters: a
    // serial port with its framing (start and stop characters kept in the
    // packet) and the scale probe, or a TCP client (reconnected unless it
    // already reaches that host and port). The device used before is
    // closed when it is another one. Messages go through the dialog
    // service. Returns the device in use (null when the key has none).
    serial::DeviceLink* Abre(const QString& chave, frame::TParametrizacaoPeriferico& parametro);
    serial::DeviceLink* Atual() const { return atual_; }
    // Closes the device in use (its serial settings are kept in PORT.INI).
    void FechaAtual();
    // Closes every device (the station closing).
    void FechaTodos();

    // Where the scale in use is and whether it is connected, for the
    // status line ("Balança /dev/ttyUSB0 conectada").
    QString Estado() const;

    // The serial ports tried when a scale item asks for its port to be found.
    std::function<QStringList()> portasCandidatas;

signals:
    // A string from the device in use (other devices are not listened to).
    void pacote(const QByteArray& texto);
    void estadoMudou();

private:
    void escuta(serial::DeviceLink* link);

    std::map<QString, std::unique_ptr<serial::DeviceLink>> links_;
    serial::DeviceLink* atual_ = nullptr;
    QMetaObject::Connection conexao_;
    bool construida_ = false;
};

} // namespace quelt::station
