#pragma once

#include <QString>
#include <optional>

#include "screens/station/core/dados_estorno.h"
#include "screens/station/core/etiqueta_estorno.h"

namespace quelt::station {

// What a label read or typed in the label reversal dialog turned out to be.
struct LeituraEstorno {
    enum class Tipo {
        Ignorada,        // no barcode layout of its length, or too short for its box number: nothing shown
        Caixa,           // a box of the order (by box or traceability label): `etiqueta`
        Gancheira,       // a hook rack: `gancheira`
        NaGancheira,     // a box that hangs on the hook rack `idGancheira`: its label is asked for
        NaoEncontrada,   // no such box or hook rack in the order
        CodigoInvalido,  // its layout gives no box number
    };
    Tipo tipo = Tipo::Ignorada;
    QString texto;                             // the label, trimmed
    TEtiqueta etiqueta;
    std::optional<ResumoGancheira> gancheira;
    QString idGancheira;
};

// Processing a label in the reversal dialog: its kind from the first
// character ("G" a hook rack, "R" a traceability label, anything else a box
// label whose box number is cut out by the barcode layout of its length,
// with the factory code when the company prints it), then the box of the
// order or the hook rack. codigoEmpresa: the session's company.
LeituraEstorno LeEtiquetaEstorno(DadosEstorno& dados, const QString& texto, qint64 idOrdemProducao,
                                 qint64 codigoEmpresa);

// The operator's text for a label that was not taken (empty for Ignorada,
// Caixa and Gancheira).
QString MensagemLeituraEstorno(const LeituraEstorno& leitura);

// When a hook rack's box is missing from the order at confirmation.
QString MensagemGancheiraIncompleta();

} // namespace quelt::station
