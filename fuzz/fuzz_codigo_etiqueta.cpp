// Fuzz target: telling a label's kind and cutting its fields.
#include <cstddef>
#include <cstdint>

#include "devices/codigo_etiqueta.h"

using namespace quelt::devices;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const QString code = QString::fromLatin1(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    const QString trimmed = code.trimmed();
    switch (TipoDaEtiqueta(code)) {
    case TipoEtiqueta::Pallet:
        (void)IdPalletDaEtiqueta(code);
        break;
    case TipoEtiqueta::Gancheira:
        if (IdGancheiraDaEtiqueta(code).size() > 15)
            __builtin_trap();
        break;
    case TipoEtiqueta::LoteAgrupado:
        if (const auto lote = LeEtiquetaLoteAgrupado(code)) {
            if (MontaEtiquetaLoteAgrupado(lote->origem, qint64(lote->id), qint64(lote->codigoProduto)) != trimmed.left(19))
                __builtin_trap();
        }
        break;
    case TipoEtiqueta::Rastreabilidade: {
        const EtiquetaRastreabilidade r = LeEtiquetaRastreabilidade(code);
        const QString rewritten = ReescreveEtiquetaRastreabilidade(code);
        if (rewritten.size() > trimmed.size() || (r.banda != 0 && r.tamanhoPadrao && rewritten.size() != 16))
            __builtin_trap();
        break;
    }
    case TipoEtiqueta::Caixa:
        break;
    }
    const QString field = CortaCampoEtiqueta(code, int(data[0]) - 8, int(data[1]) - 8);
    if (field.size() > trimmed.size())
        __builtin_trap();
    return 0;
}
