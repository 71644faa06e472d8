/*
 * Makes the large bold label that shows a weight.
 */
#include "screens/base/digitos_peso.h"

#include <QFontDatabase>
#include <QLabel>

namespace quelt::screens {

QLabel* DigitosPeso(QWidget* parent, const char* objectName)
{
    auto* l = new QLabel(QStringLiteral("0.000"), parent);
    l->setObjectName(QLatin1String(objectName));
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSize(40);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Measured with the label's own font, so it must follow setFont; the 8 extra pixels keep the
    // widest text off the edge.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("-0000.000")) + 8);
    return l;
}

} // namespace quelt::screens
