#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "screens/base/form_base.h"
#include "platform/ui/dialog_service.h"

class QAction;
class QMenu;
class QTableView;
class QToolButton;

namespace quelt::sql {
class Query;
}

namespace quelt::screens {

// Record-editing screens: "&Novo", "&Grava", "&Sair", the record operations
// with the user's permission flags, a read-only mode and the question
// before closing with unsaved changes.
class TF_DetailGrid5 : public FormBase {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);

    QToolButton* B_Novo = nullptr;
    QToolButton* B_Grava = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;   // Insert
    QAction* Grava1 = nullptr;  // Ctrl+S
    QAction* Sair1 = nullptr;   // Esc
    QMenu* PopupMenu2 = nullptr;
    QAction* Adiciona1 = nullptr;  // for derived screens to bind
    QAction* Modifica1 = nullptr;
    QAction* Exclui1 = nullptr;

    // The dataset being edited, set by the record operations.
    sql::Query* MainTable = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Run inside the transaction after MainTable's updates were applied:
    // 0 after a save, 1 after a delete.
    std::function<void(int)> OnCommit;
    std::function<void()> OnCancel;

    struct SavedObject {
        QPointer<QObject> component;
        QString className;
        int state = 0;  // enabled (buttons, menu items) or edit triggers (grids)
    };
    std::vector<SavedObject> SavedObjects;
    int SavedObjectsCount() const { return int(SavedObjects.size()); }
    bool SaveObjectsNow = false;
    QPointer<QWidget> FirstTabField;
    int ButtonResult = 0;

    // Record operations (each shows the screen modally).
    void NovoRegistro(sql::Query& dataset);
    void AlteraRegistro(sql::Query& dataset);
    void ExcluiRegistro(sql::Query& dataset, bool ask, ui::DialogButton answer = ui::DialogButton::None);
    void ConsultaRegistro(sql::Query& dataset);

    void Novo();
    void Altera();
    void Grava();
    void Cancela();

    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();

    // Sorts a grid of this screen by the column whose title was clicked.
    void CliqueTitulo(QTableView* grid, int column);

    // Reads the user's permission flags into NO_Insert/NO_Update/NO_Delete.
    void LePermissoes();

protected:
    bool FormCloseQuery() override;
    void showEvent(QShowEvent* event) override;
    // Turns the screen read-only, saving every state it changes.
    void EntraSomenteLeitura();
    void RestauraEstados();

private:
    bool editando() const;
};

} // namespace quelt::screens
