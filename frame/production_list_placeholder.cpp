/*
 * Shows a centred notice that the production order list is not available, with one button that
 * closes the window.
 */
#include "frame/production_list_placeholder.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quelt {
namespace frame {

ProductionListPlaceholder::ProductionListPlaceholder(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_PesagemDesossa"));
    resize(800, 500);
    lblAviso = new QLabel(this);
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->setAlignment(Qt::AlignCenter);
    lblAviso->setWordWrap(true);
    lblAviso->setStyleSheet(QStringLiteral("font-size: 14pt;"));
    B_Fechar = new QPushButton(this);
    B_Fechar->setObjectName(QStringLiteral("B_Fechar"));
    // As the default button it also answers the Enter key.
    B_Fechar->setDefault(true);
    B_Fechar->setStyleSheet(QStringLiteral("font-size: 13pt; min-width: 120px; min-height: 40px;"));
    // Closing by the button ends the dialog as accepted, while Escape ends it as rejected, so a
    // caller that reads the result sees a difference.
    connect(B_Fechar, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(B_Fechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblAviso, 1);
    layout->addLayout(buttons);
    // Runs after both widgets exist, since it sets their texts. The same routine serves later
    // language changes.
    retranslateUi();
}

void ProductionListPlaceholder::retranslateUi()
{
    setWindowTitle(tr("Entrada Produção"));
    lblAviso->setText(tr("A lista de ordens de produção ainda não está disponível nesta versão."));
    B_Fechar->setText(tr("&Fechar"));
}

void ProductionListPlaceholder::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    // The base class still gets the event, including language changes handled above.
    QDialog::changeEvent(event);
}

} // namespace frame
} // namespace quelt
