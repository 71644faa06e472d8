#pragma once

#include <QStyledItemDelegate>

namespace quelt::screens {

// Draws a cell's progress as a bar behind its text, with the percentage at
// the left and the cell's own number at the right: the colour never stands
// alone. The progress is the item's data under Papel (1 = done; more is
// drawn full, in the colour of a plan met); a cell without it is drawn as
// usual.
class BarraProgressoDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int Papel = Qt::UserRole + 20;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The percentage as the cell shows it ("56%").
    static QString Percentual(double progresso);
};

} // namespace quelt::screens
