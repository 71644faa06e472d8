#pragma once

#include <QCoreApplication>
#include <QDate>
#include <optional>

#include "screens/station/core/mensagem_estacao.h"

namespace quelt::station {

struct AlmoxarifadoDevolucao;
struct BloqueioLote;
struct LoteEntrada;

// The stock unit's own refusals in the scan flow, beside the label checks
// of Validacao: each gives the refusal to apply (message, marks, label
// field reset), or nothing when the unit passes. `dentroDePallet` words
// the message for a unit met inside a pallet.
class RecusasEstoque {
    Q_DECLARE_TR_FUNCTIONS(quelt::station::RecusasEstoque)

public:
    // Expired (or without a validity date) where the line blocks expired
    // raw material; `hoje` is the server's date.
    static std::optional<Recusa> Validade(const LoteEntrada& caixa, bool bloqueiaVencida, const QDate& hoje,
                                          bool dentroDePallet);
    // Blocked by a sector, with its last blocking record.
    static std::optional<Recusa> Bloqueio(const LoteEntrada& caixa, const std::optional<BloqueioLote>& historico,
                                          bool dentroDePallet);
    // Kept in the company's returns store until quality control releases it.
    static std::optional<Recusa> AlmoxarifadoDevolucao(const LoteEntrada& caixa,
                                                       const station::AlmoxarifadoDevolucao& devolucao);
};

} // namespace quelt::station
