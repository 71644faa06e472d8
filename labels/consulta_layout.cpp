#include "labels/consulta_layout.h"

#include "platform/sql/database.h"
#include "platform/sql/transaction.h"

namespace quelt::labels {

void ComDireitosDeLeitura(sql::Database& db, const std::function<void()>& leitura)
{
    // A savepoint inside the caller's transaction, or a transaction of its
    // own; either way undone below, and by the scope when the reads throw.
    sql::Transaction escopo(db);
    db.ExecuteDirect(QStringLiteral("SET LOCAL ROLE %1").arg(QLatin1String(kPapelLeituraLayout)));
    leitura();
    escopo.Rollback();
}

} // namespace quelt::labels
