#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "screens/station/core/busca_produto.h"
#include "screens/station/core/dados_estacao.h"

namespace quelt::station {

class ContextoLista;
struct EstadoEstacao;

// What entering a product at the station decides, without its controls.
struct EscolhaProduto {
    // Why the product is refused, if it is.
    enum class Recusa {
        Nenhuma,
        NaoNumerico,  // the code is not a number
        ForaDaOrdem,  // not raw material of the order (the entry is reset)
        ForaDaFamilia,  // first generation: outside the order's family or product
    } recusa = Recusa::Nenhuma;
    QString mensagem;  // the refusal's text

    bool comLinhas = false;  // the product is raw material of the order
    QString descricao;       // "-" for a product the order does not list (a generation with no such check)
    TarasProduto taras;
    // Another product took the order's lot again.
    bool loteTrocado = false;
    QString numeroLote;
    QString descricaoLote;
    // Second generation: the plan's order of this product became current.
    bool ordemTrocada = false;

    bool Admitido() const { return recusa == Recusa::Nenhuma; }
};

// The product entered at the station (the product field's exit): its lot,
// in the second generation the plan's order that makes it, whether the
// order takes it as raw material, its description, movement kind,
// reference weight and tares. The station's form shows the choice with its
// controls; the screenless station keeps it in its fields.
class EntradaProduto {
    Q_DECLARE_TR_FUNCTIONS(quelt::station::EntradaProduto)

public:
    EntradaProduto(DadosEstacao& dados, ContextoLista& lista, EstadoEstacao& estado);

    // Which products the order takes, by the station's configuration.
    static RegraBuscaProduto Regra(const EstadoEstacao& estado, const ContextoLista& lista);
    // Decides the product `texto` (a code, trimmed). Sets the station's
    // movement kind, reference and minimum weights (and the lot it takes)
    // when admitted; v_erro when refused.
    EscolhaProduto Escolhe(const QString& texto);

private:
    qint64 TabelaAtual() const;
    qint64 OrdemAtual() const;

    DadosEstacao& dados_;
    ContextoLista& lista_;
    EstadoEstacao& estado_;
};

} // namespace quelt::station
