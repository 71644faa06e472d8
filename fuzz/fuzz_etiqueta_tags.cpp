// Fuzz target: filling a label template with column values. Whatever the
// template and the values, a value never adds a printer command: the output
// holds no more "~" than the template and no more "^" than the template plus
// one "^FH" per field of it.
#include <cstddef>
#include <cstdint>

#include "labels/label_text.h"

using namespace quelt::labels;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input is the template, then the values, separated by NUL bytes.
    const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0');
    const QString modelo = QString::fromUtf8(parts.value(0));
    QList<ColunaEtiqueta> colunas;
    for (int i = 1; i < parts.size(); ++i)
        colunas.append({QStringLiteral("C%1").arg(i), QString::fromUtf8(parts[i])});
    const QString texto = SubstituirTags(modelo, colunas);

    qsizetype campos = 0;
    for (qsizetype i = 0; i + 2 < modelo.size(); ++i)
        if (modelo[i] == QLatin1Char('^') && modelo[i + 1].toUpper() == QLatin1Char('F')
            && (modelo[i + 2].toUpper() == QLatin1Char('D') || modelo[i + 2].toUpper() == QLatin1Char('V')))
            ++campos;
    if (texto.count(QLatin1Char('~')) > modelo.count(QLatin1Char('~')))
        __builtin_trap();
    if (texto.count(QLatin1Char('^')) > modelo.count(QLatin1Char('^')) + campos)
        __builtin_trap();
    return 0;
}
