#pragma once

#include <vector>

#include "screens/production/resumo_dia.h"

namespace quelt::sql {
class Dataset;
}

namespace quelt::production {

// The rows of a day's summary statement: weighings per minute ('P') and
// raw material consumed ('M'), told apart by the column TIPO.
struct LinhasResumoDia {
    std::vector<PesagensMinuto> minutos;
    std::vector<MateriaPrimaConsumida> consumo;
};

// The orders of the production entry list's rows (ID_ORDEM_PRODUCAO,
// CODIGO_UNIDADE_MEDIDA, null read as 'UN', QUANTIDADE, PESADAS); none when
// the list is not open.
std::vector<OrdemDoDia> OrdensDaLista(const sql::Dataset& lista);
// The orders' ids as the array literal :ORDENS takes ("{1,2,3}").
QString ArrayDeOrdens(const std::vector<OrdemDoDia>& ordens);

// Reads an open result with the columns TIPO, ID_ORDEM_PRODUCAO,
// SEQUENCIAL_PRODUTO, MINUTO, QUILOS, PESAGENS, QUILOS_LIDOS and
// QUILOS_RETORNADOS (nulls read as 0, a null minute as no moment; MINUTO
// counts minutes as MinutoDoMomento does).
LinhasResumoDia LeLinhasResumoDia(const sql::Dataset& resultado);

} // namespace quelt::production
