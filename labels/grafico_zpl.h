#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace quelt::labels {

// A graphic as the printer stores it: rows of `bytesPorLinha` bytes, one
// bit per dot (1 = black), most significant bit first.
struct GraficoZpl {
    QImage imagem;  // Format_Mono, 1 = black (colour table black on 1)
};

// Decodes a graphic's ASCII hexadecimal data (~DG, ^GF with A) of
// `bytesTotal` bytes in rows of `bytesPorLinha`, with the printer's
// compression: G..Y repeat the next digit 1..19 times, g..z 20..400 times
// (counts add up), "," fills the rest of the row with 0, "!" with 1, ":"
// repeats the row before. Missing data is white, extra data is ignored.
// Nothing for sizes out of range (none, or more than `limiteBytes`) or data
// the printer would not read either (base 64 and compressed forms).
std::optional<GraficoZpl> DecodificaGraficoZpl(const QByteArray& dados, qint64 bytesTotal, qint64 bytesPorLinha,
                                               qint64 limiteBytes);

// The stored name of a graphic: device, name and extension in upper case,
// R: and .GRF when they are left out ("logo" is "R:LOGO.GRF").
QString NomeGraficoZpl(const QByteArray& nome);

} // namespace quelt::labels
