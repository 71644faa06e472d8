/*
 * Base for screens that create, change, view or delete a record of a dataset passed in by the
 * caller. New and changed records put the dataset in Insert or Edit, run the screen modally and
 * then cancel whatever is still being edited. Saving posts, applies the updates, runs OnCommit and
 * commits the transaction, in that order, and accepts the cached updates last. SaveObjectsNow asks
 * the next show to make the screen read-only, and SavedObjects keeps what is needed to undo that.
 */
#include "screens/base/detail_grid5.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <memory>

#include "frame/error_handling.h"
#include "frame/shared_routines.h"
#include "platform/sql/query.h"
#include "platform/sql/transaction.h"
#include "screens/base/detail_grid5_queries.h"
#include "screens/base/grid_sorting.h"
#include "screens/base/modal_result.h"


namespace quelt::screens {
namespace {

// Walks up the parents, because a combo box's popup list can sit several levels below it.
bool insideComboBox(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p))
            return true;
    return false;
}

} // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : FormBase(parent)
{
    setWindowTitle(tr("<Inserir um Título>"));
    SetBordaFixa(true);
    SetKeyPreview(true);
    SetEnterMode(EnterMode::ListScreen);

    B_Novo = AddToolButton(QStringLiteral("B_Novo"), tr("&Novo"), QString(), QStringLiteral("document-new"),
                           QStyle::SP_FileIcon);
    B_Grava = AddToolButton(QStringLiteral("B_Grava"), tr("&Grava"), QString(), QStringLiteral("document-save"),
                            QStyle::SP_DialogSaveButton);
    B_Sair = AddToolButton(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a tela"),
                           QStringLiteral("application-exit"), QStyle::SP_DialogCloseButton, ToolSide::Right);
    connect(B_Novo, &QToolButton::clicked, this, frame::Guarded(this, [this] { B_NovoClick(); }));
    connect(B_Grava, &QToolButton::clicked, this, frame::Guarded(this, [this] { B_GravaClick(); }));
    connect(B_Sair, &QToolButton::clicked, this, frame::Guarded(this, [this] { B_SairClick(); }));

    PopupMenu1 = AddPopupMenu(QStringLiteral("PopupMenu1"));
    Novo1 = AddMenuItem(PopupMenu1, QStringLiteral("Novo1"), tr("&Novo"), QKeySequence(Qt::Key_Insert));
    Grava1 = AddMenuItem(PopupMenu1, QStringLiteral("Grava1"), tr("&Grava"), QKeySequence(Qt::CTRL | Qt::Key_S));
    Sair1 = AddMenuItem(PopupMenu1, QStringLiteral("Sair1"), tr("&Sair"), QKeySequence(Qt::Key_Escape));
    // Menu items press the buttons, so both share one path and a disabled button also stops its
    // shortcut.
    connect(Novo1, &QAction::triggered, B_Novo, &QToolButton::click);
    connect(Grava1, &QAction::triggered, B_Grava, &QToolButton::click);
    connect(Sair1, &QAction::triggered, B_Sair, &QToolButton::click);
    SetPopupMenu(PopupMenu1);

    // Derived screens bind these to their own lists.
    PopupMenu2 = AddPopupMenu(QStringLiteral("PopupMenu2"));
    Adiciona1 = PopupMenu2->addAction(tr("&Adiciona"));
    Adiciona1->setObjectName(QStringLiteral("Adiciona1"));
    Adiciona1->setShortcut(QKeySequence(Qt::Key_Insert));
    // The shortcut works just while the widget holding the action has focus, which keeps this
    // Insert apart from the one of Novo1.
    Adiciona1->setShortcutContext(Qt::WidgetShortcut);
    Modifica1 = PopupMenu2->addAction(tr("&Modifica"));
    Modifica1->setObjectName(QStringLiteral("Modifica1"));
    Modifica1->setShortcut(QKeySequence(Qt::Key_Return));
    Modifica1->setShortcutContext(Qt::WidgetShortcut);
    Exclui1 = PopupMenu2->addAction(tr("&Exclui"));
    Exclui1->setObjectName(QStringLiteral("Exclui1"));
    Exclui1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Exclui1->setShortcutContext(Qt::WidgetShortcut);

    // Empty handlers let Grava, Cancela and ExcluiRegistro call them without a test. OnCommit gets
    // 0 for a save and 1 for a delete.
    OnCommit = [](int) {};
    OnCancel = [] {};
}

