#pragma once

#include <vector>

#include "labels/grf_upload.h"
#include "screens/base/form_base.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QStandardItemModel;
class QTableView;
class QToolButton;

namespace quelt::labels {

// Picks the printer graphics files of the chosen packages and sends them to
// the port. A file that fails stays selected with status "Falhou", so
// sending again retries exactly the failed files.
class TF_ImpressaoEtiquetaInternaGRF_Enviar : public screens::FormBase {
    Q_OBJECT
public:
    TF_ImpressaoEtiquetaInternaGRF_Enviar(std::vector<ArquivoGrf> arquivos, QString porta, QWidget* parent = nullptr);

    QString sPorta;
    std::vector<ArquivoGrf> Q_GrfItem;  // the files, their selection and status

    QToolButton* btnConfirmar = nullptr;  // "&Enviar"
    QToolButton* B_Sair = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* LabelProgresso = nullptr;

    void btnConfirmarClick();

protected:
    bool FormCloseQuery() override { return !enviando_; }

private:
    void mostraArquivos();
    void leSelecao();
    void mostraProgresso(int feitos, int total);

    QStandardItemModel* model_ = nullptr;
    bool enviando_ = false;
};

} // namespace quelt::labels
