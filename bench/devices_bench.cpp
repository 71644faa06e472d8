// Speed of the scale decoder (strings per second), the packet framer
// (megabytes per second) and the label parser. A scale sends 5 to 50
// strings a second; the decoder should stay above a million.
#include <benchmark/benchmark.h>

#include "devices/balanca.h"
#include "devices/codigo_etiqueta.h"
#include "platform/serial/packet_framer.h"

using quelt::devices::TBalanca;

namespace {

// Positions count from 1 and include the leading \x02: in \x02S012345 the flag S is character 2
// and the six digits start at 3. Change these values together with the strings of DecoderStandard.
void configure(TBalanca& b)
{
    b.FPosicaoCaracterEstabilizacao = 2;
    b.FCaracterPesoEstavel = QStringLiteral("S");
    b.FPosicaoInicioPeso = 3;
    b.FTamanhoPeso = 6;
    b.FCasasDecimaisPeso = 3;
    b.FUtilizaEstabilizacaoBalanca = 1;
}

void DecoderStandard(benchmark::State& state)
{
    TBalanca b;
    configure(b);
    // In turn: the stable flag with six digits, another flag, and a letter among the digits, so
    // the rate mixes the three kinds instead of repeating one string.
    const QString strings[] = {QStringLiteral("\x02S012345\r\n"), QStringLiteral("\x02M012350\r\n"),
                               QStringLiteral("\x02S0x2345\r\n")};
    size_t i = 0;
    for (auto _ : state) {
        b.processarString(strings[i++ % 3]);
        benchmark::DoNotOptimize(b.FPeso);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("strings");
}
BENCHMARK(DecoderStandard);

void DecoderBracketed(benchmark::State& state)
{
    TBalanca b;
    // configure is not called here: the weight sits between brackets with its own decimal point,
    // and [U12.350] has a letter before the digits, so they start at no fixed position.
    b.FProtocoloCapturaPeso = 2;
    const QString strings[] = {QStringLiteral("[12.345]\r\n"), QStringLiteral("[U12.350]\r\n")};
    size_t i = 0;
    for (auto _ : state) {
        b.processarString(strings[i++ % 2]);
        benchmark::DoNotOptimize(b.FPeso);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("strings");
}
BENCHMARK(DecoderBracketed);

void Framer(benchmark::State& state)
{
    // One read of the port holds many frames, cut at an odd place.
    QByteArray stream;
    // Adds whole frames of 9 bytes until the size asked for is reached or passed: an argument of
    // 64 gives 8 frames, 72 bytes.
    while (stream.size() < state.range(0))
        stream += "\x02S012345\r";
    quelt::serial::PacketFramer framer({"\x02", "\r", 0, false, 4096});
    for (auto _ : state) {
        auto packets = framer.feed(stream);
        benchmark::DoNotOptimize(packets);
    }
    // Uses the stream's real length, which can exceed the argument.
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(Framer)->Arg(64)->Arg(4096)->Arg(65536);

void LabelKindAndFields(benchmark::State& state)
{
    const QString codes[] = {QStringLiteral("R0000000012345B3"), QStringLiteral("OP00000120000000077"),
                             QStringLiteral("P000123"), QStringLiteral("PPPP0000012345777XYZ")};
    size_t i = 0;
    for (auto _ : state) {
        const QString& c = codes[i++ % 4];
        // One item is one code through both calls, so the rate covers the pair.
        auto kind = quelt::devices::TipoDaEtiqueta(c);
        auto r = quelt::devices::LeEtiquetaRastreabilidade(c);
        benchmark::DoNotOptimize(kind);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(LabelKindAndFields);

} // namespace
