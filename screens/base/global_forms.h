#pragma once

#include "screens/base/form_base.h"

class QAction;
class QMenu;
class QPrintDialog;
class QTableView;
class QToolButton;

namespace quelt::screens {

// The plain base screen: the white top toolbar, a fixed border, centred,
// caption placeholder until the derived screen sets its own.
class TF_Global_Form5 : public FormBase {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);
};

// Single screens: sizeable, key preview, "&Sair" closing the screen (Esc).
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QAction* Sair1 = nullptr;

    virtual void B_SairClick();
};

// List screens: maximisable, with search, details and printing buttons.
class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);

    QWidget* ToolButton1 = nullptr;
    QToolButton* B_Localiza = nullptr;
    QToolButton* b_detalhe = nullptr;
    QToolButton* b_imprime = nullptr;
    QToolButton* b_grafico = nullptr;
    // The print dialog of the list, created on first use.
    QPrintDialog* PrintDialog1();

    virtual void B_LocalizaClick();
    // Sorts a grid of this screen by the column whose title was clicked.
    void CliqueTitulo(QTableView* grid, int column);
};

} // namespace quelt::screens
