#pragma once

#include <QString>
#include <vector>

#include "screens/station/core/etiqueta_estorno.h"

namespace quelt::sql {
class Database;
}

namespace quelt::station {

enum class ResultadoEstorno {
    Estornado,      // every confirmed weighing reversed, and committed
    NaoConfirmado,  // no record was confirmed: nothing done
    NaoEncontrada,  // a weighing is gone (another station reversed it): nothing reversed
    Expedida,       // a box was shipped or allocated to a sales order since: nothing reversed
    ComRetorno,     // material of a box was returned in the order: nothing reversed
    QuarteioConsumido,  // the unit of the quarter a weighing made was used since: nothing reversed
};

struct DesfechoEstorno {
    ResultadoEstorno resultado = ResultadoEstorno::NaoConfirmado;
    QString numeroCaixa;              // the box that stopped the reversal
    int estornadas = 0;               // weighings reversed on request (not those of a box read twice)
    bool quarteioAutomatico = false;  // the product of the last record is quartered automatically
    QString codigoProduto;            // the product of the last record reversed
};

// estornarEtiquetas: reverses the weighing of every confirmed record, in
// one transaction, all or none (a hook rack's boxes go together). Each
// weighing goes with every weighing of its box in the same order and
// exactly their ledger movements; the consumed box comes back; an
// automatic quarter is reversed with its box cancelled (the server routine
// pkg_pesagem_desossa.estornar_pesagem). A refusal of any record rolls
// everything back and says which box. Records not confirmed are skipped;
// with none confirmed nothing runs.
//
// Inside a transaction already open on the connection the work is a
// savepoint of it and is kept only when its owner commits. Database errors
// are raised, nothing reversed; a lost connection unwinds as ConnectionError.
DesfechoEstorno EstornaEtiquetas(sql::Database& db, const std::vector<TEtiqueta>& etiquetas);

// The operator's text for a reversal that did not happen (empty otherwise).
QString MensagemEstorno(const DesfechoEstorno& desfecho);

// What the label reversal dialog uses of the station that opened it.
class EstacaoEstorno {
public:
    virtual ~EstacaoEstorno() = default;
    // The station's reversal record, filled by the dialog.
    virtual TEtiqueta& Etiqueta() = 0;
    virtual void TocarSom(int tipo) = 0;
    // Reverses the boxes of a hook rack together and refreshes what the
    // station shows.
    virtual DesfechoEstorno estornarEtiquetas(const std::vector<TEtiqueta>& etiquetas) = 0;
};

} // namespace quelt::station
