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
// The order's day at a glance: its weighings per product and minute ('P'),
// and per product the raw material they consumed ('M'), with the
// product's code and description (:ORDEM_PRODUCAO).
QString Q_ResumoPesagens();

} // namespace quelt::production::sql_impressao
