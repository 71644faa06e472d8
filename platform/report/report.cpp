/*
 * Turns a report's bands and source rows into pages of positioned items. Generate walks the rows,
 * finds group breaks and hands each band to the Paginator, which runs its events, has layOut
 * measure and position its elements, and puts the items on the current page. Layout works in
 * millimetres from the band's corner; put turns that into paper coordinates. Totals, source
 * position and page cursor are shared with the band events, so the order of steps in Generate
 * decides what a handler reads.
 */
#include "platform/report/report.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>

namespace quelt::report {
namespace {

// Slack for comparisons of positions, so that rounding does not push an exactly fitting item to
// the next page.
constexpr double kEpsilonMm = 0.001;

// A band laid out: its items relative to the band's top-left corner.
struct LaidBand {
    std::vector<PageItem> items;
    double heightMm = 0;
};

PageItem textItem(const QRectF& rectMm, const QString& text, const TextStyle& style)
{
    PageItem item;
    item.kind = PageItem::Kind::Text;
    item.rectMm = rectMm;
    item.text = text;
    item.style = style;
    return item;
}

// Measures with the font used for drawing, in report units, so lines break where the drawn text
// needs it. The line height is set even for empty text, which gives no lines.
QStringList wrapLines(const QString& text, const TextStyle& style, double widthMm, double* lineHeightMm)
{
    const QFont font = reportFont(style);
    *lineHeightMm = QFontMetricsF(font).lineSpacing() / unitsPerMm();
    QStringList lines;
    if (text.isEmpty())
        return lines;
    QTextLayout layout(text, font);
    QTextOption option;
    // Breaks inside a word only when the word alone is wider than the memo.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(widthMm * unitsPerMm());
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// Memos grow to hold their wrapped text; whatever lies below a memo moves
// down by its growth, and so does the band's bottom.
LaidBand layOut(const Band& band)
{
    struct Growth {
        double bottomMm;
        double byMm;
    };
    // Memos are measured in a first pass because an element's shift may depend on a memo added
    // after it. Keeping the lines also means each memo's value function runs once per layout.
    std::vector<Growth> growths;
    std::vector<std::pair<const Element*, QStringList>> memos;
    for (const Element& e : band.elements()) {
        if (!e.visible || e.kind != Element::Kind::Memo)
            continue;
        double lineHeight = 0;
        QStringList lines = wrapLines(e.currentText(), e.style, e.rectMm.width(), &lineHeight);
        // Three lines of 4 mm need 12 mm; in a 5 mm frame the memo grows by 7 mm. A frame that is
        // high enough keeps its size.
        const double needed = lines.size() * lineHeight;
        if (needed > e.rectMm.height())
            growths.push_back({e.rectMm.bottom(), needed - e.rectMm.height()});
        memos.emplace_back(&e, std::move(lines));
    }
    // Adds up the growth of the memos whose designed bottom is at or above the given position.
    // Both sides are designed positions, so the order of the elements does not matter.
    auto shiftFor = [&](double topMm) {
        double shift = 0;
        for (const Growth& g : growths)
            if (topMm >= g.bottomMm - kEpsilonMm)
                shift += g.byMm;
        return shift;
    };

    LaidBand laid;
    // The band's bottom is shifted like an element: a 10 mm band whose memo ends at 8 mm and grows
    // by 7 mm becomes 17 mm high.
    laid.heightMm = band.heightMm + shiftFor(band.heightMm);
    for (const Element& e : band.elements()) {
        if (!e.visible)
            continue;
        const QRectF r = e.rectMm.translated(0, shiftFor(e.rectMm.top()));
        switch (e.kind) {
        case Element::Kind::Text:
            laid.items.push_back(textItem(r, e.currentText(), e.style));
            break;
        case Element::Kind::Memo: {
            auto it = std::find_if(memos.begin(), memos.end(), [&](const auto& m) { return m.first == &e; });
            double lineHeight = QFontMetricsF(reportFont(e.style)).lineSpacing() / unitsPerMm();
            for (int i = 0; i < it->second.size(); ++i)
                laid.items.push_back(textItem(QRectF(r.left(), r.top() + i * lineHeight, r.width(), lineHeight),
                                              it->second[i], e.style));
            break;
        }
        case Element::Kind::Box:
        case Element::Kind::Line: {
            PageItem item;
            item.kind = e.kind == Element::Kind::Box ? PageItem::Kind::Box : PageItem::Kind::Line;
            item.rectMm = r;
            item.fill = e.fill;
            item.pen = e.pen;
            item.penWidthMm = e.penWidthMm;
            laid.items.push_back(item);
            break;
        }
        case Element::Kind::Image: {
            PageItem item;
            item.kind = PageItem::Kind::Image;
            item.rectMm = r;
            item.image = e.image;
            laid.items.push_back(item);
            break;
        }
        }
    }
    return laid;
}

// Places bands one below the other between the page header and footer,
// opening pages as needed and splitting a band taller than a page.
class Paginator {
public:
    explicit Paginator(Report& report) : report_(report), area_(report.pageSetup.printableMm())
    {
        document_.setup = report.pageSetup;
        document_.title = report.title;
    }

    // Sets the body's limits in paper coordinates. With the default A4 margins the area runs from
    // 6.35 to 290.65 mm, and a visible 10 mm footer ends the body at 280.65 mm. The body top is
    // read after the header has printed, so it includes any growth of the header's memos.
    void startPage()
    {
        document_.pages.emplace_back();
        cursor_ = area_.top();
        bodyBottom_ = area_.bottom() - (report_.pageFooter.visible ? report_.pageFooter.heightMm : 0);
        print(report_.pageHeader, /*pageBand=*/true);
        bodyTop_ = cursor_;
    }

    void finishPage()
    {
        Band& footer = report_.pageFooter;
        // The handler runs before visibility is tested, so it can still hide the footer on this
        // page.
        if (footer.beforePrint)
            footer.beforePrint();
        if (!footer.visible)
            return;
        LaidBand laid = layOut(footer);
        put(laid.items, area_.bottom() - laid.heightMm);
        if (footer.afterPrint)
            footer.afterPrint();
    }

    // The handler may change the band's elements or hide it, so it runs before the layout. A
    // hidden band takes no space and skips afterPrint.
    void print(Band& band, bool pageBand = false)
    {
        if (band.beforePrint)
            band.beforePrint();
        if (!band.visible)
            return;
        LaidBand laid = layOut(band);
        // The page header bypasses place: that could open a new page, which would print the header
        // again without end.
        if (pageBand) {
            put(laid.items, cursor_);
            cursor_ += laid.heightMm;
        } else {
            place(std::move(laid));
        }
        if (band.afterPrint)
            band.afterPrint();
    }

    ReportDocument take() { return std::move(document_); }

private:
    void newPage()
    {
        finishPage();
        startPage();
    }

    void put(const std::vector<PageItem>& items, double topMm)
    {
        auto& page = document_.pages.back().items;
        for (PageItem item : items) {
            item.rectMm.translate(area_.left(), topMm);
            page.push_back(std::move(item));
        }
    }

    // Expects a started page. A band that fits a whole body is kept together: with 30 mm left of a
    // 250 mm body, a 40 mm band moves to the next page.
    void place(LaidBand laid)
    {
        const double bodyHeight = bodyBottom_ - bodyTop_;
        if (laid.heightMm <= bodyBottom_ - cursor_ + kEpsilonMm) {
            put(laid.items, cursor_);
            cursor_ += laid.heightMm;
            return;
        }
        if (laid.heightMm <= bodyHeight + kEpsilonMm) {
            newPage();
            put(laid.items, cursor_);
            cursor_ += laid.heightMm;
            return;
        }
        // Taller than a page: what fits here, the rest on the following pages.
        std::vector<PageItem> items = std::move(laid.items);
        double height = laid.heightMm;
        // At the start of each round, item positions are relative to the cursor.
        for (;;) {
            const double available = bodyBottom_ - cursor_;
            std::vector<PageItem> fit, rest;
            for (PageItem& item : items)
                (item.rectMm.bottom() <= available + kEpsilonMm ? fit : rest).push_back(std::move(item));
            if (fit.empty() && !rest.empty()) {
                // Nothing was printed, so the items keep their positions and are tried again from
                // the top of a fresh page.
                if (cursor_ > bodyTop_ + kEpsilonMm) {
                    items = std::move(rest);
                    newPage();
                    continue;
                }
                // Even a whole page cannot hold this item: print it anyway.
                auto top = std::min_element(rest.begin(), rest.end(), [](const PageItem& a, const PageItem& b) {
                    return a.rectMm.top() < b.rectMm.top();
                });
                // Forcing out the topmost item makes sure a round on a fresh page uses up at least
                // one, so the loop ends.
                fit.push_back(std::move(*top));
                rest.erase(top);
            }
            put(fit, cursor_);
            if (rest.empty()) {
                cursor_ = std::min(cursor_ + height, bodyBottom_);
                return;
            }
            // The rest is moved up so its topmost item starts the next page: tops of 205 and 210
            // mm become 0 and 5, and a height of 300 mm becomes 95.
            double cut = rest.front().rectMm.top();
            for (const PageItem& item : rest)
                cut = std::min(cut, item.rectMm.top());
            for (PageItem& item : rest)
                item.rectMm.translate(0, -cut);
            height -= cut;
            items = std::move(rest);
            newPage();
        }
    }

    Report& report_;
    QRectF area_;
    ReportDocument document_;
    double cursor_ = 0;
    double bodyTop_ = 0;
    double bodyBottom_ = 0;
};

} // namespace

// A null value raises the count but not the sum.
void Total::add(const QVariant& v)
{
    ++count_;
    if (v.isValid() && !v.isNull())
        sum_ += v.toDouble();
}

Report::Report(QString reportTitle) : title(std::move(reportTitle)) {}

QVariant Report::value(const QString& field) const
{
    return source_ != nullptr ? source_->value(field) : QVariant();
}

Group& Report::addGroup(const QString& breakField)
{
    // The deque keeps earlier groups at their addresses, which totals hold as their scope.
    groups_.emplace_back(breakField, std::function<QVariant()>());
    return groups_.back();
}

Group& Report::addGroup(std::function<QVariant()> breakKey)
{
    groups_.emplace_back(QString(), std::move(breakKey));
    return groups_.back();
}

Total& Report::addTotal(const QString& field, const Group* scope)
{
    totals_.emplace_back(field, scope);
    return totals_.back();
}

QVariant Report::keyOf(const Group& group) const
{
    // A break function takes precedence over the field name.
    return group.breakKey() ? group.breakKey()() : value(group.breakField());
}

ReportDocument Report::Generate()
{
    // Clears what an earlier run left in the totals.
    for (Total& t : totals_)
        t.reset();
    if (beforePrint)
        beforePrint();

    // Built after the report's beforePrint, because the constructor copies the page setup and
    // title that the handler may change.
    Paginator pages(*this);
    pages.startPage();

    const int rows = source_ != nullptr ? source_->rowCount() : 0;
    const int levels = groupCount();
    std::vector<QVariant> previous(static_cast<size_t>(levels));
    for (int row = 0; row < rows; ++row) {
        source_->moveTo(row);
        std::vector<QVariant> keys;
        for (const Group& g : groups_)
            keys.push_back(keyOf(g));

        // The outermost group whose value changed; inner groups break with it.
        int breakLevel = levels;
        // The first row opens every group. Going from keys (A, 2) to (B, 2) breaks at level 0, so
        // the inner group also restarts although its own value is the same.
        for (int g = 0; g < levels; ++g) {
            if (row == 0 || keys[size_t(g)] != previous[size_t(g)]) {
                breakLevel = g;
                break;
            }
        }
        if (row > 0 && breakLevel < levels) {
            source_->moveTo(row - 1);  // footers see the last row of their group
            // Footers close from the innermost group outwards, before the totals are reset, so
            // they still read the finished group's sums.
            for (int g = levels - 1; g >= breakLevel; --g)
                pages.print(groups_[size_t(g)].footer);
            source_->moveTo(row);
        }
        // Headers open from the outermost group inwards; each group's totals are already zero when
        // its header prints.
        for (int g = breakLevel; g < levels; ++g) {
            for (Total& t : totals_)
                if (t.scope() == &groups_[size_t(g)])
                    t.reset();
            pages.print(groups_[size_t(g)].header);
        }
        pages.print(detail);
        // Rows are added after the detail band, so its events read totals without the current row.
        // A total with no field only counts.
        for (Total& t : totals_)
            t.add(t.field().isEmpty() ? QVariant() : value(t.field()));
        previous = std::move(keys);
    }
    if (rows > 0) {
        // Closes all groups on the last row, where the source stays for the summary. Without rows
        // no group band prints.
        source_->moveTo(rows - 1);
        for (int g = levels - 1; g >= 0; --g)
            pages.print(groups_[size_t(g)].footer);
    }
    pages.print(summary);
    // Other pages are finished when the next one opens; the last has to be finished here.
    pages.finishPage();
    return pages.take();
}

} // namespace quelt::report
