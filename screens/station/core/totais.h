#pragma once

#include <QString>
#include <vector>

#include "screens/station/core/gramas.h"

namespace quelt::station {

// One order as the totals statement returns it.
struct LinhaTotal {
    qint64 idOrdemProducao = 0;
    bool daTabela = false;   // an order of the current plan
    bool doDia = false;      // an order of a programmed plan of the line on the production date
    QString origem;          // the plan's origin
    QString codigoProduto;
    QString unidade;         // upper case
    double quantidade = 0;   // ordered, in the order's unit
    Gramas pesoBruto;        // the product's gross weight
    int pesagens = 0;
    Gramas peso;             // sum of the order's weighings
};

struct GrupoTotal {
    double quantidadeRegistrada = 0;
    Gramas pesoRegistrado;
    double quantidadeProduzir = 0;
    Gramas pesoProduzir;
    QString unidade;

    double QuantidadeRestante() const { return quantidadeProduzir - quantidadeRegistrada; }
    Gramas PesoRestante() const { return pesoProduzir - pesoRegistrado; }
};

// The totals panel: the plan ("OP"), the product and the day.
struct Totais {
    GrupoTotal ordem;
    GrupoTotal produto;
    GrupoTotal dia;

    // What is left to weigh of the plan (units) and of the product.
    double Restantes() const { return ordem.QuantidadeRestante(); }
    double QtdeRestanteProduto() const { return produto.QuantidadeRestante(); }
};

// What chooses the product group.
struct FiltroTotais {
    QString codigoProduto;           // the product entered, else the order's
    QString codigoProdutoPrincipal;  // the order's product
    QString origem;                  // the list order's origin ("I" industrialised, "P" programmed, ...)
    QString unidadeOrdem;            // the current order's unit
    bool permiteSubstituto = false;  // the line's PERMITIR_SUBST_MP_ENT_PROD = 1
};

// Sums the orders into the three groups. An order counts in a group only
// when it has something to produce. To produce: an order in kilograms
// weighs its quantity and counts quantity / gross weight units; any other
// unit counts its quantity and weighs quantity x gross weight (both to 3
// decimals). For an industrialised order the product group weighs the raw
// quantity and counts nothing.
Totais CalculaTotais(const std::vector<LinhaTotal>& linhas, const FiltroTotais& filtro);

// Whether the product group takes an order of that product code.
bool DoGrupoProduto(const QString& codigoProduto, const FiltroTotais& filtro);

} // namespace quelt::station
