/*
 * Declares a scrollable viewer that holds its own report document, the current page and the zoom.
 * The page commands all go through gotoPage, which brings any number into range, so callers need
 * no bounds checks of their own.
 */
#pragma once

#include <QScrollArea>

#include "platform/report/report_document.h"

namespace quelt::report {

class PageCanvas;

// Shows one page of a generated report at a time, at a zoom.
class ReportViewer : public QScrollArea {
    Q_OBJECT
public:
    // PageWidth and WholePage follow the viewport and are worked out again on each resize; Percent
    // stays fixed.
    enum class ZoomMode { PageWidth, WholePage, Percent };

    explicit ReportViewer(QWidget* parent = nullptr);

    void setDocument(ReportDocument document);
    const ReportDocument& document() const { return document_; }
    int pageCount() const { return document_.pageCount(); }
    int currentPage() const { return page_; }  // 1-based; 0 when empty

    void gotoPage(int page);
    void firstPage() { gotoPage(1); }
    void priorPage() { gotoPage(page_ - 1); }
    void nextPage() { gotoPage(page_ + 1); }
    void lastPage() { gotoPage(pageCount()); }

    // The percentage is limited to 10..400 and is used only in Percent mode.
    void setZoom(ZoomMode mode, int percent = 100);
    ZoomMode zoomMode() const { return zoomMode_; }
    int zoomPercent() const;

    // Scrolling inside the page, in the scroll bars' single steps.
    void scrollVertically(int steps);
    void scrollHorizontally(int steps);
    void scrollToTop();
    void scrollToBottom();
    bool atTop() const;
    bool atBottom() const;

    QString statusText() const { return status_; }

signals:
    void pageChanged(int page);
    void statusChanged(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QSizeF pageSizePx(double scale) const;
    double scale() const;
    void relayout();
    void setStatus(const QString& text);

    ReportDocument document_;
    PageCanvas* canvas_;
    int page_ = 0;
    ZoomMode zoomMode_ = ZoomMode::PageWidth;
    int percent_ = 100;
    QString status_;
};

} // namespace quelt::report
