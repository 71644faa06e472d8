/*
 * Runs a modal lookup list over a caller's SQL statement and returns the value of a chosen column.
 * Prepara closes the previous list, builds a new query and model and sets up the optional search
 * panel; Open then shows the dialog, reads the result and closes the query. Searches and title
 * clicks rewrite the query's statement and reopen it. The model refers to the query and the grid
 * to the model, so they are taken apart from the grid downwards. The report variant returns the
 * values of several selected rows.
 */
#include "screens/base/pesquisa_global5.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/error_handling.h"
#include "platform/sql/dataset_model.h"
#include "platform/sql/query.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/grid_sorting.h"
#include "screens/base/modal_result.h"
#include "screens/base/sql_clauses.h"

namespace quelt::screens {
namespace {

const QString kRowId = QStringLiteral("ROWID");

} // namespace

// Captions stay empty here and are set by RetranslateUi at the end, once all the widgets exist.
TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    SetBordaFixa(false);
    SetKeyPreview(true);
    resize(900, 600);

    B_OK = AddToolButton(QStringLiteral("B_OK"), QString(), QString(), QStringLiteral("dialog-ok"),
                         QStyle::SP_DialogOkButton);
    B_Localiza = AddToolButton(QStringLiteral("B_Localiza"), QString(), QString(),
                               QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView);
    // The textChanged handler below enables it once there is something to search for.
    B_Localiza->setEnabled(false);
    B_Tabela = AddToolButton(QStringLiteral("B_Tabela"), QString(), QString(), QStringLiteral("x-office-spreadsheet"),
                             QStyle::SP_FileDialogListView);
    B_Tabela->hide();
    B_Cancela = AddToolButton(QStringLiteral("B_Cancela"), QString(), QString(), QStringLiteral("dialog-cancel"),
                              QStyle::SP_DialogCancelButton, ToolSide::Right);
    connect(B_OK, &QToolButton::clicked, this, frame::Guarded(this, [this] { B_OKClick(); }));
    connect(B_Cancela, &QToolButton::clicked, this, frame::Guarded(this, [this] { B_CancelaClick(); }));
    connect(B_Localiza, &QToolButton::clicked, this, frame::Guarded(this, [this] { B_LocalizaClick(); }));

    auto* layout = new QVBoxLayout(ClientArea());
    layout->setContentsMargins(8, 8, 8, 8);

    Panel1 = new QFrame(ClientArea());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto* search = new QGridLayout(Panel1);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(NomesOperadores());
    RadioMaiuscula = new QRadioButton(Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    LabelPesquisa = new QLabel(Panel1);
    search->addWidget(LabelPesquisa, 0, 0);
    search->addWidget(Word_Search, 0, 1, 1, 3);
    LabelColuna = new QLabel(Panel1);
    search->addWidget(LabelColuna, 1, 0);
    search->addWidget(ComboBox1, 1, 1);
    search->addWidget(ComboBox2, 1, 2);
    auto* radios = new QHBoxLayout();
    radios->addWidget(RadioMaiuscula);
    radios->addWidget(RadioMinuscula);
    radios->addWidget(RadioIdentico);
    radios->addStretch(1);
    search->addLayout(radios, 2, 1, 1, 3);
    search->setColumnStretch(1, 2);
    search->setColumnStretch(2, 1);
    layout->addWidget(Panel1);

    DBGrid1 = new QTableView(ClientArea());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setAlternatingRowColors(true);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(DBGrid1, 1);
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            frame::Guarded(this, [this](int section) { DBGrid1TitleClick(section); }));
    connect(DBGrid1, &QTableView::doubleClicked, this, frame::Guarded(this, [this] { B_OKClick(); }));

    PopupMenu1 = AddPopupMenu(QStringLiteral("PopupMenu1"));
    Pesquisar1 = AddMenuItem(PopupMenu1, QStringLiteral("Pesquisar1"), QString(), QKeySequence(Qt::Key_F3));
    OK1 = AddMenuItem(PopupMenu1, QStringLiteral("OK1"), QString(), QKeySequence(Qt::Key_Return));
    // Qt gives the keypad's Enter its own key code, so it is bound to OK1 separately.
    BindKey(QKeySequence(Qt::Key_Enter), OK1);
    Cancela1 = AddMenuItem(PopupMenu1, QStringLiteral("Cancela1"), QString(), QKeySequence(Qt::Key_Escape));
    // F3 calls the search directly and not through the button, so it relies on the check for empty
    // text in B_LocalizaClick. OK1 and Cancela1 act through their buttons.
    connect(Pesquisar1, &QAction::triggered, this, frame::Guarded(this, [this] { B_LocalizaClick(); }));
    connect(OK1, &QAction::triggered, B_OK, &QToolButton::click);
    connect(Cancela1, &QAction::triggered, B_Cancela, &QToolButton::click);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(p)); });

    PopupMenu2 = new QMenu(Word_Search);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = PopupMenu2->addAction(QString());
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Localizar1->setShortcut(QKeySequence(Qt::Key_Return));
    Localizar1->setShortcutContext(Qt::WidgetShortcut);
    connect(Localizar1, &QAction::triggered, this, frame::Guarded(this, [this] { Localizar1Click(); }));

    connect(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& text) { B_Localiza->setEnabled(!text.isEmpty()); });
    // Named with its class because an override in a derived class cannot run during this
    // constructor.
    TF_PesquisaGlobal5::RetranslateUi();
}

