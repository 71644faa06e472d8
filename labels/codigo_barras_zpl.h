#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace quelt::labels {

// The symbologies the label preview draws.
enum class SimbologiaZpl {
    Code128,        // ^BC, the printer choosing the subsets (mode A, or a >; start)
    Code128B,       // ^BC without a mode: subset B throughout, as the printer starts it
    Code39,         // ^B3
    Code39Digito,   // ^B3 with its check digit
    Intercalado25,  // ^B2
    Ean13,          // ^BE
    UpcA,           // ^BU
    QrCode,         // ^BQ
};

// A symbol as modules: rows of `largura` modules, true = a bar (dark).
struct SimboloZpl {
    int largura = 0;
    int linhas = 0;
    std::vector<bool> modulos;  // row-major
    QString legenda;            // the human-readable line
    bool Modulo(int linha, int coluna) const { return modulos[size_t(linha) * size_t(largura) + size_t(coluna)]; }
};

// Encodes a field's data with libzint. Nothing, and the reason in *erro,
// when the data does not fit the symbology (the printer would print no
// barcode, or another one).
std::optional<SimboloZpl> CodificaSimboloZpl(SimbologiaZpl simbologia, const QByteArray& dados, QString* erro);

} // namespace quelt::labels
