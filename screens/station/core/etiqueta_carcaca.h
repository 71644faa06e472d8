#pragma once

#include <QString>
#include <optional>
#include <stdexcept>

namespace quelt::station {

struct BloqueioLote;

// A label whose digits do not read as the numbers they stand for (a letter
// where a digit belongs, too few characters). The scan flow refuses it as
// "Etiqueta inválida!".
class EtiquetaInvalida : public std::runtime_error {
public:
    explicit EtiquetaInvalida(const QString& codigo)
        : std::runtime_error("etiqueta inválida: " + codigo.toStdString()) {}
};

// The fields of a traceability label "R" + 13 digits + side + piece.
struct EtiquetaCarcaca {
    qint64 idRegistroAbate = 0;  // characters 2 to 14 (13 digits fit a 64-bit float exactly)
    int banda = 0;               // character 15: "A" or "1" is 1, "B" or "2" is 2, another digit as it is
    int tipoPeca = 0;            // character 16
};

// Characters 2 to 14 as the slaughter record's id; throws EtiquetaInvalida
// when they are not 13 digits.
qint64 RegistroDaEtiqueta(const QString& codigo);
// Character 15 as a side: "A" is 1, "B" is 2, a digit its value; throws
// EtiquetaInvalida for any other character or a shorter code.
int LadoDaEtiqueta(const QString& codigo);
// Character 15 of a stored unit's box number as the destination check
// takes it: "A" is "1", "B" is "2", another character as it is; empty for a
// shorter number.
QString LadoDaCaixa(const QString& numeroCaixa);
// All three fields; throws EtiquetaInvalida when one does not read.
EtiquetaCarcaca LeEtiquetaCarcaca(const QString& codigo);
// The slaughter record's flag of a piece: side letter and piece number
// ("A1" .. "B3"); empty for any other side or piece, which names no flag.
QString CampoPecaLida(int banda, int tipoPeca);

// Refusal texts the scan flow and the box path share.
QString TextoDevolucaoEmAberto();
QString TextoRastreioDivergente(qint64 idRastreioOrigem);
// The blocked unit: the sector and reason of its history, within a
// pallet or alone; without a history, the production block's text.
QString TextoBloqueio(const std::optional<BloqueioLote>& bloqueio, bool dentroDePallet);

} // namespace quelt::station