void TF_PesquisaGlobal5::RetranslateUi()
{
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    B_Tabela->setText(tr("&Tabela"));
    B_Cancela->setText(tr("&Cancela"));
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    LabelPesquisa->setText(tr("Pesquisar:"));
    LabelColuna->setText(tr("Coluna:"));
    Pesquisar1->setText(tr("&Localizar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Localizar1->setText(tr("Localizar"));
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5()
{
    // The model refers to the query, so it goes first, whatever the order of the members.
    model_.reset();
}

// Can be called repeatedly on one dialog: each call starts over with a new query and model.
// DefaultField and DefaultOperator count from 1.
void TF_PesquisaGlobal5::Prepara(const sql::BoundStatement& SQL, int DefaultField, int DefaultOperator, pgStyle Style,
                                 const QString& OrderField)
{
    FechaLista();
    // The grid lets go of the model before it is deleted, and the model goes before its query is
    // replaced.
    DBGrid1->setModel(nullptr);
    model_.reset();
    Query = std::make_unique<sql::Query>(sql::Database::Shared());
    QString ordem = OrderField.trimmed();
    // The order field is resolved against the statement's own columns, so the statement is first
    // described without an order. The final text then replaces it and the values are bound again.
    if (!ordem.isEmpty()) {
        Query->SQL() = MontaSqlPesquisa(SQL.text, QString());
        Query->Bind(SQL.values);
        ordem = ColunaOrdenacao(ordem, Query->Describe());
    }
    Query->SQL() = MontaSqlPesquisa(SQL.text, ordem);
    Query->Bind(SQL.values);
    Query->SetVisible(kRowId, false);
    Query->Open();
    model_ = std::make_unique<sql::DatasetModel>(*Query);
    DBGrid1->setModel(model_.get());
    // Must follow setModel(), which gives the grid the selection model this connects to.
    SincronizaRegistroAtual(DBGrid1);
    DBGrid1->resizeColumnsToContents();
    selecionaPrimeiraLinha();

    const bool wordSearch = Style == pgWordSearch;
    B_Localiza->setVisible(wordSearch);
    Panel1->setVisible(wordSearch);
    Pesquisar1->setEnabled(wordSearch);
    if (wordSearch) {
        ComboBox1->clear();
        for (const sql::FieldDef& def : Query->FieldDefs())
            ComboBox1->addItem(def.name);
        // DefaultField counts ROWID too, so the entry is chosen before ROWID is removed. With the
        // columns ROWID, CODIGO, NOME and DefaultField 3, index 2 selects NOME, which stays
        // selected when it moves to index 1. A value of 0 selects no column, and B_LocalizaClick
        // then does nothing until one is picked.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        const int rowId = ComboBox1->findText(kRowId, Qt::MatchFixedString);
        if (rowId >= 0)
            ComboBox1->removeItem(rowId);
        // An operator the list does not have selects its first ("Iniciado"):
        // with none selected, a search could not run at all.
        const int operador = DefaultOperator - 1;
        ComboBox2->setCurrentIndex(operador >= 0 && operador < ComboBox2->count() ? operador : 0);
        // Tag tells FormShow where to put the focus: 1 for the search box, 0 for the grid.
        Tag = 1;
    } else {
        Tag = 0;
    }
}

// Returns an invalid QVariant when the dialog is cancelled, the list is empty or ResultField is
// out of range. The value is read before FechaLista, since ValorColuna needs an open query.
QVariant TF_PesquisaGlobal5::Open(const sql::BoundStatement& SQL, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style, const QString& OrderField)
{
    Prepara(SQL, DefaultField, DefaultOperator, Style, OrderField);
    QVariant result;
    try {
        if (ui::DialogService::instance().exec(*this) == mrOk)
            result = ValorColuna(ResultField - 1);
    } catch (...) {
        FechaLista();
        throw;
    }
    FechaLista();
    return result;
}

QVariant TF_PesquisaGlobal5::ValorColuna(int column) const
{
    if (!Query || !Query->Active() || Query->IsEmpty() || column < 0 || column >= Query->FieldCount())
        return {};
    return Query->Fields(column).Value();
}

// Closes the data but keeps the query and model objects until the next Prepara or the destructor.
void TF_PesquisaGlobal5::FechaLista()
{
    if (Query)
        Query->Close();
}

void TF_PesquisaGlobal5::selecionaPrimeiraLinha()
{
    if (!Query || Query->IsEmpty())
        return;
    Query->First();
    const int column = model_ && model_->columnCount() > 0 ? 0 : -1;
    if (column >= 0)
        DBGrid1->setCurrentIndex(model_->index(0, column));
}

void TF_PesquisaGlobal5::FormShow()
{
    if (Tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

// Enter means search while Word_Search is the target, although the same key is bound to OK1; other
// keys and widgets are left to the base class.
bool TF_PesquisaGlobal5::KeyPreview(QWidget* target, QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && target == Word_Search) {
        Localizar1Click();
        return true;
    }
    return TF_Global_Form5::KeyPreview(target, event);
}

// Puts the dataset on the grid's current row, because ValorColuna reads the current record. It
// closes with mrOk even when no row is current.
void TF_PesquisaGlobal5::B_OKClick()
{
    if (Query && Query->Active()) {
        const QModelIndex current = DBGrid1->currentIndex();
        if (current.isValid() && current.row() < Query->RecordCount())
            Query->SetRecNo(current.row());
    }
    done(mrOk);
}

void TF_PesquisaGlobal5::B_CancelaClick()
{
    done(mrCancel);
}

void TF_PesquisaGlobal5::B_LocalizaClick()
{
    if (!Query || Word_Search->text().isEmpty())
        return;
    const sql::FieldDef* chosen = nullptr;
    // The combo text is matched against the query's own field names, so an unknown name leaves
    // chosen null. With duplicate names the last one wins.
    for (const sql::FieldDef& def : Query->FieldDefs())
        if (def.name == ComboBox1->currentText() && def.name.compare(kRowId, Qt::CaseInsensitive) != 0)
            chosen = &def;
    const int op = ComboBox2->currentIndex();
    if (!chosen || op < 0 || op >= NomesOperadores().size())
        return;  // only the query's own columns and the listed operators can be searched
    const ModoCaixa modo = RadioMaiuscula->isChecked()   ? ModoCaixa::Maiusculas
                           : RadioMinuscula->isChecked() ? ModoCaixa::Minusculas
                                                         : ModoCaixa::Identico;
    WaitCursor wait;
    // Built while chosen is still valid: it points into the field list, which is rebuilt when the
    // query reopens.
    const QString condition = CondicaoPesquisa(*chosen, modo, OperadorPesquisa(op));
    if (!AplicaCondicao(Query->SQL(), condition))
        return;
    // The search text travels as a parameter, not as part of the statement, and uses the same
    // letter case mode as the condition.
    Query->ParamByName(QLatin1String(kParametroPesquisa)).SetAsString(TextoPesquisa(Word_Search->text(), modo));
    Query->Close();
    Query->Open();
    DBGrid1->resizeColumnsToContents();
    // A single hit is accepted at once, since B_OK closes the dialog with mrOk. With no hits
    // nothing is selected and the dialog stays open.
    if (Query->RecordCount() == 1) {
        selecionaPrimeiraLinha();
        B_OK->click();
    } else {
        selecionaPrimeiraLinha();
    }
}

void TF_PesquisaGlobal5::Localizar1Click()
{
    B_LocalizaClick();
    // After a single hit the dialog has already finished with mrOk. Otherwise the focus moves to
    // the grid, so the next Enter picks the row instead of searching again.
    if (isVisible() && result() != mrOk)
        DBGrid1->setFocus();
}

// Sorts through ReordenaPesquisa instead of calling CliqueTitulo, and goes back to the first row
// afterwards.
void TF_PesquisaGlobal5::DBGrid1TitleClick(int column)
{
    const sql::FieldDef* field = CampoDaColuna(DBGrid1, column);
    if (!Query || !field)
        return;
    WaitCursor wait;
    const sql::FieldDef chosen = *field;
    ReordenaPesquisa(Query->SQL(), chosen);
    Query->Close();
    Query->Open();
    selecionaPrimeiraLinha();
}

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : TF_PesquisaGlobal5(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : TF_PesquisaGlobal5(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
}

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent) : TF_PesquisaGlobal5(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

// Returns the ResultField column of each selected row as text, or an empty list on cancel or when
// ResultField is not between 1 and the field count.
QStringList TF_PesquisaGlobal5Report::OpenList(const sql::BoundStatement& SQL, int ResultField, int DefaultField,
                                               int DefaultOperator, pgStyle Style, const QString& OrderField)
{
    Prepara(SQL, DefaultField, DefaultOperator, Style, OrderField);
    QStringList values;
    try {
        if (ui::DialogService::instance().exec(*this) == mrOk && ResultField >= 1 && ResultField <= Query->FieldCount()) {
            QList<int> rows;
            for (const QModelIndex& index : DBGrid1->selectionModel()->selectedRows())
                rows << index.row();
            // selectedRows() promises no order, so sorting gives the values in list order: picking
            // row 5 and then row 2 returns row 2 first.
            std::sort(rows.begin(), rows.end());
            for (int row : rows)
                values << Query->StringAt(row, ResultField - 1);
        }
    } catch (...) {
        FechaLista();
        throw;
    }
    FechaLista();
    return values;
}

} // namespace quelt::screens
