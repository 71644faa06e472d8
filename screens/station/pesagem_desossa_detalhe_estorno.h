#pragma once

#include <QStringList>
#include <memory>

#include "frame/terminal_parametros.h"
#include "screens/base/filter5.h"
#include "screens/station/core/leitura_estorno.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;

namespace quelt::serial {
class SerialLink;
}
namespace quelt::station {
class ContextoLista;
class EstacaoEstorno;
}

namespace quelt::screens {

// "Informe o Número da Etiqueta....": the operator reads (its own serial
// reader) or types the label of a box weighed in the list's current order,
// or of a hook rack, sees what it is, and confirms its reversal.
//
// A box is reversed by the station once the dialog closed with OK, from the
// station's record this dialog filled and confirmed; a hook rack is looked
// up box by box first and then reversed by the station at once, all its
// boxes or none. The station's record is cleared when the dialog shows and
// whenever a label is not found, so nothing read before can be confirmed.
class TF_PesagemDesossaDetalheEstorno : public TFilter5 {
    Q_OBJECT
public:
    TF_PesagemDesossaDetalheEstorno(station::EstacaoEstorno& estacao, station::ContextoLista& lista,
                                    QWidget* parent = nullptr);
    ~TF_PesagemDesossaDetalheEstorno() override;

    QToolButton* SpeedButton3 = nullptr;  // "<F8> Configurar"
    QGroupBox* grpFormaEntrada = nullptr; // "Forma de Entrada"
    QRadioButton* chkLeitor = nullptr;
    QRadioButton* chkManual = nullptr;
    QLabel* ComLed3 = nullptr;            // the port lamp: green open, red closed
    QLineEdit* edtEtiqueta = nullptr;
    QGroupBox* grpDetalhes = nullptr;     // "Detalhes da Etiqueta"
    QLabel* lblProduto = nullptr;
    QLabel* lblDataProducao = nullptr;
    QLabel* lblQuantidade = nullptr;
    QLabel* lblNumeroSerie = nullptr;
    QLabel* lblPesoBruto = nullptr;
    QLabel* lblTara = nullptr;
    QLabel* lblPesoLiquido = nullptr;
    QLabel* lblLote = nullptr;
    QLabel* lblUsuario = nullptr;
    QLabel* lblEtiqueta = nullptr;
    QMenu* PopupMenu1 = nullptr;

    // The label being processed (trimmed) and the hook rack found (empty
    // when the label is not a hook rack's).
    QString DadosEntrada;
    QString etiqueta_gancheira;
    frame::TParametrizacaoPeriferico parametroPeriferico;
    serial::SerialLink& ComPort3() { return *ComPort3_; }

    void chkLeitorClick();
    void chkManualClick();
    void edtEtiquetaExit();
    // A packet of the dialog's own reader (or the typed text): one label.
    void ComDataPacket1Packet(const QString& str);
    void SpeedButton2Click() override;  // "<F5> &OK"
    void SpeedButton1Click() override;  // "<F4> &Cancel"
    void SpeedButton3Click();           // "<F8> Configurar"

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void processa(const QString& texto);
    void mostra(const station::LeituraEstorno& leitura);
    void limpaDetalhes();
    void recusa(const QString& mensagem);
    void fechaPorta();
    void atualizaLampada();
    bool leitorSerial() const;

    station::EstacaoEstorno& estacao_;
    station::ContextoLista& lista_;
    std::unique_ptr<station::DadosEstorno> dados_;
    std::unique_ptr<serial::SerialLink> ComPort3_;
    station::LeituraEstorno leitura_;  // the label found (Caixa or Gancheira), or nothing
    bool processando_ = false;
    QStringList pendentes_;           // labels that arrived while one was processed
};

} // namespace quelt::screens
