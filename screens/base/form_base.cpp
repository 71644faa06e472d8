/*
 * Builds the common frame of the screens and steers their keys, focus changes and closing. One
 * event filter on the application sees the events before the controls do: a key press goes to
 * KeyPreview, which tries the bound keys and then the Enter rules, and a lost focus runs the
 * control's exit handler. Exit handlers also run on demand through ExecutaOnExit, and runningExit_
 * is shared by both ways so that they never nest. Closing goes through done(), which asks
 * FormCloseQuery first and calls FormClose last.
 */
#include "screens/base/form_base.h"

#include "frame/error_handling.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace quelt::screens {

FormBase::FormBase(QWidget* parent) : QDialog(parent)
{
    QFont f = font();
    f.setPointSize(kFonteTela);
    setFont(f);
    setStyleSheet(QStringLiteral(
        "QLineEdit:focus, QComboBox:focus, QPlainTextEdit:focus, QTextEdit:focus, QSpinBox:focus,"
        " QDoubleSpinBox:focus, QDateEdit:focus { border: 3px solid #1565c0; border-radius: 3px; }"
        " QTableView:focus, QTreeView:focus { border: 3px solid #1565c0; }"
        " QToolButton:disabled { color: #9e9e9e; }"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    Panel_ToolBar = new QFrame(this);
    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->setAutoFillBackground(true);
    QPalette pal = Panel_ToolBar->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Panel_ToolBar->setPalette(pal);
    auto* toolOuter = new QVBoxLayout(Panel_ToolBar);
    toolOuter->setContentsMargins(6, 4, 6, 2);
    toolOuter->setSpacing(0);

    Panel_TopToolBar = new QWidget(Panel_ToolBar);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    auto* topLayout = new QVBoxLayout(Panel_TopToolBar);
    topLayout->setContentsMargins(0, 0, 0, 0);
    ToolBar1 = new QWidget(Panel_TopToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    auto* toolLayout = new QHBoxLayout(ToolBar1);
    toolLayout->setContentsMargins(0, 0, 0, 0);
    toolLayout->setSpacing(4);
    leftTools_ = new QHBoxLayout();
    rightTools_ = new QHBoxLayout();
    leftTools_->setSpacing(4);
    rightTools_->setSpacing(4);
    toolLayout->addLayout(leftTools_);
    // The stretch between the two groups takes the spare width and so pushes the right group to
    // the far end.
    toolLayout->addStretch(1);
    toolLayout->addLayout(rightTools_);
    topLayout->addWidget(ToolBar1);
    Panel_Separator_1 = new QWidget(Panel_TopToolBar);
    Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->setFixedHeight(2);
    topLayout->addWidget(Panel_Separator_1);
    toolOuter->addWidget(Panel_TopToolBar);
    outer->addWidget(Panel_ToolBar);

    Bevel_Panel = new QFrame(this);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    outer->addWidget(Bevel_Panel);

    clientArea_ = new QWidget(this);
    clientArea_->setObjectName(QStringLiteral("ClientArea"));
    // Stretch factor 1 gives the client area the height left over by the toolbar and the line.
    outer->addWidget(clientArea_, 1);

    // Installed on the application, not on single controls, so controls that derived screens add
    // later are covered too. In return it sees events of other windows, which eventFilter has to
    // sort out.
    qApp->installEventFilter(this);
}

// The filter goes first, so events sent while the dialog and the controls are torn down no longer
// reach eventFilter. The print dialog is a child of the screen and would otherwise be deleted only
// by the QWidget destructor, after the member printer_ is gone; deleting it is harmless when it
// was never made.
FormBase::~FormBase()
{
    qApp->removeEventFilter(this);
    delete printDialog_;  // before the printer it works on
}

// Later calls return the same dialog on the same printer.
QPrintDialog* FormBase::DialogoImpressao()
{
    if (!printDialog_) {
        printer_ = std::make_unique<QPrinter>();
        printDialog_ = new QPrintDialog(printer_.get(), this);
        printDialog_->setObjectName(QStringLiteral("PrintDialog1"));
    }
    return printDialog_;
}

QToolButton* FormBase::AddToolButton(const QString& objectName, const QString& caption, const QString& hint,
                                     const QString& themeIcon, QStyle::StandardPixmap fallback, ToolSide side)
{
    return AddToolButton(objectName, caption, hint, themeIcon, style()->standardIcon(fallback), side);
}

QToolButton* FormBase::AddToolButton(const QString& objectName, const QString& caption, const QString& hint,
                                     const QString& themeIcon, const QIcon& fallback, ToolSide side)
{
    auto* b = new QToolButton(ToolBar1);
    b->setObjectName(objectName);
    b->setText(caption);
    b->setToolTip(hint);
    // The fallback is used when the icon theme has no icon of that name.
    b->setIcon(QIcon::fromTheme(themeIcon, fallback));
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setMinimumWidth(96);
    b->setFocusPolicy(Qt::NoFocus);  // speed buttons never take the focus
    (side == ToolSide::Left ? leftTools_ : rightTools_)->addWidget(b);
    return b;
}

QWidget* FormBase::AddToolSeparator(const QString& objectName, ToolSide side)
{
    auto* line = new QFrame(ToolBar1);
    line->setObjectName(objectName);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    (side == ToolSide::Left ? leftTools_ : rightTools_)->addWidget(line);
    return line;
}

QMenu* FormBase::AddPopupMenu(const QString& objectName)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(objectName);
    return menu;
}

void FormBase::SetPopupMenu(QMenu* menu)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Drops the earlier connection, so a second call replaces the menu instead of opening both.
    disconnect(this, &QWidget::customContextMenuRequested, nullptr, nullptr);
    connect(this, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint& p) { menu->popup(mapToGlobal(p)); });
}

