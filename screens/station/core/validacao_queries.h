#pragma once

#include <QString>

namespace quelt::station {

// Statements of the label and carcass checks. Values always reach them as
// binds.
struct ValidacaoQueries {
    // The slaughter record and carcass of a box that is a quarter.
    static QString RegistroPorCaixa();
    static QString OrdemNoTerminal();  // a fragment: AND <the order OP is the terminal's>
    // The origins allowed for the record's origin market by the order's destinations.
    static QString DestinoProcedencia();
    // The carcass's chamber history with pH and maturation.
    static QString VerificaPH();
    // The disqualifying reasons of the order's destinations in the carcass's anomalies.
    static QString VerificaDesclassificacao();
    static QString DesclassificacaoLoteAbate();
    // DATA_ABATE of the first domestic-market destination.
    static QString DestinoMercadoInterno();
    static QString CaixaComQuarteioAbate();
    // validarEtiqueta.
    static QString VerificaPesagem();
    static QString SifOrdem();
    static QString CaixaComQuarteio();
    static QString ProdutoMateriaPrimaAtiva();
    static QString ItemOrdem();
    static QString TipoRecepcao();
    // ValidaCarcacaOrdem.
    static QString DataAbateRegistro();
    static QString OrdemDaCarcaca();
    // ValidaProcedenciaOrdem.
    static QString ProcedenciaPermitida();
    static QString SiglaDestino();
    static QString ProcedenciasDaOrdem();
};

} // namespace quelt::station
