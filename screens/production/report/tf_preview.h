#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QToolButton;

namespace quelt::report {
class Report;
class ReportViewer;
}
namespace quelt::screens {
class TNumEdit;
}

namespace quelt::production {

// The report preview "Visualização": the pages of a report with paging,
// zoom and printing, driven from the keyboard through the page box.
class TF_Preview : public QDialog {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* owner = nullptr);

    report::ReportViewer* ppViewer1 = nullptr;
    QLabel* L_Status = nullptr;
    screens::TNumEdit* NumEdit1 = nullptr;  // page box
    QComboBox* AdrockComboBox1 = nullptr;  // zoom box
    QToolButton* B_Sair = nullptr;
    QToolButton* B_Imprime = nullptr;
    QToolButton* B_PrimeiraPagina = nullptr;
    QToolButton* B_PaginaAnterior = nullptr;
    QToolButton* B_ProximaPagina = nullptr;
    QToolButton* B_UltimaPagina = nullptr;

    // The report was rendered into the viewer since the window was shown.
    bool Executed = false;

    // Attaches the report and shows the window modally.
    int Execute(report::Report& report);
    // Renders the attached report into the viewer.
    void Renderiza();
    // Prints the pages shown, asking for the printer.
    void Imprime();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void irParaPaginaDigitada();
    void aplicaZoom(int index);
    bool teclaDaCaixaDePagina(int key, Qt::KeyboardModifiers modifiers);

    report::Report* report_ = nullptr;
};

// The operator's text for a report the printer (or file) did not take.
QString MensagemRelatorioNaoImpresso();

} // namespace quelt::production
