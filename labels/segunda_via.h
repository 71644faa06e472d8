#pragma once

#include <QString>
#include <QVariant>

namespace quelt::sql {
class Database;
class Query;
}

namespace quelt::labels {

// A second copy of a box label: the box is marked (lote_entrada.segunda_via
// = 1) and the reprint recorded in quelt_pcp.segunda_via. Runs in the
// caller's transaction, which commits only when the label was printed, so
// neither the mark nor the record stands for a label that never came out.
void RegistrarSegundaVia(sql::Database& db, const QString& numeroCaixa, const QVariant& idLoteEntrada,
                         const QVariant& idMotivoSegundaVia, const QString& estacao);

// The second-copy dialog's box (Q_Etiqueta): the stock unit, only while not
// shipped and not tied to a sales order item, with its product; columns
// NUMERO_CAIXA, DATA_PRODUCAO, PESO, NUMERO_LOTE, DATA_VALIDADE, QUANTIDADE,
// TARA_TOTAL, DESCRICAO_PRODUTO (the product code padded with zeros to five
// digits, never cut, " - ", the description), PESO_BRUTO,
// PESO_LIQUIDO, USUARIO_CRIACAO, with the dialog's display masks. The caller
// opens it; no row means the label cannot be reprinted there.
void PrepararEtiquetaSegundaVia(sql::Query& q, const QVariant& idLoteEntrada);

// A typed second-copy reason: blank or "0" is no reason.
bool MotivoSegundaViaInformado(const QString& codigo);
// The reason's description; null when no reason has that code.
QVariant DescricaoMotivoSegundaVia(sql::Database& db, const QString& codigo);

} // namespace quelt::labels
