#pragma once

#include "screens/base/detail_grid5.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class QToolButton;

namespace quelt::screens {

class TGrupoOpcoes;
class TNumEdit;

// The three numbers of one group of the totals panel.
struct PainelTotal {
    QFrame* painel = nullptr;
    QLabel* titulo = nullptr;
    QLabel* quantidadeRegistrada = nullptr;
    QLabel* pesoRegistrado = nullptr;
    QLabel* quantidadeProduzir = nullptr;
    QLabel* pesoProduzir = nullptr;
    QLabel* quantidadeRestante = nullptr;
    QLabel* pesoRestante = nullptr;
    QLabel* unidadeQuantidade = nullptr;
    QLabel* unidadePeso = nullptr;
};

// Layout of the weighing station: the order and mode header, the upper
// panel (product, lot, species, typing, quality, label, number and weight),
// the weight panel, the tare panel, the totals, the grid of the order's
// weighings and the function-key bar. Controls only; its save handler does
// nothing.
class TCF_PesagemDesossaDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TCF_PesagemDesossaDetalhe(QWidget* parent = nullptr);

    void B_NovoClick() override {}
    void B_GravaClick() override {}

    // Upper toolbar.
    QToolButton* B_ConfLeitor = nullptr;              // "&Leitor"
    QToolButton* b_Impressora = nullptr;              // "&Impressora"
    QToolButton* btnRetornarMateriaPrima = nullptr;   // "&Retornar Matéria-Prima"
    QToolButton* B_CarregarGRF = nullptr;             // "&Carregar GRF"

    // Header: order, terminal, entry mode, scale.
    QLabel* lblOrdemProducao = nullptr;
    QLineEdit* txtOrdemProducao = nullptr;
    QComboBox* cmbOrdemProducao = nullptr;
    QLabel* lblTerminal = nullptr;
    QLineEdit* txtTerminal = nullptr;
    QLabel* Label24 = nullptr;                        // "Forma de Entrada"
    TGrupoOpcoes* cxRadioGroup1 = nullptr;
    QLabel* lblBalanca = nullptr;
    QComboBox* cmbBalanca = nullptr;

    // Product and lot.
    QLabel* lblProduto = nullptr;
    QLineEdit* Edit3 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* lblLote = nullptr;
    QLineEdit* Edit4 = nullptr;
    QToolButton* SpeedButton12 = nullptr;
    QLabel* Label16 = nullptr;

    // Species, typing, quality; storage address; label.
    QFrame* pnlDadosEspecie = nullptr;
    QComboBox* DBLookupComboBox1 = nullptr;   // species
    QComboBox* DBLookupComboBox2 = nullptr;   // typing
    QComboBox* DBLookupComboBox3 = nullptr;   // quality
    QFrame* Panel_Enderecamento = nullptr;
    QComboBox* DBLookupComboBox4 = nullptr;   // storage address
    QFrame* Panel_Etiqueta = nullptr;
    QLineEdit* Edit6 = nullptr;
    QPushButton* btnOp = nullptr;
    QCheckBox* CheckBox2 = nullptr;           // "F12 - Manual "

    // Number, weight, manual quantity and the weighing switches.
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QFrame* pnlQtdManual = nullptr;
    TNumEdit* nEdtQtdManual = nullptr;
    QCheckBox* CheckBox1 = nullptr;           // "&Pesagem Automática"
    QCheckBox* ChkPesagemManual = nullptr;    // "Pesagem Manual"
    QCheckBox* b_Liga = nullptr;              // the scale switch

    // Weight panel.
    QFrame* Panel9 = nullptr;
    QLabel* Label8 = nullptr;                 // gross
    QLabel* Label19 = nullptr;                // tare
    QLabel* Label22 = nullptr;                // net
    QLabel* Label28 = nullptr;                // "Peso Confirmado!"
    QLabel* lblAguardandoPesagem = nullptr;   // "Aguardando Pesagem ..."
    QFrame* pnlMensagem = nullptr;
    QLabel* lblMensagem = nullptr;

    // Tare panel.
    QFrame* Panel3 = nullptr;
    QFrame* pnlTaraGancheira = nullptr;
    QLabel* Label25 = nullptr;                // "Tara Carretilha"
    TNumEdit* NumEdit1 = nullptr;
    QCheckBox* cbGancheira = nullptr;
    QSpinBox* SpinGancheira = nullptr;
    QLabel* lblTaraGancho = nullptr;
    TNumEdit* edtTaraGancheira = nullptr;
    QCheckBox* chkBalancim = nullptr;
    TNumEdit* edtTaraBalancim = nullptr;
    QFrame* pnlRecipienteIndustrial = nullptr;
    QComboBox* cmbRecipienteIndustrial = nullptr;
    TNumEdit* edtVaras = nullptr;
    QLabel* lblTaraCarrinho = nullptr;
    QLabel* lblTaraVara = nullptr;
    QLabel* lblTaraTotalRecipiente = nullptr;

    // Totals: the plan, the product, the day.
    PainelTotal totalOrdem;
    PainelTotal totalProduto;
    PainelTotal totalDia;

    // The order's weighings.
    QTableView* DBGrid1 = nullptr;
    QStandardItemModel* modeloGrid = nullptr;
    // The label of the last box recorded, drawn from its printer commands
    // (hidden until one is printed); a click shows it enlarged.
    QToolButton* btnUltimaEtiqueta = nullptr;

    // Function-key bar.
    QPushButton* SpeedButton10 = nullptr;     // F1 open / close the reading
    QPushButton* SpeedButton9 = nullptr;      // F2 product
    QPushButton* SpeedButton8 = nullptr;      // F3 species
    QPushButton* SpeedButton7 = nullptr;      // F4 typing
    QPushButton* B_Confirma = nullptr;        // F5 confirm
    QPushButton* SpeedButton6 = nullptr;      // F6 quality
    QPushButton* SpeedButton5 = nullptr;      // F7 weight
    QPushButton* SpeedButton4 = nullptr;      // F8 hook rack
    QPushButton* SpeedButton2 = nullptr;      // F9 tare
    QPushButton* SpeedButton11 = nullptr;     // F10 reverse the last weighing
    QPushButton* btnEstornarEtiquetas = nullptr;  // Alt+F10 reverse labels
    QPushButton* SpeedButton13 = nullptr;     // F11 lot
    QFrame* pnlParar = nullptr;
    QPushButton* b_parar = nullptr;           // Alt+F12 production stop

    // Status line: the scale and the reader in use.
    QLabel* lblEstadoBalanca = nullptr;
    QLabel* lblEstadoLeitor = nullptr;
    // Scan-to-verify: the label waiting to be read back, or the last verified.
    QLabel* lblVerificacaoEtiqueta = nullptr;

    // Colours of the net weight and of the open / close button.
    enum class CorTexto { Vermelho, Amarelo, Verde };
    static void PintaTexto(QWidget* w, CorTexto cor);
    // A read-only edit shows the button face, an editable one the window.
    static void SomenteLeitura(QLineEdit* edit, bool somenteLeitura);
};

} // namespace quelt::screens
