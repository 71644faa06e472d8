#pragma once

#include <QDialog>
#include <QVariant>
#include <memory>
#include <optional>

#include "labels/etiqueta.h"
#include "screens/base/filter5.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace quelt::sql {
class Query;
}

namespace quelt::screens {
class TMediaPlayer;
}

namespace quelt::labels {

class QuadroPreviaEtiqueta;

// The borderless message box of the label dialogs: the message is the text
// of Panel1 (bold, dark red), with the error sound on show.
class TF_ImpressaoEtiquetasMensagem : public QDialog {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasMensagem(QWidget* parent = nullptr);

    QLabel* Panel1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;  // "&Sim"
    QPushButton* SpeedButton1 = nullptr;  // "&OK"
    QPushButton* SpeedButton3 = nullptr;  // "&Não"
    screens::TMediaPlayer* PlayerErro = nullptr;

    // Shows the message modally with only "&OK".
    void Exibe(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
};

// Asks the reason for reprinting a box label. Closes with mrOk only when a
// known reason other than "0" is in edtMotivo.
class TF_Impressao2Via : public screens::TFilter5 {
    Q_OBJECT
public:
    explicit TF_Impressao2Via(QWidget* parent = nullptr);
    ~TF_Impressao2Via() override;

    QVariant idLoteEntrada;  // set by the caller before showing
    // The label request the reprint will send, set by the caller before
    // showing: the label is drawn from exactly the printer commands it
    // makes (composed, never printed), so the operator sees what will come
    // out. Without it no preview is shown.
    std::optional<TEtiqueta> etiquetaReimpressa;
    QuadroPreviaEtiqueta* pnlPrevia = nullptr;

    QLabel* Label1 = nullptr;  // "Motivo"
    QLineEdit* edtMotivo = nullptr;
    QToolButton* btnMotivo = nullptr;
    QLabel* txtMotivo = nullptr;
    QGroupBox* GroupBox1 = nullptr;  // "Detalhes da Etiqueta"
    std::unique_ptr<sql::Query> Q_Etiqueta;
    TF_ImpressaoEtiquetasMensagem* F_ImpressaoEtiquetasMensagem = nullptr;

    void btnMotivoClick();
    void edtMotivoExit();
    void SpeedButton2Click() override;

protected:
    void FormShow() override;
    bool KeyPreview(QWidget* target, QKeyEvent* event) override;

private:
    void mostraDetalhes();
    void mostraPrevia();
    std::vector<std::pair<QString, QLabel*>> detalhes_;
};

} // namespace quelt::labels
