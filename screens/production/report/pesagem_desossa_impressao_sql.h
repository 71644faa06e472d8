#pragma once

namespace quelt::production::sql_impressao {

// Statements of the weighing report, one per query of the report screen.
extern const char* const Q_Relatorio;
extern const char* const Q_RelatorioSintetico;
extern const char* const Q_Peso;
extern const char* const Q_SomaProduto;
extern const char* const Q_SomaEspecie;
extern const char* const Q_SomaTotal;

} // namespace quelt::production::sql_impressao
