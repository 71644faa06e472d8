#pragma once

#include <QString>
#include <QStringList>

#include "frame/terminal_parametros.h"
#include "platform/serial/device_link.h"
#include "platform/serial/port_names.h"
#include "platform/serial/serial_link.h"
#include "platform/serial/tcp_link.h"
#include "platform/sql/database.h"

namespace quelt::frame {

// Device routines of the terminal: configure and open the scale and reader
// ports from the terminal's parameters, probe for a talking scale, keep the
// last serial settings in "PORT.INI" of the local folder. Every failure the
// operator must see is shown through the dialog service.

// Name of the serial settings file in the local folder.
inline QString ArquivoConfiguracaoPorta() { return QStringLiteral("PORT.INI"); }

// True when the port can be opened now: it exists and no program, this one
// included, holds it.
bool PortaExiste(const QString& porta);

// Closes a scale or reader: a serial port stores its settings in "PORT.INI"
// first (failures ignored), a TCP client just disconnects.
void FechaDispositivo(serial::DeviceLink* dispositivo);

// Stores a serial port's settings in pasta/arquivo (the local folder when
// pasta is blank). Errors (a refused local folder too) and non-serial
// devices are ignored.
void GravaConfiguracaoPorta(serial::DeviceLink* porta, const QString& pasta = {},
                            const QString& arquivo = ArquivoConfiguracaoPorta());

// Configures and opens the scale: a serial port (true when opened) or a TCP
// client (connecting starts; always false, check VerificaConexaoBalancaIP).
bool AbreBalanca(serial::DeviceLink* dispositivo, TParametrizacaoPeriferico& parametro);

// Configures and opens reader 1's serial port with its packet framing.
bool AbreLeitor(serial::DeviceLink* porta, TParametrizacaoPeriferico& parametro);

// Waits up to 600 ms for the TCP scale to connect; false (with the port
// message) when it did not.
bool VerificaConexaoBalancaIP(serial::TcpLink& cliente);

// Opens the port on that name and returns the first data it delivers within
// about 124 ms (31 tries 4 ms apart), or empty.
QString TestaPorta(serial::SerialLink& porta, const QString& nomePorta);

// When the scale item asks for it, finds the serial port where the scale
// talks: the configured one first, then the machine's serial ports in order.
// A port found elsewhere than configured is stored for the scale item.
// Without candidates: the machine's serial ports, and the module's shared
// connection.
void DetectaPortaBalanca(TParametrizacaoPeriferico& parametro, serial::SerialLink& porta);
void DetectaPortaBalanca(TParametrizacaoPeriferico& parametro, serial::SerialLink& porta,
                         const QStringList& portasCandidatas, sql::Database& database);

// Stores the port detected for the scale item of the parameters.
void GravaPortaDetectada(const TParametrizacaoPeriferico& parametro, const QString& porta);
void GravaPortaDetectada(const TParametrizacaoPeriferico& parametro, const QString& porta,
                         sql::Database& database);

// Waits while the event loop keeps running (painting, sockets, timers), but
// without user input, so no handler of the screen can run in between.
void EsperaProcessandoEventos(int milissegundos);

// Names the port and applies a device's line settings with the terminal's
// rules: a speed outside the accepted list (different for scale and reader)
// or data bits outside 5..8 leave the port's value unchanged; stop bits 1,
// 1.5, anything else two.
void AplicaConfiguracaoSerial(serial::SerialLink& porta, const QString& nomePorta, const TConfiguracaoSerial& c,
                              const QList<int>& velocidadesAceitas);
const QList<int>& VelocidadesBalanca();
const QList<int>& VelocidadesLeitor();

} // namespace quelt::frame
