/*
 * Shows one report page at a time inside a scroll area and keeps the current page, zoom and status
 * text. Page changes pass through gotoPage, which repaints the canvas and signals what changed;
 * zoom changes and resizes pass through relayout, which sizes the canvas. When it paints, the
 * canvas reads the document and page back from the viewer and fills its own size, so a new scale
 * reaches the drawing only through relayout.
 */
#include "platform/report/view/report_viewer.h"

#include <QCoreApplication>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace quelt::report {

// The paper of the current page, drawn at the viewer's scale.
class PageCanvas : public QWidget {
public:
    explicit PageCanvas(ReportViewer* viewer) : QWidget(viewer), viewer_(viewer) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().dark());
        if (viewer_->pageCount() == 0)
            return;
        // The scale arrives here as the canvas size: relayout added kGap on each side, and taking
        // it off again leaves the paper.
        const QRectF paper = QRectF(rect()).adjusted(kGap, kGap, -kGap, -kGap);
        painter.fillRect(paper.translated(3, 3), QColor(0, 0, 0, 60));
        painter.fillRect(paper, Qt::white);
        renderPage(painter, viewer_->document(), viewer_->currentPage() - 1, paper);
    }

public:
    static constexpr int kGap = 12;

private:
    ReportViewer* viewer_;
};

ReportViewer::ReportViewer(QWidget* parent) : QScrollArea(parent), canvas_(new PageCanvas(this))
{
    setWidget(canvas_);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    setFocusPolicy(Qt::NoFocus);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    relayout();
}

void ReportViewer::setDocument(ReportDocument document)
{
    document_ = std::move(document);
    // Page 0 matches no real page, so gotoPage(1) emits pageChanged even when the old document
    // also stood on page 1.
    page_ = 0;
    gotoPage(1);
    relayout();
}

void ReportViewer::gotoPage(int page)
{
    if (pageCount() == 0) {
        page_ = 0;
        setStatus(QCoreApplication::translate("ReportViewer", "Nenhuma página"));
        canvas_->update();
        return;
    }
    // std::clamp needs a lower bound no greater than the upper one, which the empty case above
    // ensures. On page 1, priorPage asks for 0 and stays on 1 without a pageChanged.
    page = std::clamp(page, 1, pageCount());
    const bool changed = page != page_;
    page_ = page;
    canvas_->update();
    setStatus(QCoreApplication::translate("ReportViewer", "Página %1 de %2").arg(page_).arg(pageCount()));
    if (changed)
        emit pageChanged(page_);
}

void ReportViewer::setZoom(ZoomMode mode, int percent)
{
    zoomMode_ = mode;
    percent_ = std::clamp(percent, 10, 400);
    relayout();
}

int ReportViewer::zoomPercent() const
{
    const double atFull = double(logicalDpiX()) / 25.4;
    // At 96 dpi full size is 96 / 25.4 = 3.78 pixels per millimetre, so a fitted scale of 4 reads
    // as 106 percent.
    return int(std::lround(scale() / atFull * 100.0));
}

double ReportViewer::scale() const
{
    // Device pixels per millimetre of paper.
    const QSizeF paper = document_.setup.paperMm;
    const double full = double(logicalDpiX()) / 25.4;
    const double gap = 2 * PageCanvas::kGap;
    const QSize room = viewport()->size();
    // With PageWidth, a viewport 864 pixels wide and paper 210 mm wide give (864 - 24) / 210 = 4.
    // The floor of 0.5 keeps a tiny viewport from giving a zero or negative scale.
    switch (zoomMode_) {
    case ZoomMode::PageWidth:
        return std::max(0.5, (room.width() - gap) / paper.width());
    case ZoomMode::WholePage:
        return std::max(0.5, std::min((room.width() - gap) / paper.width(), (room.height() - gap) / paper.height()));
    case ZoomMode::Percent:
        break;
    }
    return full * percent_ / 100.0;
}

QSizeF ReportViewer::pageSizePx(double s) const
{
    return document_.setup.paperMm * s;
}

void ReportViewer::relayout()
{
    const QSizeF page = pageSizePx(scale());
    const int gap = 2 * PageCanvas::kGap;
    canvas_->resize(int(std::ceil(page.width())) + gap, int(std::ceil(page.height())) + gap);
    canvas_->update();
}

void ReportViewer::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    if (zoomMode_ != ZoomMode::Percent)
        relayout();
}

void ReportViewer::scrollVertically(int steps)
{
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + steps * bar->singleStep());
}

void ReportViewer::scrollHorizontally(int steps)
{
    QScrollBar* bar = horizontalScrollBar();
    bar->setValue(bar->value() + steps * bar->singleStep());
}

void ReportViewer::scrollToTop()
{
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void ReportViewer::scrollToBottom()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

bool ReportViewer::atTop() const
{
    return verticalScrollBar()->value() <= verticalScrollBar()->minimum();
}

bool ReportViewer::atBottom() const
{
    // When the page fits the viewport, minimum and maximum coincide, so atTop and atBottom are
    // both true.
    return verticalScrollBar()->value() >= verticalScrollBar()->maximum();
}

void ReportViewer::setStatus(const QString& text)
{
    if (text == status_)
        return;
    status_ = text;
    emit statusChanged(status_);
}

} // namespace quelt::report
