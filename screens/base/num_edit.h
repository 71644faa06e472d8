#pragma once

#include <QLineEdit>

namespace quelt::screens {

// Numeric edit box: right-aligned, thousands separators shown, 2 decimals
// unless told otherwise.
class TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget* parent = nullptr);

    int Decimals() const { return decimals_; }
    void SetDecimals(int decimals);

    double Value() const;
    void SetValue(double value);

private:
    void reformat();

    int decimals_ = 2;
};

} // namespace quelt::screens
