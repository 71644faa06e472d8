#include "screens/station/core/pallet.h"

#include <map>

namespace quelt::station {

std::vector<Gramas> PartesPalletTendal(const ListaPallet& caixas, Gramas peso)
{
    Gramas total;
    for (const CaixaPallet& c : caixas)
        total += c.pesoLoteEntrada;
    if (caixas.empty() || total <= Gramas(0))
        return {};
    std::vector<Gramas> partes;
    partes.reserve(caixas.size());
    Gramas repartido;
    for (std::size_t i = 0; i + 1 < caixas.size(); ++i) {
        // peso x box / total in grams, rounded to nearest with ties to even,
        // in integers (a 128-bit product: no weight overflows it).
        const __int128 numerador = __int128(peso.valor()) * caixas[i].pesoLoteEntrada.valor();
        const __int128 divisor = total.valor();
        __int128 q = numerador / divisor;
        __int128 r = numerador % divisor;
        if (r < 0) {
            r += divisor;
            --q;
        }
        if (2 * r > divisor || (2 * r == divisor && (q % 2) != 0))
            ++q;
        partes.push_back(Gramas(qint64(q)));
        repartido += partes.back();
    }
    partes.push_back(peso - repartido);
    return partes;
}

std::optional<ConsumoAgrupado> ConsumoPalletAgrupado(const ListaPallet& caixas, Gramas peso)
{
    Gramas total;
    for (const CaixaPallet& c : caixas)
        total += c.pesoLoteEntrada;
    if (peso <= Gramas(0) || peso > total)
        return std::nullopt;
    ConsumoAgrupado consumo;
    for (std::size_t i = 0; i < caixas.size(); ++i) {
        if (caixas[i].pesoLoteEntrada == peso) {
            consumo.caixaInteira = i;
            return consumo;
        }
    }
    Gramas soma;
    std::map<qint64, Gramas> porPallet;
    for (std::size_t i = 0; i < caixas.size(); ++i) {
        const CaixaPallet& c = caixas[i];
        soma += c.pesoLoteEntrada;
        consumo.caixas.push_back(i);
        if (c.idPallet > 0) {
            Gramas& doPallet = porPallet[c.idPallet];
            doPallet += c.pesoLoteEntrada;
            if (doPallet >= c.pesoTotalPallet) {
                doPallet = Gramas();
                consumo.palletsCompletos.push_back(c.idPallet);
            }
        }
        if (soma >= peso)
            break;
    }
    return consumo;
}

} // namespace quelt::station
