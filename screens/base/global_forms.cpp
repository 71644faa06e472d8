/*
 * Builds three layers of screens, each constructor adding to what the one before it made. The
 * first fixes the border; the second frees it again and adds key preview and the ways to leave;
 * the third adds the toolbar of a consultation screen. Leaving by button, menu or Escape ends in
 * the same click handler and from there in FormBase::done.
 */
#include "screens/base/global_forms.h"

#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>

#include "frame/error_handling.h"
#include "screens/base/icons.h"

#include "screens/base/grid_sorting.h"

namespace quelt::screens {

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : FormBase(parent)
{
    setWindowTitle(tr("<Inserir um Título>"));
    SetBordaFixa(true);
}

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent)
{
    QCoreApplication::processEvents();
    // Undoes the fixed border the base constructor has just set, so that the size grip is of use.
    SetBordaFixa(false);
    setSizeGripEnabled(true);
    // Without key preview the Escape key bound below would not reach Sair1.
    SetKeyPreview(true);
    SetEnterMode(EnterMode::ListScreen);

    B_Sair = AddToolButton(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a tela"),
                           QStringLiteral("application-exit"), QStyle::SP_DialogCloseButton, ToolSide::Right);
    connect(B_Sair, &QToolButton::clicked, this, frame::Guarded(this, [this] { B_SairClick(); }));

    PopupMenu3 = AddPopupMenu(QStringLiteral("PopupMenu3"));
    Sair1 = AddMenuItem(PopupMenu3, QStringLiteral("Sair1"), tr("&Sair"), QKeySequence(Qt::Key_Escape));
    // Going through the button gives the menu item and Escape the same guarded handler, and
    // neither does anything while the button is disabled.
    connect(Sair1, &QAction::triggered, B_Sair, &QToolButton::click);
    SetPopupMenu(PopupMenu3);
}

void TF_Single_Form5::B_SairClick()
{
    // QDialog turns close() into reject() and so into done(), where FormCloseQuery can still
    // refuse.
    close();
}

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent) : TF_Single_Form5(parent)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    B_Sair->setToolTip(tr("Fechar a janela"));

    B_Localiza = AddToolButton(QStringLiteral("B_Localiza"), tr("&Localizar"), tr("Localiza um registro"),
                               QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView);
    b_detalhe = AddToolButton(QStringLiteral("b_detalhe"), tr("&Detalhes"), tr("Exibir detalhes do item selecionado"),
                              QStringLiteral("document-properties"), QStyle::SP_FileDialogDetailedView);
    b_imprime = AddToolButton(QStringLiteral("b_imprime"), tr("&Imprime"), tr("Imprimir os dados da consulta"),
                              QStringLiteral("document-print"), IconeImpressora());
    b_grafico = AddToolButton(QStringLiteral("b_grafico"), tr("&Gráfico"), QString(),
                              QStringLiteral("x-office-spreadsheet"), QStyle::SP_FileIcon);
    // Stays out of the toolbar unless a screen shows it.
    b_grafico->hide();
    ToolButton1 = AddToolSeparator(QStringLiteral("ToolButton1"));

    connect(B_Localiza, &QToolButton::clicked, this, frame::Guarded(this, [this] { B_LocalizaClick(); }));
}

QPrintDialog* TF_Consult_Form5::PrintDialog1()
{
    return DialogoImpressao();
}

void TF_Consult_Form5::B_LocalizaClick()
{
    // The click leaves the focus where it was, so what was typed in the focused control is
    // committed here before a search uses it.
    SaiDoControle();
}

void TF_Consult_Form5::CliqueTitulo(QTableView* grid, int column)
{
    // The qualifier picks the free function; the bare name would find this method and call it
    // without end.
    screens::CliqueTitulo(grid, column);
}

} // namespace quelt::screens
