#pragma once

#include <QString>

namespace quelt::station {

// Statements of the box confirmation and of the record of its units.
// Values always reach them as binds.
struct ConfirmacaoQueries {
    // What one confirmation reads before it writes, in one round trip: the
    // order's receptions and whether the product came in one of them, the
    // plan's status, the product, its family, the automatic-quarter rule,
    // the destination's label and the weighing id drawn for the box.
    static QString FatosConfirmacao();
    // The record block of one unit (pkg_pesagem_desossa.grava_pesagem_desossa).
    static QString PrincipalGrava();
    static QString PesagemCapote();
    static QString GravaCaixa();
    static QString RegistroQuarteio();
    // The ids and packaging tares of a new quarter.
    static QString NovoQuarteio();
    static QString Lote();
    static QString ParametroRendimento();
    static QString Familia();
    static QString JaExpedido();
    static QString GravaLog();
    static QString AtualizaOrdemProducao();
    static QString TravaGrupo();
    static QString ProximoIdPesagem();
    // An order, its line and its company's parameters as the production
    // entry list shows them (a station without the list screen).
    static QString OrdemLista();
    static QString LinhaLista();
    static QString ParametrosLista();
    // The configuration a station reads at setup, and the session's user.
    static QString ConfiguracaoEstacao();
    // The station's datasets of the label read.
    static QString LoteEntrada();
    static QString RegistroAbate();
};

} // namespace quelt::station
