#pragma once

#include <QStringList>
#include <QVariant>
#include <memory>

#include "screens/base/global_forms.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QTableView;
class QToolButton;

#include "platform/sql/query.h"

namespace quelt::sql {
class DatasetModel;
}

namespace quelt::screens {

enum pgStyle { pgSingle, pgWordSearch };

// The generic lookup dialog: a list built from the caller's SELECT, an
// optional search by one column, sorting by the column titles; returns a
// column of the chosen row.
class TF_PesquisaGlobal5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    // Shows the list modally; the value of column ResultField (counted from
    // 1 in the statement's select list) of the chosen row, or a null
    // QVariant when the operator cancelled. DefaultOperator counts the
    // search operators from 1; one outside them selects the first.
    // The statement's parameters take the values it carries.
    QVariant Open(const sql::BoundStatement& SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style, const QString& OrderField = {});

    std::unique_ptr<sql::Query> Query;  // on "Data_Base", created when first opened
    QTableView* DBGrid1 = nullptr;
    QFrame* Panel1 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QComboBox* ComboBox1 = nullptr;  // column to search
    QComboBox* ComboBox2 = nullptr;  // operator
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QRadioButton* RadioIdentico = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    QToolButton* B_Localiza = nullptr;
    QToolButton* B_Tabela = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Pesquisar1 = nullptr;
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* Localizar1 = nullptr;
    QLabel* LabelPesquisa = nullptr;
    QLabel* LabelColuna = nullptr;
    int Tag = 0;  // 1 when opened with the search panel

    void B_OKClick();
    void B_CancelaClick();
    void B_LocalizaClick();
    void DBGrid1TitleClick(int column);
    void Localizar1Click();

protected:
    void FormShow() override;
    void RetranslateUi() override;
    bool KeyPreview(QWidget* target, QKeyEvent* event) override;
    // Opens the list as Open does, without showing it.
    void Prepara(const sql::BoundStatement& SQL, int DefaultField, int DefaultOperator, pgStyle Style, const QString& OrderField);
    // Value of column `column` (0-based) of the current row.
    QVariant ValorColuna(int column) const;
    void FechaLista();

private:
    void selecionaPrimeiraLinha();

    std::unique_ptr<sql::DatasetModel> model_;
};

// The same dialog under the other names the module creates at load.
class TF_PesquisaGlobal : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);
};

class TF_PesquisaGlobal2 : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);
};

// The variant for report filters: several rows may be chosen; returns the
// column's values of every chosen row.
class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);
    QStringList OpenList(const sql::BoundStatement& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                         const QString& OrderField = {});
};

} // namespace quelt::screens
