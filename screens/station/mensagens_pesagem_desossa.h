#pragma once

#include "screens/base/global_forms.h"

class QLabel;
class QToolButton;

namespace quelt::screens {

class TMediaPlayer;

// What the weighing message needs from the open weighing station.
class EstacaoPesagemMensagem {
public:
    virtual ~EstacaoPesagemMensagem() = default;
    // The station's flag: the operator cancelled the weighing.
    virtual void SetCancelou(bool cancelou) = 0;
    // Writes the weighing log row.
    virtual void GravaLog() = 0;
};

// The weighing message of the station: a refused weighing is either
// cancelled ("Cancela&r", logged) or, with a supervisor's release,
// accepted ("&Continuar").
class TF_MensagensPesagemDesossa : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_MensagensPesagemDesossa(EstacaoPesagemMensagem& station, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QToolButton* B_Continuar = nullptr;
    QToolButton* B_Cancelar = nullptr;
    TMediaPlayer* PlayerErro = nullptr;

    void SetMensagem(const QString& text, int fontSize);

    void B_ContinuarClick();
    void B_CancelarClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    EstacaoPesagemMensagem& station_;
};

} // namespace quelt::screens
