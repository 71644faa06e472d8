/*
 * Adds production orders into three groups (plan, product and day), each with what was weighed and
 * what is to be produced. CalculaTotais goes through the lines once, aProduzir turns a line's
 * quantity into units and weight, and soma adds both to each group that takes the line. One line
 * can count in more than one group.
 */
#include "screens/station/core/totais.h"

#include <cmath>

namespace quelt::station {
namespace {

double tresCasas(double v)
{
    return std::round(v * 1000.0) / 1000.0;
}

struct AProduzir {
    double quantidade = 0;
    Gramas peso;
};

AProduzir aProduzir(const LinhaTotal& l)
{
    AProduzir a;
    if (l.unidade == QLatin1String("KG")) {
        a.peso = Gramas::DeQuilos(l.quantidade);
        // An order of 100 KG with a gross weight of 2.5 kg gives 40 units. A zero gross weight
        // gives 0 units instead of a division by zero.
        a.quantidade = l.pesoBruto > Gramas(0) ? tresCasas(l.quantidade / l.pesoBruto.Quilos()) : 0;
    } else {
        a.quantidade = tresCasas(l.quantidade);
        a.peso = Gramas::DeQuilos(l.quantidade * l.pesoBruto.Quilos());
    }
    return a;
}

void soma(GrupoTotal& g, const LinhaTotal& l, const AProduzir& a)
{
    g.quantidadeRegistrada += l.pesagens;
    g.pesoRegistrado += l.peso;
    g.quantidadeProduzir += a.quantidade;
    g.pesoProduzir += a.peso;
}

} // namespace

bool DoGrupoProduto(const QString& codigoProduto, const FiltroTotais& filtro)
{
    if (!filtro.permiteSubstituto)
        return codigoProduto == filtro.codigoProduto;
    // With substitutes allowed, a blank or "0" main product lets every product into the group.
    const QString principal = filtro.codigoProdutoPrincipal.trimmed();
    return principal.isEmpty() || principal == QLatin1String("0") || codigoProduto == principal;
}

Totais CalculaTotais(const std::vector<LinhaTotal>& linhas, const FiltroTotais& filtro)
{
    Totais t;
    t.ordem.unidade = QStringLiteral("PC");
    t.dia.unidade = QStringLiteral("PC");
    t.produto.unidade = filtro.unidadeOrdem.toUpper();
    const bool industrializado = filtro.origem == QLatin1String("I");
    for (const LinhaTotal& l : linhas) {
        if (l.quantidade <= 0)
            continue;
        const AProduzir a = aProduzir(l);
        if (l.daTabela && l.origem != QLatin1String("I"))
            soma(t.ordem, l, a);
        if (l.daTabela && DoGrupoProduto(l.codigoProduto, filtro))
            soma(t.produto, l, industrializado ? AProduzir{0, Gramas::DeQuilos(l.quantidade)} : a);
        // Here the filter's origin empties the whole day group, while the plan group tests each
        // line's own origin.
        if (l.doDia && !industrializado)
            soma(t.dia, l, a);
    }
    return t;
}

} // namespace quelt::station
