/*
 * Paints progress cells in layers: the style's own background and selection, then the bar with its
 * frame, then the percentage and the number. sizeHint widens the same cells so that both texts
 * fit. A cell with no data under Papel keeps the standard delegate's drawing and size, so ordinary
 * and progress cells can share a view.
 */
#include "screens/production/barra_progresso_delegate.h"

#include <QApplication>
#include <QPainter>
#include <cmath>

namespace quelt::screens {

namespace {

// Light fills under dark text; on the selected row (white on dark blue)
// brighter ones under white text.
const QColor kAAtingir(144, 202, 249);
const QColor kAtingida(129, 199, 132);
const QColor kAAtingirSelecionada(66, 133, 244);
const QColor kAtingidaSelecionada(46, 160, 67);

} // namespace

QString BarraProgressoDelegate::Percentual(double progresso)
{
    // Rounds to a whole percent with no upper limit: 0.564 gives "56%" and 1.25 gives "125%".
    // 0.996 already gives "100%", although paint uses the colour of a plan met only from 1.0.
    return QStringLiteral("%1%").arg(std::llround(progresso * 100));
}

void BarraProgressoDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant valor = index.data(Papel);
    if (!valor.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const double progresso = valor.toDouble();
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The number is taken out before the style draws the cell, or it would be painted a second
    // time beneath the bar.
    const QString numero = opt.text;
    opt.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);  // background and selection

    const bool selecionada = option.state & QStyle::State_Selected;
    const bool atingida = progresso >= 1.0;
    const QRect area = option.rect.adjusted(1, 1, -1, -1);
    QRect barra = area;
    // The clamp keeps the bar inside the cell: in an area 200 pixels wide, 0.25 fills 50 pixels
    // and 1.25 fills 200.
    barra.setWidth(int(area.width() * std::clamp(progresso, 0.0, 1.0)));
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(selecionada ? (atingida ? kAtingidaSelecionada : kAAtingirSelecionada)
                                  : (atingida ? kAtingida : kAAtingir));
    painter->drawRect(barra);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(selecionada ? QColor(Qt::white) : QColor(170, 170, 170), 1));
    // An outline drawn with a one-pixel pen comes out one pixel wider and higher than its
    // rectangle, so the frame is shrunk to stay within the area.
    painter->drawRect(area.adjusted(0, 0, -1, -1));

    // The row's colour, darkened where it would fade into the bar (the
    // gray of a closed order).
    QColor texto = opt.palette.color(QPalette::Text);
    if (selecionada)
        texto = Qt::white;
    else if (const QVariant cor = index.data(Qt::ForegroundRole); cor.isValid())
        texto = cor.value<QBrush>().color();
    // A gray of 128 has lightness 128 and is replaced by the darker one; black has 0 and is kept.
    // The selected row is left out, as its text must stay white.
    if (!selecionada && texto.lightness() > 100)
        texto = QColor(80, 80, 80);
    painter->setPen(texto);
    painter->setFont(opt.font);
    const QRect textos = area.adjusted(4, 0, -4, 0);
    painter->drawText(textos, Qt::AlignLeft | Qt::AlignVCenter, Percentual(progresso));
    painter->drawText(textos, Qt::AlignRight | Qt::AlignVCenter, numero);
    painter->restore();
}

QSize BarraProgressoDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    const QVariant valor = index.data(Papel);
    if (valor.isValid()) {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // Room for the widest percentage beside the number.
        s.setWidth(s.width() + opt.fontMetrics.horizontalAdvance(QStringLiteral("100%")) + 24);
    }
    return s;
}

} // namespace quelt::screens
