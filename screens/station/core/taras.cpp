#include "screens/station/core/taras.h"

#include <cmath>

namespace quelt::station {

TaraRecipiente CalculaTaraRecipiente(Gramas pesoRecipiente, int varas, Gramas taraVara)
{
    return {pesoRecipiente, taraVara * (varas > 0 ? varas : 0)};
}

Gramas TaraDoProduto(Gramas doProduto, bool taraFixa, Gramas daEmpresa, Gramas atual)
{
    if (doProduto > Gramas(0))
        return doProduto;
    return taraFixa ? daEmpresa : atual;
}

TaraGancheiraF8 TaraGancheiraAoLigar(Gramas doProduto, bool taraFixa, bool peloBotao, Gramas daEmpresa)
{
    if (doProduto > Gramas(0))
        return {doProduto, OrigemTaraGancheira::Produto};
    if (taraFixa && peloBotao)
        return {daEmpresa, OrigemTaraGancheira::Empresa};
    return {Gramas(0), OrigemTaraGancheira::Nenhuma};
}

int ContaUnidades(bool gancheira, int pecasGancheira, bool modoManualComQuantidade, double quantidadeManual)
{
    if (gancheira)
        return pecasGancheira;
    if (modoManualComQuantidade) {
        const double n = std::trunc(quantidadeManual);
        return n <= 0 ? 1 : int(n);
    }
    return 1;
}

} // namespace quelt::station
