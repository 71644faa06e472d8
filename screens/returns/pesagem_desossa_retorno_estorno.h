#pragma once

#include <memory>

#include "frame/terminal_parametros.h"
#include "screens/base/filter5.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace quelt::labels {
class TF_ImpressaoEtiquetasMensagem;
}
namespace quelt::serial {
class SerialLink;
}
namespace quelt::sql {
class Query;
}

namespace quelt::screens {

class TF_PesagemDesossaRetorno;

// "Estorno Pesagem": undoes one return of the return screen's order (its
// return row and the stock unit it created), the newest or the one whose
// label is read or typed. Works on the return screen's terminal, order and
// barcode layouts, and holds its weighing while open.
class TF_PesagemDesossaRetornoEstorno : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_PesagemDesossaRetornoEstorno(TF_PesagemDesossaRetorno& retorno);
    ~TF_PesagemDesossaRetornoEstorno() override;

    QGroupBox* grpFormaEntrada = nullptr; // "Forma de Entrada"
    QRadioButton* rdbEntradaLeitor = nullptr;
    QRadioButton* rdbEntradaManual = nullptr;
    QRadioButton* rdbUltimaPesagem = nullptr;
    QRadioButton* rdbEtiqueta = nullptr;
    QLineEdit* edtEtiqueta = nullptr;
    QToolButton* btnPesquisar = nullptr;
    QGroupBox* grpDetalhes = nullptr; // "Detalhes da Etiqueta"
    QLabel* txtProduto = nullptr;
    QLabel* txtDataProducao = nullptr;
    QLabel* txtDataValidade = nullptr;
    QLabel* txtPecas = nullptr;
    QLabel* txtPeso = nullptr;
    std::unique_ptr<sql::Query> Q_DadosEtiqueta;
    labels::TF_ImpressaoEtiquetasMensagem* F_ImpressaoEtiquetasMensagem = nullptr;
    QString CodBarra;

    void rdbEntradaLeitorClick();
    void rdbEntradaManualClick();
    void rdbUltimaPesagemClick();
    void rdbEtiquetaClick();
    void edtEtiquetaExit();
    void ComDataPacketLeitorPacket(const QString& pacote);
    void SpeedButton2Click() override; // "<F5> &OK"

protected:
    void FormShow() override;
    void FormClose() override;
    bool KeyPreview(QWidget* target, QKeyEvent* event) override;

private:
    // Loads the order's returns and chooses the newest, or the one of that
    // box number; the box number chosen, or empty (told, OK disabled).
    QString carrega(const QString& etiqueta);
    void mostraDetalhes();
    void mensagem(const QString& texto);
    void campoEtiqueta(bool editavel);

    TF_PesagemDesossaRetorno& retorno_;
    frame::TParametrizacaoPeriferico parametroPeriferico_;
    std::unique_ptr<serial::SerialLink> ComDataPacketLeitor;
    bool movendoFoco_ = false;
};

} // namespace quelt::screens
