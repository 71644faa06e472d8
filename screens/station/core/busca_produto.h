#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace quelt::station {

// What decides which products may be entered at the station.
struct RegraBuscaProduto {
    int versaoControleEstoque = 1;
    int utilizaRendimento = 0;
    int exigeMateriaPrimaOP = 0;
    bool ordemTemFamilia = false;         // the list's order row has a family
    bool reclassificaProdutos = false;    // RECLAS_PRODUTOS_ENTR_DESOSSA = 1
    bool permiteSubstituto = false;       // the line's PERMITIR_SUBST_MP_ENT_PROD = 1
};

// The product statement of the station: SELECT DISTINCT over the union of
// the product sets the configuration allows (the order's products, the
// family's raw materials, the order's own product, composed products,
// substitutes). Binds: :ID_TABELA_PCP (the current order's plan),
// :SEQUENCIAL_PRODUTO (the current order's product), :ID_FAMILIA (the list
// order row's family), each only when the sets use it.
//
// filtroPesquisa: the columns of the lookup dialog (code "Código",
// description "Descrição"); otherwise the columns the product entry reads.
//
// A configuration that restricts nothing (first generation without a
// family restriction and without the order's raw material required)
// admits every product.
QString sqlBuscaProduto(bool filtroPesquisa, const RegraBuscaProduto& regra);

// The lookup dialog cannot bind: its statements carry their numbers
// written out in place of the binds. Only numbers read from the database
// are written so, never text an operator or a device gave.
QString EscreveNumeros(QString texto, const std::vector<std::pair<QString, double>>& numeros);
QString sqlBuscaProdutoPesquisa(const RegraBuscaProduto& regra, qint64 idTabelaPcp, qint64 sequencialProduto,
                                qint64 idFamilia);

} // namespace quelt::station
