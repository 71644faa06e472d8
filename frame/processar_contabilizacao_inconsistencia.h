#pragma once

#include <QDialog>
#include <QString>

#include "platform/sql/query.h"

class QLabel;
class QPagedPaintDevice;
class QPushButton;
class QTableView;

namespace quelt::sql {
class DatasetModel;
}

namespace quelt {
namespace frame {

// "Inconsistências Contábeis": the accounting inconsistencies recorded when
// an error of the accounting integration reached the error presenter, with
// a printed report.
class TF_ProcessarContabilizacaoInconsistencia : public QDialog {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    quelt::sql::Query Q_Inconsistencia;
    QTableView* cxGrid1;
    QLabel* lblTotal;
    QPushButton* B_Imprime;

    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void B_ImprimeClick();
    // Draws the report "Relação Inconsistências Contabilização" on a page device.
    void PrintReport(QPagedPaintDevice& device);
    // Where B_ImprimeClick writes the report until a printer is chosen.
    QString ReportFilePath() const { return reportFile_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void updateTotal();

    quelt::sql::DatasetModel* model_;
    QString reportFile_;
};

} // namespace frame
} // namespace quelt
