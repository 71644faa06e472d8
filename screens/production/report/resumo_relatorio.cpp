/*
 * Draws the closing section of a weighing report into a band: a bar chart of kilograms per hour,
 * then a yield table ending in a bold total row. Compoe drops what an earlier run added and walks
 * a cursor y down the band in millimetres; grafico and tabela take that cursor by reference and
 * leave it below what they drew. The band's height is set last, from where the cursor ended, so
 * the section grows with the number of products.
 */
#include "screens/production/report/resumo_relatorio.h"

#include <algorithm>

#include "platform/report/band.h"
#include "platform/text/format_float.h"

namespace quelt::production {

namespace {

// Usable width in millimetres, 197.3: a 210 mm sheet less 6.35 mm on each side. The chart, the
// table header and the last column derive from it.
constexpr double kLargura = 210.0 - 2 * 6.35;
constexpr double kLinha = 5.0;
constexpr double kAlturaGrafico = 42.0;
const QColor kBarra(30, 90, 168);
const QColor kCabecalhoTabela(220, 220, 220);

report::TextStyle estilo(double pontos, bool negrito = false, Qt::Alignment alinhamento = Qt::AlignLeft)
{
    report::TextStyle s;
    s.pointSize = pontos;
    s.bold = negrito;
    s.alignment = alinhamento | Qt::AlignVCenter;
    return s;
}

QString quilos(double valor)
{
    return text::FormatFloat(QStringLiteral("#,##0.000"), valor);
}

// The ratio is a fraction, so 0.853 is scaled to 85.3 before the percent sign. A missing ratio
// prints a dash, which keeps it apart from a real yield of zero.
QString percentual(const std::optional<double>& rendimento)
{
    return rendimento ? text::FormatFloat(QStringLiteral("#,##0.0"), *rendimento * 100) + QLatin1Char('%')
                      : QStringLiteral("—");
}

// Columns of the yield table: left edge and width.
struct Coluna {
    double x;
    double largura;
    Qt::Alignment alinhamento;
};
const Coluna kProduto{0, 22, Qt::AlignLeft};
const Coluna kDescricao{23, 62, Qt::AlignLeft};
const Coluna kCaixas{86, 18, Qt::AlignRight};
const Coluna kQuilos{105, 27, Qt::AlignRight};
const Coluna kMateriaPrima{133, 31, Qt::AlignRight};
// Takes the rest of the width, 197.3 - 165 = 32.3 mm, so the table ends flush with its header box.
const Coluna kRendimento{165, kLargura - 165, Qt::AlignRight};

} // namespace

// fixos_ records how many elements the band holds now, so fixed elements must be added before
// construction; those added later sit past that count and the next Compoe erases them.
ResumoRelatorio::ResumoRelatorio(report::Band& band, double topoMm)
    : band_(band), topoMm_(topoMm), fixos_(band.elements().size())
{
}

void ResumoRelatorio::Compoe(const ResumoDia& resumo, const std::map<qint64, ProdutoDoResumo>& produtos,
                             qint64 idOrdemProducao)
{
    auto& elementos = band_.elements();
    elementos.erase(elementos.begin() + std::ptrdiff_t(fixos_), elementos.end());
    double y = topoMm_ + 3;
    grafico(resumo, y);
    y += 4;
    tabela(resumo, produtos, idOrdemProducao, y);
    band_.heightMm = y + 2;
}

void ResumoRelatorio::grafico(const ResumoDia& resumo, double& y)
{
    band_.addText(QRectF(0, y, kLargura, 6), tr("Quilos por hora"), estilo(10, true));
    y += 6.5;
    const std::vector<QuilosHora> serie = resumo.QuilosPorHora();
    if (serie.empty()) {
        band_.addText(QRectF(0, y, kLargura, kLinha), tr("Nenhuma pesagem com horário."), estilo(9));
        y += kLinha + 1;
        return;
    }
    double maximo = 0;
    for (const QuilosHora& h : serie)
        maximo = std::max(maximo, h.quilos);
    // An hour gets 16 mm until the series no longer fits: 12 hours keep 16 mm, 13 shrink to about
    // 15.2 mm. The empty series has already returned, so the division is never by zero.
    const double passo = std::min(16.0, kLargura / double(serie.size()));
    const double topo = y + 4;  // room for the values above the tallest bar
    const double base = y + kAlturaGrafico;
    for (size_t i = 0; i < serie.size(); ++i) {
        const QuilosHora& h = serie[i];
        const double x = double(i) * passo;
        // Scaled against the heaviest hour, whose bar fills the 38 mm between topo and base: with
        // a maximum of 2000 kg, 500 kg gives 9.5 mm. Testing maximo avoids dividing by zero when
        // no hour has weight.
        const double altura = maximo > 0 ? (base - topo) * h.quilos / maximo : 0;
        if (altura > 0)
            band_.addBox(QRectF(x + 0.8, base - altura, passo - 1.6, altura), kBarra);
        if (h.quilos > 0)
            band_.addText(QRectF(x - 2, base - altura - 4, passo + 4, 4),
                          text::FormatFloat(QStringLiteral("#,##0"), h.quilos), estilo(6.5, false, Qt::AlignHCenter));
        band_.addText(QRectF(x, base + 0.5, passo, 4), h.hora.toString(QStringLiteral("HH'h'")),
                      estilo(6.5, false, Qt::AlignHCenter));
    }
    band_.addRule(base, 0, double(serie.size()) * passo, 0.3);
    y = base + 5;
}

void ResumoRelatorio::tabela(const ResumoDia& resumo, const std::map<qint64, ProdutoDoResumo>& produtos,
                             qint64 idOrdemProducao, double& y)
{
    band_.addText(QRectF(0, y, kLargura, 6), tr("Rendimento por produto"), estilo(10, true));
    y += 6.5;
    // Captures y by reference, so the same lambda writes on whatever row the cursor has reached.
    auto celula = [&](const Coluna& c, const QString& texto, bool negrito) {
        band_.addText(QRectF(c.x, y, c.largura, kLinha), texto, estilo(8.5, negrito, c.alinhamento));
    };
    band_.addBox(QRectF(0, y, kLargura, kLinha), kCabecalhoTabela);
    celula(kProduto, tr("Produto"), true);
    celula(kDescricao, tr("Descrição"), true);
    celula(kCaixas, tr("Caixas"), true);
    celula(kQuilos, tr("Kg em caixas"), true);
    celula(kMateriaPrima, tr("Kg matéria-prima"), true);
    celula(kRendimento, tr("Rendimento"), true);
    y += kLinha + 0.5;
    auto linha = [&](const RendimentoProduto& r, const QString& codigo, const QString& descricao, bool negrito) {
        celula(kProduto, codigo, negrito);
        celula(kDescricao, descricao, negrito);
        celula(kCaixas, text::FormatFloat(QStringLiteral("#,##0"), r.pesagens), negrito);
        celula(kQuilos, quilos(r.quilos), negrito);
        // Follows the presence of the ratio, not the weight itself, so this column and the yield
        // show their dashes together.
        celula(kMateriaPrima, r.rendimento ? quilos(r.quilosMateriaPrima) : QStringLiteral("—"), negrito);
        celula(kRendimento, percentual(r.rendimento), negrito);
        y += kLinha;
    };
    for (const RendimentoProduto& r : resumo.RendimentoPorProduto()) {
        // A product absent from the map still gets its row, with its sequential number as code and
        // no description.
        const auto it = produtos.find(r.sequencialProduto);
        linha(r, it != produtos.end() ? it->second.codigo : QString::number(r.sequencialProduto),
              it != produtos.end() ? it->second.descricao : QString(), false);
    }
    band_.addRule(y + 0.2, 0, kLargura, 0.3);
    y += 0.5;
    linha(resumo.RendimentoTotal(), tr("Ordem %1").arg(idOrdemProducao), tr("Total da ordem"), true);
    band_.addText(QRectF(0, y, kLargura, 4),
                  tr("Rendimento = kg em caixas / kg de matéria-prima consumida (menos os retornos); "
                     "\"—\" onde a ordem não consome matéria-prima."),
                  estilo(6.5));
    y += 4;
}

} // namespace quelt::production
