#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "screens/station/core/gramas.h"

namespace quelt::station {

// One box of a pallet loaded for weighing (a row of cdsPalletTendal or
// cdsPalletAgrupadoPorLote). Feeding fills only these columns.
struct CaixaPallet {
    QString codigoProduto;
    QString codbarEtiqueta;       // the box number
    Gramas pesoLoteEntrada;       // the box's weight
    Gramas pesoTotal;             // the weight of every box listed
    Gramas pesoTotalPallet;       // grouped list: the weight of the boxes of the same pallet
    qint64 idEtiqueta = 0;        // the box's id_lote_entrada
    qint64 idPallet = 0;          // grouped by reception: the reception id
};

// The in-memory list of a pallet's boxes, in the order they were loaded.
using ListaPallet = std::vector<CaixaPallet>;

// The shares of a hanging-rail pallet weighed at `peso`: each box gets its
// part of the weight in proportion to its own (rounded to the gram, halves
// to even) and the last box what is left, so the shares add up to `peso`.
// Empty when the list is empty or its boxes weigh nothing (no share can be
// told).
std::vector<Gramas> PartesPalletTendal(const ListaPallet& caixas, Gramas peso);

// What a pallet grouped by lot weighed at `peso` consumes.
struct ConsumoAgrupado {
    // A box that weighs exactly `peso`: it is the box weighed, whole.
    std::optional<std::size_t> caixaInteira;
    // Otherwise the boxes walked in order until their weights reach
    // `peso`; they are replaced by a box of `peso` and one of the rest.
    std::vector<std::size_t> caixas;
    // Pallets (ID_PALLET above 0) whose boxes were all taken, in the order
    // they completed.
    std::vector<qint64> palletsCompletos;
};
// Nothing when `peso` is not above zero or above the list's total.
std::optional<ConsumoAgrupado> ConsumoPalletAgrupado(const ListaPallet& caixas, Gramas peso);

} // namespace quelt::station
