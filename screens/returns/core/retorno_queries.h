#pragma once

#include <QString>

namespace quelt::returns {

// The statements of the raw-material return screen and its reversal.
// Values always reach them as binds.
struct RetornoQueries {
    // The returns of an order (the grid), newest first.
    static QString PesagemRetorno();
    // The box read: a stock unit of that box number weighed in the order.
    static QString DadosEtiqueta();
    // The order's plan is running (started or stopped, not ended).
    static QString OrdemAtiva();
    // Digits of a box number in a barcode layout of that length.
    static QString ParametoCodigoBarras();
    // The box read, locked until the return's transaction ends.
    static QString TravaCaixaLida();
    static QString CaixaConsumidaNaOrdem();
    // Weight already returned from the box read.
    static QString ValidaPesoRestante();
    // The return's new stock unit, copying the box read.
    static QString GravaDados();
    // The return row.
    static QString InsereRetorno();
    // Whether the product's boxes get a production label.
    static QString ImprimeEtiquetaProducao();
    // A product among the weighings of a plan (its description and order).
    static QString ProdutoDaTabela();
    // The employee may print second copies.
    static QString PermiteSegundaVia();

    // Lookups (statements without binds: only numbers read from the
    // database are written into them).
    // Lookup dialog lists: :ID_TABELA_PCP; :ID_ORDEM_PRODUCAO and :SEQUENCIAL_PRODUTO.
    static QString PesquisaProdutos();
    static QString PesquisaEtiquetas();

    // The reversal: the returns of the order with the state of the unit
    // each created, and the two deletes.
    static QString DadosEstorno();
    static QString ExcluiRetorno();
    static QString ExcluiLoteRetorno();
    static QString SituacaoLote();
};

} // namespace quelt::returns
