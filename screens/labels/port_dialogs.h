#pragma once

#include "screens/base/filter5.h"
#include "screens/base/form_base.h"

class QComboBox;
class QGroupBox;
class QToolButton;

namespace quelt::labels {

// The station's label printer: a destination chosen from the list or typed
// (a device, a shared printer, a file). Kept under key "PORT" of its own
// section of "PORT.INI" (ArquivoPortIni); read when created, written when closed.
class TF_PesagemQuarteioImpressora : public screens::TFilter5 {
    Q_OBJECT
public:
    explicit TF_PesagemQuarteioImpressora(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;  // "Porta Impressora"
    QComboBox* ComboBox1 = nullptr;

    // The destination chosen.
    QString Porta() const;

protected:
    void FormClose() override;
};

// The port of the printer graphics upload: "PORT.INI" (ArquivoPortIni) holds only
// "[PORTA] <port>", rewritten whole on OK.
class TF_PortaImpressao : public screens::FormBase {
    Q_OBJECT
public:
    explicit TF_PortaImpressao(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;  // "Porta"
    QComboBox* ComboBox1 = nullptr;
    QToolButton* b_OK = nullptr;

    void b_OKClick();

protected:
    void FormShow() override;
};

} // namespace quelt::labels
