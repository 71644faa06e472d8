#pragma once

#include <QString>

#include "platform/sql/query.h"
#include "screens/base/global_forms.h"

class QLabel;
class QTableView;
class QToolButton;

namespace quelt::report {
class Report;
}

namespace quelt::sql {
class DatasetModel;
}

namespace quelt::frame {

// "Inconsistências Contábeis": the accounting inconsistencies recorded when
// an error of the accounting integration reached the error presenter, with
// the report "Relação Inconsistências Contabilização".
class TF_ProcessarContabilizacaoInconsistencia : public screens::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    quelt::sql::Query Q_Inconsistencia;
    QTableView* cxGrid1 = nullptr;
    QLabel* lblTotal = nullptr;
    QToolButton* B_Imprime = nullptr;  // "&Imprime"

    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // Sends the report straight to the default printer. A machine without
    // a printer gets it as a PDF file in the user's private folder and is
    // told where; a report that could not be printed or written is an
    // error, never reported as done.
    void B_ImprimeClick();

    // The report over the open list, with the company and period labels.
    void MontaRelatorio(report::Report& relatorio);
    // Where "&Imprime" writes the report instead of printing (tests, or a
    // chosen file); empty = the default printer.
    void DefinirArquivoPdf(const QString& arquivo) { arquivoPdf_ = arquivo; }
    const QString& ArquivoPdf() const { return arquivoPdf_; }

protected:
    void RetranslateUi() override;

private:
    void updateTotal();

    quelt::sql::DatasetModel* model_ = nullptr;
    QString arquivoPdf_;
};

// Shows the recorded inconsistencies when there are any (what the error
// presenter calls for the accounting errors; see SetExibidorInconsistencias).
void ExibeInconsistenciasContabeis(QWidget* parent);

} // namespace quelt::frame
