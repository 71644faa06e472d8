#pragma once

#include <QString>
#include <QVariant>
#include <deque>
#include <functional>
#include <memory>

#include "platform/report/band.h"
#include "platform/report/report_document.h"
#include "platform/report/report_source.h"

namespace quelt::report {

// A group of rows sharing a break value. An inner group also breaks
// whenever an outer group does.
class Group {
public:
    Group(QString breakField, std::function<QVariant()> breakKey)
        : breakField_(std::move(breakField)), breakKey_(std::move(breakKey)) {}

    Band header{QStringLiteral("groupHeader")};
    Band footer{QStringLiteral("groupFooter")};

    const QString& breakField() const { return breakField_; }
    const std::function<QVariant()>& breakKey() const { return breakKey_; }

private:
    QString breakField_;
    std::function<QVariant()> breakKey_;
};

// A running sum and count of a field over the rows of a group (reset when
// the group starts) or of the whole report. Every row counts, whether its
// detail band prints or not.
class Total {
public:
    Total(QString field, const Group* scope) : field_(std::move(field)), scope_(scope) {}
    double sum() const { return sum_; }
    int count() const { return count_; }
    const QString& field() const { return field_; }
    const Group* scope() const { return scope_; }

    void reset() { sum_ = 0; count_ = 0; }
    void add(const QVariant& v);

private:
    QString field_;
    const Group* scope_;
    double sum_ = 0;
    int count_ = 0;
};

// A banded report: page header and footer, nested groups with headers and
// footers, a detail band printed for each row of the source, and a summary.
// Generate() runs the band events and lays the bands out on pages; the
// resulting document is drawn the same way on screen, printer and PDF.
class Report {
public:
    explicit Report(QString title = {});
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    QString title;
    PageSetup pageSetup;

    Band pageHeader{QStringLiteral("pageHeader")};
    Band pageFooter{QStringLiteral("pageFooter")};
    Band detail{QStringLiteral("detail")};
    Band summary{QStringLiteral("summary")};

    // Runs once as generation starts (bands may be shown or hidden here).
    std::function<void()> beforePrint;

    void setSource(ReportSource* source) { source_ = source; }
    ReportSource* source() const { return source_; }
    // A field of the source's current row (null without a source).
    QVariant value(const QString& field) const;

    // Groups are added from the outermost to the innermost.
    Group& addGroup(const QString& breakField);
    Group& addGroup(std::function<QVariant()> breakKey);
    int groupCount() const { return int(groups_.size()); }
    Group& group(int index) { return groups_[size_t(index)]; }

    // A sum of `field` over the rows of `scope` (nullptr: the whole report).
    Total& addTotal(const QString& field, const Group* scope = nullptr);

    ReportDocument Generate();

private:
    QVariant keyOf(const Group& group) const;

    ReportSource* source_ = nullptr;
    std::deque<Group> groups_;
    std::deque<Total> totals_;
};

} // namespace quelt::report
