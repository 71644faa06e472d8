#pragma once

#include <QCoreApplication>
#include <QString>
#include <map>

#include "screens/production/resumo_dia.h"

namespace quelt::report {
class Band;
}

namespace quelt::production {

// Code and description of a product of the yield table.
struct ProdutoDoResumo {
    QString codigo;
    QString descricao;
};

// The order's day at a glance closing the weighing report: a bar chart of
// the kilograms weighed per hour and the yield table per product with the
// order's line. Drawn with the report's own elements (texts, boxes, rules),
// so the preview, the printer and the PDF draw the same vector chart and
// the table stays text.
class ResumoRelatorio {
    Q_DECLARE_TR_FUNCTIONS(quelt::production::ResumoRelatorio)

public:
    // Composes below `topoMm` of `band`; the band's elements present now
    // stay, and each Compoe replaces what the one before it added.
    ResumoRelatorio(report::Band& band, double topoMm);

    void Compoe(const ResumoDia& resumo, const std::map<qint64, ProdutoDoResumo>& produtos, qint64 idOrdemProducao);

private:
    void grafico(const ResumoDia& resumo, double& y);
    void tabela(const ResumoDia& resumo, const std::map<qint64, ProdutoDoResumo>& produtos, qint64 idOrdemProducao,
                double& y);

    report::Band& band_;
    double topoMm_;
    size_t fixos_;
};

} // namespace quelt::production