// A value of 1 forbids the operation. ConsultaRegistro does not call this, so there the flags keep
// their earlier values.
void TF_DetailGrid5::LePermissoes()
{
    sql::Query q(sql::Database::Shared());
    q.SetSQL(DetailGridQueries::Proibicoes());
    q.Open();
    NO_Insert = q.FieldByName(QStringLiteral("NO_INSERT")).AsInteger() == 1;
    NO_Update = q.FieldByName(QStringLiteral("NO_UPDATE")).AsInteger() == 1;
    NO_Delete = q.FieldByName(QStringLiteral("NO_DELETE")).AsInteger() == 1;
}

bool TF_DetailGrid5::editando() const
{
    return MainTable && (MainTable->State() == sql::DatasetState::Insert || MainTable->State() == sql::DatasetState::Edit);
}

void TF_DetailGrid5::NovoRegistro(sql::Query& dataset)
{
    MainTable = &dataset;
    LePermissoes();
    // A screen reused after a read-only run has its controls put back first. SaveObjectsNow can
    // still be set if the earlier run never showed the screen, as with a responder.
    if (!SavedObjects.empty() || SaveObjectsNow)
        RestauraEstados();
    MainTable->Insert();
    ui::DialogService::instance().exec(*this);
    if (editando())
        MainTable->Cancel();
}

void TF_DetailGrid5::AlteraRegistro(sql::Query& dataset)
{
    MainTable = &dataset;
    LePermissoes();
    SetShowHandlerInstalled(true);
    // Has to be set before exec, since showEvent reads it.
    SaveObjectsNow = NO_Update;
    MainTable->Edit();
    ui::DialogService::instance().exec(*this);
    if (editando())
        MainTable->Cancel();
}

// With ask false the caller's answer decides, and anything but Yes returns before MainTable is
// touched.
void TF_DetailGrid5::ExcluiRegistro(sql::Query& dataset, bool ask, ui::DialogButton answer)
{
    if (ask)
        answer = ui::DialogService::instance().question(tr("Deseja excluir registro?"));
    if (answer != ui::DialogButton::Yes)
        return;
    MainTable = &dataset;
    try {
        // Inside a caller's transaction this is a savepoint of it: the
        // caller keeps or undoes the whole.
        sql::Transaction transaction(MainTable->DB());
        MainTable->Delete();
        MainTable->ApplyUpdates();
        // Still inside the transaction, so a handler that throws keeps the deletion from being
        // committed.
        OnCommit(1);
        transaction.Commit();
    } catch (...) {
        // The transaction object is already destroyed when this runs; the dataset's cached
        // deletion has to be undone separately.
        MainTable->CancelUpdates();
        throw;
    }
    MainTable->CommitUpdates();
}

void TF_DetailGrid5::ConsultaRegistro(sql::Query& dataset)
{
    MainTable = &dataset;
    // The four states are saved separately because a control may already be disabled; the
    // destructor of Restore puts them back even when exec throws.
    const bool grava = B_Grava->isEnabled(), novo = B_Novo->isEnabled();
    const bool grava1 = Grava1->isEnabled(), novo1 = Novo1->isEnabled();
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    struct Restore {
        TF_DetailGrid5* f;
        bool grava, novo, grava1, novo1;
        ~Restore()
        {
            f->B_Grava->setEnabled(grava);
            f->B_Novo->setEnabled(novo);
            f->Grava1->setEnabled(grava1);
            f->Novo1->setEnabled(novo1);
        }
    } restore{this, grava, novo, grava1, novo1};
    ui::DialogService::instance().exec(*this);
}

void TF_DetailGrid5::Novo()
{
    if (MainTable)
        MainTable->Insert();
}

void TF_DetailGrid5::Altera()
{
    if (MainTable)
        MainTable->Edit();
}

void TF_DetailGrid5::Grava()
{
    if (!MainTable)
        return;
    try {
        sql::Transaction transaction(MainTable->DB());
        // Changes posted earlier may still be cached when no record is being edited, so
        // ApplyUpdates runs either way.
        if (editando())
            MainTable->Post();
        MainTable->ApplyUpdates();
        OnCommit(0);
        transaction.Commit();
    } catch (...) {
        // The operator's record stays on the screen, ready to be saved again.
        if (MainTable->Active() && MainTable->State() == sql::DatasetState::Browse && !MainTable->IsEmpty())
            MainTable->Edit();
        throw;
    }
    // Waits for the commit, so that a failure up to there leaves the cached changes unaccepted for
    // another attempt.
    MainTable->CommitUpdates();
}

