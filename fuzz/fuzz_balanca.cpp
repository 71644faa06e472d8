// Fuzz target: the scale string decoder with any configuration and input.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "devices/balanca.h"

using quelt::devices::TBalanca;

namespace {

// Small signed settings from one byte, so positions before, inside and
// after a string all occur.
qint16 setting(uint8_t b) { return qint16(int(b % 40) - 4); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 10)
        return 0;
    TBalanca b;
    b.FPosicaoCaracterEstabilizacao = setting(data[0]);
    b.FPosicaoInicioPeso = setting(data[1]);
    b.FTamanhoPeso = setting(data[2]);
    b.FCasasDecimaisPeso = qint16(data[3] % 8);
    b.FUtilizaEstabilizacaoBalanca = qint16(data[4] % 3);
    b.FQuantidadeVerificacoesPeso = qint16(data[5] % 4);
    b.FProtocoloCapturaPeso = qint16((data[6] & 1) ? 2 : 0);
    b.FFormaEnvioPeso = qint16((data[6] & 2) ? 1 : 0);
    b.FUtilizaProtocoloPrt1 = (data[6] & 4) != 0;
    b.FTamanhoBuffer = qint16((data[6] & 8) ? data[7] % 40 : 0);
    b.FPosicaoInicioIndicadorPesagem = setting(data[8]);
    b.FCaracterInicioString = data[9] % 4;
    b.FCaracterPesoEstavel = QString(QChar(data[7] % 2 ? 'S' : ' '));

    // The rest is a stream of strings separated by line feeds, each fed to
    // both the accumulator and the decoder.
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data + 10), qsizetype(size - 10));
    for (const QString& piece : text.split(QLatin1Char('\x1f'))) {
        b.processarString(QVariant(piece));
        const QString frame = b.geraStringLeitura(piece);
        if (!frame.isEmpty())
            b.processarString(frame);
        if (!std::isfinite(b.FPeso) || b.FStringSerial.size() > TBalanca::TamanhoMaximoAcumulado)
            __builtin_trap();
    }
    return 0;
}
