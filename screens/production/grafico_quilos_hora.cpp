/*
 * Draws a day's kilos per hour as bars under a caption. SetSerie() stores the series and the last
 * hour's kilos and asks for a repaint, and paintEvent() works out the whole layout from them and
 * the current size. Bars are scaled to the largest hour of the series; with an empty series only
 * the caption is drawn.
 */
#include "screens/production/grafico_quilos_hora.h"

#include <QPainter>
#include <algorithm>

#include "platform/text/format_float.h"

namespace quelt::screens {

namespace {

const QColor kBarra(30, 90, 168);
constexpr int kAltura = 96;

} // namespace

GraficoQuilosHora::GraficoQuilosHora(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("grfQuilosHora"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void GraficoQuilosHora::SetSerie(std::vector<production::QuilosHora> serie, double quilosUltimaHora)
{
    serie_ = std::move(serie);
    quilosUltimaHora_ = quilosUltimaHora;
    update();
}

QString GraficoQuilosHora::Legenda() const
{
    if (serie_.empty())
        return tr("Quilos por hora: sem pesagens no dia");
    return tr("Quilos por hora · última hora: %1 kg").arg(text::FormatFloat(QStringLiteral("#,##0"), quilosUltimaHora_));
}

QSize GraficoQuilosHora::sizeHint() const
{
    return {600, kAltura};
}

QSize GraficoQuilosHora::minimumSizeHint() const
{
    return {300, kAltura};
}

void GraficoQuilosHora::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    QFont titulo = font();
    titulo.setBold(true);
    p.setFont(titulo);
    const QFontMetrics mt(titulo);
    const QRect r = rect().adjusted(2, 2, -2, -2);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(r.left(), r.top(), r.width(), mt.height()), Qt::AlignLeft | Qt::AlignVCenter, Legenda());
    if (serie_.empty())
        return;

    QFont pequena = font();
    // A font sized in pixels reports a point size of -1; the lower limit of 8 covers that case
    // too.
    pequena.setPointSizeF(std::max(8.0, font().pointSizeF() - 2));
    p.setFont(pequena);
    const QFontMetrics fm(pequena);
    const int topo = r.top() + mt.height() + fm.height() + 2;  // room for the values above the bars
    const int base = r.bottom() - fm.height() - 1;             // room for the hours below
    const int n = int(serie_.size());
    // The width is shared among at least 12 hours, so a short series keeps narrow bars: 600 pixels
    // and 3 hours give steps of 50, not 200.
    const int passo = std::max(1, r.width() / std::max(n, 12));
    double maximo = 0;
    for (const auto& h : serie_)
        maximo = std::max(maximo, h.quilos);
    for (int i = 0; i < n; ++i) {
        const auto& h = serie_[size_t(i)];
        const int x = r.left() + i * passo;
        // With 50 pixels available and a maximum of 400, an hour of 100 kilos gets 12 pixels, 12.5
        // cut down. If every hour is 0, the test avoids a division by zero and the bars have no
        // height.
        const int altura = maximo > 0 ? int((base - topo) * (h.quilos / maximo)) : 0;
        const QRect barra(x + 2, base - altura, passo - 4, altura);
        p.fillRect(barra, kBarra);
        p.setPen(palette().color(QPalette::WindowText));
        // An hour without kilos shows no value but keeps its place and its label.
        if (h.quilos > 0)
            p.drawText(QRect(x, base - altura - fm.height() - 1, passo, fm.height()), Qt::AlignHCenter | Qt::AlignBottom,
                       text::FormatFloat(QStringLiteral("#,##0"), h.quilos));
        p.drawText(QRect(x, base + 1, passo, fm.height()), Qt::AlignHCenter | Qt::AlignTop,
                   h.hora.toString(QStringLiteral("HH'h'")));
    }
    // The line lies just below the bars, whose last pixel row is base - 1, and ends with the last
    // hour rather than at the widget's edge.
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.drawLine(r.left(), base, r.left() + n * passo, base);
}

} // namespace quelt::screens
