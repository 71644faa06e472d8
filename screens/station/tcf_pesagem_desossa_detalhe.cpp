// Layout of the weighing station.
#include "screens/station/tcf_pesagem_desossa_detalhe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "screens/base/digitos_peso.h"
#include "screens/base/num_edit.h"
#include "screens/station/grupo_opcoes.h"

namespace quelt::screens {

namespace {

// Builds the station's widgets and layouts in one constructor, top to bottom: order line, entry
// mode, fields beside the weight display, totals, grid, function keys and status line. Small
// helpers create the repeated pieces and give widgets their object names, which some style sheets
// select by. Behaviour is not decided here beyond starting states: what begins hidden, read-only
// or out of the focus chain is what the handlers of the station later switch. Several orders
// matter to those handlers, namely the entry mode options, the total headings and the grid
// columns.
template <typename W>
W* nomeado(W* w, const char* nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

// The buddy ties the caption to its field for mnemonics and accessibility; captions of display
// values go without one.
QLabel* rotulo(const QString& texto, QWidget* parent, QWidget* buddy = nullptr)
{
    auto* l = new QLabel(texto, parent);
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

// A frame with no border, used to show or hide a caption and its fields with one call.
QFrame* painel(QWidget* parent, const char* nome)
{
    auto* f = nomeado(new QFrame(parent), nome);
    f->setFrameShape(QFrame::NoFrame);
    return f;
}

// Since the button takes no focus, pressing it does not make the current field lose focus, and so
// does not run that field's exit handling by itself.
QPushButton* tecla(QWidget* parent, const char* nome, const QString& texto)
{
    auto* b = nomeado(new QPushButton(texto, parent), nome);
    // Like the speed buttons they stand for: they never take the focus
    // from the field the operator is in.
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(44);
    b->setStyleSheet(QStringLiteral("QPushButton { font-weight: bold; padding: 2px 6px; }"
                                    "QPushButton:disabled { color: #9a9a9a; }"));
    return b;
}

// Lays out one totals panel: title and headings in row 0, quantities in row 1, weights in row 2,
// units in column 0. The returned struct holds plain pointers to labels that the panel owns, so
// they live as long as the panel does.
PainelTotal painelTotal(QWidget* parent, const char* nome, const QString& titulo, const QStringList& colunas)
{
    PainelTotal p;
    p.painel = nomeado(new QFrame(parent), nome);
    p.painel->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(p.painel);
    g->setContentsMargins(6, 2, 6, 2);
    g->setVerticalSpacing(0);
    p.titulo = new QLabel(titulo, p.painel);
    p.titulo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    g->addWidget(p.titulo, 0, 0);
    // Headings start at column 1 because column 0 holds the title. Three are expected, since the
    // figures below have fixed places in columns 1 to 3.
    for (int c = 0; c < colunas.size(); ++c) {
        auto* h = new QLabel(colunas[c], p.painel);
        h->setAlignment(Qt::AlignRight);
        g->addWidget(h, 0, c + 1);
    }
    auto numero = [&](int linha, int coluna) {
        auto* l = new QLabel(QStringLiteral("0"), p.painel);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
        g->addWidget(l, linha, coluna);
        return l;
    };
    // The columns are registered, to produce and remaining, the same in both rows. Changing the
    // order here means changing the heading list as well.
    p.quantidadeRegistrada = numero(1, 1);
    p.quantidadeProduzir = numero(1, 2);
    p.quantidadeRestante = numero(1, 3);
    p.pesoRegistrado = numero(2, 1);
    p.pesoProduzir = numero(2, 2);
    p.pesoRestante = numero(2, 3);
    // PC and KG are starting texts; MostraTotais rewrites them according to the order's origin.
    p.unidadeQuantidade = new QLabel(QStringLiteral("PC"), p.painel);
    p.unidadePeso = new QLabel(QStringLiteral("KG"), p.painel);
    g->addWidget(p.unidadeQuantidade, 1, 0);
    g->addWidget(p.unidadePeso, 2, 0);
    return p;
}

} // namespace

// Sets two palette roles so one call serves labels and buttons: labels draw with WindowText,
// buttons with ButtonText. Green gives a bright #2ecc40 for the dark weight panel and a darker
// #1b7a2b for a button face, while yellow is the same in both.
void TCF_PesagemDesossaDetalhe::PintaTexto(QWidget* w, CorTexto cor)
{
    const char* css = cor == CorTexto::Verde ? "#2ecc40" : cor == CorTexto::Amarelo ? "#ffdc00" : "#ff4136";
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor(QLatin1String(css)));
    p.setColor(QPalette::ButtonText, QColor(QLatin1String(
                                         cor == CorTexto::Verde ? "#1b7a2b" : cor == CorTexto::Vermelho ? "#b71c1c" : css)));
    w->setPalette(p);
}

// Besides blocking typing it changes the background, because setReadOnly alone does not make the
// state visible: the button colour when read-only, white when editable.
void TCF_PesagemDesossaDetalhe::SomenteLeitura(QLineEdit* edit, bool somenteLeitura)
{
    edit->setReadOnly(somenteLeitura);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, somenteLeitura ? edit->palette().color(QPalette::Button) : QColor(Qt::white));
    edit->setPalette(p);
}

// Widgets get their final parent when created, so Qt deletes them with the window. The toolbar,
// menu entries and client area come from the base class and are adjusted first.
TCF_PesagemDesossaDetalhe::TCF_PesagemDesossaDetalhe(QWidget* parent) : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_PesagemDesossaDetalhe"));
    setWindowTitle(tr("Detalhes Entrada Produção"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // The fixed size hint is removed along with enabling the maximize button, so the window can be
    // resized.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    resize(1366, 768);

    B_Novo->hide();
    B_Grava->hide();
    // The buttons are hidden and their counterparts disabled as well, so that no second way to
    // create or save a record stays open.
    Novo1->setEnabled(false);
    Grava1->setEnabled(false);
    B_ConfLeitor = AddToolButton(QStringLiteral("B_ConfLeitor"), tr("&Leitor"), tr("Configurar a porta do leitor"),
                                 QStringLiteral("scanner"), QStyle::SP_DriveNetIcon);
    b_Impressora = AddToolButton(QStringLiteral("b_Impressora"), tr("&Impressora"), tr("Escolher a impressora de etiquetas"),
                                 QStringLiteral("printer"), QStyle::SP_DialogSaveButton);
    btnRetornarMateriaPrima =
        AddToolButton(QStringLiteral("btnRetornarMateriaPrima"), tr("&Retornar Matéria-Prima"),
                      tr("Devolver matéria-prima ao estoque"), QStringLiteral("edit-undo"), QStyle::SP_ArrowBack);
    B_CarregarGRF = AddToolButton(QStringLiteral("B_CarregarGRF"), tr("&Carregar GRF"),
                                  tr("Enviar os gráficos das etiquetas à impressora"), QStringLiteral("document-send"),
                                  QStyle::SP_ArrowUp);

    QWidget* client = ClientArea();
    auto* principal = new QVBoxLayout(client);
    principal->setContentsMargins(6, 4, 6, 4);
    principal->setSpacing(4);

    // Header: the order and the terminal; the entry mode, the scale and the weighing switches.
    auto* linhaOrdem = new QHBoxLayout;
    txtOrdemProducao = nomeado(new QLineEdit(client), "txtOrdemProducao");
    txtOrdemProducao->setReadOnly(true);
    // The plan number is filled by the program, so it is read-only and skipped by Tab and by
    // clicks.
    txtOrdemProducao->setFocusPolicy(Qt::NoFocus);
    txtOrdemProducao->setMaximumWidth(90);
    cmbOrdemProducao = nomeado(new QComboBox(client), "cmbOrdemProducao");
    cmbOrdemProducao->setMinimumWidth(360);
    // Keeps long order descriptions from widening the combo and pushing the terminal field aside.
    // The drop-down list is given its own minimum of 500 pixels, wider than the 360 of the closed
    // box.
    cmbOrdemProducao->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbOrdemProducao->view()->setMinimumWidth(500);
    lblOrdemProducao = rotulo(tr("Ordem de Produção"), client, cmbOrdemProducao);
    txtTerminal = nomeado(new QLineEdit(client), "txtTerminal");
    txtTerminal->setReadOnly(true);
    txtTerminal->setFocusPolicy(Qt::NoFocus);
    txtTerminal->setMaximumWidth(220);
    lblTerminal = rotulo(tr("Terminal"), client);
    linhaOrdem->addWidget(lblOrdemProducao);
    linhaOrdem->addWidget(txtOrdemProducao);
    linhaOrdem->addWidget(cmbOrdemProducao, 1);
    linhaOrdem->addWidget(lblTerminal);
    linhaOrdem->addWidget(txtTerminal);
    principal->addLayout(linhaOrdem);

    auto* linhaModo = new QHBoxLayout;
    Label24 = rotulo(tr("Forma de Entrada"), client);
    // The position of each option is its index, from 0 for the scale to 3 for reader and scale.
    // validarEtiqueta selects by that index, so options cannot be reordered on their own.
    cxRadioGroup1 = nomeado(new TGrupoOpcoes({tr("Balança"), tr("Manual"), tr("Leitor"), tr("Leitor e Balança")}, client),
                            "cxRadioGroup1");
    cxRadioGroup1->SetItemIndex(0);
    cmbBalanca = nomeado(new QComboBox(client), "cmbBalanca");
    cmbBalanca->setMinimumWidth(220);
    lblBalanca = rotulo(tr("Balança"), client, cmbBalanca);
    CheckBox1 = nomeado(new QCheckBox(tr("&Pesagem Automática"), client), "CheckBox1");
    ChkPesagemManual = nomeado(new QCheckBox(tr("Pesagem Manual"), client), "ChkPesagemManual");
    // This switch and the scale switch below start hidden but already have their place in the row,
    // so showing them later needs no change of layout.
    ChkPesagemManual->hide();
    b_Liga = nomeado(new QCheckBox(tr("Balança ligada"), client), "b_Liga");
    b_Liga->hide();
    linhaModo->addWidget(Label24);
    linhaModo->addWidget(cxRadioGroup1);
    linhaModo->addSpacing(12);
    linhaModo->addWidget(lblBalanca);
    linhaModo->addWidget(cmbBalanca);
    linhaModo->addSpacing(12);
    linhaModo->addWidget(CheckBox1);
    linhaModo->addWidget(ChkPesagemManual);
    linhaModo->addWidget(b_Liga);
    linhaModo->addStretch();
    principal->addLayout(linhaModo);

    // Upper panel: the entry fields on the left, the weight panel on the right.
    auto* meio = new QHBoxLayout;
    // The entry fields use six columns: caption, field, search button, and three for the
    // description. Rows that need another division put a nested layout across all six.
    auto* dados = new QGridLayout;
    dados->setHorizontalSpacing(6);
    dados->setVerticalSpacing(3);

    Edit3 = nomeado(new QLineEdit(client), "Edit3");
    Edit3->setMaximumWidth(130);
    SpeedButton1 = nomeado(new QToolButton(client), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("…"));
    SpeedButton1->setToolTip(tr("Pesquisar produto (F3)"));
    // The search button leaves the focus in the field it serves; the one for the lot does the
    // same.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    Label13 = nomeado(new QLabel(QStringLiteral("-"), client), "Label13");
    Label13->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lblProduto = rotulo(tr("Produto <Ctrl+F3>"), client, Edit3);
    dados->addWidget(lblProduto, 0, 0);
    dados->addWidget(Edit3, 0, 1);
    dados->addWidget(SpeedButton1, 0, 2);
    // The description spans columns 3 to 5, and column 3 takes the spare width, so long names have
    // room without stretching the code field.
    dados->addWidget(Label13, 0, 3, 1, 3);

    Edit4 = nomeado(new QLineEdit(client), "Edit4");
    Edit4->setMaximumWidth(130);
    SpeedButton12 = nomeado(new QToolButton(client), "SpeedButton12");
    SpeedButton12->setText(QStringLiteral("…"));
    SpeedButton12->setToolTip(tr("Pesquisar lote (F3)"));
    SpeedButton12->setFocusPolicy(Qt::NoFocus);
    Label16 = nomeado(new QLabel(client), "Label16");
    lblLote = rotulo(tr("Lote<Ctrl+F2>"), client, Edit4);
    dados->addWidget(lblLote, 1, 0);
    dados->addWidget(Edit4, 1, 1);
    dados->addWidget(SpeedButton12, 1, 2);
    dados->addWidget(Label16, 1, 3, 1, 3);

    // Species, type and quality share one panel so they can be shown or hidden as a unit; each
    // combo gets an equal share of the width.
    pnlDadosEspecie = painel(client, "pnlDadosEspecie");
    auto* especie = new QHBoxLayout(pnlDadosEspecie);
    especie->setContentsMargins(0, 0, 0, 0);
    DBLookupComboBox1 = nomeado(new QComboBox(pnlDadosEspecie), "DBLookupComboBox1");
    DBLookupComboBox2 = nomeado(new QComboBox(pnlDadosEspecie), "DBLookupComboBox2");
    DBLookupComboBox3 = nomeado(new QComboBox(pnlDadosEspecie), "DBLookupComboBox3");
    especie->addWidget(rotulo(tr("Espécie"), pnlDadosEspecie, DBLookupComboBox1));
    especie->addWidget(DBLookupComboBox1, 1);
    especie->addWidget(rotulo(tr("Tipificação"), pnlDadosEspecie, DBLookupComboBox2));
    especie->addWidget(DBLookupComboBox2, 1);
    especie->addWidget(rotulo(tr("Qualidade"), pnlDadosEspecie, DBLookupComboBox3));
    especie->addWidget(DBLookupComboBox3, 1);
    dados->addWidget(pnlDadosEspecie, 2, 0, 1, 6);

    auto* linhaEtiqueta = new QHBoxLayout;
    // The address and label panels sit side by side with equal stretch. When one is hidden the
    // other takes the whole row.
    Panel_Enderecamento = painel(client, "Panel_Enderecamento");
    auto* endereco = new QHBoxLayout(Panel_Enderecamento);
    endereco->setContentsMargins(0, 0, 0, 0);
    DBLookupComboBox4 = nomeado(new QComboBox(Panel_Enderecamento), "DBLookupComboBox4");
    DBLookupComboBox4->setMinimumWidth(200);
    endereco->addWidget(rotulo(tr("Endereço"), Panel_Enderecamento, DBLookupComboBox4));
    endereco->addWidget(DBLookupComboBox4, 1);
    Panel_Etiqueta = painel(client, "Panel_Etiqueta");
    auto* etiqueta = new QHBoxLayout(Panel_Etiqueta);
    etiqueta->setContentsMargins(0, 0, 0, 0);
    Edit6 = nomeado(new QLineEdit(Panel_Etiqueta), "Edit6");
    Edit6->setMinimumWidth(220);
    btnOp = nomeado(new QPushButton(tr("OP"), Panel_Etiqueta), "btnOp");
    btnOp->setFocusPolicy(Qt::NoFocus);
    // Hidden at the start, like the other optional controls, with its place kept between the label
    // field and the manual checkbox.
    btnOp->hide();
    CheckBox2 = nomeado(new QCheckBox(tr("F12 - Manual "), Panel_Etiqueta), "CheckBox2");
    // Ticking the box with the mouse does not take the focus from the label field, so the next
    // scan still lands there.
    CheckBox2->setFocusPolicy(Qt::NoFocus);
    etiqueta->addWidget(rotulo(tr("Etiqueta"), Panel_Etiqueta, Edit6));
    etiqueta->addWidget(Edit6, 1);
    etiqueta->addWidget(btnOp);
    etiqueta->addWidget(CheckBox2);
    linhaEtiqueta->addWidget(Panel_Enderecamento, 1);
    linhaEtiqueta->addWidget(Panel_Etiqueta, 1);
    dados->addLayout(linhaEtiqueta, 3, 0, 1, 6);

    auto* linhaPeso = new QHBoxLayout;
    Edit1 = nomeado(new QLineEdit(client), "Edit1");
    // The weighing number is shown and not typed, unlike the weight beside it, which stays
    // editable at this point.
    Edit1->setReadOnly(true);
    Edit1->setFocusPolicy(Qt::NoFocus);
    Edit1->setMaximumWidth(90);
    Edit1->setAlignment(Qt::AlignRight);
    Edit2 = nomeado(new QLineEdit(client), "Edit2");
    Edit2->setMaximumWidth(140);
    Edit2->setAlignment(Qt::AlignRight);
    pnlQtdManual = painel(client, "pnlQtdManual");
    auto* qtd = new QHBoxLayout(pnlQtdManual);
    qtd->setContentsMargins(0, 0, 0, 0);
    nEdtQtdManual = nomeado(new TNumEdit(pnlQtdManual), "nEdtQtdManual");
    // Quantities are whole pieces, so no decimals are accepted. The whole group stays hidden until
    // it is wanted.
    nEdtQtdManual->SetDecimals(0);
    nEdtQtdManual->setMaximumWidth(90);
    qtd->addWidget(rotulo(tr("Quantidade"), pnlQtdManual, nEdtQtdManual));
    qtd->addWidget(nEdtQtdManual);
    pnlQtdManual->hide();
    linhaPeso->addWidget(rotulo(tr("Número"), client, Edit1));
    linhaPeso->addWidget(Edit1);
    linhaPeso->addSpacing(12);
    linhaPeso->addWidget(rotulo(tr("Peso"), client, Edit2));
    linhaPeso->addWidget(Edit2);
    linhaPeso->addSpacing(12);
    linhaPeso->addWidget(pnlQtdManual);
    linhaPeso->addStretch();
    dados->addLayout(linhaPeso, 4, 0, 1, 6);

    // Tare panel: reel, hook rack and rocker, or the industrial container.
    Panel3 = nomeado(new QFrame(client), "Panel3");
    Panel3->setFrameShape(QFrame::StyledPanel);
    auto* taras = new QHBoxLayout(Panel3);
    taras->setContentsMargins(4, 2, 4, 2);
    pnlTaraGancheira = painel(Panel3, "pnlTaraGancheira");
    auto* gancheira = new QHBoxLayout(pnlTaraGancheira);
    gancheira->setContentsMargins(0, 0, 0, 0);
    NumEdit1 = nomeado(new TNumEdit(pnlTaraGancheira), "NumEdit1");
    NumEdit1->SetDecimals(1);
    NumEdit1->setMaximumWidth(80);
    Label25 = rotulo(tr("Tara Carretilha"), pnlTaraGancheira, NumEdit1);
    cbGancheira = nomeado(new QCheckBox(tr("Gancheira"), pnlTaraGancheira), "cbGancheira");
    SpinGancheira = nomeado(new QSpinBox(pnlTaraGancheira), "SpinGancheira");
    // A checked hook rack counts as at least one. The upper limit is not set here, so Qt's default
    // of 99 applies unless changed later.
    SpinGancheira->setMinimum(1);
    SpinGancheira->setMaximumWidth(70);
    edtTaraGancheira = nomeado(new TNumEdit(pnlTaraGancheira), "edtTaraGancheira");
    edtTaraGancheira->SetDecimals(1);
    edtTaraGancheira->setMaximumWidth(80);
    lblTaraGancho = nomeado(rotulo(tr("Tara Gancheira"), pnlTaraGancheira, edtTaraGancheira), "lblTaraGancho");
    chkBalancim = nomeado(new QCheckBox(tr("Balancim"), pnlTaraGancheira), "chkBalancim");
    edtTaraBalancim = nomeado(new TNumEdit(pnlTaraGancheira), "edtTaraBalancim");
    edtTaraBalancim->SetDecimals(3);
    // The rocker tare comes from the product, so the operator sees it but cannot edit it. The
    // field appears when chkBalancimClick accepts the box.
    edtTaraBalancim->setReadOnly(true);
    edtTaraBalancim->setMaximumWidth(90);
    edtTaraBalancim->hide();
    // The explicit list type is needed because the widgets have different classes and the element
    // type could not be deduced. The order in the list is the order on screen.
    for (QWidget* w : std::initializer_list<QWidget*>{Label25, NumEdit1, cbGancheira, SpinGancheira, lblTaraGancho,
                                                      edtTaraGancheira, chkBalancim, edtTaraBalancim})
        gancheira->addWidget(w);
    gancheira->addStretch();
    pnlRecipienteIndustrial = painel(Panel3, "pnlRecipienteIndustrial");
    auto* recipiente = new QHBoxLayout(pnlRecipienteIndustrial);
    recipiente->setContentsMargins(0, 0, 0, 0);
    cmbRecipienteIndustrial = nomeado(new QComboBox(pnlRecipienteIndustrial), "cmbRecipienteIndustrial");
    cmbRecipienteIndustrial->setMinimumWidth(160);
    edtVaras = nomeado(new TNumEdit(pnlRecipienteIndustrial), "edtVaras");
    // Rods are counted in whole units, and setTaraRecipiente converts the value to int.
    edtVaras->SetDecimals(0);
    edtVaras->setMaximumWidth(60);
    // The three captions show the container, the rods and their sum, in the same order as the
    // labels setTaraRecipiente writes.
    lblTaraCarrinho = nomeado(new QLabel(QStringLiteral("0.000"), pnlRecipienteIndustrial), "lblTaraCarrinho");
    lblTaraVara = nomeado(new QLabel(QStringLiteral("0.000"), pnlRecipienteIndustrial), "lblTaraVara");
    lblTaraTotalRecipiente = nomeado(new QLabel(QStringLiteral("0.000"), pnlRecipienteIndustrial), "lblTaraTotalRecipiente");
    lblTaraTotalRecipiente->setStyleSheet(QStringLiteral("font-weight: bold;"));
    recipiente->addWidget(rotulo(tr("Recipiente"), pnlRecipienteIndustrial, cmbRecipienteIndustrial));
    recipiente->addWidget(cmbRecipienteIndustrial);
    recipiente->addWidget(rotulo(tr("Varas"), pnlRecipienteIndustrial, edtVaras));
    recipiente->addWidget(edtVaras);
    recipiente->addWidget(rotulo(tr("Carrinho"), pnlRecipienteIndustrial));
    recipiente->addWidget(lblTaraCarrinho);
    recipiente->addWidget(rotulo(tr("Varas"), pnlRecipienteIndustrial));
    recipiente->addWidget(lblTaraVara);
    recipiente->addWidget(rotulo(tr("Total"), pnlRecipienteIndustrial));
    recipiente->addWidget(lblTaraTotalRecipiente);
    recipiente->addStretch();
    // The station starts on the reel and hook rack panel. The explicit hide matters beyond looks,
    // because the tare handlers use isHidden on this panel to choose their branch.
    pnlRecipienteIndustrial->hide();
    taras->addWidget(pnlTaraGancheira);
    taras->addWidget(pnlRecipienteIndustrial);
    dados->addWidget(Panel3, 5, 0, 1, 6);
    dados->setColumnStretch(3, 1);
    // Fields and weight display share the width in a ratio of 3 to 2, the second number being
    // given where the right column is added.
    meio->addLayout(dados, 3);

    // Weight panel: gross, tare and net like the scale's own display.
    auto* direita = new QVBoxLayout;
    Panel9 = nomeado(new QFrame(client), "Panel9");
    Panel9->setFrameShape(QFrame::StyledPanel);
    // Without this the panel would not paint the dark Window colour set in its palette.
    Panel9->setAutoFillBackground(true);
    QPalette escuro = Panel9->palette();
    escuro.setColor(QPalette::Window, QColor(20, 20, 24));
    escuro.setColor(QPalette::WindowText, QColor(230, 230, 230));
    // Children inherit this palette, which is how the three captions turn light without a colour
    // of their own.
    Panel9->setPalette(escuro);
    auto* pesos = new QGridLayout(Panel9);
    pesos->setContentsMargins(10, 2, 10, 2);
    pesos->setVerticalSpacing(0);
    Label8 = DigitosPeso(Panel9, "Label8");
    Label19 = DigitosPeso(Panel9, "Label19");
    Label22 = DigitosPeso(Panel9, "Label22");
    const QString legendas[] = {tr("Bruto"), tr("Tara"), tr("Líquido")};
    // Runs parallel to the captions above, so gross, tare and net must stay in the same order in
    // both arrays.
    QLabel* numeros[] = {Label8, Label19, Label22};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(legendas[i], Panel9);
        QFont f = l->font();
        f.setPointSize(16);
        l->setFont(f);
        pesos->addWidget(l, i, 0);
        pesos->addWidget(numeros[i], i, 1);
    }
    // Colours are applied after the panel's palette and replace the inherited light text for the
    // digits alone.
    PintaTexto(Label8, CorTexto::Verde);
    PintaTexto(Label19, CorTexto::Amarelo);
    PintaTexto(Label22, CorTexto::Vermelho);
    direita->addWidget(Panel9);
    Label28 = nomeado(new QLabel(tr("Peso Confirmado!"), client), "Label28");
    Label28->setAlignment(Qt::AlignCenter);
    Label28->setStyleSheet(QStringLiteral("font-size: 22pt; font-weight: bold; color: #1b7a2b;"));
    // This notice, the waiting notice and the message panel share the column and start hidden. A
    // hidden widget takes no space in the layout, so whichever is shown moves up under the
    // weights.
    Label28->hide();
    lblAguardandoPesagem = nomeado(new QLabel(tr("Aguardando Pesagem ..."), client), "lblAguardandoPesagem");
    lblAguardandoPesagem->setAlignment(Qt::AlignCenter);
    lblAguardandoPesagem->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold; color: #0d47a1;"));
    lblAguardandoPesagem->hide();
    pnlMensagem = nomeado(new QFrame(client), "pnlMensagem");
    // Selecting by object name limits the background and border to this frame; a bare rule would
    // also apply to the label inside it.
    pnlMensagem->setStyleSheet(QStringLiteral("QFrame#pnlMensagem { background: #fff3c4; border: 1px solid #c8a600; }"));
    auto* mensagem = new QHBoxLayout(pnlMensagem);
    lblMensagem = nomeado(new QLabel(pnlMensagem), "lblMensagem");
    lblMensagem->setAlignment(Qt::AlignCenter);
    lblMensagem->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold;"));
    mensagem->addWidget(lblMensagem);
    pnlMensagem->hide();
    direita->addWidget(Label28);
    direita->addWidget(lblAguardandoPesagem);
    direita->addWidget(pnlMensagem);
    // The stretch keeps the weights and notices at the top when the left side is taller.
    direita->addStretch();
    meio->addLayout(direita, 2);
    principal->addLayout(meio);

    // Totals of the plan, the product and the day.
    auto* linhaTotais = new QHBoxLayout;
    // These headings follow the fixed column order of painelTotal: registered, to produce,
    // remaining.
    const QStringList colunasTotal{tr("Pesadas"), tr("A produzir"), tr("Restantes")};
    totalOrdem = painelTotal(client, "pnlTotalOrdem", tr("OP"), colunasTotal);
    totalProduto = painelTotal(client, "pnlTotalProduto", tr("Produto"), colunasTotal);
    totalDia = painelTotal(client, "pnlTotalDia", tr("Dia"), colunasTotal);
    // Equal stretch lets the panels left visible by MostraTotais divide the full width when others
    // are hidden.
    linhaTotais->addWidget(totalOrdem.painel, 1);
    linhaTotais->addWidget(totalProduto.painel, 1);
    linhaTotais->addWidget(totalDia.painel, 1);
    principal->addLayout(linhaTotais);

    // The order's weighings, newest first.
    DBGrid1 = nomeado(new QTableView(client), "DBGrid1");
    // Ten columns to match the ten headings. PreencheGrid addresses columns 2, 3 and 9 by number,
    // so a heading inserted before them shifts the alignment and the swapped label colour to the
    // wrong cells.
    modeloGrid = new QStandardItemModel(0, 10, this);
    modeloGrid->setHorizontalHeaderLabels({tr("Produto"), tr("Espécie"), tr("Número"), tr("Peso"), tr("Tipificação"),
                                           tr("Qualidade"), tr("Lote"), tr("Entrada"), tr("Etiqueta Rastreabilidade"),
                                           tr("Etiqueta Verificada")});
    DBGrid1->setModel(modeloGrid);
    // The grid is for display and selection: cells cannot be edited, and one whole row is selected
    // at a time.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setAlternatingRowColors(true);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    // Fixed selection colours keep the current row readable even while the focus is in an entry
    // field.
    DBGrid1->setStyleSheet(QStringLiteral("QTableView::item:selected { background: rgb(10, 36, 106); color: white; }"));
    auto* linhaGrid = new QHBoxLayout;
    linhaGrid->addWidget(DBGrid1, 1);
    btnUltimaEtiqueta = nomeado(new QToolButton(client), "btnUltimaEtiqueta");
    btnUltimaEtiqueta->setText(tr("Última etiqueta"));
    btnUltimaEtiqueta->setToolTip(tr("A etiqueta da última caixa gravada, como a impressora a imprime. Clique para ampliar."));
    btnUltimaEtiqueta->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // EtiquetaGravada reads this size back to scale the thumbnail, so changing it here is enough
    // to change the preview.
    btnUltimaEtiqueta->setIconSize(QSize(220, 165));
    btnUltimaEtiqueta->setFocusPolicy(Qt::NoFocus);
    // Stays hidden until a label has been recorded and drawn, because before that there is nothing
    // to enlarge.
    btnUltimaEtiqueta->hide();
    linhaGrid->addWidget(btnUltimaEtiqueta, 0, Qt::AlignTop);
    // The grid row is the one part of the main column with a stretch factor, so it takes the extra
    // height of a larger window.
    principal->addLayout(linhaGrid, 1);

    // Function keys, each with its key in the caption.
    auto* teclas = new QHBoxLayout;
    teclas->setSpacing(3);
    // The caption names the function key as text; the ampersand only adds an Alt mnemonic. The
    // function key itself is not bound by creating the button.
    SpeedButton10 = tecla(client, "SpeedButton10", tr("F1-&Abrir"));
    SpeedButton9 = tecla(client, "SpeedButton9", tr("F2-P&roduto"));
    SpeedButton8 = tecla(client, "SpeedButton8", tr("F3-&Espécie"));
    SpeedButton7 = tecla(client, "SpeedButton7", tr("F4-&Tipif."));
    B_Confirma = tecla(client, "B_Confirma", tr("F5 - &Confirma"));
    SpeedButton6 = tecla(client, "SpeedButton6", tr("F6-&Qual."));
    SpeedButton5 = tecla(client, "SpeedButton5", tr("F7-Pe&so"));
    SpeedButton4 = tecla(client, "SpeedButton4", tr("F8-&Gancheira"));
    SpeedButton2 = tecla(client, "SpeedButton2", tr("F9-&Tara"));
    SpeedButton11 = tecla(client, "SpeedButton11", tr("F10-&Ultima"));
    btnEstornarEtiquetas = tecla(client, "btnEstornarEtiquetas", tr("Alt+F10-Et&iq."));
    SpeedButton13 = tecla(client, "SpeedButton13", tr("F11-&Lote"));
    // The red frame surrounds the stop key and is its parent, so showing or hiding the frame does
    // the same for the button.
    pnlParar = nomeado(new QFrame(client), "pnlParar");
    pnlParar->setStyleSheet(QStringLiteral("QFrame#pnlParar { background: #c62828; border-radius: 4px; }"));
    auto* parar = new QHBoxLayout(pnlParar);
    parar->setContentsMargins(3, 3, 3, 3);
    b_parar = tecla(pnlParar, "b_parar", tr("Alt+F12-Parar"));
    parar->addWidget(b_parar);
    pnlParar->hide();
    // Every key gets the same stretch. The stop frame is in the row from the start and takes no
    // width until it is shown.
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton10, SpeedButton9, SpeedButton8, SpeedButton7,
                                                      B_Confirma, SpeedButton6, SpeedButton5, SpeedButton4,
                                                      SpeedButton2, SpeedButton11, btnEstornarEtiquetas, SpeedButton13,
                                                      pnlParar})
        teclas->addWidget(w, 1);
    principal->addLayout(teclas);

    // Scale state at the left, reader state at the right, and label verification between two
    // stretches that keep it near the centre.
    auto* estado = new QHBoxLayout;
    lblEstadoBalanca = nomeado(new QLabel(client), "lblEstadoBalanca");
    lblEstadoLeitor = nomeado(new QLabel(client), "lblEstadoLeitor");
    lblVerificacaoEtiqueta = nomeado(new QLabel(client), "lblVerificacaoEtiqueta");
    // Hidden until MostraVerificacao finds verification switched on for this terminal.
    lblVerificacaoEtiqueta->hide();
    estado->addWidget(lblEstadoBalanca);
    estado->addStretch();
    estado->addWidget(lblVerificacaoEtiqueta);
    estado->addStretch();
    estado->addWidget(lblEstadoLeitor);
    principal->addLayout(estado);
}

} // namespace quelt::screens
