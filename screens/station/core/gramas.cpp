#include "screens/station/core/gramas.h"

#include <cmath>
#include <limits>

namespace quelt::station {
namespace {

// Integer division rounding halves away from zero.
qint64 divideArredondando(qint64 n, qint64 d)
{
    const qint64 q = n / d;
    const qint64 r = n % d;
    if (2 * (r < 0 ? -r : r) >= d)
        return n < 0 ? q - 1 : q + 1;
    return q;
}

// Digits and one point, optionally signed; the value as an integer
// mantissa and the count of digits after the point.
struct Decimal {
    bool negativo = false;
    qint64 mantissa = 0;
    int casas = 0;
};

std::optional<Decimal> leDecimal(QStringView texto)
{
    const QStringView t = texto.trimmed();
    Decimal d;
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        d.negativo = t[i++] == QLatin1Char('-');
    bool digito = false;
    bool ponto = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('.') && !ponto) {
            ponto = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        digito = true;
        // Digits beyond what a weight can hold are dropped after the point
        // and refused before it.
        if (d.mantissa > (std::numeric_limits<qint64>::max() - 9) / 10) {
            if (ponto)
                continue;
            return std::nullopt;
        }
        d.mantissa = d.mantissa * 10 + (c.unicode() - '0');
        if (ponto)
            ++d.casas;
    }
    if (!digito)
        return std::nullopt;
    return d;
}

// No weight comes near a million tonnes: larger numbers are not weights,
// and keeping them out leaves room for every sum and difference.
constexpr qint64 kMaiorPeso = 1'000'000'000'000'000;

constexpr qint64 potencia10(int n)
{
    qint64 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

} // namespace

Gramas Gramas::DeQuilos(double quilos)
{
    const double g = std::round(quilos * 1000.0);
    if (!std::isfinite(g) || std::fabs(g) > double(kMaiorPeso))
        return Gramas();
    return Gramas(qint64(g));
}

std::optional<Gramas> Gramas::DeDecimal(QStringView texto, int casasImplicitas)
{
    const auto d = leDecimal(texto);
    if (!d)
        return std::nullopt;
    // value = mantissa * 10^(3 - casas - casasImplicitas) grams
    const int expoente = 3 - d->casas - casasImplicitas;
    qint64 g = 0;
    if (expoente >= 0) {
        if (expoente > 15)
            return std::nullopt;
        const qint64 p = potencia10(expoente);
        if (d->mantissa > std::numeric_limits<qint64>::max() / p)
            return std::nullopt;
        g = d->mantissa * p;
    } else {
        g = -expoente > 18 ? 0 : divideArredondando(d->mantissa, potencia10(-expoente));
    }
    if (g > kMaiorPeso)
        return std::nullopt;
    return Gramas(d->negativo ? -g : g);
}

std::optional<Gramas> Gramas::DeTexto(QStringView texto)
{
    QString t = texto.trimmed().toString();
    const qsizetype ponto = t.lastIndexOf(QLatin1Char('.'));
    const qsizetype virgula = t.lastIndexOf(QLatin1Char(','));
    if (ponto >= 0 && virgula >= 0) {
        // Both: the last one separates the decimals, the other groups.
        const QChar grupo = ponto > virgula ? QLatin1Char(',') : QLatin1Char('.');
        const QChar decimal = ponto > virgula ? QLatin1Char('.') : QLatin1Char(',');
        if (t.count(decimal) != 1)
            return std::nullopt;
        t.remove(grupo);
    }
    if (t.count(QLatin1Char(',')) > 1 || t.count(QLatin1Char('.')) > 1)
        return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return DeDecimal(t, 0);
}

QString Gramas::Texto() const
{
    const qint64 a = g_ < 0 ? -g_ : g_;
    return QStringLiteral("%1%2.%3")
        .arg(g_ < 0 ? QStringLiteral("-") : QString())
        .arg(a / 1000)
        .arg(a % 1000, 3, 10, QLatin1Char('0'));
}

Gramas MediaTruncada(Gramas total, int unidades)
{
    if (unidades <= 0)
        return Gramas();
    return Gramas(total.valor() / unidades);
}

std::vector<Gramas> DivideEmUnidades(Gramas total, int unidades)
{
    std::vector<Gramas> partes;
    if (unidades <= 0)
        return partes;
    const Gramas media = MediaTruncada(total, unidades);
    partes.assign(std::size_t(unidades), media);
    partes.back() = total - media * (unidades - 1);
    return partes;
}

bool IguaisEmCentesimos(Gramas a, Gramas b)
{
    return divideArredondando(a.valor(), 10) == divideArredondando(b.valor(), 10);
}

} // namespace quelt::station
