// The reading of a code: pallets weighed together. A hanging-rail pallet's
// weight is shared among its boxes; a group of boxes of one lot gives the
// weight weighed to one new box. Each pallet is written in one
// transaction, every box of it or none.
#include "screens/station/core/leitura_codigo.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <limits>

#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "screens/station/core/busca_produto.h"
#include "screens/station/core/confirmacao.h"
#include "screens/station/core/contexto_confirmacao.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/dados_confirmacao.h"
#include "screens/station/core/dados_estacao.h"
#include "screens/station/core/dados_leitura.h"
#include "screens/station/core/estado_estacao.h"
#include "screens/station/core/etiqueta_carcaca.h"
#include "screens/station/core/gravacao_grupo.h"
#include "screens/station/core/gravacao_pesagem.h"
#include "screens/station/core/instantaneo.h"
#include "screens/station/core/leitura_queries.h"
#include "screens/station/core/posto_leitura.h"
#include "screens/station/core/validacao.h"
#include "screens/station/core/valores.h"

namespace quelt::station {
namespace {

// A long pallet leaves many freed blocks behind: they go back to the
// system.
void DevolveMemoriaLivre()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// The product a pallet's box is recorded as: the one its label check chose,
// else the box's own (a pallet may hold several products).
QString ProdutoDaCaixa(const EtiquetaValidada& e, const CaixaPallet& c)
{
    // An empty product code in the checked label means the check chose none.
    return e.codigoProduto.isEmpty() ? c.codigoProduto : e.codigoProduto;
}

} // namespace

void LeituraCodigo::DesmontaPallet(qint64 idPallet)
{
    dadosLeitura_.DesmontaPallet(idPallet);
}

// ---- feeding ----

bool LeituraCodigo::alimentarPalletTendal()
{
    // Returns true only when the boxes are loaded, which needs mode 3. The product is entered in
    // the other modes too. The label is kept because the loop below puts each box's label in
    // CodBarra.
    const QString codigo = estado_.unidade.CodBarra;
    const PalletLido pallet = LePallet();
    const std::vector<UnidadePallet>& unidades = pallet.unidades;
    const qint64 empresa = Empresa();
    // The product and the order of the pallet's first box.
    QString produto = posto_.Produto();
    // An empty pallet keeps the station's current product and order; the refusal follows further
    // down, in mode 3 only.
    if (!unidades.empty()) {
        const UnidadePallet& primeira = unidades.front();
        produto = primeira.codigoProduto;
        if (const auto caixa = dadosConfirmacao_.LeLoteEntrada(empresa, primeira.numeroCaixa)) {
            const QString n = primeira.numeroCaixa.trimmed();
            // The record number is taken only from an "R" label of at least 14 characters; one of
            // 13, or any other label, passes 0 to the order search.
            const qint64 registro = n.startsWith(QLatin1Char('R')) && n.size() >= 14 ? RegistroDaEtiqueta(n) : 0;
            const auto ordem = dadosLeitura_.OrdemDoPallet(caixa->sequencialProduto, lista_.Data(), registro,
                                                           posto_.Contexto().controlaProducaoTerminal,
                                                           estado_.nomeTerminal);
            // While FluxoPallet is validating, the order found is left unused and the current one
            // stays.
            if (ordem && !estado_.ValidandoPallet)
                TornaOrdemAtual(*ordem);
        }
    }
    // Entered after a possible change of order. The mode is read afterwards, so the test below
    // sees the mode as it stands once the product is in.
    posto_.EntraProduto(produto);
    // Only the reader-and-scale mode loads the boxes.
    bool carregado = false;
    if (posto_.Modo() == 3) {
        cdsPalletTendal_.clear();
        if (unidades.empty()) {
            Recusa(FormaMensagem::Dialogo, tr("Pallet não Encontrado!"), 20, true, MarcasFalha{true, true});
        } else if (dadosLeitura_.UnidadesTendal(pallet.id) == int(unidades.size())) {
            // Reached when the count of hanging-rail units equals the pallet's size. With 9 of 10
            // the pallet is not loaded and no message is shown; the false returned lets
            // FluxoPallet try it as a stored pallet.
            bool recusado = false;
            for (const UnidadePallet& u : unidades) {
                estado_.unidade.CodBarra = u.numeroCaixa;
                if (u.numeroCaixa.startsWith(QLatin1Char('R'))) {
                    estado_.unidade.loteEntrada = dadosConfirmacao_.LeLoteEntrada(empresa, u.numeroCaixa);
                    // The slaughter record and carcass weighing ids are reset so that those of the
                    // previous box do not stay with this one.
                    estado_.unidade.id_registro_abate = 0;
                    estado_.unidade.id_carcaca_pesagem = 0;
                    if (!ValidaExigenciasDestino(LadoDaCaixa(u.numeroCaixa))) {
                        estado_.erroUSB = true;
                        estado_.v_erro = true;
                        estado_.pesagem.Pesando = false;
                        posto_.Aplica(EfeitoTela::DesabilitaConfirma);
                        // FluxoPallet reads this outcome, or the error mark above, to tell a
                        // refused pallet from one that is not of the hanging rail.
                        desfecho_ = DesfechoLeitura::Recusada;
                        recusado = true;
                        break;
                    }
                }
                // Every box carries the total weight its unit brought; ConfirmaPalletTendal takes
                // the pallet's total from the first one. idEtiqueta holds the entry lot id, which
                // goes back to id_lote_entrada on confirmation.
                CaixaPallet c;
                c.codigoProduto = u.codigoProduto;
                c.codbarEtiqueta = u.numeroCaixa;
                c.pesoLoteEntrada = u.peso;
                c.pesoTotal = u.pesoTotal;
                c.idEtiqueta = u.idLoteEntrada;
                c.idPallet = u.idPallet;
                cdsPalletTendal_.push_back(c);
            }
            estado_.unidade.CodBarra = codigo;
            // A refusal halfway leaves some boxes in the list; they are dropped, so the list is
            // either whole or empty.
            if (recusado)
                cdsPalletTendal_.clear();
            else
                carregado = true;
        }
        DevolveMemoriaLivre();
    }
    posto_.MostraPainelUnidade(posto_.Modo() == 3 && carregado);
    return carregado;
}

bool LeituraCodigo::alimentarPalletAgrupadoPorLote()
{
    // The label has 19 characters: a type of 2, a key of 9 digits and a product number of 8.
    // "OP00000012300000045" gives type OP, key 123 and product 45.
    const QString codigo = estado_.unidade.CodBarra.trimmed();
    const QString tipo = codigo.left(2);
    // Another prefix is just another kind of label, so the answer is false with no message. Once
    // the prefix fits, a wrong length or a part that is not a number throws.
    if (tipo != QLatin1String("OP") && tipo != QLatin1String("RP"))
        return false;
    bool chaveOk = false;
    bool produtoOk = false;
    const qint64 idChave = codigo.mid(2, 9).toLongLong(&chaveOk);
    const qint64 produto = codigo.mid(11, 8).toLongLong(&produtoOk);
    if (codigo.size() != 19 || !chaveOk || !produtoOk)
        throw EtiquetaInvalida(codigo);
    const qint64 rastreio = ValorId(*dados_.Q_OrdemProducao, QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"));
    ListaPallet caixas = dadosLeitura_.PalletAgrupadoPorLote(tipo, double(idChave), double(produto), rastreio);
    // The product and the plan's order of the first box.
    QString codigoProduto = posto_.Produto();
    // The first box stands for the group: its product is entered and, outside validation, the
    // plan's order found through it becomes the current one. Without a box the station's product
    // stays.
    if (!caixas.empty()) {
        codigoProduto = caixas.front().codigoProduto;
        if (const auto caixa = dadosConfirmacao_.LeLoteEntrada(Empresa(), caixas.front().codbarEtiqueta);
            caixa && !estado_.ValidandoPallet) {
            if (const auto ordem = dadosLeitura_.OrdemDoPlano(double(idChave), caixa->sequencialProduto, lista_.Data(),
                                                              posto_.Contexto().controlaProducaoTerminal,
                                                              estado_.nomeTerminal))
                TornaOrdemAtual(*ordem);
        }
    }
    // The group is weighed without reel or hook-rack tare.
    posto_.EntraProduto(codigoProduto);
    posto_.ZeraTarasDoGrupo();
    // In other modes the product has been entered and the tares cleared, but no box is loaded.
    if (posto_.Modo() != 3)
        return false;
    // Kept for ConfirmaPalletAgrupadoPorLote, which chooses by it how the new box is created.
    vTipoEtqAgrupadaPorLote = tipo;
    cdsPalletAgrupadoPorLote_.clear();
    if (caixas.empty()) {
        Recusa(FormaMensagem::Dialogo, tr("Pallet não Encontrado!"), 20, true, MarcasFalha{true, true});
        return false;
    }
    // The first box's total stands for what is left of the group; at zero or below there is
    // nothing to weigh against.
    if (caixas.front().pesoTotal <= Gramas(0)) {
        Recusa(FormaMensagem::Dialogo,
               tr("Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor verifique!"), 20, true,
               MarcasFalha{true, true});
        return false;
    }
    // Stored only after every check has passed, so a refused group leaves the list empty.
    cdsPalletAgrupadoPorLote_ = std::move(caixas);
    posto_.MostraPainelUnidade(true);
    return true;
}

std::optional<sql::BoundStatement> LeituraCodigo::PesquisaAgrupados() const
{
    // Builds the statement without running it. With no product entered there is none to run, and
    // the caller gets nullopt.
    const QString produto = posto_.Produto();
    if (produto.isEmpty())
        return std::nullopt;
    // The product's number as the database holds it; an unknown code lists
    // nothing.
    const auto sequencial = dadosLeitura_.SequencialProduto(produto);
    return sql::BoundStatement{LeituraQueries::PesquisaAgrupados(),
                               {{QStringLiteral("SEQUENCIAL_PRODUTO"), sequencial ? QVariant(*sequencial) : QVariant()}}};
}

// ---- confirming ----

bool LeituraCodigo::GravaCaixaDePallet(Gramas peso, const QString& codigoProduto, FaixaPeso faixa)
{
    // Records one box of a group and returns true only when exactly one weighing came out of it.
    // The facts are read for each box, since the boxes of a pallet may hold different products.
    const ContextoConfirmacao contexto = posto_.Contexto();
    const FatosConfirmacao fatos =
        dadosConfirmacao_.LeFatos(codigoProduto, OrdemAtual(),
                                  ValorId(*dados_.Q_OrdemProducao, QStringLiteral("ID_TABELA_PCP")),
                                  contexto.idTabelaPcpLista, contexto.idFamilia);
    // A box's share of a pallet's weight is held to the product's weight
    // range as a box weighed alone; a share of nothing is never recorded.
    if (faixa == FaixaPeso::Checada) {
        // The zero test comes before the range test, so an empty share gets its own message.
        // Refusing one share makes the caller's loop return false, which gives up the whole
        // pallet.
        const std::optional<QString> recusa =
            peso <= Gramas(0) ? std::optional<QString>(tr("O Peso deve ser maior que zero!"))
                              : Confirmacao::TextoForaDaFaixa(peso, fatos.pesoBruto, contexto);
        if (recusa) {
            estado_.Mensagem = Confirmacao::TextoLogPesoInvalido(fatos.idPesagemDesossa, estado_.numero_carcaca, peso);
            posto_.Exibe(MensagemEstacao{FormaMensagem::Registrada, *recusa, 16, true, {}, estado_.Mensagem});
            estado_.pesagem.Pesando = false;
            estado_.v_erro = true;
            return false;
        }
    }
    // Starts from the station's state and narrows it to one box: one unit, one piece, no hook rack
    // and no open label list. Without this, values that belong to the station's own weighing would
    // be recorded with the box.
    InstantaneoPesagem caixa = posto_.Instantaneo();
    caixa.codigoProduto = codigoProduto;
    caixa.peso = peso;
    caixa.unidades = 1;
    caixa.gancheira = false;
    caixa.pecasGancheira = 1;
    caixa.listaEtiquetasAberta = false;
    caixa.etiquetasGancheira.clear();
    GravacaoPesagem gravacao(dadosConfirmacao_, estado_, contexto);
    gravacao.SetCaixaDePallet(true);
    const ResultadoGravacao r = gravacao.Grava(caixa, estado_.unidade, fatos, 1);
    if (r.fim != FimGravacao::Gravada) {
        // A failed recording may bring no refusal to show; the error mark is set in either case.
        if (r.recusa)
            AplicaRecusa(*r.recusa, posto_, estado_, Condicoes());
        estado_.v_erro = true;
        return false;
    }
    return r.idsPesagem.size() == 1;
}

bool LeituraCodigo::RecusaPesoPallet(Gramas peso, Gramas total)
{
    // Returns true when the weight is refused, so callers leave on true. The helper returns true
    // as well, to let each test show its message and answer in one statement.
    auto recusa = [&](const QString& texto, int tamanho) {
        Recusa(FormaMensagem::Painel, texto, tamanho, true, MarcasFalha{},
               {EfeitoTela::DesabilitaConfirma, EfeitoTela::FocaProduto});
        estado_.pesagem.Pesando = false;
        return true;
    };
    if (peso <= Gramas(0))
        return recusa(tr("O Peso deve ser maior que zero!"), 20);
    // Shares of a pallet that weighs nothing cannot be told.
    if (total <= Gramas(0))
        return recusa(tr("Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor verifique!"), 20);
    // A weight equal to the total is accepted: with 500 kg left, 500 passes and 501 is refused.
    if (peso > total)
        return recusa(tr("O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!"), 16);
    return false;
}

void LeituraCodigo::FechaPallet(bool gravado, const QString& erro)
{
    // Closes a pallet after GravaGrupo, recorded or not. The lists are emptied before FimGrupo
    // shows the result, and the sound and the confirmed-weight effect follow only a recorded
    // pallet.
    estado_.pesagem.Nova_Pesagem = false;
    LimpaPallets();
    posto_.LiberaPecasLidas();
    if (posto_.PesagemManual() && estado_.leitor_usb)
        posto_.Aplica(EfeitoTela::HabilitaFocaEtiqueta);
    FimGrupo(gravado, erro);
    if (gravado) {
        posto_.TocarSom(0);
        posto_.Aplica(EfeitoTela::PesoConfirmado);
    } else {
        estado_.v_erro = true;
    }
    // The weight is cleared in both cases, so a pallet that was undone has to get its weight
    // again.
    estado_.pesagem.Peso_Gravar = Gramas();
    posto_.TestaNumeracaoPecas();
    DevolveMemoriaLivre();
}

void LeituraCodigo::ConfirmaPalletTendal(const QString& etiqueta, Gramas peso)
{
    Q_UNUSED(etiqueta);
    estado_.pesagem.Pesando = false;
    // Works on a copy, because LimpaPallets empties the member list when the connection is lost or
    // the pallet closes.
    const ListaPallet caixas = cdsPalletTendal_;
    const Gramas total = caixas.empty() ? Gramas() : caixas.front().pesoTotal;
    // A hanging-rail pallet may weigh more than its recorded total: with 480 recorded and 500
    // weighed, the limit passed is 500. Only a weight of zero or less is refused here.
    if (caixas.empty() || RecusaPesoPallet(peso, std::max(total, peso)))
        return;
    const std::vector<Gramas> partes = PartesPalletTendal(caixas, peso);
    // There must be one share for each box. Otherwise the zero total passed here forces a refusal,
    // even though the weight itself is above zero.
    if (partes.size() != caixas.size()) {
        RecusaPesoPallet(peso, Gramas());
        return;
    }
    const int n = int(caixas.size());
    posto_.Progresso(0, n);
    const FimGravacaoGrupo fim = GravaGrupo(estado_.lendo_pallet, [&] {
        for (int i = 0; i < n; ++i) {
            const CaixaPallet& c = caixas[std::size_t(i)];
            // Starts each box from an empty unit, so nothing read for the one before is recorded
            // with it.
            estado_.unidade = UnidadeLida();
            estado_.unidade.CodBarra = c.codbarEtiqueta;
            estado_.unidade.id_lote_entrada = c.idEtiqueta;
            posto_.MostraEtiqueta(c.codbarEtiqueta);
            estado_.v_erro = false;
            // Each box is recorded as its own product.
            const EtiquetaValidada e = ValidaCaixa(nullptr);
            // Each share is held to the weight range of its own product; one box out of range
            // gives up the pallet.
            if (!e.aceita || estado_.v_erro ||
                !GravaCaixaDePallet(partes[std::size_t(i)], ProdutoDaCaixa(e, c), FaixaPeso::Checada))
                return false;
            posto_.Progresso(i + 1, n);
        }
        // Taken down once, after the last box and inside the transaction. The last box's pallet id
        // is enough, as the list was loaded from a single pallet label.
        DesmontaPallet(caixas.back().idPallet);
        return true;
    });
    FechaPallet(fim.gravado, fim.erro);
}

void LeituraCodigo::ConfirmaPalletAgrupadoPorLote(const QString& etiqueta, Gramas peso)
{
    Q_UNUSED(etiqueta);
    const ListaPallet caixas = cdsPalletAgrupadoPorLote_;
    const QString tipo = vTipoEtqAgrupadaPorLote;
    const Gramas total = caixas.empty() ? Gramas() : caixas.front().pesoTotal;
    // Here the recorded total is a real limit, unlike on the hanging rail: the weight is taken out
    // of what the group still holds.
    if (caixas.empty() || RecusaPesoPallet(peso, total))
        return;
    const auto consumo = ConsumoPalletAgrupado(caixas, peso);
    if (!consumo) {
        RecusaPesoPallet(peso, Gramas());
        return;
    }
    const FimGravacaoGrupo fim = GravaGrupo(estado_.lendo_pallet, [&] {
        estado_.unidade = UnidadeLida();
        // When the weight is met by one whole box, that box is recorded under its own label and
        // nothing is split. Otherwise the weight goes to a new box.
        if (consumo->caixaInteira) {
            const CaixaPallet& c = caixas[*consumo->caixaInteira];
            estado_.unidade.CodBarra = c.codbarEtiqueta;
            estado_.unidade.id_lote_entrada = c.idEtiqueta;
        } else {
            std::vector<qint64> ids;
            for (std::size_t i : consumo->caixas)
                ids.push_back(caixas[i].idEtiqueta);
            // Only for OP groups are the pallets used up completely taken down.
            if (tipo == QLatin1String("OP"))
                for (qint64 idPallet : consumo->palletsCompletos)
                    DesmontaPallet(idPallet);
            const bool recepcao = tipo == QLatin1String("RP");
            const qint64 idNovo = recepcao ? dadosLeitura_.ProximoIdItemRecepcao() : dadosLeitura_.ProximoIdLoteEntrada();
            dadosLeitura_.Reparte(tipo, ids, idNovo, peso);
            // Reads back the box that Reparte has just created, so it has to come after it. Just
            // one of the two ids is given: the reception item for RP, the entry lot for OP.
            const auto nova = dadosLeitura_.NovaLoteEntrada(recepcao ? std::nullopt : std::optional<double>(idNovo),
                                                            recepcao ? std::optional<double>(idNovo) : std::nullopt);
            // Returning false here gives up the group, including the split and the pallets taken
            // down above.
            if (!nova) {
                Recusa(FormaMensagem::Painel, tr("Falha na geração da nova pesagem!"), 20, true, MarcasFalha{});
                return false;
            }
            estado_.unidade.CodBarra = nova->numeroCaixa;
            estado_.unidade.id_lote_entrada = nova->idLoteEntrada;
        }
        posto_.MostraEtiqueta(estado_.unidade.CodBarra);
        estado_.v_erro = false;
        // A box the label checks refuse is not recorded, whether or not the
        // refusal marked the station.
        const EtiquetaValidada e = ValidaCaixa(nullptr);
        // The weight range is not applied to this box. A weight of zero or less has already been
        // turned away by RecusaPesoPallet.
        return e.aceita && !estado_.v_erro &&
               GravaCaixaDePallet(peso, ProdutoDaCaixa(e, caixas.front()), FaixaPeso::Livre);
    });
    FechaPallet(fim.gravado, fim.erro);
    // Follows FechaPallet whatever the result, so confirming stays disabled after its screen
    // effects.
    posto_.Aplica(EfeitoTela::DesabilitaConfirma);
}

} // namespace quelt::station
