/*
 * Owns the scale links in a map by port key and tracks the one in use. Constroi fills the map
 * once; Abre closes the link used before, subscribes to the chosen one and opens it with the
 * item's parameters. One saved connection carries packets to the pacote signal, so a single device
 * is heard at a time.
 */
#include "screens/station/lista_balancas.h"

#include <QCoreApplication>

#include "frame/device_rotinas.h"
#include "platform/serial/serial_link.h"
#include "platform/serial/tcp_link.h"
#include "platform/sql/database.h"

namespace quelt::station {
namespace {

QByteArray caractere(int codigo)
{
    // A code outside 1 to 255 means no character: 2 gives one byte, 0 gives an empty array.
    return codigo > 0 && codigo < 256 ? QByteArray(1, char(codigo)) : QByteArray();
}

} // namespace

ListaBalancas::ListaBalancas(QObject* parent) : QObject(parent)
{
    portasCandidatas = [] { return serial::MachineSerialPorts(); };
}

ListaBalancas::~ListaBalancas() = default;

void ListaBalancas::Constroi(const std::vector<PortaBalanca>& portas)
{
    // Later calls are ignored, even with other ports.
    if (construida_)
        return;
    construida_ = true;
    for (const PortaBalanca& porta : portas) {
        // Items that share a port share its link; the first entry that produced one decides its
        // kind.
        if (links_.count(porta.chave))
            continue;
        if (porta.comunicacao == QLatin1String("S"))
            links_[porta.chave] = std::make_unique<serial::SerialLink>(QStringLiteral("ComPortBalanca"));
        else if (porta.comunicacao == QLatin1String("I"))
            links_[porta.chave] = std::make_unique<serial::TcpLink>();
    }
}

serial::DeviceLink* ListaBalancas::Dispositivo(const QString& chave) const
{
    const auto it = links_.find(chave);
    return it == links_.end() ? nullptr : it->second.get();
}

void ListaBalancas::escuta(serial::DeviceLink* link)
{
    // Connecting the same link again would deliver each packet twice.
    if (link == atual_ && conexao_)
        return;
    QObject::disconnect(conexao_);
    atual_ = link;
    if (link)
        conexao_ = connect(link, &serial::DeviceLink::packetReceived, this, &ListaBalancas::pacote);
    emit estadoMudou();
}

serial::DeviceLink* ListaBalancas::Abre(const QString& chave, frame::TParametrizacaoPeriferico& parametro)
{
    serial::DeviceLink* link = Dispositivo(chave);
    // The old device is closed before the new one opens, and also when the key has no link, which
    // leaves none in use.
    if (atual_ && atual_ != link)
        FechaAtual();
    if (!link) {
        escuta(nullptr);
        return nullptr;
    }
    escuta(link);

    if (auto* porta = qobject_cast<serial::SerialLink*>(link)) {
        porta->setFraming({caractere(parametro.CaracterInicio), caractere(parametro.CaracterFim), 0, true});
        frame::AbreBalanca(porta, parametro);
        if (parametro.detectar_porta_serial == 1) {
            // The probe gets a copy, so nothing it may write into the record reaches the caller's
            // parameters.
            frame::TParametrizacaoPeriferico copia = parametro;
            frame::DetectaPortaBalanca(copia, *porta, portasCandidatas(), sql::Database::Shared());
        }
    } else if (auto* cliente = qobject_cast<serial::TcpLink*>(link)) {
        // A client already connected to this very scale stays; one that
        // points elsewhere (or is idle) is connected anew.
        const bool mesmoDestino = cliente->host() == parametro.balancaIP.trimmed() &&
                                  int(cliente->port()) == parametro.balancaIpPorta;
        if (!cliente->active() || !mesmoDestino) {
            frame::AbreBalanca(cliente, parametro);
            frame::VerificaConexaoBalancaIP(*cliente);
        }
    }
    emit estadoMudou();
    return link;
}

void ListaBalancas::FechaAtual()
{
    if (atual_)
        frame::FechaDispositivo(atual_);
    QObject::disconnect(conexao_);
    conexao_ = {};
    atual_ = nullptr;
    emit estadoMudou();
}

void ListaBalancas::FechaTodos()
{
    // Links stay in the map, so Abre can open them again. Unlike FechaAtual this emits no
    // estadoMudou; the caller refreshes the status itself.
    QObject::disconnect(conexao_);
    conexao_ = {};
    atual_ = nullptr;
    for (auto& [chave, link] : links_)
        frame::FechaDispositivo(link.get());
}

QString ListaBalancas::Estado() const
{
    if (!atual_)
        return tr("Balança: nenhuma em uso");
    // For a serial port being open is enough; a TCP client must also report that it is connected.
    const bool conectada = atual_->isOpen() &&
                           (!qobject_cast<serial::TcpLink*>(atual_) || qobject_cast<serial::TcpLink*>(atual_)->connected());
    return conectada ? tr("Balança %1 conectada").arg(atual_->description())
                     : tr("Balança %1 desconectada").arg(atual_->description());
}

} // namespace quelt::station
