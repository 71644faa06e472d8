#pragma once

#include <QString>

#include "labels/parametros_etiqueta.h"
#include "labels/printer_output.h"

namespace quelt::sql {
class Database;
}

namespace quelt::labels {

// Prints every label of a template layout (NOVO_LAYOUT = 1) to porta: the
// data query runs once, with the list's parameters and read-only rights
// (ComDireitosDeLeitura), and each row fills the template of the terminal's
// printer resolution (resolucao "1", "2", "3"; empty = read the terminal's
// setting for estacao) and is sent, then the layout's date of use is
// stamped. True when every row was printed. Every failure throws AppError
// (or SqlError) with the text the caller shows, including a resolution other
// than "1", "2" or "3" and a query that returns no row: nothing printed is
// never reported as printed. Labels sent for earlier rows stay printed.
bool ImprimirEtiquetaZPL(const TParametrosEtiquetaList& lista, const QString& porta, qint64 idLayout,
                         sql::Database& db, const QString& estacao, const QString& resolucao = {});

} // namespace quelt::labels
