#pragma once

#include <QString>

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
    double idOrdemProducao = 0;
    double idTabelaPcp = 0;
    QString codigoProduto;         // trimmed
    // The weight to record: the scale's settled net in the scale modes,
    // the weight typed in the manual modes or with manual weighing.
    Gramas peso;
    bool pesoDigitadoValido = true;  // the typed weight was a number
    int unidades = 1;
    Taras taras;
    Gramas taraCarretilhaProduto;
    Gramas taraGancheiraProduto;
    double idRecipienteIndustrial = 0;
    Gramas pesoRecipiente;
    int varas = 0;
    Gramas taraTotalVara;
    UnidadeLida unidade;           // the raw-material label read
    QString etiqueta;              // the label field as shown
    double idParametroLote = 0;
    double idEspecie = 0;
    double idTipificacao = 0;
    double idQualidade = 0;
    double idEnderecoAlmoxarifado = 0;
    double numeroCarcaca = 0;
    bool pesagemManual = false;    // ChkPesagemManual
    bool novaPesagem = false;      // Nova_Pesagem when it started
};

} // namespace quelt::station
