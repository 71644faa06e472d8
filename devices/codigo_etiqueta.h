#pragma once

#include <QString>
#include <optional>

namespace quelt::devices {

// Kinds of label read at the station, told from the first characters.
enum class TipoEtiqueta {
    Pallet,           // "P" + pallet id
    Gancheira,        // "G" + hook-rack id
    LoteAgrupado,     // "OP"/"RP" + 9-digit id + 8-digit product code
    Rastreabilidade,  // "R" + slaughter record + side + piece type
    Caixa,            // anything else: a box label, cut by the layout table
};

// Kind of a code (trimmed here). An empty code is a box label with no number.
TipoEtiqueta TipoDaEtiqueta(const QString& codigo);

// Pallet id: the number after the "P"; nothing when it is not a number.
std::optional<qint64> IdPalletDaEtiqueta(const QString& codigo);

// Hook-rack id: characters 2 to 16, trimmed.
QString IdGancheiraDaEtiqueta(const QString& codigo);

struct EtiquetaLoteAgrupado {
    QString origem;        // "OP" production table, "RP" reception
    qint64 id = 0;         // characters 3 to 11
    qint64 codigoProduto = 0;  // characters 12 to 19
};
// Fields of a lot-grouped code; nothing when a field is not all digits.
std::optional<EtiquetaLoteAgrupado> LeEtiquetaLoteAgrupado(const QString& codigo);
// Builds the code the lot-grouped button prints and reads back.
QString MontaEtiquetaLoteAgrupado(const QString& origem, qint64 id, qint64 codigoProduto);

struct EtiquetaRastreabilidade {
    qint64 idRegistroAbate = 0;  // characters 2 to 14
    int banda = 0;               // 1 or 2; 0 when character 15 is no side
    int tipoPeca = -1;           // character 16; -1 when not a digit
    bool tamanhoPadrao = false;  // exactly 16 characters
    bool idValido = false;       // characters 2 to 14 are 13 digits
};
// Fields of a traceability code (trimmed here). The side is "A" or "1" for
// 1, "B" or "2" for 2; a code whose side is neither is handled as a box label.
EtiquetaRastreabilidade LeEtiquetaRastreabilidade(const QString& codigo);
// The code with the side letter at character 15 replaced by its digit.
QString ReescreveEtiquetaRastreabilidade(const QString& codigo);

// quantidade characters of the trimmed code from the 1-based posicao (cut
// short at its end): the box number once the layout gave its place.
QString CortaCampoEtiqueta(const QString& codigo, int posicao, int quantidade);

} // namespace quelt::devices
