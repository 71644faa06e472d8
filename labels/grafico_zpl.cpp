/*
 * Turns a ZPL graphic's hexadecimal text into a one-bit image, and brings a graphic's name to its
 * stored form. Decoding takes two passes: the characters are expanded into one nibble per cell, in
 * a buffer preset to 0, and the nibbles are then packed in pairs into the image's rows. The two
 * functions share no state.
 */
#include "labels/grafico_zpl.h"

#include "labels/comandos_zpl.h"

namespace quelt::labels {

std::optional<GraficoZpl> DecodificaGraficoZpl(const QByteArray& dados, qint64 bytesTotal, qint64 bytesPorLinha,
                                               qint64 limiteBytes)
{
    if (bytesTotal <= 0 || bytesPorLinha <= 0 || bytesTotal > limiteBytes || bytesPorLinha > bytesTotal)
        return std::nullopt;
    // No printer takes a graphic wider or longer than this many dots.
    if (bytesPorLinha * 8 > 32000 || bytesTotal / bytesPorLinha > 32000)
        return std::nullopt;
    const QByteArray inicio = dados.left(5).toUpper();
    if (inicio.startsWith(":B64:") || inicio.startsWith(":Z64:"))
        return std::nullopt;
    // Whole rows only: 10 bytes in rows of 4 give 2 rows, and the last 2 bytes are dropped.
    const qint64 linhas = bytesTotal / bytesPorLinha;
    const qint64 digitosLinha = bytesPorLinha * 2;
    // Nibbles, row by row.
    QByteArray nibbles(qsizetype(linhas * digitosLinha), '\0');
    qint64 linha = 0;
    qint64 coluna = 0;
    int repeticao = 0;
    // Writes a run and wraps into the following rows: with 4 digits a row and coluna at 3, a run
    // of 3 ends this row and puts 2 digits in the next. The linha test keeps writes inside the
    // buffer.
    auto poe = [&](int valor, qint64 vezes) {
        while (vezes-- > 0 && linha < linhas) {
            nibbles[qsizetype(linha * digitosLinha + coluna)] = char(valor);
            if (++coluna == digitosLinha) {
                coluna = 0;
                ++linha;
            }
        }
    };
    for (qsizetype i = 0; i < dados.size() && linha < linhas; ++i) {
        const char c = dados[i];
        if (c >= 'G' && c <= 'Y') {
            // Counts add up until a digit uses them: in "hHF", h gives 40 and H gives 2, so 42 F
            // digits are written.
            repeticao += c - 'G' + 1;
        } else if (c >= 'g' && c <= 'z') {
            repeticao += (c - 'g' + 1) * 20;
        } else if (c == ',') {
            repeticao = 0;
            poe(0, digitosLinha - coluna);
        } else if (c == '!') {
            repeticao = 0;
            poe(15, digitosLinha - coluna);
        } else if (c == ':') {
            repeticao = 0;
            // The row before, again (at a row's start; elsewhere the rest of it).
            const qint64 anterior = linha - 1;
            if (anterior >= 0) {
                // Both bounds are fixed before copying, since poe moves coluna and linha.
                const qint64 de = anterior * digitosLinha + coluna;
                const qint64 ate = anterior * digitosLinha + digitosLinha;
                for (qint64 k = de; k < ate && linha < linhas; ++k)
                    poe(nibbles[qsizetype(k)], 1);
            } else {
                poe(0, digitosLinha - coluna);
            }
        } else if (const int v = ValorHex(c); v >= 0) {
            poe(v, repeticao > 0 ? repeticao : 1);
            repeticao = 0;
        }
        // Anything else (blanks) counts for nothing.
    }

    GraficoZpl g;
    g.imagem = QImage(int(bytesPorLinha * 8), int(linhas), QImage::Format_Mono);
    g.imagem.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    g.imagem.fill(0);
    for (qint64 y = 0; y < linhas; ++y) {
        // Asked for row by row, because QImage pads its rows to 32 bits.
        uchar* destino = g.imagem.scanLine(int(y));
        for (qint64 b = 0; b < bytesPorLinha; ++b) {
            const qsizetype k = qsizetype(y * digitosLinha + b * 2);
            // The digits A and 5 give 10 * 16 + 5, the byte 0xA5.
            destino[b] = uchar((nibbles[k] << 4) | nibbles[k + 1]);
        }
    }
    return g;
}

QString NomeGraficoZpl(const QByteArray& nome)
{
    QString n = QString::fromLatin1(nome).trimmed().toUpper();
    if (n.size() < 2 || n[1] != QLatin1Char(':'))
        n.prepend(QStringLiteral("R:"));
    // The search skips the device: "E:LOGO" becomes "E:LOGO.GRF", and "logo.png" becomes
    // "R:LOGO.PNG".
    if (!n.mid(2).contains(QLatin1Char('.')))
        n.append(QStringLiteral(".GRF"));
    return n;
}

} // namespace quelt::labels
