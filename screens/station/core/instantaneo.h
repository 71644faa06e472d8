#pragma once

#include <QString>
#include <vector>

#include "screens/station/core/estado_estacao.h"
#include "screens/station/core/gramas.h"
#include "screens/station/core/taras.h"

namespace quelt::station {

// What an operation on the box in front of the operator works on, taken
// when the operation starts: later scale strings, reader codes or keys
// (handled after it, in order) never change what it records.
struct InstantaneoPesagem {
    int modo = 0;                  // entry mode index
    QString formaEntrada;          // "B", "M", "L", "A"
    qint64 idOrdemProducao = 0;
    qint64 idTabelaPcp = 0;
    QString codigoProduto;         // trimmed
    // The weight to record: the scale's settled net in the scale modes,
    // the weight typed in the manual modes or with manual weighing.
    Gramas peso;
    bool pesoDigitadoValido = true;  // the typed weight was a number
    int unidades = 1;
    Taras taras;
    Gramas taraCarretilhaProduto;
    Gramas taraGancheiraProduto;
    qint64 idRecipienteIndustrial = 0;
    Gramas pesoRecipiente;
    int varas = 0;
    Gramas taraTotalVara;
    UnidadeLida unidade;           // the raw-material label read
    QString etiqueta;              // the label field as shown
    qint64 idParametroLote = 0;
    qint64 idEspecie = 0;
    qint64 idTipificacao = 0;
    qint64 idQualidade = 0;
    qint64 idEnderecoAlmoxarifado = 0;
    double numeroCarcaca = 0;
    bool pesagemManual = false;    // ChkPesagemManual
    bool novaPesagem = false;      // Nova_Pesagem when it started

    // The screen as the confirmation's checks see it.
    QString descricaoProduto;      // Label13
    bool gancheira = false;        // cbGancheira
    int pecasGancheira = 1;        // SpinGancheira
    bool digitacaoEtiqueta = false;  // CheckBox2 ("F12 - Manual ")
    bool painelEtiquetaVisivel = false;  // Panel_Etiqueta
    bool etiquetaPodeFocar = false;      // Edit6 can take the focus
    bool confirmaHabilitado = true;      // B_Confirma
    bool especieVisivel = true;          // pnlDadosEspecie
    bool recipienteVisivel = false;      // pnlRecipienteIndustrial with a container chosen
    bool quantidadeManualVisivel = false;  // pnlQtdManual
    QString numeroLote;                  // Edit4
    double restantes = 0;                // Restantes of the order totals (Q_Total)
    double qtdeRestanteProduto = 0;      // QTDE_RESTANTE_PRODUTO
    // The hook rack's labels when it is read label by label (the label
    // reading list is open); empty otherwise.
    bool listaEtiquetasAberta = false;
    std::vector<EtiquetaGancheira> etiquetasGancheira;
};

} // namespace quelt::station
