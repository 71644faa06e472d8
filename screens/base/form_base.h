#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QPointer>
#include <QStyle>
#include <functional>
#include <memory>
#include <vector>

class QAbstractItemView;
class QAction;
class QFrame;
class QHBoxLayout;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPrintDialog;
class QPrinter;
class QToolButton;
class QVBoxLayout;

namespace quelt::screens {

// What every screen of the module shares: the white top toolbar, the
// client area below it, large readable fonts, key preview (an application
// event filter that sees the keys of the screen's controls first), function
// keys bound to actions, exit handlers of controls, and the show and close
// steps derived screens replace.
class FormBase : public QDialog {
    Q_OBJECT
public:
    // How Enter behaves under key preview.
    enum class EnterMode {
        None,        // no special handling
        ListScreen,  // moves focus; in a grid moves the column; a memo keeps Enter
        Dialog,      // moves focus; in a grid moves the column; a memo does not keep it
    };

    explicit FormBase(QWidget* parent = nullptr);
    ~FormBase() override;

    QWidget* ClientArea() const { return clientArea_; }

    void SetKeyPreview(bool on) { keyPreview_ = on; }
    bool KeyPreviewOn() const { return keyPreview_; }
    void SetEnterMode(EnterMode mode) { enterMode_ = mode; }

    // Under key preview, the key triggers the action (when it is enabled).
    void BindKey(const QKeySequence& key, QAction* action);

    // A control's exit handler: runs when the control loses focus and
    // through ExecutaOnExit.
    void SetOnExit(QWidget* control, std::function<void()> handler);
    // Runs the focused control's exit handler once, without letting focus
    // changes made by the handler run it again.
    void ExecutaOnExit();
    // Leaves the focused control: its exit handler runs (pending edits are
    // committed).
    void SaiDoControle() { ExecutaOnExit(); }

    // Enter in a data grid: the selected column moves one to the right,
    // wrapping from the last column to the first.
    static void ProximaColunaGrid(QAbstractItemView* grid);

    void done(int result) override;

protected:
    // Toolbar.
    QFrame* Panel_ToolBar = nullptr;
    QWidget* Panel_TopToolBar = nullptr;
    QWidget* ToolBar1 = nullptr;
    QFrame* Bevel_Panel = nullptr;
    QWidget* Panel_Separator_1 = nullptr;

    // Buttons go left to right; those of the right group (closing the
    // screen) stay at the right end of the toolbar.
    enum class ToolSide { Left, Right };
    QToolButton* AddToolButton(const QString& objectName, const QString& caption, const QString& hint,
                               const QString& themeIcon, QStyle::StandardPixmap fallback,
                               ToolSide side = ToolSide::Left);
    QToolButton* AddToolButton(const QString& objectName, const QString& caption, const QString& hint,
                               const QString& themeIcon, const QIcon& fallback, ToolSide side = ToolSide::Left);
    QWidget* AddToolSeparator(const QString& objectName, ToolSide side = ToolSide::Left);
    QMenu* AddPopupMenu(const QString& objectName);
    // The menu a right click on the screen opens.
    void SetPopupMenu(QMenu* menu);
    QAction* AddMenuItem(QMenu* menu, const QString& objectName, const QString& caption,
                         const QKeySequence& key = {});

    // A fixed border: the screen keeps the size it is first shown with. The
    // window-system hint alone only holds on Windows, so the size itself
    // is fixed when the screen is shown.
    void SetBordaFixa(bool fixa);
    bool BordaFixa() const { return bordaFixa_; }

    // The show step; runs each time the screen is shown while installed.
    virtual void FormShow() {}
    void SetShowHandlerInstalled(bool on) { showHandlerInstalled_ = on; }
    bool ShowHandlerInstalled() const { return showHandlerInstalled_; }
    // Asked before the screen closes; false keeps it open.
    virtual bool FormCloseQuery() { return true; }
    // After the screen closed (whatever the way).
    virtual void FormClose() {}

    // The screen's print dialog ("PrintDialog1"), made on first use.
    QPrintDialog* DialogoImpressao();

    // Re-applies the screen's texts after the interface language changed.
    // Screens made for one use take the language at creation; long-lived
    // ones (the global lookup dialogs) override this.
    virtual void RetranslateUi() {}
    void changeEvent(QEvent* event) override;

    // Key preview: true when the key was handled (it is then swallowed).
    virtual bool KeyPreview(QWidget* target, QKeyEvent* event);
    // The Enter rules of the EnterMode.
    bool TrataEnter(QWidget* target);
    void MoveParaProximoControle();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool belongsHere(QObject* object) const;

    QWidget* clientArea_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
    QPrintDialog* printDialog_ = nullptr;
    QHBoxLayout* leftTools_ = nullptr;
    QHBoxLayout* rightTools_ = nullptr;
    bool keyPreview_ = false;
    bool bordaFixa_ = false;
    bool ignorandoErrosAoMover_ = false;
    EnterMode enterMode_ = EnterMode::None;
    bool showHandlerInstalled_ = true;
    bool runningExit_ = false;
    std::vector<std::pair<QKeySequence, QPointer<QAction>>> keys_;
    std::vector<std::pair<QPointer<QWidget>, std::function<void()>>> exitHandlers_;
    const std::function<void()>* exitHandler(QWidget* control) const;
    void runExit(const std::function<void()>& handler);
};

// Upper- or lower-cases what is typed into an edit box, as it is typed; the
// text stays marked as modified (typed).
enum class CaixaTexto { Maiuscula, Minuscula };
void ForcaCaixa(QLineEdit* edit, CaixaTexto caixa);

// Shows the wait cursor until the object goes.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Base font size of screens (readable at arm's length).
inline constexpr int kFonteTela = 13;

} // namespace quelt::screens
