#pragma once

#include <QString>

namespace quelt::station {

// Statements of the raw-material scan flow: the label read, hook racks,
// pallets and the groups weighed by lot. Values always reach them as binds.
struct LeituraQueries {
    static QString VerificaQuarteioAutomatico();
    static QString HistoricoBloqueioLoteEntrada();
    static QString ParametrosVendas();
    static QString BuscaProdutoQuarteio();
    static QString VerificaGancheira();
    static QString EtiquetasGancheira();
    static QString VerificaEtqGancheira();
    static QString Pallet();
    static QString ValidaPalletTendal();
    static QString PalletAgrupadoPorLote();
    static QString NovaLoteEntrada();
    static QString VerificaRegistroAbate();
    static QString VerificaComposicao();
    static QString RegistroAbateEtiqueta();
    static QString EtiquetaNaOrdem();
    static QString OrdensMateriaPrima();
    static QString OrdemTendalAtiva();
    static QString OrdemDoPallet();
    static QString OrdemDoPlano();
    static QString IncluirRegistrosPallet();
    static QString DesmontaPallet();
    static QString ReparteLoteEntrada();
    static QString ReparteItemRecepcao();
    static QString ProximoIdLoteEntrada();
    static QString ProximoIdItemRecepcao();
    static QString SequencialProduto();
    // The groups of boxes by plan and by reception of a product, for the
    // lookup dialog (no binds: the station writes in the numbers it read).
    static QString PesquisaAgrupados();
};

} // namespace quelt::station
