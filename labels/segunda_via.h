#pragma once

#include <QString>
#include <QVariant>

namespace quelt::sql {
class Database;
}

namespace quelt::labels {

// A second copy of a box label: the box is marked (lote_entrada.segunda_via
// = 1) and the reprint recorded in quelt_pcp.segunda_via, in one transaction
// that commits (or rolls back and throws).
void RegistrarSegundaVia(sql::Database& db, const QString& numeroCaixa, const QVariant& idLoteEntrada,
                         const QVariant& idMotivoSegundaVia, const QString& estacao);

// The second copy was not printed: the box is unmarked; the record stays.
void DesmarcarSegundaVia(sql::Database& db, const QString& numeroCaixa);

} // namespace quelt::labels
