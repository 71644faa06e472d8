#include "labels/consulta_layout.h"

#include "platform/sql/database.h"

namespace quelt::labels {
namespace {

// One round trip each way: the scope opens with the role switch and closes
// with the rollback.
QString abertura(bool dentroDeTransacao)
{
    return (dentroDeTransacao ? QStringLiteral("SAVEPOINT quelt_leitura_layout; ") : QStringLiteral("BEGIN; "))
           + QStringLiteral("SET LOCAL ROLE %1").arg(QLatin1String(kPapelLeituraLayout));
}

QString fechamento(bool dentroDeTransacao)
{
    return dentroDeTransacao
               ? QStringLiteral("ROLLBACK TO SAVEPOINT quelt_leitura_layout; RELEASE SAVEPOINT quelt_leitura_layout")
               : QStringLiteral("ROLLBACK");
}

} // namespace

void ComDireitosDeLeitura(sql::Database& db, const std::function<void()>& leitura)
{
    const bool dentroDeTransacao = db.InTransaction();
    db.ExecuteDirect(abertura(dentroDeTransacao));
    try {
        leitura();
    } catch (...) {
        try {
            db.ExecuteDirect(fechamento(dentroDeTransacao));
        } catch (...) {
            // The reads' own error is what the caller must see; a connection
            // that cannot even roll back reports itself at its next statement.
        }
        throw;
    }
    db.ExecuteDirect(fechamento(dentroDeTransacao));
}

} // namespace quelt::labels
