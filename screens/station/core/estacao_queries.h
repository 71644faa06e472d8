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
    // Lookup dialog list of the lots: :CODIGO_EMPRESA, :ID_ESPECIE_GADO,
    // :POR_FAMILIA (1: only lots of :ID_FAMILIA).
    static QString PesquisaLote();
    // The products the order admits (quelt.produtos_permitidos), with the
    // columns the product entry reads, and for the lookup dialog; binds
    // from ValoresBuscaProduto.
    static QString ProdutosPermitidos();
    static QString PesquisaProdutosPermitidos();
    static QString RecipienteIndustrial();
    static QString RecipienteUltimaPesagem();
    static QString TaraFixa();
    static QString ExisteOrdemAtivaProduto();
};

} // namespace quelt::station
