#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace quelt::screens {

class TMediaPlayer;

// The large standard message: centred, on top, word-wrapped text, "Ok"
// (default), "&Sim" and "&Não", and the error sound when asked.
class TF_MensagemPadrao : public QDialog {
    Q_OBJECT
public:
    explicit TF_MensagemPadrao(QWidget* parent = nullptr);

    QFrame* pnlMsg = nullptr;
    QLabel* lblMsg = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnSim = nullptr;
    QPushButton* btnNao = nullptr;
    TMediaPlayer* PlayerErro = nullptr;
    bool DisparaSomErro = false;

    // The message at a font size (points).
    void SetMensagem(const QString& text, int fontSize);

protected:
    void showEvent(QShowEvent* event) override;
};

// Shows the standard message modally with only "Ok", the trimmed text at
// the font size, the error sound when asked, and releases it afterwards.
void ExibeMensagemPadrao(const QString& text, int fontSize, bool playSound);

} // namespace quelt::screens
