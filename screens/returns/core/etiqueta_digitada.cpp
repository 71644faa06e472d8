/*
 * Pads a typed box number with zeros to the full label length and reports how many characters it
 * lacked.
 */
#include "screens/returns/core/etiqueta_digitada.h"

namespace quelt::returns {

EtiquetaCompletada CompletaEtiqueta(const QString& texto, std::optional<int> qtdDigitosNumeroCaixa)
{
    const int tamanho = int(texto.size());
    if (texto == QLatin1String("PA") || tamanho >= kTamanhoEtiqueta || tamanho == 0 || qtdDigitosNumeroCaixa == tamanho)
        return {texto, 0};
    const int qtdDig = kTamanhoEtiqueta - tamanho;
    const QChar primeira = texto.front();
    if (primeira == QLatin1Char('R') || primeira == QLatin1Char('A'))
        return {primeira + QString(qtdDig, QLatin1Char('0')) + texto.mid(1), qtdDig};
    // "123" lacks 13 characters, so it becomes "R", 12 zeros and "123", 16 in all.
    return {QLatin1Char('R') + QString(qtdDig - 1, QLatin1Char('0')) + texto, qtdDig};
}

} // namespace quelt::returns
