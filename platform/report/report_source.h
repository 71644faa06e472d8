#pragma once

#include <QString>
#include <QVariant>
#include <functional>

namespace quelt::sql {
class Dataset;
}

namespace quelt::report {

// The rows a report runs over. The report moves the source to each row in
// turn (and back to a group's last row before printing its footers), so
// band events read the row they print from the source itself.
class ReportSource {
public:
    virtual ~ReportSource() = default;
    virtual int rowCount() const = 0;
    virtual void moveTo(int row) = 0;
    // A field of the current row (null when absent or null).
    virtual QVariant value(const QString& field) const = 0;
};

// Rows of a dataset (an open query or an in-memory list).
class DatasetSource : public ReportSource {
public:
    explicit DatasetSource(sql::Dataset& dataset) : dataset_(dataset) {}
    int rowCount() const override;
    void moveTo(int row) override;
    QVariant value(const QString& field) const override;

private:
    sql::Dataset& dataset_;
};

// Rows supplied by callbacks: the count, and a field of a given row.
class CallbackSource : public ReportSource {
public:
    CallbackSource(std::function<int()> count, std::function<QVariant(int row, const QString& field)> value)
        : count_(std::move(count)), value_(std::move(value)) {}
    int rowCount() const override { return count_(); }
    void moveTo(int row) override { row_ = row; }
    QVariant value(const QString& field) const override { return value_(row_, field); }
    int currentRow() const { return row_; }

private:
    std::function<int()> count_;
    std::function<QVariant(int, const QString&)> value_;
    int row_ = 0;
};

} // namespace quelt::report
