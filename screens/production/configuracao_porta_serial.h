#pragma once

#include "screens/base/filter5.h"

class QComboBox;

namespace quelt::serial {
class SerialLink;
}

namespace quelt::screens {

// The setup of one serial port component ("Configurar"): port, speed, data
// bits, parity, stop bits and flow control. OK applies them to the port,
// reopening it when it was open; they are kept in "PORT.INI" when the port
// is closed.
class TF_ConfiguracaoPortaSerial : public TFilter5 {
    Q_OBJECT
public:
    TF_ConfiguracaoPortaSerial(serial::SerialLink& porta, QWidget* parent = nullptr);

    QComboBox* cmbPorta = nullptr;
    QComboBox* cmbVelocidade = nullptr;
    QComboBox* cmbBitsDados = nullptr;
    QComboBox* cmbParidade = nullptr;
    QComboBox* cmbBitsParada = nullptr;
    QComboBox* cmbControleFluxo = nullptr;

    void SpeedButton2Click() override;

private:
    serial::SerialLink& porta_;
};

} // namespace quelt::screens
