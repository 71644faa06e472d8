/*
 * Opens, closes and probes the terminal's scale and reader. AbreBalanca and AbreLeitor close the
 * device first, because PortaExiste refuses a port that this process still holds, then configure
 * the link from the terminal's parameters or the stored settings file and open it. A TCP scale
 * only starts connecting there, and VerificaConexaoBalancaIP must be called afterwards to learn
 * the outcome. DetectaPortaBalanca uses TestaPorta to look for a port that delivers data and has
 * GravaPortaDetectada store a port found elsewhere.
 */
#include "frame/device_rotinas.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QSerialPort>
#include <QThread>
#include <QTimer>
#include <QtDebug>

#include "frame/terminal_parametros_queries.h"
#include "platform/core/app_error.h"
#include "platform/sql/query.h"
#include "platform/ui/dialog_service.h"

namespace quelt::frame {
namespace {

// lupdate files a free function's tr() under its namespace: translate in that context.
QString tr(const char* text)
{
    return QCoreApplication::translate("quelt::frame", text);
}

QString legendaAdvertencia()
{
    return tr(".:: Advertência ::.");
}

void advertencia(const QString& texto)
{
    ui::DialogService::instance().message(ui::DialogKind::Warning, legendaAdvertencia(), texto);
}

void mensagemPortaIndisponivel(const QString& porta)
{
    advertencia(tr("Porta de Comunicação parametrizada") + QStringLiteral(" \"") + porta + QStringLiteral("\" ")
                + tr("não existe ou está indisponível."));
}

void mensagemDispositivoDesconhecido()
{
    advertencia(tr("Dispositivo desconhecido.\rEntre em contato com o suporte técnico!"));
}

QSerialPort::Parity paridadeSerial(TParidadePeriferico p)
{
    // There is no default label, so a compiler that checks switches can report an enumerator added
    // later. A value outside the enumeration reaches the last return and means no parity.
    switch (p) {
    case TParidadePeriferico::ppNenhum: return QSerialPort::NoParity;
    case TParidadePeriferico::ppPar: return QSerialPort::EvenParity;
    case TParidadePeriferico::ppImpar: return QSerialPort::OddParity;
    case TParidadePeriferico::ppMarca: return QSerialPort::MarkParity;
    case TParidadePeriferico::ppEspaco: return QSerialPort::SpaceParity;
    }
    return QSerialPort::NoParity;
}

QSerialPort::FlowControl fluxoSerial(TControleFluxo f)
{
    switch (f) {
    case TControleFluxo::cfNenhum: return QSerialPort::NoFlowControl;
    case TControleFluxo::cfHardware: return QSerialPort::HardwareControl;
    case TControleFluxo::cfSoftware: return QSerialPort::SoftwareControl;
    }
    return QSerialPort::NoFlowControl;
}

} // namespace

const QList<int>& VelocidadesBalanca()
{
    static const QList<int> v{110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200,
                              38400, 56000, 57600, 115200, 128000, 256000};
    return v;
}

const QList<int>& VelocidadesLeitor()
{
    static const QList<int> v{2400, 4800, 9600, 14400, 19200, 38400};
    return v;
}

void AplicaConfiguracaoSerial(serial::SerialLink& porta, const QString& nomePorta, const TConfiguracaoSerial& c,
                              const QList<int>& velocidadesAceitas)
{
    porta.setPortName(nomePorta);
    if (velocidadesAceitas.contains(c.BitsSegundos))
        porta.setBaudRate(c.BitsSegundos);
    // The enumerators of QSerialPort::DataBits have the bit counts as their values, so 7 converts
    // to Data7; the range check keeps other numbers out of the cast.
    if (c.BitsDados >= 5 && c.BitsDados <= 8)
        porta.setDataBits(QSerialPort::DataBits(c.BitsDados));
    if (c.BitsParada == 1)
        porta.setStopBits(QSerialPort::OneStop);
    else if (c.BitsParada == 1.5)
        porta.setStopBits(QSerialPort::OneAndHalfStop);
    else
        porta.setStopBits(QSerialPort::TwoStop);
    porta.setParity(paridadeSerial(c.Paridade));
    porta.setFlowControl(fluxoSerial(c.ControleFluxo));
}

void EsperaProcessandoEventos(int milissegundos)
{
    // Without an application object no event loop can run, so the wait becomes a plain sleep.
    if (!QCoreApplication::instance()) {
        QThread::msleep(milissegundos);
        return;
    }
    QEventLoop espera;
    QTimer::singleShot(milissegundos, &espera, &QEventLoop::quit);
    // Keyboard and mouse events are held back, not discarded: Qt delivers them once events are
    // processed without this flag.
    espera.exec(QEventLoop::ExcludeUserInputEvents);
}

bool PortaExiste(const QString& porta)
{
    if (porta.trimmed().isEmpty() || serial::SerialLink::isOpenInProcess(porta))
        return false;
    const QString caminho = serial::SerialPortPath(porta);
    if (!serial::IsCharacterDevice(caminho))
        return false;
    // Only a real open tells whether the port is free, so it is opened and closed again at once.
    // The answer holds for that moment: another program can take the port before the caller opens
    // it, so the result of that later open must be checked too.
    QSerialPort teste;
    teste.setPortName(caminho);
    if (!teste.open(QIODevice::ReadWrite))
        return false;
    teste.close();
    return true;
}

void GravaConfiguracaoPorta(serial::DeviceLink* porta, const QString& pasta, const QString& arquivo)
{
    // qobject_cast gives null for a null pointer as well as for another kind of device, so both
    // end here quietly.
    auto* serialPort = qobject_cast<serial::SerialLink*>(porta);
    if (!serialPort)
        return;
    QString destino = pasta;
    if (destino.trimmed().isEmpty()) {
        try {
            destino = PastaLocal();
        } catch (const AppError& e) {
            // A local folder refused (not private) keeps no settings, and
            // that is no reason to leave a port open: the caller closes it.
            qWarning().noquote() << "serial settings of" << serialPort->objectName() << "not stored:" << e.message();
            return;
        }
    }
    serialPort->storeSettings(QDir(destino).filePath(arquivo));
}

void FechaDispositivo(serial::DeviceLink* dispositivo)
{
    // A serial port that is already closed returns without storing, so its settings do not replace
    // those in the file. A null device fails both casts and nothing happens.
    if (auto* serialPort = qobject_cast<serial::SerialLink*>(dispositivo)) {
        if (!serialPort->isOpen())
            return;
        GravaConfiguracaoPorta(serialPort);
        serialPort->clearBuffers();
        serialPort->close();
    } else if (auto* tcp = qobject_cast<serial::TcpLink*>(dispositivo)) {
        if (tcp->active())
            tcp->close();
    }
}

bool AbreBalanca(serial::DeviceLink* dispositivo, TParametrizacaoPeriferico& parametro)
{
    // Resolved before the close: if PastaLocal throws, the device is still as it was and the error
    // goes to the caller.
    const QString pasta = PastaLocal();
    FechaDispositivo(dispositivo);

    if (auto* porta = qobject_cast<serial::SerialLink*>(dispositivo)) {
        if (parametro.Parametrizado)
            AplicaConfiguracaoSerial(*porta, parametro.PortaComunicacao, parametro.SerialBalanca, VelocidadesBalanca());
        else
            porta->loadSettings(pasta + ArquivoConfiguracaoPorta());
        if (parametro.PortaComunicacao.isEmpty())
            return false;
        if (!PortaExiste(parametro.PortaComunicacao)) {
            mensagemPortaIndisponivel(parametro.PortaComunicacao);
            return false;
        }
        if (!porta->open())
            return false;
        porta->clearBuffers();
        return true;
    }

    if (auto* cliente = qobject_cast<serial::TcpLink*>(dispositivo)) {
        cliente->close();
        // Runs the event loop for 250 ms, so that events left by the closed connection can be
        // handled before the new host and port are set.
        EsperaProcessandoEventos(250);
        cliente->setHost(parametro.balancaIP.trimmed());
        // The range is tested before narrowing to quint16, which would turn 70000 into 4464 (70000
        // - 65536). A number out of range is set as 0 and rejected below with a message.
        cliente->setPort(parametro.balancaIpPorta > 0 && parametro.balancaIpPorta <= 65535 ? quint16(parametro.balancaIpPorta) : 0);
        QString erro;
        if (cliente->host().isEmpty())
            erro = tr("Endereço IP da balança não informado.");
        else if (parametro.balancaIpPorta <= 0 || parametro.balancaIpPorta > 65535)
            erro = tr("Porta IP da balança inválida.");
        if (!erro.isEmpty()) {
            advertencia(tr("Não foi possível abrir a porta de comunicação") + QStringLiteral(" \"") + parametro.balancaIP
                        + QLatin1Char(':') + QString::number(parametro.balancaIpPorta) + QLatin1Char('\r') + erro);
            return false;
        }
        cliente->open();
        return false;
    }

    mensagemDispositivoDesconhecido();
    return false;
}

bool AbreLeitor(serial::DeviceLink* dispositivo, TParametrizacaoPeriferico& parametro)
{
    const QString pasta = PastaLocal();
    FechaDispositivo(dispositivo);

    auto* porta = qobject_cast<serial::SerialLink*>(dispositivo);
    if (!porta) {
        mensagemDispositivoDesconhecido();
        return false;
    }
    if (!parametro.Parametrizado) {
        // The port name comes from the stored settings here, and is copied into the parameters so
        // that the check and the message below use it.
        porta->loadSettings(pasta + ArquivoConfiguracaoPorta());
        parametro.PortaComunicacaoLeitor = porta->portName();
    }
    if (!PortaExiste(parametro.PortaComunicacaoLeitor)) {
        mensagemPortaIndisponivel(parametro.PortaComunicacaoLeitor);
        return false;
    }
    // Applied only after the port passed the check, so a refused port leaves the link's name and
    // line settings as they were.
    if (parametro.Parametrizado)
        AplicaConfiguracaoSerial(*porta, parametro.PortaComunicacaoLeitor, parametro.SerialLeitor, VelocidadesLeitor());

    // Starts from the current settings so that only the two delimiters change, and sets them
    // before the open so that they hold from the first packet. Latin-1 gives one byte per
    // character up to U+00FF: a U+0002 becomes the byte 02.
    serial::PacketFramer::Settings framing = porta->framer().settings();
    framing.startString = parametro.StringInicioLeitor.toLatin1();
    framing.stopString = parametro.StringFimLeitor.toLatin1();
    porta->setFraming(framing);
    if (!porta->open())
        return false;
    porta->clearBuffers();
    return true;
}

bool VerificaConexaoBalancaIP(serial::TcpLink& cliente)
{
    // The connection completes only while events run, so these waits give it the chance. Each
    // takes its full 300 ms, even when the scale connects at once.
    EsperaProcessandoEventos(300);
    QCoreApplication::processEvents();
    EsperaProcessandoEventos(300);
    QCoreApplication::processEvents();
    if (cliente.connected())
        return true;
    mensagemPortaIndisponivel(cliente.host() + QLatin1Char(':') + QString::number(cliente.port()));
    return false;
}

QString TestaPorta(serial::SerialLink& porta, const QString& nomePorta)
{
    // Once opened, the link stays open under the tried name, with or without data; the next call
    // closes it first. No speed or other line setting is made here, so the caller must have
    // applied them before.
    porta.close();
    porta.setPortName(nomePorta);
    if (!porta.open())
        return {};
    for (int tentativa = 0; tentativa < 31; ++tentativa) {
        // The first non-empty read ends the test. It may hold just part of a reading, so it shows
        // that the port talks, not what the scale weighs.
        const QByteArray lido = porta.readRaw(1024, 4);
        if (!lido.isEmpty())
            return QString::fromLatin1(lido);
    }
    return {};
}

void DetectaPortaBalanca(TParametrizacaoPeriferico& parametro, serial::SerialLink& porta,
                         const QStringList& portasCandidatas, sql::Database& database)
{
    if (parametro.detectar_porta_serial != 1)
        return;
    // Kept now because TestaPorta renames the link, and the configured name is needed again below.
    const QString configurada = porta.portName();
    if (!TestaPorta(porta, configurada).isEmpty())
        return;

    QString encontrada;
    // For example, with ttyS0 configured but silent and the candidates ttyS0, ttyUSB0 and ttyUSB1,
    // ttyS0 is skipped; if ttyUSB0 delivers data, the loop stops with the link open on it and
    // ttyUSB1 is not tried.
    for (const QString& candidata : portasCandidatas) {
        if (serial::SamePort(candidata, configurada))
            continue;  // already tried
        if (!TestaPorta(porta, candidata).isEmpty()) {
            encontrada = candidata;
            break;
        }
    }
    if (encontrada.isEmpty()) {
        // Keep listening where the scale is configured: it may be switched on later.
        porta.close();
        porta.setPortName(configurada);
        porta.open();
        ui::DialogService::instance().warning(
            tr("Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!"));
        return;
    }
    // No database write is made when the port that answered is already the one in the parameters.
    // The parameters in memory are not changed by the write, so they keep the earlier port name.
    if (!serial::SamePort(encontrada, parametro.PortaComunicacao))
        GravaPortaDetectada(parametro, encontrada, database);
}

void GravaPortaDetectada(const TParametrizacaoPeriferico& parametro, const QString& porta, sql::Database& database)
{
    if (porta.trimmed().isEmpty())
        return;
    sql::Query q(database);
    q.SetSQL(TerminalParametrosQueries::SetarPortaSerialBalanca());
    q.ParamByName(QStringLiteral("p_id_parametro_balanca_item")).SetAsInteger(parametro.id_parametro_balanca_item);
    q.ParamByName(QStringLiteral("p_porta")).SetAsString(porta);
    q.ExecSQL();
}

void DetectaPortaBalanca(TParametrizacaoPeriferico& parametro, serial::SerialLink& porta)
{
    DetectaPortaBalanca(parametro, porta, serial::MachineSerialPorts(), sql::Database::Shared());
}

void GravaPortaDetectada(const TParametrizacaoPeriferico& parametro, const QString& porta)
{
    GravaPortaDetectada(parametro, porta, sql::Database::Shared());
}

} // namespace quelt::frame
