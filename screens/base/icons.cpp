/*
 * Draws a printer picture in code on a transparent 64x64 pixmap, so the icon needs no image file.
 */
#include "screens/base/icons.h"

#include <QPainter>
#include <QPixmap>

namespace quelt::screens {

QIcon IconeImpressora()
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x37, 0x47, 0x4f), 3));
    p.setBrush(Qt::white);
    p.drawRect(18, 6, 28, 18);                  // paper in
    p.setBrush(QColor(0x78, 0x90, 0x9c));
    // The drawing order matters: the body starts at y 22 and covers the lower edge of the sheet
    // above, which ends at 24.
    p.drawRoundedRect(6, 22, 52, 24, 4, 4);     // body
    p.setBrush(Qt::white);
    p.drawRect(16, 38, 32, 20);                 // paper out
    p.drawLine(21, 45, 43, 45);
    p.drawLine(21, 51, 37, 51);
    p.setBrush(QColor(0x4c, 0xaf, 0x50));
    p.setPen(Qt::NoPen);
    p.drawEllipse(47, 27, 6, 6);                // ready light
    return QIcon(pixmap);
}

} // namespace quelt::screens
