#pragma once

#include <QByteArray>
#include <QList>

namespace quelt::labels {

// One command of a label printer's stream (ZPL), as the printer reads it.
struct ComandoZpl {
    char prefixo = '^';       // '^' format command, '~' control command; 0 for loose text
    QByteArray nome;          // two letters in upper case ("FO", "DG"); "A" and the font for ^A ("A0", "AD")
    QByteArray dados;         // what follows the name up to the next command, line breaks removed
    qsizetype posicao = 0;    // where the command starts in the stream

    // dados split at commas (a field's data is never split: read dados).
    QList<QByteArray> Parametros() const;
    // The command as written, cut to `maximo` characters, for a listing.
    QByteArray Texto(qsizetype maximo = 48) const;
};

// Cuts a printer stream into its commands, in order. Field data (^FD, ^FV),
// comments (^FX) and graphics (~DG, ^GF) run to the next command prefix;
// carriage returns and line feeds are dropped everywhere, as the printer
// drops them. A change of prefix (^CC, ~CC, ~CT) applies from the next
// byte on. Text that stands before a command (never a command's own)
// comes back as a command without a prefix, so nothing is lost.
QList<ComandoZpl> CortaComandosZpl(const QByteArray& fluxo);

// A hexadecimal digit's value; -1 for any other character.
int ValorHex(char c);

// A field's data with its hex escapes (the field's ^FH indicator followed by
// two hexadecimal digits) read as the bytes they stand for.
QByteArray DadosSemEscapes(const QByteArray& dados, char indicador);

// The data of every barcode field of a stream (a ^B command before the
// field's ^FD), escapes read, in order: what a reader gets from the printed
// labels. A Code 128 start invocation (">;", ">:", ">9") is not data.
QList<QByteArray> CodigosDeBarrasZpl(const QByteArray& fluxo);

} // namespace quelt::labels
