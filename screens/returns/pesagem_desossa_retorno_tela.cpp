// Layout of the raw-material return screen.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedLayout>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/sql/dataset_model.h"
#include "platform/sql/query.h"
#include "screens/base/digitos_peso.h"
#include "screens/base/num_edit.h"
#include "screens/returns/pesagem_desossa_retorno.h"

namespace quelt::screens {

namespace {

// Sets the object name and hands back the same pointer with its own type, so a widget can be
// created, named and stored in one expression. The names also matter to style sheets, such as the
// one for pnlPeso.
template <typename W> W* nomeado(W* w, const char* nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

// Caption for the dark weight panel; its light grey would hardly show on the ordinary window
// background.
QLabel* legenda(const QString& texto, QWidget* parent, const char* nome)
{
    auto* l = nomeado(new QLabel(texto, parent), nome);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color: #d0d0d0; font-weight: bold;"));
    return l;
}

// Starts without text. The minimum width holds the place of the value, so the row moves less when
// a box is read and its data appears.
QLabel* valorCaixa(QWidget* parent, const char* nome)
{
    auto* l = nomeado(new QLabel(parent), nome);
    l->setMinimumWidth(120);
    l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}

} // namespace

// Builds the widgets from top to bottom into one vertical layout and binds the grid to the returns
// query. It must run before other code uses the widget members, and Dados().Q_PesagemRetorno must
// exist by then because it is dereferenced near the end. It is meant for a single call: a second
// would add the tool buttons again. No signals are connected here.
void TF_PesagemDesossaRetorno::montaTela()
{
    setObjectName(QStringLiteral("F_PesagemDesossaRetorno"));
    setWindowTitle(tr("Pesagem Retorno de Matéria-Prima"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(1180, 740);

    // The function keys in these captions are text only. The ampersand gives the Alt mnemonic,
    // while F1, Ctrl+F2 and F10 have to be handled elsewhere.
    btnAbrirPesagem =
        AddToolButton(QStringLiteral("btnAbrirPesagem"), tr("F1-&Abrir Pesagem"), tr("Abrir ou encerrar a pesagem"),
                      QStringLiteral("media-playback-start"), QStyle::SP_MediaPlay);
    btnEstorno = AddToolButton(QStringLiteral("btnEstorno"), tr("Ctrl+F2-&E&storno"), tr("Estorna última Pesagem"),
                               QStringLiteral("edit-undo"), QStyle::SP_ArrowBack);
    btnSegundaViaGarrao = AddToolButton(QStringLiteral("btnSegundaViaGarrao"), tr("F10-2ª Via"),
                                        tr("Imprimir Segunda Via Etiqueta Garrão"), QStringLiteral("document-print"),
                                        QStyle::SP_DialogSaveButton);

    QWidget* client = ClientArea();
    auto* principal = new QVBoxLayout(client);
    principal->setContentsMargins(8, 6, 8, 6);
    principal->setSpacing(6);

    // Tare, automatic weighing and pieces.
    auto* linhaTara = new QHBoxLayout;
    edtTara = nomeado(new TNumEdit(client), "edtTara");
    // Three decimals let the tare be entered to the thousandth, for example 1.250.
    edtTara->SetDecimals(3);
    edtTara->setMaximumWidth(130);
    lblTara = nomeado(new QLabel(tr("Tara <F8>:"), client), "lblTara");
    lblTara->setBuddy(edtTara);
    chkPesagemAuto = nomeado(new QCheckBox(tr("Pesagem Automática"), client), "chkPesagemAuto");
    edtPecas = nomeado(new QSpinBox(client), "edtPecas");
    // The lower limit of 1 keeps a return from being entered with zero pieces. The upper limit has
    // to be set too, because a QSpinBox stops at 99 by default.
    edtPecas->setRange(1, 9999);
    edtPecas->setValue(1);
    edtPecas->setMinimumWidth(110);
    lblPecas = nomeado(new QLabel(tr("Peças"), client), "lblPecas");
    lblPecas->setBuddy(edtPecas);
    linhaTara->addWidget(lblTara);
    linhaTara->addWidget(edtTara);
    linhaTara->addSpacing(16);
    linhaTara->addWidget(chkPesagemAuto);
    linhaTara->addSpacing(16);
    linhaTara->addWidget(lblPecas);
    linhaTara->addWidget(edtPecas);
    linhaTara->addStretch(1);
    principal->addLayout(linhaTara);

    // The weight panel, with "Pesagem Desativada" over it while closed.
    auto* painelPeso = nomeado(new QFrame(client), "pnlPeso");
    // The selector names the object because QLabel derives from QFrame: a rule for QFrame alone
    // would also give every label inside the panel this background and rounded border.
    painelPeso->setStyleSheet(QStringLiteral("QFrame#pnlPeso { background: #1e1e1e; border-radius: 6px; }"));
    auto* pilha = new QStackedLayout(painelPeso);
    // StackAll keeps both pages visible in the same rectangle. The default mode would hide
    // whichever page is not current, so the notice could not lie over the weights.
    pilha->setStackingMode(QStackedLayout::StackAll);
    auto* pesos = new QWidget(painelPeso);
    auto* grade = new QGridLayout(pesos);
    grade->setContentsMargins(12, 6, 12, 6);
    lblPesoBruto = legenda(tr("Peso Bruto"), pesos, "lblPesoBruto");
    lblTaraPeso = legenda(tr("Tara"), pesos, "lblTaraPeso");
    lblLiquido = legenda(tr("Líquido"), pesos, "lblLiquido");
    txtPesoBruto = DigitosPeso(pesos, "txtPesoBruto");
    txtTara = DigitosPeso(pesos, "txtTara");
    txtPesoLiquido = DigitosPeso(pesos, "txtPesoLiquido");
    // The net weight is left out on purpose of this loop's effect: it keeps the style DigitosPeso
    // gave it and so can stand apart from gross and tare.
    for (QLabel* d : {txtPesoBruto, txtTara})
        d->setStyleSheet(QStringLiteral("color: #f0f0f0;"));
    grade->addWidget(lblPesoBruto, 0, 0);
    grade->addWidget(lblTaraPeso, 0, 1);
    grade->addWidget(lblLiquido, 0, 2);
    grade->addWidget(txtPesoBruto, 1, 0);
    grade->addWidget(txtTara, 1, 1);
    grade->addWidget(txtPesoLiquido, 1, 2);
    lblAguardandoPesagem = nomeado(new QLabel(tr("Aguardando Pesagem..."), pesos), "lblAguardandoPesagem");
    lblAguardandoPesagem->setAlignment(Qt::AlignCenter);
    lblAguardandoPesagem->setStyleSheet(QStringLiteral("color: #ffdc00; font-size: 18pt; font-weight: bold;"));
    // Spans all three columns under the figures, so the notice is centred on the whole panel and
    // not on one weight.
    grade->addWidget(lblAguardandoPesagem, 2, 0, 1, 3);
    lblPesagemDesativada = nomeado(new QLabel(tr("Pesagem Desativada"), painelPeso), "lblPesagemDesativada");
    lblPesagemDesativada->setAlignment(Qt::AlignCenter);
    // The notice needs an opaque background, since it shares its rectangle with the weights and
    // their digits would otherwise show through it.
    lblPesagemDesativada->setStyleSheet(
        QStringLiteral("background: #3a3a3a; color: #ff6f61; font-size: 30pt; font-weight: bold; border-radius: 6px;"));
    pilha->addWidget(pesos);
    pilha->addWidget(lblPesagemDesativada);

    auto* confirmacao = new QVBoxLayout;
    btnConfirma = nomeado(new QPushButton(tr("<F5> - &Confirma"), client), "btnConfirma");
    // The button takes no focus, so a click leaves the cursor in the field in use, and a Space or
    // Enter sent by the keyboard cannot press it by way of focus.
    btnConfirma->setFocusPolicy(Qt::NoFocus);
    btnConfirma->setMinimumSize(220, 64);
    btnConfirma->setStyleSheet(QStringLiteral("QPushButton { font-size: 16pt; font-weight: bold; }"
                                              "QPushButton:disabled { color: #9a9a9a; }"));
    LedConfirma = nomeado(new QLabel(client), "LedConfirma");
    // The label has no text to give it a size, so a fixed square is set. For the same reason it
    // gets an accessible name, without which a screen reader would have nothing to announce.
    LedConfirma->setFixedSize(28, 28);
    LedConfirma->setAccessibleName(tr("Confirmação possível"));
    auto* linhaLed = new QHBoxLayout;
    linhaLed->addStretch(1);
    linhaLed->addWidget(LedConfirma);
    linhaLed->addStretch(1);
    confirmacao->addStretch(1);
    confirmacao->addWidget(btnConfirma);
    confirmacao->addLayout(linhaLed);
    confirmacao->addStretch(1);

    auto* linhaPeso = new QHBoxLayout;
    linhaPeso->addWidget(painelPeso, 1);
    linhaPeso->addLayout(confirmacao);
    principal->addLayout(linhaPeso);

    // The label read and the product.
    auto* entrada = new QGridLayout;
    chkManual = nomeado(new QCheckBox(tr("<F6>Etiqueta:"), client), "chkManual");
    edtManualID = nomeado(new QLineEdit(client), "edtManualID");
    edtManualID->setMaxLength(40);
    edtManualID->setMinimumWidth(260);
    btnEtiqueta = nomeado(new QToolButton(client), "btnEtiqueta");
    btnEtiqueta->setText(QStringLiteral("…"));
    btnEtiqueta->setToolTip(tr("Pesquisar etiqueta <F3>"));
    // As with the product button below, focus stays in the edit field when the search is clicked,
    // so the field is not left before the search starts.
    btnEtiqueta->setFocusPolicy(Qt::NoFocus);
    auto* lblProduto = nomeado(new QLabel(tr("Produto:"), client), "lblProduto");
    edtProduto = nomeado(new QLineEdit(client), "edtProduto");
    edtProduto->setMaximumWidth(140);
    lblProduto->setBuddy(edtProduto);
    btnProduto = nomeado(new QToolButton(client), "btnProduto");
    btnProduto->setText(QStringLiteral("…"));
    btnProduto->setToolTip(tr("Pesquisar produto <F3>"));
    btnProduto->setFocusPolicy(Qt::NoFocus);
    lblDescricaoProduto = nomeado(new QLabel(client), "lblDescricaoProduto");
    lblDescricaoProduto->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // The product goes in row 0 and the label in row 1, although the label's widgets are created
    // first. That creation order is why the tab order is set explicitly at the end.
    entrada->addWidget(lblProduto, 0, 0);
    auto* linhaProduto = new QHBoxLayout;
    linhaProduto->addWidget(edtProduto);
    linhaProduto->addWidget(btnProduto);
    linhaProduto->addWidget(lblDescricaoProduto, 1);
    entrada->addLayout(linhaProduto, 0, 1);
    entrada->addWidget(chkManual, 1, 0);
    auto* linhaEtiqueta = new QHBoxLayout;
    linhaEtiqueta->addWidget(edtManualID);
    linhaEtiqueta->addWidget(btnEtiqueta);
    linhaEtiqueta->addStretch(1);
    entrada->addLayout(linhaEtiqueta, 1, 1);
    principal->addLayout(entrada);

    // The box read.
    auto* linhaCaixa = new QHBoxLayout;
    txtDataProducao = valorCaixa(client, "txtDataProducao");
    txtDataValidade = valorCaixa(client, "txtDataValidade");
    txtPesoEtiqueta = valorCaixa(client, "txtPesoEtiqueta");
    linhaCaixa->addWidget(new QLabel(tr("Data Produção:"), client));
    linhaCaixa->addWidget(txtDataProducao);
    linhaCaixa->addWidget(new QLabel(tr("Data Validade:"), client));
    linhaCaixa->addWidget(txtDataValidade);
    linhaCaixa->addWidget(new QLabel(tr("Peso Etiqueta:"), client));
    linhaCaixa->addWidget(txtPesoEtiqueta);
    linhaCaixa->addStretch(1);
    principal->addLayout(linhaCaixa);

    lblMensagem = nomeado(new QLabel(client), "lblMensagem");
    // Long messages wrap onto further lines instead of widening the window.
    lblMensagem->setWordWrap(true);
    lblMensagem->setMinimumHeight(lblMensagem->fontMetrics().height() * 2);
    QFont fonteMensagem = lblMensagem->font();
    fonteMensagem.setPointSize(16);
    fonteMensagem.setBold(true);
    lblMensagem->setFont(fonteMensagem);
    principal->addWidget(lblMensagem);

    // The order's returns.
    grpRetornos = nomeado(new QGroupBox(tr("Pesagem Retorno Produção"), client), "grpRetornos");
    auto* layoutGrade = new QVBoxLayout(grpRetornos);
    grdRetornos = nomeado(new QTableView(grpRetornos), "grdRetornos");
    grdRetornos->setAlternatingRowColors(true);
    grdRetornos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRetornos->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid is for viewing: cells cannot be edited, one whole row is selected at a time, and
    // the view takes no focus, so keyboard input stays with the entry fields.
    grdRetornos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRetornos->setFocusPolicy(Qt::NoFocus);
    grdRetornos->verticalHeader()->hide();
    // The columns share the full width between them, which also means the user cannot resize them
    // by dragging.
    grdRetornos->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layoutGrade->addWidget(grdRetornos);
    // The grid is the only entry with a stretch factor, so it takes the height gained when the
    // window is enlarged.
    principal->addWidget(grpRetornos, 1);

    lblEstadoDispositivos = nomeado(new QLabel(client), "lblEstadoDispositivos");
    lblEstadoDispositivos->setStyleSheet(QStringLiteral("color: #505050;"));
    principal->addWidget(lblEstadoDispositivos);

    // Only the grid's columns are shown, with their captions.
    sql::Query& q = *Dados().Q_PesagemRetorno;
    const std::pair<const char*, QString> colunas[] = {
        {"NUMERO_CAIXA", tr("Número Caixa")}, {"DESCRICAO", tr("Produto")},   {"DATA_PRODUCAO", tr("Produção")},
        {"DATA_VALIDADE", tr("Validade")},    {"PESO", tr("Peso Retornado")}, {"QUANTIDADE", tr("Peças")},
    };
    // Hidden fields stay in the dataset and can still be read by code. PESO_RETORNO and
    // QTDE_PECAS_RETORNO are hidden while PESO and QUANTIDADE are the weight and pieces shown. A
    // field added to the query has to be named here if it should not appear.
    for (const char* oculto :
         {"ID_ENTRADA_DESOSSA_RETORNO", "ID_ORDEM_PRODUCAO", "ID_LOTE_ENTRADA_LIDO", "PESO_RETORNO",
          "QTDE_PECAS_RETORNO", "ID_LOTE_ENTRADA_RETORNO", "ID_ITEM_RECEPCAO_PRODUTO", "SEGUNDA_VIA", "ID_IDIOMA",
          "ID_LOTE_ENTRADA", "CODIGO_PRODUTO", "ID_LAYOUT_EXP", "ID_IDIOMA_PCP"})
        q.SetVisible(QLatin1String(oculto), false);
    for (const auto& [campo, titulo] : colunas)
        q.SetDisplayLabel(QLatin1String(campo), titulo);
    // The model is made after visibility and captions are set, so it starts from the finished
    // column set. The screen owns it, because QTableView does not take ownership of the model it
    // is given.
    modeloRetornos_ = std::make_unique<sql::DatasetModel>(q);
    grdRetornos->setModel(modeloRetornos_.get());

    // Tab goes from tare to pieces, product and label. Left to creation order it would stop at the
    // automatic weighing box between the first two and reach the label before the product.
    setTabOrder(edtTara, edtPecas);
    setTabOrder(edtPecas, edtProduto);
    setTabOrder(edtProduto, edtManualID);
}

} // namespace quelt::screens
