#pragma once

#include <QString>

namespace quelt::production::sql_impressao {

// Statements of the weighing report, one per query of the report screen.
QString Q_Relatorio();
QString Q_RelatorioSintetico();
QString Q_Peso();
QString Q_SomaProduto();
QString Q_SomaEspecie();
QString Q_SomaTotal();

} // namespace quelt::production::sql_impressao
