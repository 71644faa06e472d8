#pragma once

#include <QWidget>
#include <vector>

#include "screens/production/resumo_dia.h"

namespace quelt::screens {

// A strip chart of the kilograms weighed per hour on the line over the day:
// one bar per hour with its kilograms above it and the hour below it, and
// the kilograms of the last hour beside the title.
class GraficoQuilosHora : public QWidget {
    Q_OBJECT
public:
    explicit GraficoQuilosHora(QWidget* parent = nullptr);

    void SetSerie(std::vector<production::QuilosHora> serie, double quilosUltimaHora);
    const std::vector<production::QuilosHora>& Serie() const { return serie_; }
    // The caption beside the bars ("kg/h · última hora: 1.234 kg").
    QString Legenda() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<production::QuilosHora> serie_;
    double quilosUltimaHora_ = 0;
};

} // namespace quelt::screens
