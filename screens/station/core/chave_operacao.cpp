#include "screens/station/core/chave_operacao.h"

#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "screens/station/core/chave_operacao_queries.h"

namespace quelt::station {

using Q = ChaveOperacaoQueries;

SituacaoChave ConsultaChaveOperacao(sql::Database& db, const QUuid& chave)
{
    // The question stands alone: a session the server ended meanwhile is
    // replaced first (libpq picks whichever host takes writes now).
    db.ReconnectIfLost();
    sql::Query q(db);
    q.SetSQL(Q::OperacaoRegistrada());
    q.ParamByName(QStringLiteral("CHAVE")).SetAsString(chave.toString(QUuid::WithoutBraces));
    q.Open();
    return q.FieldByName(QStringLiteral("REGISTRADA")).AsBoolean() ? SituacaoChave::Registrada
                                                                   : SituacaoChave::NaoRegistrada;
}

} // namespace quelt::station
