#pragma once

#include <QString>
#include <QVariant>

#include "labels/etiqueta.h"
#include "screens/station/core/gramas.h"

namespace quelt::returns {

// The box a return label is printed for: a return just recorded, or a row
// of the order's returns for a second copy.
struct CaixaRetorno {
    QVariant idLoteEntrada;
    QString numeroCaixa;
    QString codigoProduto;
    station::Gramas peso;
    int pecas = 0;
    QVariant dataProducao;
    QVariant dataValidade;
    QVariant idLayoutExp;
    QVariant idIdioma;
    QVariant idIdiomaPcp; // the plan's language, when the box has none
};

// Where and how the label is printed.
struct DestinoEtiqueta {
    bool imprime = false;    // the product's boxes get a production label
    QString portaImpressora; // the station's printer, trimmed
    QString nomeTerminal;
    QVariant codigoEmpresa; // the line's company
};

// The label request of a box: one label of the box's own number, layout
// and language, with its own data; nothing is left over from an earlier
// request.
labels::TEtiqueta EtiquetaDoRetorno(const CaixaRetorno& caixa, const DestinoEtiqueta& destino);

// The same as a second copy for the reason given.
labels::TEtiqueta EtiquetaSegundaVia(const CaixaRetorno& caixa, const DestinoEtiqueta& destino,
                                     const QVariant& idMotivoSegundaVia);

} // namespace quelt::returns
