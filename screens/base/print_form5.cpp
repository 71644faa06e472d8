/*
 * Builds the toolbar of a report screen and passes preview and print clicks to handlers set by the
 * derived screen. Both clicks go through executaProtegido and share BotaoClicado, so a print click
 * is also ignored while a preview runs. The handlers are read at click time, so they may be
 * assigned after construction.
 */
#include "screens/base/print_form5.h"

#include <QCoreApplication>
#include <QToolButton>

#include "frame/error_handling.h"
#include "screens/base/icons.h"

namespace quelt::screens {

TF_Print_Form5::TF_Print_Form5(QWidget* parent) : FormBase(parent)
{
    QCoreApplication::processEvents();
    setWindowTitle(tr("<Inserir um Título>"));
    SetKeyPreview(true);
    SetEnterMode(EnterMode::ListScreen);
    B_Visualiza = AddToolButton(QStringLiteral("B_Visualiza"), tr("&Visualiza"), QString(),
                                QStringLiteral("document-print-preview"), QStyle::SP_FileDialogContentsView);
    B_Imprime = AddToolButton(QStringLiteral("B_Imprime"), tr("&Imprime"), QString(),
                              QStringLiteral("document-print"), IconeImpressora());
    B_Exportar = AddToolButton(QStringLiteral("B_Exportar"), tr("E&xportar"), QString(),
                               QStringLiteral("document-export"), QStyle::SP_ArrowDown);
    B_Envia = AddToolButton(QStringLiteral("B_Envia"), tr("&Envia"), QString(),
                            QStringLiteral("mail-send"), QStyle::SP_ArrowForward);
    B_Sair = AddToolButton(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a tela"),
                           QStringLiteral("application-exit"), QStyle::SP_DialogCloseButton, ToolSide::Right);
    connect(B_Visualiza, &QToolButton::clicked, this, frame::Guarded(this, [this] { B_VisualizaClick(); }));
    connect(B_Imprime, &QToolButton::clicked, this, frame::Guarded(this, [this] { B_ImprimeClick(); }));
    connect(B_Sair, &QToolButton::clicked, this, &QDialog::close);
}

void TF_Print_Form5::B_VisualizaClick()
{
    executaProtegido(EventoVisualizaFilho);
}

void TF_Print_Form5::B_ImprimeClick()
{
    executaProtegido(EventoImprimeFilho);
}

void TF_Print_Form5::executaProtegido(const std::function<void()>& handler)
{
    // Comes before the guard, so it also runs for a click that is then ignored.
    SaiDoControle();
    if (BotaoClicado)
        return;  // the first click's action is still running
    BotaoClicado = true;
    // The destructor resets the flag on return and on an exception alike; without it one failing
    // handler would leave both buttons without effect.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{BotaoClicado};
    // A handler left unset makes the click do nothing; calling an empty std::function would throw.
    if (handler)
        handler();
}

} // namespace quelt::screens
