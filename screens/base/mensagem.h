#pragma once

#include <QDialog>
#include <QFrame>

class QLabel;
class QMenu;
class QAction;
class QPushButton;

namespace quelt::screens {

class TMediaPlayer;

// A panel showing its own caption (centred, word-wrapped) above whatever it
// holds.
class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);
    QString Caption() const;
    void SetCaption(const QString& caption);
    QLabel* CaptionLabel() const { return caption_; }

private:
    QLabel* caption_;
};

// The operator message screen of the station: borderless, on top, centred,
// with two alternative layouts: Panel1 (the panel's caption is the message,
// with detail labels and "&Sim" / "&Ok <F5>" / "&Não") and pnlMsgLinhas
// (a multi-line message and "&Ok <F5>"), which covers Panel1 while shown.
class TF_Mensagem : public QDialog {
    Q_OBJECT
public:
    explicit TF_Mensagem(QWidget* parent = nullptr);

    TPanel* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;   // "Produto:"
    QLabel* Label3 = nullptr;   // "Número Caixa:"
    QLabel* Label4 = nullptr;   // "Peso Bruto:"
    QLabel* Label8 = nullptr;   // "Tara:"
    QLabel* Label10 = nullptr;  // "Peso Líquido:"
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label11 = nullptr;
    QPushButton* SpeedButton2 = nullptr;  // "&Sim"
    QPushButton* SpeedButton1 = nullptr;  // "&Ok <F5>"
    QPushButton* SpeedButton3 = nullptr;  // "&Não"
    QFrame* pnlMsgLinhas = nullptr;
    QLabel* lblPnlMsg = nullptr;
    QPushButton* btnOkMsg = nullptr;  // "&Ok <F5>"
    QMenu* PopupMenu1 = nullptr;
    QAction* Nao1 = nullptr;  // hidden, Esc: keeps Esc from closing the message
    TMediaPlayer* PlayerErro = nullptr;
    int montagem_pallet = 0;

    // The first layout's message (the caption of Panel1) at a font size.
    void SetMensagemPainel(const QString& text, int fontSize);
    // The second layout's message at a font size.
    void SetMensagemLinhas(const QString& text, int fontSize);

    void SpeedButton2Click();
    void SpeedButton1Click();
    void SpeedButton3Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The message screen while ExibeMensagem shows it.
extern TF_Mensagem* F_Mensagem;

// Shows `text` at the font size in the second layout of a new TF_Mensagem
// (Panel1 cleared and hidden), modally, and releases it afterwards.
void ExibeMensagem(const QString& text, int fontSize);

} // namespace quelt::screens
