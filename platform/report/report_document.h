#pragma once

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

class QFont;
class QPainter;
class QPagedPaintDevice;

namespace quelt::report {

// Paper and margins in millimetres (A4 with quarter-inch margins by default).
struct PageSetup {
    QSizeF paperMm{210.0, 297.0};
    QMarginsF marginsMm{6.35, 6.35, 6.35, 6.35};

    QRectF printableMm() const;
};

struct TextStyle {
    double pointSize = 9.0;
    bool bold = false;
    bool italic = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor color = Qt::black;
    QString family = QStringLiteral("DejaVu Sans");
};

// Texts of page items may carry these markers; they are replaced when the
// page is drawn, once the page count is known.
inline constexpr const char* kPageNumberMarker = "[Page]";
inline constexpr const char* kPageCountMarker = "[Pages]";

// One thing drawn on a laid-out page; coordinates in millimetres from the
// paper's top-left corner.
struct PageItem {
    enum class Kind { Text, Box, Line, Image };
    Kind kind = Kind::Text;
    QRectF rectMm;  // a line goes from the top-left to the bottom-right corner
    QString text;
    TextStyle style;
    QColor fill;           // boxes: Qt::transparent for none
    QColor pen = Qt::black;  // boxes and lines: Qt::transparent for none
    double penWidthMm = 0.2;
    QImage image;
};

struct ReportPage {
    std::vector<PageItem> items;
};

// A generated report: the same pages go to the preview, the printer and PDF.
struct ReportDocument {
    PageSetup setup;
    QString title;
    std::vector<ReportPage> pages;

    int pageCount() const { return int(pages.size()); }
};

// The font of a style in report units (pixel-sized so that measuring and
// drawing agree on every device).
QFont reportFont(const TextStyle& style);
// Report units per millimetre (fonts are sized in these units).
double unitsPerMm();

// Draws one page scaled to fill `targetPx` (device pixels of the painter's
// device); the target keeps the paper's proportions.
void renderPage(QPainter& painter, const ReportDocument& document, int pageIndex, const QRectF& targetPx);

// Draws every page on a paged device whose page is the whole paper
// (a QPdfWriter or a QPrinter set to full page). False when painting cannot start.
bool renderDocument(const ReportDocument& document, QPagedPaintDevice& device);

// Writes the document as a PDF file; false when the file cannot be written.
bool writePdf(const ReportDocument& document, const QString& fileName);

} // namespace quelt::report
