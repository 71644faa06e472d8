/*
 * Lets the operator pick GRF packages and passes their files to the dialog that sends them to the
 * label printer. FormShow lists the packages with those used by the given layouts already checked,
 * and shows the layouts themselves on a second tab. The check items in column 0 of pacotes_ are
 * where the selection lives: marca rewrites them, Pacotes reads them back, and btnConfirmarClick
 * turns the checked ones into files. A printer port must have been chosen before anything is sent.
 */
#include "screens/labels/impressao_etiqueta_interna_grf.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "labels/etiqueta_queries.h"
#include "frame/error_handling.h"
#include "labels/grf_upload.h"
#include "labels/port_ini.h"
#include "screens/labels/impressao_etiqueta_interna_grf_enviar.h"
#include "screens/labels/port_dialogs.h"
#include "platform/sql/database.h"
#include "platform/sql/dataset_model.h"
#include "platform/sql/query.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/icons.h"
#include "screens/base/modal_result.h"

namespace quelt::labels {

namespace {

QTableView* Grade(QWidget* parent, const QString& name)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setAlternatingRowColors(true);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Stops text editing only; check boxes in checkable items can still be switched, as Qt toggles
    // them without opening an editor.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

QPushButton* Botao(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

TF_ImpressaoEtiquetaInternaGRF::TF_ImpressaoEtiquetaInternaGRF(std::vector<qint64> layouts, QWidget* parent)
    : FormBase(parent), layouts_(std::move(layouts))
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaInternaGRF"));
    setWindowTitle(tr("Selecionar Pacotes GRF"));
    SetKeyPreview(true);
    btnConfirmar = AddToolButton(QStringLiteral("btnConfirmar"), tr("&Arquivos"), tr("Envia .GRF para a Impressora"),
                                 QStringLiteral("document-send"), QStyle::SP_ArrowRight);
    btnPorta = AddToolButton(QStringLiteral("btnPorta"), tr("&Porta"), tr("Porta Impressora"),
                             QStringLiteral("printer"), screens::IconeImpressora());
    B_Sair = AddToolButton(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fecha a tela"),
                           QStringLiteral("application-exit"), QStyle::SP_DialogCloseButton);
    connect(btnConfirmar, &QToolButton::clicked, this, frame::Guarded(this, [this] { btnConfirmarClick(); }));
    connect(btnPorta, &QToolButton::clicked, this, frame::Guarded(this, [this] { btnPortaClick(); }));
    connect(B_Sair, &QToolButton::clicked, this, frame::Guarded(this, [this] { B_SairClick(); }));

    auto* layout = new QVBoxLayout(ClientArea());
    layout->setContentsMargins(12, 12, 12, 12);
    PageControl1 = new QTabWidget(ClientArea());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);

    TabPacotes = new QWidget(PageControl1);
    TabPacotes->setObjectName(QStringLiteral("TabPacotes"));
    auto* pacotes = new QVBoxLayout(TabPacotes);
    // Columns are the check box, the code and the description. FormShow appends its items in this
    // order, and Pacotes and marca expect the check item in column 0.
    pacotes_ = new QStandardItemModel(0, 3, this);
    pacotes_->setHorizontalHeaderLabels({QString(), tr("Código Pacote"), tr("Descrição Pacote")});
    DBGrid1 = Grade(TabPacotes, QStringLiteral("DBGrid1"));
    DBGrid1->setModel(pacotes_);
    pacotes->addWidget(DBGrid1, 1);
    auto* selecao = new QHBoxLayout();
    b_SelecionarTodos = Botao(TabPacotes, QStringLiteral("b_SelecionarTodos"), tr("Selecionar Todos"));
    b_DesmarcarTodos = Botao(TabPacotes, QStringLiteral("b_DesmarcarTodos"), tr("Desmarcar Todos"));
    b_InverterSelecao = Botao(TabPacotes, QStringLiteral("b_InverterSelecao"), tr("Inverter Seleção"));
    for (auto* b : {b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao})
        selecao->addWidget(b);
    selecao->addStretch(1);
    pacotes->addLayout(selecao);
    PageControl1->addTab(TabPacotes, tr("Pacotes"));
    connect(b_SelecionarTodos, &QPushButton::clicked, this, frame::Guarded(this, [this] { b_SelecionarTodosClick(); }));
    connect(b_DesmarcarTodos, &QPushButton::clicked, this, frame::Guarded(this, [this] { b_DesmarcarTodosClick(); }));
    connect(b_InverterSelecao, &QPushButton::clicked, this, frame::Guarded(this, [this] { b_InverterSelecaoClick(); }));

