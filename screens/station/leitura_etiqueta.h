#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "screens/base/filter5.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;

namespace quelt::screens {

// One label read for a hook rack (a row of qEtq).
struct EtiquetaLida {
    qint64 ID_REGISTRO_ABATE = 0;
    int ID_ETIQUETA = 0;            // its place in the list, from 1
    qint64 ID_ESPECIE = 0;
    qint64 ID_TIPIFICACAO = 0;
    qint64 ID_QUALIDADE = 0;
    QString CODBAR_ETIQUETA;        // 40 characters at most
    int BANDA = 0;
    int TIPO_PECA = 0;
    qint64 ID_CARCACA_PESAGEM = 0;
    qint64 ID_ENDERECO_ALMOXARIFADO = 0;
    qint64 SEQUENCIAL_PRODUTO = 0;
    qint64 ID_ORDEM_PRODUCAO = 0;
};

// "Etiquetas Lidas": the always-on-top list the station shows while the
// pieces of a hook rack are read one label each. It shows the labels
// read, the pieces the rack holds and those missing, and hands a label
// typed by hand to the station, which alone decides whether it is taken.
// It closes only through "&OK" (every piece read) or "&Cancela".
class TF_PesagemDesossaLeituraEtiqueta : public TFilter5 {
    Q_OBJECT
public:
    // What the list asks of the station that opened it.
    struct Estacao {
        // The station reads a label typed here (LerCodigoBarraAcumulado).
        std::function<void(const QString&)> lerCodigoBarra;
        // Manual entry is forced: the station's "F12 - Manual " is checked,
        // it reads labels and its reader types like a keyboard.
        std::function<bool()> manualForcado;
        // "&Cancela" gave the collected labels up.
        std::function<void()> cancelada;
    };

    explicit TF_PesagemDesossaLeituraEtiqueta(Estacao estacao, QWidget* parent = nullptr);

    int qtd_registros = 0;

    const std::vector<EtiquetaLida>& qEtq() const { return linhas_; }
    int Linhas() const { return int(linhas_.size()); }
    bool Contem(const QString& codigo) const;
    // Appends and posts a row (its ID_ETIQUETA is the next place), then
    // refreshes the counters.
    void Acrescenta(EtiquetaLida linha);
    void AtualizaResumoEtiquetas();

    QTableView* grdEtq = nullptr;
    QStandardItemModel* DTVEtq = nullptr;
    QLabel* lblGancheira = nullptr;
    QLabel* lblLidas = nullptr;
    QLabel* lblRestantes = nullptr;
    QCheckBox* cbCodBarManual = nullptr;   // "F12 - Manual "
    QLineEdit* edtCodBarManual = nullptr;  // "Etiqueta Manual"

    void cbCodBarManualClick();
    // Enter in edtCodBarManual: the typed label goes to the station. Only
    // Enter sends it (a reader that types ends its code with Enter), so a
    // code half typed is never sent by the focus leaving the field. The
    // text stays in the field until the station takes the label, now or,
    // when the station is busy, once it gets to it; a refused label stays
    // there to be corrected.
    void enviaEtiquetaDigitada();
    void SpeedButton2Click() override;  // "&OK"
    void SpeedButton1Click() override;  // "&Cancela"

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    bool KeyPreview(QWidget* target, QKeyEvent* event) override;

private:
    // The typed label was taken: the field is cleared for the next one.
    void etiquetaDigitadaAceita();

    Estacao estacao_;
    std::vector<EtiquetaLida> linhas_;
    QString enviada_;  // the typed label sent and not taken yet
    bool resultadoEscolhido_ = false;  // "&OK" or "&Cancela" chose how it closes
};

} // namespace quelt::screens