void TF_DetailGrid5::Cancela()
{
    if (!MainTable)
        return;
    if (editando())
        MainTable->Cancel();
    MainTable->CancelUpdates();
    OnCancel();
}

void TF_DetailGrid5::B_NovoClick()
{
    ExecutaOnExit();
    // If Grava throws, Novo is not reached and the unsaved record keeps its place.
    Grava();
    Novo();
    FormShow();
}

void TF_DetailGrid5::B_GravaClick()
{
    ExecutaOnExit();
    Grava();
    // Set after Grava, so a failed save leaves the screen open with its earlier result.
    ButtonResult = mrOk;
    close();
}

void TF_DetailGrid5::B_SairClick()
{
    close();
}

void TF_DetailGrid5::CliqueTitulo(QTableView* grid, int column)
{
    // The qualifier picks the free function; without it the member would call itself.
    screens::CliqueTitulo(grid, column);
}

// True lets the screen close. With NO_Update set nothing is asked. Cancel, or a box closed without
// a button, reaches the default case and keeps the screen open, and an exception from Grava leaves
// before true is returned.
bool TF_DetailGrid5::FormCloseQuery()
{
    if (!MainTable || NO_Update)
        return true;
    if (editando())
        ExecutaOnExit();
    if (!MainTable->UpdatesPending() && !frame::RegistroAlterado(MainTable))
        return true;
    const ui::DialogButton answer = ui::DialogService::instance().question(
        tr("Dados alterados. Deseja gravar o registro?"), QString(),
        {ui::DialogButton::Yes, ui::DialogButton::No, ui::DialogButton::Cancel}, ui::DialogButton::Yes);
    switch (answer) {
    case ui::DialogButton::Yes:
        Grava();
        return true;
    case ui::DialogButton::No:
        Cancela();
        return true;
    default:
        return false;
    }
}

void TF_DetailGrid5::showEvent(QShowEvent* event)
{
    FormBase::showEvent(event);
    if (SaveObjectsNow)
        EntraSomenteLeitura();
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus();
}

// findChildren also reaches nested widgets, so controls added by derived screens are covered.
// B_Sair and Sair1 stay enabled to leave the operator a way out.
void TF_DetailGrid5::EntraSomenteLeitura()
{
    SetShowHandlerInstalled(false);
    for (QToolButton* b : findChildren<QToolButton*>()) {
        if (b == B_Sair)
            continue;
        SavedObjects.push_back({b, QStringLiteral("TSpeedButton"), b->isEnabled()});
        b->setEnabled(false);
    }
    for (QAction* a : findChildren<QAction*>()) {
        if (a == Sair1 || a->isSeparator())
            continue;
        SavedObjects.push_back({a, QStringLiteral("TMenuItem"), a->isEnabled()});
        a->setEnabled(false);
    }
    for (QAbstractItemView* grid : findChildren<QAbstractItemView*>()) {
        if (!qobject_cast<QTableView*>(grid) && !qobject_cast<QTreeView*>(grid))
            continue;
        if (insideComboBox(grid))
            continue;
        SavedObjects.push_back({grid, QStringLiteral("TDBGrid"), int(grid->editTriggers())});
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    // Cleared so that a second show does not record the already disabled states, which
    // RestauraEstados would then apply last.
    SaveObjectsNow = false;
}

void TF_DetailGrid5::RestauraEstados()
{
    SetShowHandlerInstalled(true);
    // The component's actual type, not the stored name, decides how state is read: zero or
    // non-zero for buttons and menu items, edit trigger flags for grids.
    for (const SavedObject& saved : SavedObjects) {
        if (!saved.component)
            continue;
        if (auto* b = qobject_cast<QToolButton*>(saved.component.data()))
            b->setEnabled(saved.state != 0);
        else if (auto* a = qobject_cast<QAction*>(saved.component.data()))
            a->setEnabled(saved.state != 0);
        else if (auto* grid = qobject_cast<QAbstractItemView*>(saved.component.data()))
            grid->setEditTriggers(QAbstractItemView::EditTriggers(saved.state));
    }
    SavedObjects.clear();
    SaveObjectsNow = false;
}

} // namespace quelt::screens
