#pragma once

#include "screens/station/core/gramas.h"

namespace quelt::station {

// The tares of the carrier on the scale.
struct Taras {
    Gramas carretilha;   // reel (NumEdit1)
    Gramas gancheira;    // hook rack (edtTaraGancheira)
    Gramas recipiente;   // industrial container with its rods (vTaraTotalRecipiente)
    Gramas balancim;     // rocker (edtTaraBalancim)

    Gramas Total() const { return carretilha + gancheira + recipiente + balancim; }
    // What the idle scale is compared with: the container is left out.
    Gramas SemRecipiente() const { return carretilha + gancheira + balancim; }
};

// The container's tare: its weight and its rods.
struct TaraRecipiente {
    Gramas recipiente;
    Gramas varas;        // rods x the product's rod tare
    Gramas Total() const { return recipiente + varas; }
};
TaraRecipiente CalculaTaraRecipiente(Gramas pesoRecipiente, int varas, Gramas taraVara);

// The reel or hook-rack tare a product entry sets: the product's own when
// it has one, else the company's when tares are fixed, else what the edit
// already holds.
Gramas TaraDoProduto(Gramas doProduto, bool taraFixa, Gramas daEmpresa, Gramas atual);

// F8: the hook-rack tare announced and applied when the rack is switched on.
enum class OrigemTaraGancheira { Produto, Empresa, Nenhuma };
struct TaraGancheiraF8 {
    Gramas tara;
    OrigemTaraGancheira origem = OrigemTaraGancheira::Nenhuma;
};
TaraGancheiraF8 TaraGancheiraAoLigar(Gramas doProduto, bool taraFixa, bool peloBotao, Gramas daEmpresa);

// How many units a box holds: the hook rack's pieces when it is on; in
// manual mode with the quantity shown, the quantity typed (truncated; 1
// when not above 0); otherwise 1.
int ContaUnidades(bool gancheira, int pecasGancheira, bool modoManualComQuantidade, double quantidadeManual);

} // namespace quelt::station
