#pragma once

#include <QtGlobal>

#include "platform/sql/query.h"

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

// The binds of the product statements (EstacaoQueries::ProdutosPermitidos
// and PesquisaProdutosPermitidos) for the rule, the current order's plan
// and product, and the list order row's family.
sql::BoundValues ValoresBuscaProduto(const RegraBuscaProduto& regra, qint64 idTabelaPcp, qint64 sequencialProduto,
                                     qint64 idFamilia);

} // namespace quelt::station
