/*
 * Conversions for the stop control that keep nothing between calls: idle minutes to timer
 * milliseconds, elapsed seconds to stopwatch text, program to its stored code.
 */
#include "screens/production/parada_producao.h"

#include <cmath>
#include <limits>

namespace quelt::production {

int IntervaloOciosoMs(const QVariant& minutos)
{
    constexpr int kPadraoMs = 30'000;
    bool ok = false;
    const double valor = minutos.isNull() ? 0 : minutos.toDouble(&ok);
    // The negated comparison also sends NaN, which compares false with any number, to the default.
    if (!ok || !(valor > 0))
        return kPadraoMs;
    const double ms = std::round(valor * 60'000.0);
    if (ms >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    // A tiny value such as 0.000001 minutes rounds to 0 ms and is raised to 1.
    return ms < 1 ? 1 : int(ms);
}

QString TextoCronometro(qint64 segundos)
{
    if (segundos < 0)
        segundos = 0;
    const qint64 horas = segundos / 3600;
    const qint64 minutos = (segundos / 60) % 60;
    const qint64 resto = segundos % 60;
    return QStringLiteral("%1:%2:%3")
        .arg(horas, 2, 10, QLatin1Char('0'))
        .arg(minutos, 2, 10, QLatin1Char('0'))
        .arg(resto, 2, 10, QLatin1Char('0'));
}

QString OrigemParada(TPrograma programa)
{
    return programa == TPrograma::EntradaProducao ? QStringLiteral("0") : QStringLiteral("1");
}

} // namespace quelt::production
