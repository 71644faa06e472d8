/*
 * Shows a serial port's settings in six combo boxes and applies them on OK. The constructor fills
 * the lists and selects the values the port has now; SpeedButton2Click carries the choices back.
 * Five of the boxes keep the setting as an int in the item's data, which escolhe searches and the
 * OK step reads again; the port name alone travels as text. The dialog holds the port by
 * reference, so the port must outlive it.
 */
#include "screens/production/configuracao_porta_serial.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSerialPortInfo>
#include <QToolButton>

#include "platform/serial/serial_link.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/modal_result.h"

namespace quelt::screens {
namespace {

QComboBox* combo(QWidget* parent, const char* nome)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(nome));
    c->setMinimumWidth(220);
    return c;
}

// Selects the entry whose data equals valor. Enum values are turned into int because the items
// store int. A value not in the list leaves the box on its first entry, which Qt selects when
// items are added to an empty box.
template <typename T>
void escolhe(QComboBox* c, T valor)
{
    const int i = c->findData(QVariant::fromValue(int(valor)));
    if (i >= 0)
        c->setCurrentIndex(i);
}

} // namespace

TF_ConfiguracaoPortaSerial::TF_ConfiguracaoPortaSerial(serial::SerialLink& porta, QWidget* parent)
    : TFilter5(parent), porta_(porta)
{
    setObjectName(QStringLiteral("F_ConfiguracaoPortaSerial"));
    setWindowTitle(tr("Configurar Porta Serial"));
    auto* form = new QFormLayout(ClientArea());
    form->setContentsMargins(16, 12, 16, 16);

    cmbPorta = combo(ClientArea(), "cmbPorta");
    // Editable because availablePorts lists only the ports the system has now, and the configured
    // one may not be among them.
    cmbPorta->setEditable(true);
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        cmbPorta->addItem(info.systemLocation());
    // Set after the items: adding the first item to an empty box selects it and would replace this
    // text.
    cmbPorta->setEditText(porta.portName());

    cmbVelocidade = combo(ClientArea(), "cmbVelocidade");
    for (int v : {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200})
        cmbVelocidade->addItem(QString::number(v), v);
    escolhe(cmbVelocidade, porta.baudRate());

    cmbBitsDados = combo(ClientArea(), "cmbBitsDados");
    for (int b : {5, 6, 7, 8})
        cmbBitsDados->addItem(QString::number(b), b);
    escolhe(cmbBitsDados, porta.dataBits());

    cmbParidade = combo(ClientArea(), "cmbParidade");
    cmbParidade->addItem(tr("Nenhuma"), int(QSerialPort::NoParity));
    cmbParidade->addItem(tr("Par"), int(QSerialPort::EvenParity));
    cmbParidade->addItem(tr("Ímpar"), int(QSerialPort::OddParity));
    cmbParidade->addItem(tr("Marca"), int(QSerialPort::MarkParity));
    cmbParidade->addItem(tr("Espaço"), int(QSerialPort::SpaceParity));
    escolhe(cmbParidade, porta.parity());

    cmbBitsParada = combo(ClientArea(), "cmbBitsParada");
    cmbBitsParada->addItem(QStringLiteral("1"), int(QSerialPort::OneStop));
    cmbBitsParada->addItem(QStringLiteral("1,5"), int(QSerialPort::OneAndHalfStop));
    cmbBitsParada->addItem(QStringLiteral("2"), int(QSerialPort::TwoStop));
    escolhe(cmbBitsParada, porta.stopBits());

    cmbControleFluxo = combo(ClientArea(), "cmbControleFluxo");
    cmbControleFluxo->addItem(tr("Nenhum"), int(QSerialPort::NoFlowControl));
    cmbControleFluxo->addItem(tr("Hardware (RTS/CTS)"), int(QSerialPort::HardwareControl));
    cmbControleFluxo->addItem(tr("Software (XON/XOFF)"), int(QSerialPort::SoftwareControl));
    escolhe(cmbControleFluxo, porta.flowControl());

    form->addRow(tr("Porta"), cmbPorta);
    form->addRow(tr("Velocidade"), cmbVelocidade);
    form->addRow(tr("Bits de dados"), cmbBitsDados);
    form->addRow(tr("Paridade"), cmbParidade);
    form->addRow(tr("Bits de parada"), cmbBitsParada);
    form->addRow(tr("Controle de fluxo"), cmbControleFluxo);
}

void TF_ConfiguracaoPortaSerial::SpeedButton2Click()
{
    SaiDoControle();
    // The state is noted before close, after which it could no longer be told. The new settings go
    // in while the port is closed, and it is opened again only if it was open before.
    const bool aberta = porta_.isOpen();
    porta_.close();
    porta_.setPortName(cmbPorta->currentText().trimmed());
    porta_.setBaudRate(cmbVelocidade->currentData().toInt());
    porta_.setDataBits(QSerialPort::DataBits(cmbBitsDados->currentData().toInt()));
    porta_.setParity(QSerialPort::Parity(cmbParidade->currentData().toInt()));
    porta_.setStopBits(QSerialPort::StopBits(cmbBitsParada->currentData().toInt()));
    porta_.setFlowControl(QSerialPort::FlowControl(cmbControleFluxo->currentData().toInt()));
    // When reopening fails, the new settings stay in the port object and the dialog still ends
    // with mrOk after the warning.
    if (aberta && !porta_.open())
        ui::DialogService::instance().warning(
            tr("Não foi possível abrir a porta %1: %2").arg(porta_.portName(), porta_.errorString()));
    done(mrOk);
}

} // namespace quelt::screens
