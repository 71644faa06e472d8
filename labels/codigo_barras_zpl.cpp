/*
 * Turns a field's bytes into a grid of modules through libzint. The label symbology is mapped to
 * zint's code, the data encoded, and zint's packed rows unpacked into one entry per module. Each
 * failure returns nothing and leaves its reason in *erro, which may be null.
 */
#include "labels/codigo_barras_zpl.h"

#include <zint.h>

#include <memory>

namespace quelt::labels {
namespace {

// Frees the symbol on each return, a failed encode included; errtxt and text are copied into
// QStrings before that.
struct LiberaSimbolo {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

int codigoZint(SimbologiaZpl s)
{
    switch (s) {
    case SimbologiaZpl::Code128: return BARCODE_CODE128;
    case SimbologiaZpl::Code128B: return BARCODE_CODE128B;
    case SimbologiaZpl::Code39:
    case SimbologiaZpl::Code39Digito: return BARCODE_CODE39;
    case SimbologiaZpl::Intercalado25: return BARCODE_C25INTER;
    case SimbologiaZpl::Ean13: return BARCODE_EANX;
    case SimbologiaZpl::UpcA: return BARCODE_UPCA;
    case SimbologiaZpl::QrCode: return BARCODE_QRCODE;
    }
    return BARCODE_CODE128;
}

} // namespace

std::optional<SimboloZpl> CodificaSimboloZpl(SimbologiaZpl simbologia, const QByteArray& dados, QString* erro)
{
    if (dados.isEmpty()) {
        if (erro)
            *erro = QStringLiteral("no data");
        return std::nullopt;
    }
    std::unique_ptr<zint_symbol, LiberaSimbolo> s(ZBarcode_Create());
    if (!s) {
        if (erro)
            *erro = QStringLiteral("out of memory");
        return std::nullopt;
    }
    s->symbology = codigoZint(simbologia);
    s->input_mode = DATA_MODE;  // the bytes as the printer gets them
    // Both Code 39 variants share one zint symbology; this option alone adds the check digit.
    if (simbologia == SimbologiaZpl::Code39Digito)
        s->option_2 = 1;
    const int r = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(dados.constData()),
                                  int(dados.size()));
    // Results below ZINT_ERROR are warnings: the symbol was still made and is used.
    if (r >= ZINT_ERROR) {
        if (erro)
            *erro = QString::fromLatin1(s->errtxt);
        return std::nullopt;
    }
    SimboloZpl simbolo;
    simbolo.largura = s->width;
    simbolo.linhas = s->rows;
    simbolo.modulos.resize(size_t(s->width) * size_t(s->rows));
    // Zint packs eight modules to a byte, lowest bit first: column 10 is bit 2 of byte 1.
    for (int y = 0; y < s->rows; ++y)
        for (int x = 0; x < s->width; ++x)
            simbolo.modulos[size_t(y) * size_t(s->width) + size_t(x)] = (s->encoded_data[y][x >> 3] >> (x & 7)) & 1;
    simbolo.legenda = QString::fromUtf8(reinterpret_cast<const char*>(s->text));
    return simbolo;
}

} // namespace quelt::labels
