#pragma once

#include <QString>
#include <QVariant>

namespace quelt::sql {
class Database;
}

namespace quelt::labels {

// Lookups of the label code on a given connection (the label worker has its
// own). None keeps state.

// The terminal's label printer resolution (RESOLUCAO_IMPRESSORA_ZEBRA of its
// parametro_balanca row for the session's company): "1" 203 dpi, "2" 300 dpi,
// "3" 600 dpi; "1" when there is no row.
QString ResolucaoImpressoraTerminal(sql::Database& db, const QString& estacao);
// The terminal's id_parametro_balanca (MAQUINA of the label parameters); null when none.
QVariant IdParametroBalanca(sql::Database& db, const QString& estacao);
// CODIGO_EMPRESA of a production line; null when there is no such line.
QVariant CodigoEmpresaDaLinha(sql::Database& db, qint64 idLinhaProducao);

} // namespace quelt::labels
