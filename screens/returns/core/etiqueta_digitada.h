#pragma once

#include <QString>
#include <optional>

namespace quelt::returns {

// Length of a full box label.
inline constexpr int kTamanhoEtiqueta = 16;

// A typed box label and how many characters it lacked (qtd_dig).
struct EtiquetaCompletada {
    QString texto;
    int qtdDig = 0;
};

// Completes a box number typed shorter than a label to its 16
// characters: the letter "R" or "A" it starts with is kept (else "R" is
// put in front), then zeros, then the rest. "PA" and texts of 16 or more
// are kept; so is a text whose length is a barcode layout's whole box
// number (`qtdDigitosNumeroCaixa` of that length equals it).
EtiquetaCompletada CompletaEtiqueta(const QString& texto, std::optional<int> qtdDigitosNumeroCaixa);

} // namespace quelt::returns
