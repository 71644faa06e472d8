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

// Records the key inside the open transaction; one call, just before the
// commit. A key recorded before raises IntegrityError (23505) and the
// transaction is undone, so a repeated confirmation never records twice.
void RegistraChaveOperacao(sql::Database& db, const QUuid& chave, const QString& operacao);

enum class SituacaoChave {
    Registrada,     // the operation with this key was committed
    NaoRegistrada,  // nothing with this key was committed
};
// Asks the session (replaced first when the server ended it) whether the
// key is recorded. Throws ConnectionError while no server can answer: the
// outcome then stays unknown and the key is kept.
SituacaoChave ConsultaChaveOperacao(sql::Database& db, const QUuid& chave);

} // namespace quelt::station
