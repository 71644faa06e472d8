/*
 * Draws laid-out pages on whatever device a painter is open on. Items are converted from
 * millimetres to report units, and renderPage scales those units to the target, so preview,
 * printer and PDF share one geometry. renderDocument opens the painter and steps through the pages
 * of a paged device; writePdf sets up a PDF writer and passes it on. Fonts come from reportFont,
 * which the layout also measures with, so changing it moves line breaks as well.
 */
#include "platform/report/report_document.h"

#include <QFont>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

namespace quelt::report {
namespace {

// Reports are laid out in tenths of a point: fine enough for fonts sized in
// whole pixels, independent of the device they are drawn on.
constexpr double kUnitsPerInch = 720.0;

QRectF toUnits(const QRectF& mm)
{
    const double k = unitsPerMm();
    return {mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k};
}

QString withPageNumbers(QString text, int page, int pages)
{
    // The bracket test spares most texts the replacing. The page marker includes its closing
    // bracket, so it cannot match the start of the page count marker.
    if (text.contains(QLatin1Char('['))) {
        text.replace(QLatin1String(kPageNumberMarker), QString::number(page));
        text.replace(QLatin1String(kPageCountMarker), QString::number(pages));
    }
    return text;
}

QPen penFor(const PageItem& item)
{
    if (item.pen == Qt::transparent)
        return Qt::NoPen;
    QPen pen(item.pen);
    pen.setWidthF(item.penWidthMm * unitsPerMm());
    return pen;
}

void drawItem(QPainter& painter, const PageItem& item, int page, int pages)
{
    const QRectF r = toUnits(item.rectMm);
    switch (item.kind) {
    case PageItem::Kind::Text:
        painter.setFont(reportFont(item.style));
        painter.setPen(item.style.color);
        // Drawn as a single line: memo text arrives already wrapped, one item per line.
        painter.drawText(r, int(item.style.alignment) | Qt::TextSingleLine, withPageNumbers(item.text, page, pages));
        break;
    case PageItem::Kind::Box:
        painter.setPen(penFor(item));
        painter.setBrush(item.fill == Qt::transparent ? QBrush(Qt::NoBrush) : QBrush(item.fill));
        painter.drawRect(r);
        break;
    case PageItem::Kind::Line:
        painter.setPen(penFor(item));
        painter.drawLine(r.topLeft(), r.bottomRight());
        break;
    case PageItem::Kind::Image: {
        if (item.image.isNull())
            break;
        // Fit inside the frame, keeping the picture's proportions.
        QSizeF size = item.image.size().toSizeF().scaled(r.size(), Qt::KeepAspectRatio);
        // The picture sits in the frame's top-left corner: 400 by 200 pixels in a 30 by 30 mm
        // frame are drawn 30 by 15 mm.
        painter.drawImage(QRectF(r.topLeft(), size), item.image);
        break;
    }
    }
}

} // namespace

QRectF PageSetup::printableMm() const
{
    return QRectF(QPointF(0, 0), paperMm).marginsRemoved(marginsMm);
}

double unitsPerMm()
{
    return kUnitsPerInch / 25.4;
}

QFont reportFont(const TextStyle& style)
{
    QFont font(style.family);
    // Ten units make a point, so 9 points become 90 pixels. The minimum of 1 is needed because Qt
    // rejects a pixel size of zero or less.
    font.setPixelSize(std::max(1, int(std::lround(style.pointSize * kUnitsPerInch / 72.0))));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    // Hinting would adjust glyph widths to the device and let them drift from the measured ones.
    font.setHintingPreference(QFont::PreferNoHinting);
    // No ligatures: the PDF keeps the letters as typed, so its text can be
    // searched and copied.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void renderPage(QPainter& painter, const ReportDocument& document, int pageIndex, const QRectF& targetPx)
{
    // An index out of range draws nothing.
    if (pageIndex < 0 || pageIndex >= document.pageCount())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(targetPx.topLeft());
    // One factor, taken from the width, serves both axes. The translation comes before it, so the
    // target's offset stays in device pixels.
    const double scale = targetPx.width() / (document.setup.paperMm.width() * unitsPerMm());
    painter.scale(scale, scale);
    for (const PageItem& item : document.pages[size_t(pageIndex)].items)
        drawItem(painter, item, pageIndex + 1, document.pageCount());
    painter.restore();
}

bool renderDocument(const ReportDocument& document, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The whole paper in device pixels: 210 mm at 600 dpi is about 4961.
    const QRectF target(0, 0, document.setup.paperMm.width() * device.logicalDpiX() / 25.4,
                        document.setup.paperMm.height() * device.logicalDpiY() / 25.4);
    for (int i = 0; i < document.pageCount(); ++i) {
        // Beginning to paint already opens the first page, so a new one is needed only between
        // pages.
        if (i > 0)
            device.newPage();
        renderPage(painter, document, i, target);
    }
    return painter.end();
}

bool writePdf(const ReportDocument& document, const QString& fileName)
{
    QPdfWriter writer(fileName);
    // At this resolution one report unit is one device pixel, so pages are drawn at a scale of 1.
    writer.setResolution(int(kUnitsPerInch));
    writer.setPageSize(QPageSize(document.setup.paperMm, QPageSize::Millimeter));
    // Item positions already include the margins; a writer margin would shift them again.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(document.title);
    writer.setCreator(QStringLiteral("Entrada Produção"));
    return renderDocument(document, writer);
}

} // namespace quelt::report
