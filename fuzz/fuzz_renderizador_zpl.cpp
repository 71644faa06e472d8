// Fuzz target: the label preview fed arbitrary printer streams. Whatever the
// bytes, it ends, within its bounds: no label larger than the largest side
// allowed, no more labels than allowed, every listed line bounded.
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "labels/renderizador_zpl.h"

using namespace quelt::labels;

namespace {
constexpr int kMaximoPontos = 600;
constexpr int kMaximoEtiquetas = 4;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives as long as the process: the renderer draws text with the
    // application's fonts.
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray fluxo(reinterpret_cast<const char*>(data), qsizetype(size));
    RenderizadorZpl r(203);
    r.DefineLimites(kMaximoPontos, kMaximoEtiquetas);
    // The first half also serves as uploaded graphics.
    r.ArmazenaGraficos(fluxo.left(fluxo.size() / 2));
    const DesenhoZpl d = r.Desenha(fluxo);
    if (d.etiquetas.size() > kMaximoEtiquetas)
        __builtin_trap();
    for (const EtiquetaDesenhada& e : d.etiquetas) {
        if (e.imagem.isNull() || e.imagem.width() > kMaximoPontos || e.imagem.height() > kMaximoPontos)
            __builtin_trap();
        if (e.quantidade < 1)
            __builtin_trap();
        for (const QString& l : e.naoDesenhados)
            if (l.size() > 200)
                __builtin_trap();
    }
    return 0;
}
