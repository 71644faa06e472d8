#pragma once

#include <QString>
#include <QVariant>

namespace quelt::sql {
class Database;
}

namespace quelt::labels {

// Statements the label code needs that the module's shared routines also
// provide; each is kept behind one function so it can be swapped for the
// shared routine. None keeps state.

// The session's company (pkg_quelt.get_empresa); null when unset.
QVariant EmpresaAtual(sql::Database& db);
// Makes a company the session's company on another connection.
void DefinirEmpresaSessao(sql::Database& db, const QVariant& empresa);
// The terminal's name: environment ClientName when set, else the host name; upper-cased.
QString NomeEstacao();
// Stamps the layout's date of use.
void SetarDataUtilizacaoLayout(sql::Database& db, double idLayout);
// Next value of a sequence; any failure raises "Sequence <name> não existe!".
double ProximoSequencial(sql::Database& db, const QString& sequencia);

// The terminal's label printer resolution (RESOLUCAO_IMPRESSORA_ZEBRA of its
// parametro_balanca row for the session's company): "1" 203 dpi, "2" 300 dpi,
// "3" 600 dpi; "1" when there is no row.
QString ResolucaoImpressoraTerminal(sql::Database& db, const QString& estacao);
// The terminal's id_parametro_balanca (MAQUINA of the label parameters); null when none.
QVariant IdParametroBalanca(sql::Database& db, const QString& estacao);
// CODIGO_EMPRESA of a production line; null when there is no such line.
QVariant CodigoEmpresaDaLinha(sql::Database& db, double idLinhaProducao);

} // namespace quelt::labels
