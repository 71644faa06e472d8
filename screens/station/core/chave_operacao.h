#pragma once

#include <QString>
#include <QUuid>

namespace quelt::sql {
class Database;
}

namespace quelt::station {

// The key of one confirmation (a box, a group, a return, a reversal, a
// stop): made when the operator starts it, kept with what is in hand until
// it is recorded or given up, and recorded with the operation, in its
// transaction (quelt.operacao_confirmada). A commit whose answer went with
// the connection is settled by asking a new session for the key.

// A box's key is recorded by the call that records the box
// (DadosConfirmacao::GravaCaixa): a key recorded before undoes it, so a
// repeated confirmation never records twice.

enum class SituacaoChave {
    Registrada,     // the operation with this key was committed
    NaoRegistrada,  // nothing with this key was committed
};
// Asks the session (replaced first when the server ended it) whether the
// key is recorded. Throws ConnectionError while no server can answer: the
// outcome then stays unknown and the key is kept.
SituacaoChave ConsultaChaveOperacao(sql::Database& db, const QUuid& chave);

} // namespace quelt::station
