#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace quelt {
namespace frame {

// Stands in for the production entry list until its library provides the
// real one: a window titled "Entrada Produção" with a closing button.
class ProductionListPlaceholder : public QDialog {
    Q_OBJECT
public:
    explicit ProductionListPlaceholder(QWidget* parent = nullptr);

    QLabel* lblAviso;
    QPushButton* B_Fechar;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
};

} // namespace frame
} // namespace quelt
