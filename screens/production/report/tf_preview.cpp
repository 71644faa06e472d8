/*
 * Shows a report in a modal, maximized window with paging, zoom and printing. Execute stores the
 * report and runs the dialog; showEvent clears Executed and focuses the page box, and the focus
 * event, or a queued fallback, calls Renderiza to generate the pages once per showing. The page
 * box keeps the keyboard: an event filter turns its navigation keys into viewer movement, while
 * other keys edit the page number. The viewer reports page changes back, so the box follows the
 * page on display.
 */
#include "screens/production/report/tf_preview.h"

#include <QAction>
#include <QCoreApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/error_handling.h"
#include "platform/core/app_error.h"
#include "platform/report/report.h"
#include "platform/report/view/report_printing.h"
#include "platform/report/view/report_viewer.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/num_edit.h"

namespace quelt::production {
namespace {

QToolButton* botao(QWidget* parent, const char* name, const QString& text, const QString& hint, const QIcon& icon,
                   bool textoSobIcone = true)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setToolTip(hint);
    b->setIcon(icon);
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(textoSobIcone ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    b->setFocusPolicy(Qt::NoFocus);  // the page box keeps the keyboard
    return b;
}

// Uses the desktop theme's icon when it has one, otherwise the style's standard pixmap, so the
// button has an image on platforms without icon themes.
QIcon icone(const char* tema, QStyle::StandardPixmap alternativa, QWidget* w)
{
    return QIcon::fromTheme(QLatin1String(tema), w->style()->standardIcon(alternativa));
}

} // namespace

TF_Preview::TF_Preview(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(tr("Visualização"));
    setWindowState(Qt::WindowMaximized);
    QFont f = font();
    f.setPointSize(12);
    setFont(f);

    B_Sair = botao(this, "B_Sair", tr("&Sair"), tr("Fechar a janela"),
                   icone("application-exit", QStyle::SP_DialogCloseButton, this));
    B_Imprime = botao(this, "B_Imprime", tr("&Imprime"), tr("Imprimir o relatório"),
                      icone("document-print", QStyle::SP_FileIcon, this));

    auto* paginacao = new QGroupBox(tr("Paginação"), this);
    paginacao->setObjectName(QStringLiteral("GB_Paginacao"));
    B_PrimeiraPagina = botao(paginacao, "B_PrimeiraPagina", tr("Primeira página"), tr("Primeira página"),
                             icone("go-first", QStyle::SP_MediaSkipBackward, this), false);
    B_PaginaAnterior = botao(paginacao, "B_PaginaAnterior", tr("Página anterior"), tr("Página anterior"),
                             icone("go-previous", QStyle::SP_MediaSeekBackward, this), false);
    B_ProximaPagina = botao(paginacao, "B_ProximaPagina", tr("Próxima página"), tr("Próxima página"),
                            icone("go-next", QStyle::SP_MediaSeekForward, this), false);
    B_UltimaPagina = botao(paginacao, "B_UltimaPagina", tr("Última página"), tr("Última página"),
                           icone("go-last", QStyle::SP_MediaSkipForward, this), false);
    auto* linhaPaginacao = new QHBoxLayout(paginacao);
    linhaPaginacao->addWidget(B_PrimeiraPagina);
    linhaPaginacao->addWidget(B_PaginaAnterior);
    NumEdit1 = new screens::TNumEdit(paginacao);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setToolTip(tr("Ir para a página ..."));
    NumEdit1->SetDecimals(0);
    NumEdit1->setFixedWidth(90);
    linhaPaginacao->addWidget(NumEdit1);
    linhaPaginacao->addWidget(B_ProximaPagina);
    linhaPaginacao->addWidget(B_UltimaPagina);

    auto* rotuloZoom = new QLabel(tr("Zoom"), this);
    AdrockComboBox1 = new QComboBox(this);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    // The order is a contract with aplicaZoom, which works by index: a new or moved entry must be
    // matched there.
    AdrockComboBox1->addItems({tr("Largura da Página"), tr("Página Inteira"), tr("Tamanho Normal"),
                               QStringLiteral("10%"), QStringLiteral("25%"), QStringLiteral("50%"),
                               QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%")});
    rotuloZoom->setBuddy(AdrockComboBox1);

    auto* barra = new QHBoxLayout;
    barra->addWidget(B_Sair);
    barra->addWidget(B_Imprime);
    barra->addSpacing(16);
    barra->addWidget(paginacao);
    barra->addSpacing(16);
    barra->addWidget(rotuloZoom);
    barra->addWidget(AdrockComboBox1);
    barra->addStretch(1);

    ppViewer1 = new report::ReportViewer(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    L_Status = new QLabel(this);
    L_Status->setObjectName(QStringLiteral("L_Status"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(ppViewer1, 1);
    layout->addWidget(L_Status);

    // Menu of the window (also on the right button), with its keys.
    auto acao = [this](const QString& text, const QKeySequence& key, auto handler) {
        auto* a = new QAction(text, this);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, handler);
        // Adding the action to the window does two jobs: it makes the shortcut work, and it lists
        // the action in the right-button menu, since the policy set below builds that menu from
        // the window's actions.
        addAction(a);
        return a;
    };
    acao(tr("Sair"), QKeySequence(Qt::Key_Escape), [this] { reject(); });
    acao(tr("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P), [this] { Imprime(); });
    acao(tr("Ir para página ..."), QKeySequence(Qt::CTRL | Qt::Key_G), [this] { NumEdit1->setFocus(); });
    acao(tr("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { AdrockComboBox1->setFocus(); });
    setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(B_Sair, &QToolButton::clicked, this, &QDialog::reject);
    connect(B_Imprime, &QToolButton::clicked, this, &TF_Preview::Imprime);
    connect(B_PrimeiraPagina, &QToolButton::clicked, ppViewer1, &report::ReportViewer::firstPage);
    connect(B_PaginaAnterior, &QToolButton::clicked, ppViewer1, &report::ReportViewer::priorPage);
    connect(B_ProximaPagina, &QToolButton::clicked, ppViewer1, &report::ReportViewer::nextPage);
    connect(B_UltimaPagina, &QToolButton::clicked, ppViewer1, &report::ReportViewer::lastPage);
    // The activated signal comes from a user's choice only, not from setCurrentIndex, which is why
    // showEvent applies the zoom itself. Focus then returns to the page box so the navigation keys
    // work again.
    connect(AdrockComboBox1, &QComboBox::activated, this, [this](int index) {
        aplicaZoom(index);
        NumEdit1->setFocus();
    });
    connect(ppViewer1, &report::ReportViewer::pageChanged, this,
            [this](int page) { NumEdit1->SetValue(page); });
    connect(ppViewer1, &report::ReportViewer::statusChanged, L_Status, &QLabel::setText);
    connect(NumEdit1, &QLineEdit::returnPressed, this, &TF_Preview::irParaPaginaDigitada);
    // From here on the page box's focus and key events pass through eventFilter before the box
    // sees them.
    NumEdit1->installEventFilter(this);
}

QString MensagemRelatorioNaoImpresso()
{
    // A free function has no tr() of its own, so the translation context is named explicitly.
    return QCoreApplication::translate("TF_Preview", "O relatório não foi impresso: a impressora não aceitou o documento.");
}

int TF_Preview::Execute(report::Report& report)
{
    // Only the address is kept, so the report must stay alive until the dialog has closed.
    report_ = &report;
    return ui::DialogService::instance().exec(*this);
}

void TF_Preview::Renderiza()
{
    if (report_ == nullptr)
        return;
    // Set before generating, so a focus event or the queued fallback arriving meanwhile cannot
    // start a second run. It also stays set after a failure, so the report is not retried until
    // the window is shown again.
    Executed = true;
    try {
        ppViewer1->setDocument(report_->Generate());
        NumEdit1->SetValue(ppViewer1->currentPage());
    } catch (...) {
        // Nothing to show: the error goes where every error goes, and the preview closes.
        frame::HandleException(this, std::current_exception());
        // Queued for the next turn of the event loop, because this code may be running inside a
        // focus event that must finish before the dialog closes.
        QTimer::singleShot(0, this, &QDialog::reject);
    }
}

void TF_Preview::Imprime()
{
    // Printing may be asked for before the first rendering. Otherwise the pages already in the
    // viewer are printed, without running the report again.
    if (!Executed)
        Renderiza();
    // With no pages the print dialog is not opened. Only the Failed outcome raises a message; the
    // others end quietly.
    if (ppViewer1->pageCount() > 0
        && report::printWithDialog(ppViewer1->document(), this) == report::PrintOutcome::Failed)
        frame::HandleException(this, std::make_exception_ptr(AppError(MensagemRelatorioNaoImpresso())));
}

void TF_Preview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The dialog can be shown more than once, so each showing starts without a rendering and at
    // page-width zoom.
    Executed = false;
    AdrockComboBox1->setCurrentIndex(0);
    aplicaZoom(0);
    NumEdit1->setFocus();
    // The page box renders the report when it first gets the focus; make
    // sure it happens even where the window system gives no focus.
    QTimer::singleShot(0, this, [this] {
        if (!Executed)
            Renderiza();
    });
}

void TF_Preview::aplicaZoom(int index)
{
    using Z = report::ReportViewer::ZoomMode;
    static const int percentuais[] = {10, 25, 50, 75, 100, 150};
    if (index == 0)
        ppViewer1->setZoom(Z::PageWidth);
    else if (index == 1)
        ppViewer1->setZoom(Z::WholePage);
    else if (index == 2)
        ppViewer1->setZoom(Z::Percent, 100);
    else if (index >= 3 && index < 3 + int(std::size(percentuais)))
        ppViewer1->setZoom(Z::Percent, percentuais[index - 3]);
}

void TF_Preview::irParaPaginaDigitada()
{
    // An empty box means no request and keeps the page. The box is then rewritten from the viewer,
    // so it shows the page really on display, whatever was typed.
    if (!NumEdit1->text().trimmed().isEmpty())
        ppViewer1->gotoPage(int(NumEdit1->Value()));
    if (ppViewer1->currentPage() > 0)
        NumEdit1->SetValue(ppViewer1->currentPage());
}

// Returns true when the key moved the viewer and must not reach the page box. The price is that
// Home, End and the left and right arrows no longer move the cursor within the typed number.
bool TF_Preview::teclaDaCaixaDePagina(int key, Qt::KeyboardModifiers modifiers)
{
    report::ReportViewer& v = *ppViewer1;
    const bool ctrl = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_PageUp:
        // Turns the page only when the view is already at its top, and lands at the bottom of the
        // previous one, so reading upward continues without a gap. Otherwise, and on page 1, it
        // scrolls ten times the arrow key's step.
        if (v.atTop() && v.currentPage() > 1) {
            v.priorPage();
            v.scrollToBottom();
        } else {
            v.scrollVertically(-10);
        }
        return true;
    case Qt::Key_PageDown:
        // Mirror of Page Up: the next page opens at its top, and the last page just keeps
        // scrolling.
        if (v.atBottom() && v.currentPage() < v.pageCount()) {
            v.nextPage();
            v.scrollToTop();
        } else {
            v.scrollVertically(10);
        }
        return true;
    case Qt::Key_Home:
        // Ctrl moves through the whole document; without it the key stays within the current page.
        ctrl ? v.firstPage() : v.scrollToTop();
        return true;
    case Qt::Key_End:
        ctrl ? v.lastPage() : v.scrollToBottom();
        return true;
    case Qt::Key_Up:
        v.scrollVertically(-1);
        return true;
    case Qt::Key_Down:
        v.scrollVertically(1);
        return true;
    case Qt::Key_Left:
        v.scrollHorizontally(-1);
        return true;
    case Qt::Key_Right:
        v.scrollHorizontally(1);
        return true;
    default:
        return false;
    }
}

bool TF_Preview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == NumEdit1) {
        switch (event->type()) {
        case QEvent::FocusIn:
            // Checking visibility keeps focus given before the window is shown from generating the
            // report too early.
            if (!Executed && isVisible())
                Renderiza();
            break;
        case QEvent::FocusOut:
            // Leaving the box counts as confirming the number, just as Enter does. The tool
            // buttons take no focus, so clicking them does not trigger this jump.
            irParaPaginaDigitada();
            break;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (teclaDaCaixaDePagina(key->key(), key->modifiers()))
                return true;
            break;
        }
        default:
            break;
        }
    }
    // Focus events and unhandled keys go on to the box, so digits, Enter and the usual focus
    // behaviour still work.
    return QDialog::eventFilter(watched, event);
}

} // namespace quelt::production