    TabLayouts = new QWidget(PageControl1);
    TabLayouts->setObjectName(QStringLiteral("TabLayouts"));
    auto* layoutsTab = new QVBoxLayout(TabLayouts);
    // This grid has no model yet; FormShow attaches one when it first creates Q_Layout.
    DBGrid2 = Grade(TabLayouts, QStringLiteral("DBGrid2"));
    layoutsTab->addWidget(DBGrid2);
    PageControl1->addTab(TabLayouts, tr("Layouts Utilizados"));

    // The tab pages keep the screen's readable font.
    for (QWidget* w : PageControl1->findChildren<QWidget*>())
        w->setFont(font());
    resize(760, 520);
}

// Defined here, where sql::Query and sql::DatasetModel are complete types, as the unique_ptr
// members need in order to delete them.
TF_ImpressaoEtiquetaInternaGRF::~TF_ImpressaoEtiquetaInternaGRF() = default;

void TF_ImpressaoEtiquetaInternaGRF::FormShow()
{
    sql::Database& db = sql::Database::Shared();
    QStringList ids;
    for (qint64 id : layouts_)
        ids << QString::number(id);

    sql::Query grf(db);
    grf.SetSQL(EtiquetaQueries::Pacotes());
    grf.Open();
    // Fetched once before the loop, so that each package needs only a search in this list.
    const std::vector<qint64> usados = PacotesDosLayouts(db, layouts_);
    // Showing the form again rebuilds the list, so marks changed by hand return to the packages
    // the layouts use.
    pacotes_->setRowCount(0);
    for (grf.First(); !grf.Eof(); grf.Next()) {
        const qint64 id = grf.Fields(0).AsInteger();
        auto* check = new QStandardItem();
        check->setCheckable(true);
        check->setEditable(false);
        // The id is kept as a number beside the check state, so Pacotes need not parse the code
        // shown in the next column.
        check->setData(id, Qt::UserRole);
        const bool usado = std::find(usados.begin(), usados.end(), id) != usados.end();
        // If the layouts use packages 3 and 7, those two rows start checked and the rest
        // unchecked.
        check->setCheckState(usado ? Qt::Checked : Qt::Unchecked);
        auto* codigo = new QStandardItem(QString::number(id));
        codigo->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The model takes ownership of the three items, which is why they are created with new and
        // not deleted here.
        pacotes_->appendRow({check, codigo, new QStandardItem(grf.Fields(1).AsString())});
    }
    DBGrid1->resizeColumnsToContents();
    DBGrid1->selectRow(0);
    // With no packages there is nothing to send, so the button is switched off.
    btnConfirmar->setEnabled(pacotes_->rowCount() > 0);

    // The query and its model are made once and stay attached to the grid; later shows only reopen
    // the same query.
    if (!Q_Layout) {
        Q_Layout = std::make_unique<sql::Query>(db);
        Q_Layout->SetSQL(EtiquetaQueries::Layouts());
        layoutModel_ = std::make_unique<sql::DatasetModel>(*Q_Layout);
        DBGrid2->setModel(layoutModel_.get());
    }
    // Closed before the parameter changes, so that Open runs the statement again for the present
    // layouts.
    Q_Layout->Close();
    // All the ids travel in one text parameter: layouts 12 and 15 become "12,15", and no layouts
    // give an empty text.
    Q_Layout->ParamByName(QStringLiteral("IDS")).SetAsString(ids.join(QLatin1Char(',')));
    Q_Layout->Open();
    Q_Layout->FieldByName(QStringLiteral("ID_LAYOUT_EXP")).SetDisplayLabel(tr("Código"));
    Q_Layout->FieldByName(QStringLiteral("DESCRICAO")).SetDisplayLabel(tr("Descrição"));
    // Comes after the display labels are set, so that the widths also fit the new titles.
    DBGrid2->resizeColumnsToContents();
    PageControl1->setCurrentWidget(TabPacotes);
}

// Gives each package's id with its mark, in row order and including the unchecked ones; callers
// filter for themselves. Rows 3 (checked) and 5 (unchecked) give {3, true}, {5, false}.
std::vector<std::pair<qint64, bool>> TF_ImpressaoEtiquetaInternaGRF::Pacotes() const
{
    std::vector<std::pair<qint64, bool>> lista;
    for (int row = 0; row < pacotes_->rowCount(); ++row) {
        const QStandardItem* check = pacotes_->item(row, 0);
        lista.emplace_back(check->data(Qt::UserRole).toLongLong(), check->checkState() == Qt::Checked);
    }
    return lista;
}

// Calls novo with the present mark of each row and stores its answer as the new mark. The three
// selection buttons differ only in the function they pass.
void TF_ImpressaoEtiquetaInternaGRF::marca(const std::function<bool(bool)>& novo)
{
    for (int row = 0; row < pacotes_->rowCount(); ++row) {
        QStandardItem* check = pacotes_->item(row, 0);
        check->setCheckState(novo(check->checkState() == Qt::Checked) ? Qt::Checked : Qt::Unchecked);
    }
}

void TF_ImpressaoEtiquetaInternaGRF::b_SelecionarTodosClick() { marca([](bool) { return true; }); }
void TF_ImpressaoEtiquetaInternaGRF::b_DesmarcarTodosClick() { marca([](bool) { return false; }); }
// The only one of the three that depends on the present mark: checked, unchecked, checked becomes
// unchecked, checked, unchecked.
void TF_ImpressaoEtiquetaInternaGRF::b_InverterSelecaoClick() { marca([](bool marcado) { return !marcado; }); }

void TF_ImpressaoEtiquetaInternaGRF::btnPortaClick()
{
    TF_PortaImpressao porta(this);
    // The dialog's result is not used here, because btnConfirmarClick reads the port afresh for
    // each sending.
    ui::DialogService::instance().exec(porta);
}

void TF_ImpressaoEtiquetaInternaGRF::B_SairClick() { done(screens::mrCancel); }

void TF_ImpressaoEtiquetaInternaGRF::btnConfirmarClick()
{
    auto& dialogs = ui::DialogService::instance();
    // The port is checked first, so without one neither the selection nor the database is read.
    const std::optional<QString> porta = LerPortaImpressao();
    if (!porta) {
        dialogs.error(tr("A porta de impressão não foi selecionada!"));
        return;
    }
    std::vector<qint64> escolhidos;
    for (const auto& [id, marcado] : Pacotes())
        if (marcado)
            escolhidos.push_back(id);
    // Moves the highlighted row back to the top; the highlight has no part in what is sent, which
    // depends on the check marks alone.
    DBGrid1->selectRow(0);
    std::vector<ArquivoGrf> arquivos =
        ArquivosDosPacotes(sql::Database::Shared(), escolhidos);
    // Tests the files and not the chosen ids, because a checked package may have no file, and then
    // there is nothing to send either.
    if (arquivos.empty()) {
        dialogs.warning(tr("É Necessário selecionar ao menos um pacote com arquivo!"));
        return;
    }
    // The files are moved into the dialog, so arquivos must not be used after this. The dialog is
    // a local object and exec runs it modally, so it lives until the operator is done; this form
    // then stays open for another selection.
    TF_ImpressaoEtiquetaInternaGRF_Enviar enviar(std::move(arquivos), *porta, this);
    dialogs.exec(enviar);
}

} // namespace quelt::labels
