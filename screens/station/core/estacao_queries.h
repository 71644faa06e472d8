#pragma once

#include <QString>

namespace quelt::station {

// The weighing station's statements. Values always reach them as binds.
struct EstacaoQueries {
    // Setup datasets.
    static QString OrdemProducao();
    static QString Balancas();
    static QString PortasBalanca();
    static QString Parametros();
    static QString ParametrosVendas();
    static QString ParametroNumeroEtiqueta();
    static QString Funcionario();
    static QString Enderecamento();
    static QString Especie();
    static QString SiglaTipificacao();
    static QString QualidadeCarcaca();
    static QString Principal();
    static QString NumeroPesagem();
    static QString VerificaDestino();
    static QString EtiquetasMaterial();
    static QString Grf();
    static QString HabilitadoUE();
    static QString HoraServidor();

    // Totals of the order, its product and the day (one row per order).
    static QString Total();

    // Products, lots and tares.
    static QString ProdutoDescricao();
    static QString ProdutoDescricaoFamilia();
    static QString ProdutoTaras();
    static QString FlagsOrdem();
    static QString LoteFamilia();
    static QString LoteEmpresa();
    static QString PesquisaLote(bool porFamilia);
    static QString RecipienteIndustrial();
    static QString RecipienteUltimaPesagem();
    static QString TaraFixa();
    static QString ExisteOrdemAtivaProduto();
};

} // namespace quelt::station
