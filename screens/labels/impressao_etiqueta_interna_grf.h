#pragma once

#include <memory>
#include <vector>

#include "screens/base/form_base.h"

class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QToolButton;

namespace quelt::sql {
class DatasetModel;
class Query;
}

namespace quelt::labels {

// Picks the printer graphics packages to upload: those the given layouts
// use come preselected. "&Arquivos" opens the file list of the chosen
// packages for the port of "PORT.INI" (ArquivoPortIni).
class TF_ImpressaoEtiquetaInternaGRF : public screens::FormBase {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetaInternaGRF(std::vector<qint64> layouts, QWidget* parent = nullptr);
    ~TF_ImpressaoEtiquetaInternaGRF() override;

    QToolButton* btnConfirmar = nullptr;  // "&Arquivos"
    QToolButton* btnPorta = nullptr;
    QToolButton* B_Sair = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabPacotes = nullptr;
    QWidget* TabLayouts = nullptr;
    QTableView* DBGrid1 = nullptr;  // packages
    QTableView* DBGrid2 = nullptr;  // layouts
    QPushButton* b_SelecionarTodos = nullptr;
    QPushButton* b_DesmarcarTodos = nullptr;
    QPushButton* b_InverterSelecao = nullptr;
    std::unique_ptr<sql::Query> Q_Layout;

    void btnConfirmarClick();
    void btnPortaClick();
    void B_SairClick();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();

    // The packages' ids and whether each is selected, in grid order.
    std::vector<std::pair<qint64, bool>> Pacotes() const;

protected:
    void FormShow() override;

private:
    void marca(const std::function<bool(bool)>& novo);

    std::vector<qint64> layouts_;
    QStandardItemModel* pacotes_ = nullptr;
    std::unique_ptr<sql::DatasetModel> layoutModel_;
};

} // namespace quelt::labels