QAction* FormBase::AddMenuItem(QMenu* menu, const QString& objectName, const QString& caption, const QKeySequence& key)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(objectName);
    if (!key.isEmpty()) {
        // The key is shown in the menu and handled by key preview, so it
        // works whether or not the menu is open.
        action->setShortcut(key);
        // Limits Qt's own shortcut to the menu holding the action, so Qt does not take the key for
        // the whole window ahead of KeyPreview.
        action->setShortcutContext(Qt::WidgetShortcut);
        BindKey(key, action);
    }
    return action;
}

void FormBase::BindKey(const QKeySequence& key, QAction* action)
{
    // KeyPreview searches in this order, so when a key is bound twice the first action that still
    // exists gets it.
    keys_.emplace_back(key, action);
}

// A control has one handler at most: a second call replaces the first.
void FormBase::SetOnExit(QWidget* control, std::function<void()> handler)
{
    for (auto& [w, h] : exitHandlers_) {
        if (w == control) {
            h = std::move(handler);
            return;
        }
    }
    exitHandlers_.emplace_back(control, std::move(handler));
}

// The pointer leads into exitHandlers_ and holds only until that list changes. Entries whose
// control was destroyed have a null QPointer and are skipped.
const std::function<void()>* FormBase::exitHandler(QWidget* control) const
{
    for (const auto& [w, h] : exitHandlers_)
        if (w && w == control)
            return &h;
    return nullptr;
}

void FormBase::runExit(const std::function<void()>& handler)
{
    runningExit_ = true;
    // The destructor clears the flag even when the handler throws; otherwise no exit handler of
    // this screen would run again.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{runningExit_};
    // A call to SetOnExit from inside the handler can also make the vector move its entries, which
    // would leave the reference dangling.
    const std::function<void()> copy = handler;  // the handler may replace itself
    copy();
}

// Searches from the focused widget up through its parents and runs the first handler found, so a
// handler set on a grid also serves an editor inside it. The FocusOut path, by contrast, looks
// only at the very widget that lost focus. Exceptions go on to the caller, which can then give up
// its own step.
void FormBase::ExecutaOnExit()
{
    if (runningExit_)
        return;
    for (QWidget* w = focusWidget(); w && w != this; w = w->parentWidget()) {
        if (const auto* handler = exitHandler(w)) {
            runExit(*handler);
            return;
        }
    }
}

void FormBase::ProximaColunaGrid(QAbstractItemView* grid)
{
    QAbstractItemModel* model = grid->model();
    if (!model || model->columnCount() == 0)
        return;
    QModelIndex current = grid->currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    // With 4 columns, column 1 leads to 2, and column 3 gives 4, which wraps to 0 in the same row.
    // Without a current cell the move starts at row 0, column 0.
    int column = current.isValid() ? current.column() + 1 : 0;
    if (column >= model->columnCount())
        column = 0;
    // False for a model without rows, where there is no cell to select.
    if (row < model->rowCount())
        grid->setCurrentIndex(model->index(row, column));
}

// The common end of accept, reject and the window's close button. FormCloseQuery may refuse by
// returning false or by throwing; in both cases the dialog stays visible and FormClose is not
// called.
void FormBase::done(int result)
{
    try {
        if (!FormCloseQuery())
            return;
    } catch (...) {
        // A failure while closing (saving, say) keeps the screen open.
        frame::HandleException(this, std::current_exception());
        return;
    }
    QDialog::done(result);
    FormClose();
}

// Menus, popups and child dialogs are windows of their own, so their keys are left alone even
// though this screen is their parent. Objects that are not widgets are left out as well.
bool FormBase::belongsHere(QObject* object) const
{
    auto* w = qobject_cast<QWidget*>(object);
    return w && w->window() == this;
}

