// Layout of the production entry list.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "screens/production/grafico_quilos_hora.h"
#include "screens/production/pesagem_desossa.h"

namespace quelt::screens {

namespace {

// Returns the panel and hands the button back through the reference, so one call sets both of the
// caller's members. The button is a child of the panel, so hiding the panel hides the button with
// it, and deleting the panel deletes both.
QFrame* painelBotao(QWidget* parent, const QString& name, const QString& colour, QPushButton*& button,
                    const QString& buttonName, const QString& caption)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    // The selector names this one frame, which keeps the background off any other frame inside it
    // and makes the object name set above necessary. For pnlIniciar the text becomes
    // "QFrame#pnlIniciar { background: #2e9e3e; border-radius: 4px; }".
    panel->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border-radius: 4px; }").arg(name, colour));
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    button = new QPushButton(caption, panel);
    button->setObjectName(buttonName);
    button->setMinimumHeight(48);
    button->setStyleSheet(QStringLiteral("QPushButton { font-weight: bold; padding: 4px 16px; }"));
    layout->addWidget(button);
    return panel;
}

} // namespace

// The base constructor has to run first, since B_Localiza, b_detalhe and the client area used
// below come from it. Widgets get a parent as they are made, so Qt deletes them with the form and
// the member pointers own nothing.
TCF_PesagemDesossa::TCF_PesagemDesossa(QWidget* parent) : TF_Consult_Form5(parent)
{
    setObjectName(QStringLiteral("F_PesagemDesossa"));
    setWindowTitle(tr("Entrada Produção"));
    resize(1280, 720);

    // The toolbar: the two coloured panels first, then the base buttons.
    QHBoxLayout* toolbarLayout = nullptr;
    // Finds the row that directly holds B_Localiza by asking each horizontal layout under its
    // parent; indexOf gives -1 where the button is not an item. With no match toolbarLayout stays
    // null and the panels are left out of the toolbar.
    for (auto* l : B_Localiza->parentWidget()->findChildren<QHBoxLayout*>())
        if (l->indexOf(B_Localiza) >= 0)
            toolbarLayout = l;
    pnlIniciar = painelBotao(this, QStringLiteral("pnlIniciar"), QStringLiteral("#2e9e3e"), btnIniciar,
                             QStringLiteral("btnIniciar"), tr("I&niciar"));
    pnlParar = painelBotao(this, QStringLiteral("pnlParar"), QStringLiteral("#c62828"), btnParar,
                           QStringLiteral("btnParar"), tr("&Parar"));
    pnlParar->hide();  // shown when the company controls production stops
    if (toolbarLayout) {
        // Both go in at position 0, so the later call ends up leftmost: pnlParar takes 0, then
        // pnlIniciar takes 0 and pushes pnlParar to 1. Swapping the two lines swaps the buttons on
        // screen.
        toolbarLayout->insertWidget(0, pnlParar);
        toolbarLayout->insertWidget(0, pnlIniciar);
    }
    B_Encerra = AddToolButton(QStringLiteral("B_Encerra"), tr("Encerrar Ordem"), tr("Encerrar a ordem de produção"),
                              QStringLiteral("process-stop"), QStyle::SP_DialogApplyButton);
    B_EncerrarOP = AddToolButton(QStringLiteral("B_EncerrarOP"), tr("Finalizar"),
                                 tr("Finalizar a entrada da produção da O.P."), QStringLiteral("media-playback-stop"),
                                 QStyle::SP_MediaStop);
    b_detalhe->setText(tr("Detalhes"));
    b_detalhe->hide();

    auto* client = ClientArea();
    // Installs itself on the client area, which must not have a layout yet, as Qt refuses a second
    // one. The order of the add calls below is the order on screen from top to bottom.
    auto* main = new QVBoxLayout(client);

    auto* filtros = new QHBoxLayout;
    lblLinha = new QLabel(tr("Linha"), client);
    DBLookupComboBox2 = new QComboBox(client);
    DBLookupComboBox2->setObjectName(QStringLiteral("DBLookupComboBox2"));
    DBLookupComboBox2->setMinimumWidth(260);
    lblLinha->setBuddy(DBLookupComboBox2);
    lblProcesso = new QLabel(tr("Processo"), client);
    cmbProcessos = new QComboBox(client);
    cmbProcessos->setObjectName(QStringLiteral("cmbProcessos"));
    cmbProcessos->setMinimumWidth(200);
    lblData = new QLabel(tr("Data"), client);
    AdrockDateTimeEdit1 = new QDateEdit(client);
    AdrockDateTimeEdit1->setObjectName(QStringLiteral("AdrockDateTimeEdit1"));
    AdrockDateTimeEdit1->setCalendarPopup(true);
    AdrockDateTimeEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    lblTerminal = new QLabel(tr("Terminal"), client);
    txtTerminal = new QLineEdit(client);
    txtTerminal->setObjectName(QStringLiteral("txtTerminal"));
    txtTerminal->setReadOnly(true);
    // Read-only alone would still let the field take focus by click or Tab; without focus the
    // keyboard goes from the date straight to the status boxes.
    txtTerminal->setFocusPolicy(Qt::NoFocus);

    pnlFiltraSituacao = new QFrame(client);
    pnlFiltraSituacao->setObjectName(QStringLiteral("pnlFiltraSituacao"));
    pnlFiltraSituacao->setFrameShape(QFrame::StyledPanel);
    auto* situacao = new QHBoxLayout(pnlFiltraSituacao);
    situacao->addWidget(new QLabel(tr("Situação"), pnlFiltraSituacao));
    chkProgramada = new QCheckBox(tr("Programada"), pnlFiltraSituacao);
    chkProgramada->setObjectName(QStringLiteral("chkProgramada"));
    chkIniciado = new QCheckBox(tr("Ativa"), pnlFiltraSituacao);
    chkIniciado->setObjectName(QStringLiteral("chkIniciado"));
    // The form starts with "Ativa" and "Desativada" ticked and "Programada" clear. The ticks are
    // set before a derived class can connect to the boxes, so they trigger no handler there.
    chkIniciado->setChecked(true);
    chkEncerrada = new QCheckBox(tr("Desativada"), pnlFiltraSituacao);
    chkEncerrada->setObjectName(QStringLiteral("chkEncerrada"));
    chkEncerrada->setChecked(true);
    situacao->addWidget(chkProgramada);
    situacao->addWidget(chkIniciado);
    situacao->addWidget(chkEncerrada);

    // The order here is the order from left to right. A braced list in a range-for needs one
    // element type, hence a cast on each differing pointer.
    for (QWidget* w : {static_cast<QWidget*>(lblLinha), static_cast<QWidget*>(DBLookupComboBox2),
                       static_cast<QWidget*>(lblProcesso), static_cast<QWidget*>(cmbProcessos),
                       static_cast<QWidget*>(lblData), static_cast<QWidget*>(AdrockDateTimeEdit1),
                       static_cast<QWidget*>(lblTerminal), static_cast<QWidget*>(txtTerminal),
                       static_cast<QWidget*>(pnlFiltraSituacao)})
        filtros->addWidget(w);
    // Takes up the spare width, so the filters stay packed at the left when the window grows.
    filtros->addStretch();
    main->addLayout(filtros);

    // The legend stays hidden; its texts follow the configuration.
    pnlLegenda = new QFrame(client);
    pnlLegenda->setObjectName(QStringLiteral("pnlLegenda"));
    auto* legenda = new QHBoxLayout(pnlLegenda);
    lblLegendaProgramado = new QLabel(tr("Programado"), pnlLegenda);
    lblLegendaIniciada = new QLabel(tr("Iniciada"), pnlLegenda);
    legenda->addWidget(lblLegendaProgramado);
    legenda->addWidget(lblLegendaIniciada);
    pnlLegenda->hide();
    // Added although hidden: a hidden widget takes no room in the layout, and showing it later
    // makes it appear between the filters and the bands.
    main->addWidget(pnlLegenda);

    // Band captions above the column titles.
    pnlBandas = new QFrame(client);
    pnlBandas->setObjectName(QStringLiteral("pnlBandas"));
    main->addWidget(pnlBandas);

    cxGrid1DBBandedTableView1 = new QTreeView(client);
    cxGrid1DBBandedTableView1->setObjectName(QStringLiteral("cxGrid1DBBandedTableView1"));
    // Items of a QStandardItemModel are editable by default, so without this a double click would
    // open an editor in the cell.
    cxGrid1DBBandedTableView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1DBBandedTableView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Together with whole-row selection this leaves at most one selected row.
    cxGrid1DBBandedTableView1->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid1DBBandedTableView1->setAlternatingRowColors(true);
    // Lets the view measure one row and use that height for the rest, which is quicker on long
    // lists but holds only while the rows are equally tall.
    cxGrid1DBBandedTableView1->setUniformRowHeights(true);
    cxGrid1DBBandedTableView1->setAllColumnsShowFocus(true);
    // The selected row: white on dark blue.
    cxGrid1DBBandedTableView1->setStyleSheet(QStringLiteral(
        "QTreeView::item:selected { background: rgb(10, 36, 106); color: white; }"));
    // Only the grid has a stretch factor in this column, so extra window height goes to it and the
    // other rows keep their own size.
    main->addWidget(cxGrid1DBBandedTableView1, 1);

    auto* rodape = new QHBoxLayout;
    grfQuilosHora = new GraficoQuilosHora(client);
    rodape->addWidget(grfQuilosHora, 1);
    rodape->addSpacing(12);
    lblRodapeProgramada = new QLabel(client);
    lblRodapeProgramada->setObjectName(QStringLiteral("lblRodapeProgramada"));
    lblRodapeRealizada = new QLabel(client);
    lblRodapeRealizada->setObjectName(QStringLiteral("lblRodapeRealizada"));
    // The labels start without text. Top alignment keeps them level with the upper edge of the
    // chart instead of centred beside it.
    for (QLabel* l : {lblRodapeProgramada, lblRodapeRealizada}) {
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
        rodape->addWidget(l, 0, Qt::AlignTop);
    }
    main->addLayout(rodape);

    DBMemo1 = new QPlainTextEdit(client);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setReadOnly(true);
    // A text box asks for far more height by default, and that would come off the grid.
    DBMemo1->setMaximumHeight(80);
    main->addWidget(DBMemo1);
}

} // namespace quelt::screens
