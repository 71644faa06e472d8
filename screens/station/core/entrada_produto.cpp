/*
 * Turns a product code into an admission or a refusal and writes the side results into the shared
 * EstadoEstacao. Escolhe checks the number, takes the order's lot, moves to the product's own
 * order in the second generation, and then searches with the rule built by Regra. That sequence
 * matters: the move changes the current row of Q_OrdemProducao and the order in lista_, which the
 * search and the refusal texts read afterwards.
 */
#include "screens/station/core/entrada_produto.h"

#include "platform/sql/query.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/estado_estacao.h"
#include "screens/station/core/valores.h"

namespace quelt::station {

EntradaProduto::EntradaProduto(DadosEstacao& dados, ContextoLista& lista, EstadoEstacao& estado)
    : dados_(dados), lista_(lista), estado_(estado)
{
}

// Reads the current row of Q_OrdemProducao at each call, so the answer can change once Escolhe has
// moved that query.
qint64 EntradaProduto::TabelaAtual() const
{
    return ValorId(*dados_.Q_OrdemProducao, QStringLiteral("ID_TABELA_PCP"));
}

qint64 EntradaProduto::OrdemAtual() const
{
    return ValorId(*dados_.Q_OrdemProducao, QStringLiteral("ID_ORDEM_PRODUCAO"));
}

RegraBuscaProduto EntradaProduto::Regra(const EstadoEstacao& estado, const ContextoLista& lista)
{
    RegraBuscaProduto r;
    r.versaoControleEstoque = estado.versaoControleEstoque;
    r.utilizaRendimento = estado.utiliza_rendimento;
    r.exigeMateriaPrimaOP = estado.exigeMateriaPrimaOP;
    // Any nonzero family id counts as having a family, while the two flags below are on only at
    // exactly 1.
    r.ordemTemFamilia = Numero(lista.Ordem(QStringLiteral("ID_FAMILIA"))) != 0;
    r.reclassificaProdutos = Numero(lista.Parametro(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA"))) == 1;
    r.permiteSubstituto = Numero(lista.Linha(QStringLiteral("PERMITIR_SUBST_MP_ENT_PROD"))) == 1;
    return r;
}

EscolhaProduto EntradaProduto::Escolhe(const QString& texto)
{
    EscolhaProduto e;
    // A code that is not a number is refused in words, not as a raw
    // conversion error.
    const std::optional<QString> codigo = CodigoProdutoNumerico(texto);
    // This refusal returns before anything but v_erro is changed, so the previous product's lot,
    // tare and weights stay in estado_.
    if (!codigo) {
        e.recusa = EscolhaProduto::Recusa::NaoNumerico;
        e.mensagem = tr("O código do produto \"%1\" não é um número! Verifique!").arg(texto);
        estado_.v_erro = true;
        return e;
    }

    // Another product takes the order's lot again.
    estado_.vTaraBalancim = Gramas();
    estado_.v_erro = false;
    const QString numeroLote = Texto(lista_.Ordem(QStringLiteral("NUMERO_LOTE")));
    // Codes are compared as numbers, so leading zeros make no difference. Entering 120 after 95
    // takes the order's lot and remembers 120; entering 120 again skips the block and leaves
    // id_parametro_lote as it is. An order without a lot number does not update the remembered
    // code.
    if (codigo->toDouble() != estado_.codigoProdutoOld && !numeroLote.isEmpty()) {
        estado_.codigoProdutoOld = codigo->toDouble();
        e.loteTrocado = true;
        e.numeroLote = numeroLote;
        e.descricaoLote = Texto(lista_.Ordem(QStringLiteral("DESCRICAO_LOTE")));
        estado_.id_parametro_lote = Id(lista_.Ordem(QStringLiteral("ID_PARAMETRO_LOTE")));
    }

    // Second generation: the plan's order of this product becomes current.
    if (estado_.versaoControleEstoque == 2) {
        const qint64 tabela = TabelaAtual();
        sql::Query& ordens = *dados_.Q_OrdemProducao;
        // The scan reads rows by index without moving the query, so when nothing matches the
        // current order stays. The first match within the same plan wins.
        for (int row = 0; row < ordens.RecordCount(); ++row) {
            if (Numero(ordens.ValueAt(row, ordens.FieldIndex(QStringLiteral("ID_TABELA_PCP")))) == tabela &&
                Texto(ordens.ValueAt(row, ordens.FieldIndex(QStringLiteral("CODIGO_PRODUTO")))) == *codigo) {
                ordens.SetRecNo(row);
                // OrdemAtual must be called after SetRecNo, or lista_ would be moved to the order
                // being left.
                lista_.MoveParaOrdem(OrdemAtual());
                e.ordemTrocada = true;
                break;
            }
        }
    }
    e.comLinhas = dados_.BuscaProduto(Regra(estado_, lista_), TabelaAtual(),
                                      ValorId(*dados_.Q_OrdemProducao, QStringLiteral("SEQUENCIAL_PRODUTO")),
                                      Id(lista_.Ordem(QStringLiteral("ID_FAMILIA"))));
    const QString tabelaTexto = ValorTexto(*dados_.Q_OrdemProducao, QStringLiteral("ID_TABELA_PCP"));
    if (e.comLinhas) {
        sql::Query& produto = *dados_.Q_BuscaProduto;
        // Locate also places the query on the product's row, which the description and movement
        // kind below are read from.
        if (!produto.Locate(QStringLiteral("CODIGO_PRODUTO"), *codigo)) {
            e.recusa = EscolhaProduto::Recusa::ForaDaOrdem;
            e.mensagem = tr("O Produto %1 não está cadastrado como Matéria-Prima na OP %2! Verifique!").arg(*codigo, tabelaTexto);
            estado_.v_erro = true;
            return e;
        }
        e.descricao = ValorTexto(produto, QStringLiteral("DESCRICAO"));
        estado_.vFormaMovimentacao = ValorTexto(produto, QStringLiteral("FORMA_MOVIMENTACAO"));
        e.taras = dados_.Taras(*codigo);
        estado_.PesoMedioProduto = e.taras.pesoBruto;
        const double minimo = ValorNumero(*dados_.Q_Parametros, QStringLiteral("LIMITE_PESO_MINIMO"));
        // The minimum is a percentage of the product's gross reference weight: a limit of 80 with
        // 25 kg gives 80 * 25 / 100 = 20 kg. A zero in either gives a minimum of zero.
        estado_.PesoMinimo = Gramas::DeQuilos(minimo * estado_.PesoMedioProduto.Quilos() / 100.0);
        estado_.PesoMinimoBalanca = estado_.PesoMinimo;
        return e;
    }
    // Whatever mark an earlier label left, a product the order does not
    // consume is refused.
    if (estado_.versaoControleEstoque == 2) {
        e.recusa = EscolhaProduto::Recusa::ForaDaOrdem;
        e.mensagem = tr("Este Produto não está cadastrado como Matéria-Prima na OP %1! Verifique!").arg(tabelaTexto);
        estado_.v_erro = true;
        return e;
    }
    if (estado_.versaoControleEstoque == 1) {
        e.recusa = EscolhaProduto::Recusa::ForaDaFamilia;
        e.mensagem = tr("Este Produto não pertence à Família %1 ou não é o produto selecionado na Ordem de Produção!")
                         .arg(Texto(lista_.Ordem(QStringLiteral("DESC_FAMILIA"))));
        estado_.v_erro = true;
        return e;
    }
    // Admitted without a search row: the tares keep their defaults, and the movement kind and
    // weights in estado_ are not touched.
    e.descricao = QStringLiteral("-");
    return e;
}

} // namespace quelt::station