bool FormBase::KeyPreview(QWidget* target, QKeyEvent* event)
{
    // Contains the modifiers, so Ctrl+S and a plain S are different keys.
    const QKeySequence pressed(event->keyCombination());
    for (const auto& [key, action] : keys_) {
        if (action && key == pressed) {
            // The key of a disabled action is swallowed too and does not reach the control.
            if (action->isEnabled())
                action->trigger();
            return true;
        }
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter with Shift, Ctrl or Alt is left to the control. The keypad modifier is masked out
        // because the Enter key of the numeric pad carries it.
        if (event->modifiers() & ~Qt::KeypadModifier)
            return false;
        return TrataEnter(target);
    }
    return false;
}

// Returns true when Enter was used up, false when the control should still get it.
bool FormBase::TrataEnter(QWidget* target)
{
    if (enterMode_ == EnterMode::None || !target)
        return false;
    QWidget* focused = target;
    // The viewport of a grid or memo receives its keys through its owner.
    for (QWidget* w = focused; w && w != this; w = w->parentWidget()) {
        // An open cell editor lies inside the grid's viewport, so Enter typed there moves the
        // column as well.
        if (auto* grid = qobject_cast<QAbstractItemView*>(w)) {
            ProximaColunaGrid(grid);
            return true;
        }
        if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)) {
            if (enterMode_ == EnterMode::ListScreen)
                return false;  // the memo inserts a line break
            break;
        }
    }
    MoveParaProximoControle();
    return true;
}

void FormBase::MoveParaProximoControle()
{
    // In the small dialogs Enter only moves on: what fails in the exit
    // handler of the control being left is ignored there (the other
    // screens report it).
    const bool antes = ignorandoErrosAoMover_;
    // Moving the focus delivers FocusOut to eventFilter before focusNextPrevChild returns, so the
    // flag needs to be set only around that call. The old value is put back, not false, so that
    // nested moves keep the outer setting.
    ignorandoErrosAoMover_ = enterMode_ == EnterMode::Dialog;
    focusNextPrevChild(true);
    ignorandoErrosAoMover_ = antes;
}

bool FormBase::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (keyPreview_ && belongsHere(watched)) {
            // Qt does not support exceptions passing through its event delivery, so they end here.
            // The key counts as handled after a failure.
            try {
                return KeyPreview(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
            } catch (...) {
                frame::HandleException(watched, std::current_exception());
                return true;
            }
        }
        break;
    case QEvent::FocusOut: {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || runningExit_)
            break;
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening a popup does not count as leaving the control,
        // since the focus normally comes back to it.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        // Finds nothing for widgets of other windows, as only controls registered on this screen
        // have a handler. The event goes on to the control afterwards, so a handler that fails
        // does not hold the focus.
        if (const auto* handler = exitHandler(w)) {
            try {
                runExit(*handler);
            } catch (...) {
                if (!ignorandoErrosAoMover_)
                    frame::HandleException(w, std::current_exception());
                // else deliberately dropped: Enter moving on in a small dialog
            }
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Best called before the screen is shown, because changing a window flag hides a visible window.
// Switching off also lifts the minimum and maximum size that setFixedSize set in showEvent.
void FormBase::SetBordaFixa(bool fixa)
{
    bordaFixa_ = fixa;
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, fixa);
    if (!fixa) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void FormBase::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for example on restoring a minimized
    // window; they neither fix the size nor move the screen again.
    QDialog::showEvent(event);
    // A screen shown maximized or full screen keeps the window system's size.
    if (bordaFixa_ && !event->spontaneous() && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        setFixedSize(size());
    if (!parentWidget() && !event->spontaneous()) {
        // Centres a screen without a parent on the area left free by task bars. On a free area of
        // 1920 x 1040 at 0,0, a screen of 800 x 600 goes to 959 - 399 = 560 and 519 - 299 = 220.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    if (showHandlerInstalled_)
        FormShow();
}

void FormBase::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void ForcaCaixa(QLineEdit* edit, CaixaTexto caixa)
{
    // textEdited is emitted for the user's typing but not for setText, so the correction below
    // does not call this lambda again.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, caixa](const QString& text) {
        const QString cased = caixa == CaixaTexto::Maiuscula ? text.toUpper() : text.toLower();
        if (cased != text) {
            // setText puts the cursor at the end. Typing "B" between "a" and "c" under lower case
            // gives "aBc" with the cursor at 2, and it must be at 2 again in "abc".
            const int cursor = edit->cursorPosition();
            edit->setText(cased);
            // setText marks the text as not typed; it was typed, and exit
            // handlers that read only typed text must still see it.
            edit->setModified(true);
            edit->setCursorPosition(cursor);
        }
    });
}

// Qt keeps override cursors on a stack, so objects may nest; each one takes back exactly the
// cursor it pushed.
WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

} // namespace quelt::screens
