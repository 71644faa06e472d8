// The weighing station: pallets weighed together. A hanging-rail pallet's
// weight is shared among its boxes; a group of boxes of one lot gives the
// weight weighed to one new box. Each pallet is written in one transaction,
// every box of it or none.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "screens/base/num_edit.h"
#include "screens/station/core/contexto_confirmacao.h"
#include "screens/station/core/confirmacao.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/dados_confirmacao.h"
#include "screens/station/core/dados_leitura.h"
#include "screens/station/core/etiqueta_carcaca.h"
#include "screens/station/core/gravacao_pesagem.h"
#include "screens/station/core/valores.h"
#include "screens/station/pesagem_desossa_detalhe.h"

namespace quelt::screens {

using station::EfeitoTela;
using station::FormaMensagem;
using station::Gramas;
using station::MarcasFalha;
using station::Numero;
using station::ValorNumero;

namespace {

// A long pallet leaves many freed blocks behind: they go back to the
// system (where the Windows station trimmed its working set).
void DevolveMemoriaLivre()
{
#if defined(__GLIBC__)
    // The zero is the padding to leave at the top of the heap, so glibc keeps only the minimum
    // there. With another C library this function does nothing.
    malloc_trim(0);
#endif
}

} // namespace

// Both confirmations call this from inside the function they hand to GravaGrupo, so a pallet is
// taken apart as part of the same group as its boxes.
void TF_PesagemDesossaDetalhe::DesmontaPallet(double idPallet)
{
    dadosLeitura_->DesmontaPallet(idPallet);
}

// ---- feeding ----

bool TF_PesagemDesossaDetalhe::alimentarPalletTendal()
{
    // The scanned pallet code is kept because the loading loop below puts each box's own label in
    // estado_.unidade.CodBarra; it is put back once the loop ends.
    const QString codigo = estado_.unidade.CodBarra;
    const PalletLido pallet = LePallet();
    const std::vector<station::UnidadePallet>& unidades = pallet.unidades;
    const double empresa = Numero(lista_.Linha(QStringLiteral("CODIGO_EMPRESA")));
    // 1-3. The product and the order of the pallet's first box.
    if (!unidades.empty()) {
        // The first box speaks for the whole pallet here: its product fills the product field and
        // its lot entry leads to the production order.
        const station::UnidadePallet& primeira = unidades.front();
        Edit3->setText(primeira.codigoProduto);
        if (const auto caixa = dadosConfirmacao_->LeLoteEntrada(empresa, primeira.numeroCaixa)) {
            const QString n = primeira.numeroCaixa.trimmed();
            // A register number is taken from the label only when it starts with R and has at
            // least 14 characters; for other labels the order is looked up with 0.
            const double registro =
                n.startsWith(QLatin1Char('R')) && n.size() >= 14 ? station::RegistroDaEtiqueta(n) : 0;
            const station::ContextoConfirmacao contexto = ContextoConfirmacao();
            const auto ordem = dadosLeitura_->OrdemDoPallet(caixa->sequencialProduto, lista_.Data(), registro,
                                                            contexto.controlaProducaoTerminal, estado_.nomeTerminal);
            // While a pallet is only being validated, the order is looked up but the station stays
            // on its current one.
            if (ordem && !estado_.ValidandoPallet)
                TornaOrdemAtual(*ordem);
        }
    }
    Edit3Exit();
    // 4. Only the reader-and-scale mode loads the boxes.
    bool carregado = false;
    if (Modo() == 3) {
        // Emptied before any check, so a pallet that is not found or is refused leaves no boxes of
        // an earlier one to be confirmed.
        cdsPalletTendal_.clear();
        if (unidades.empty()) {
            // The boxes are loaded only when the count given for the pallet equals the number of
            // boxes read. With 4 counted and 3 read, the list stays empty and the method returns
            // false.
            Recusa(FormaMensagem::Dialogo, tr("Pallet não Encontrado!"), 20, true, MarcasFalha{true, true});
        } else if (dadosLeitura_->UnidadesTendal(pallet.id) == int(unidades.size())) {
            // 5.
            bool recusado = false;
            for (const station::UnidadePallet& u : unidades) {
                estado_.unidade.CodBarra = u.numeroCaixa;
                // Only boxes whose label starts with R go through the destination's requirements;
                // the others join the list directly. The two ids are zeroed so that values from an
                // earlier reading do not stay beside this box's lot entry.
                if (u.numeroCaixa.startsWith(QLatin1Char('R'))) {
                    estado_.unidade.loteEntrada = dadosConfirmacao_->LeLoteEntrada(empresa, u.numeroCaixa);
                    estado_.unidade.id_registro_abate = 0;
                    estado_.unidade.id_carcaca_pesagem = 0;
                    if (!ValidaExigenciasDestino(station::LadoDaCaixa(u.numeroCaixa))) {
                        estado_.erroUSB = true;
                        estado_.v_erro = true;
                        estado_.pesagem.Pesando = false;
                        B_Confirma->setEnabled(false);
                        // One refused box ends the loading: the outcome is marked as refused,
                        // confirming is disabled, and the boxes already in the list are dropped
                        // below.
                        desfecho_ = DesfechoLeitura::Recusada;
                        recusado = true;
                        break;
                    }
                }
                station::CaixaPallet c;
                c.codigoProduto = u.codigoProduto;
                c.codbarEtiqueta = u.numeroCaixa;
                c.pesoLoteEntrada = u.peso;
                // Every box carries the pallet's total weight; the confirmation reads it from the
                // first box alone.
                c.pesoTotal = u.pesoTotal;
                c.idEtiqueta = u.idLoteEntrada;
                c.idPallet = u.idPallet;
                cdsPalletTendal_.push_back(c);
            }
            estado_.unidade.CodBarra = codigo;
            if (recusado)
                cdsPalletTendal_.clear();
            else
                carregado = true;
        }
        DevolveMemoriaLivre();
    }
    // 7.
    pnlMensagem->setVisible(Modo() == 3 && carregado);
    // True only in mode 3 with every box loaded. In the other modes the product and order may have
    // changed, but there is nothing to confirm as a pallet.
    return carregado;
}

// Reads a 19-character group label: a two-letter type, nine digits of key and eight of product.
// OP00000123400005678 gives type OP, key 1234 and product 5678. Any other prefix returns false
// before the screen is touched, while a label with the right prefix but a wrong length or
// unreadable number throws EtiquetaInvalida, which the caller has to handle.
bool TF_PesagemDesossaDetalhe::alimentarPalletAgrupadoPorLote()
{
    const QString codigo = estado_.unidade.CodBarra.trimmed();
    const QString tipo = codigo.left(2);
    if (tipo != QLatin1String("OP") && tipo != QLatin1String("RP"))
        return false;
    bool chaveOk = false;
    bool produtoOk = false;
    const qint64 idChave = codigo.mid(2, 9).toLongLong(&chaveOk);
    const qint64 produto = codigo.mid(11, 8).toLongLong(&produtoOk);
    if (codigo.size() != 19 || !chaveOk || !produtoOk)
        throw station::EtiquetaInvalida(codigo);
    const double empresa = Numero(lista_.Linha(QStringLiteral("CODIGO_EMPRESA")));
    const double rastreio = ValorNumero(*dados_->Q_OrdemProducao, QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"));
    // The tracked reception item comes from the order current at the time of the scan, so the list
    // must be read before the order is switched below.
    station::ListaPallet caixas = dadosLeitura_->PalletAgrupadoPorLote(tipo, double(idChave), double(produto), rastreio);
    // 1, 2.
    if (!caixas.empty()) {
        Edit3->setText(caixas.front().codigoProduto);
        // The lot entry is read even while a pallet is being validated; only the change of order
        // is skipped then.
        if (const auto caixa = dadosConfirmacao_->LeLoteEntrada(empresa, caixas.front().codbarEtiqueta);
            caixa && !estado_.ValidandoPallet) {
            const station::ContextoConfirmacao contexto = ContextoConfirmacao();
            if (const auto ordem = dadosLeitura_->OrdemDoPlano(double(idChave), caixa->sequencialProduto, lista_.Data(),
                                                               contexto.controlaProducaoTerminal, estado_.nomeTerminal))
                TornaOrdemAtual(*ordem);
        }
    }
    // 3. The group is weighed without reel or hook-rack tare.
    Edit3Exit();
    // The tares are zeroed after Edit3Exit, so that a tare the product's entry may have set does
    // not remain in force for the group.
    NumEdit1->SetValue(0);
    SetTara(edtTaraGancheira, Gramas());
    MostraTara();
    // 4, 5.
    if (Modo() != 3)
        return false;
    // Remembered for the confirmation, which uses the type to choose between a new lot entry and a
    // new reception item.
    vTipoEtqAgrupadaPorLote = tipo;
    cdsPalletAgrupadoPorLote_.clear();
    if (caixas.empty()) {
        Recusa(FormaMensagem::Dialogo, tr("Pallet não Encontrado!"), 20, true, MarcasFalha{true, true});
        return false;
    }
    // The first box holds the group's total. A total of zero or less means there is no weight left
    // to give to a new box.
    if (caixas.front().pesoTotal <= Gramas(0)) {
        Recusa(FormaMensagem::Dialogo,
               tr("Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor verifique!"), 20, true,
               MarcasFalha{true, true});
        return false;
    }
    // 6.
    cdsPalletAgrupadoPorLote_ = std::move(caixas);
    pnlMensagem->show();
    return true;
}

// ---- confirming ----

QString TF_PesagemDesossaDetalhe::ProdutoDaCaixa(const station::EtiquetaValidada& e, const station::CaixaPallet& c)
{
    // The product found by validating the label wins; the one stored in the pallet list is used
    // only when validation gave none.
    return e.codigoProduto.isEmpty() ? c.codigoProduto : e.codigoProduto;
}

// Records one box inside a group already opened by GravaGrupo. A false result makes the caller's
// function return false too, so the whole pallet is closed as not recorded.
bool TF_PesagemDesossaDetalhe::GravaCaixaDePallet(Gramas peso, const QString& codigoProduto, FaixaPeso faixa)
{
    const station::ContextoConfirmacao contexto = ContextoConfirmacao();
    // Read again for each call, because the boxes of one rail pallet may be of different products
    // with different weight ranges.
    const station::FatosConfirmacao fatos =
        dadosConfirmacao_->LeFatos(codigoProduto, OrdemAtual(),
                                   ValorNumero(*dados_->Q_OrdemProducao, QStringLiteral("ID_TABELA_PCP")),
                                   contexto.idTabelaPcpLista, contexto.idFamilia);
    // A box's share of a pallet's weight is held to the product's weight
    // range as a box weighed alone; a share of nothing is never recorded.
    if (faixa == FaixaPeso::Checada) {
        // Zero is tested first and has its own message; only a positive share is compared with the
        // product's gross weight range.
        const std::optional<QString> recusa =
            peso <= Gramas(0) ? std::optional<QString>(tr("O Peso deve ser maior que zero!"))
                              : station::Confirmacao::TextoForaDaFaixa(peso, fatos.pesoBruto, contexto);
        if (recusa) {
            estado_.Mensagem = (QStringLiteral("PESO INVÁLIDO -") +
                                station::TextoLogPesagem(fatos.idPesagemDesossa, estado_.numero_carcaca, peso))
                                   .left(250);
            Exibe(station::MensagemEstacao{FormaMensagem::Registrada, *recusa, 16, true, {}, estado_.Mensagem});
            estado_.pesagem.Pesando = false;
            estado_.v_erro = true;
            return false;
        }
    }
    // The snapshot of the screen supplies the common values, then the fields describing the piece
    // are overridden: one unit, one piece, no hook rack and no open label list. Hook-rack settings
    // left on the screen therefore do not reach the box.
    station::InstantaneoPesagem caixa = Instantaneo();
    caixa.codigoProduto = codigoProduto;
    caixa.peso = peso;
    caixa.unidades = 1;
    caixa.gancheira = false;
    caixa.pecasGancheira = 1;
    caixa.listaEtiquetasAberta = false;
    caixa.etiquetasGancheira.clear();
    station::GravacaoPesagem gravacao(*dadosConfirmacao_, estado_, contexto);
    gravacao.SetCaixaDePallet(true);
    const station::ResultadoGravacao r = gravacao.Grava(caixa, estado_.unidade, fatos, 1);
    if (r.fim != station::FimGravacao::Gravada) {
        if (r.recusa)
            AplicaRecusa(*r.recusa);
        estado_.v_erro = true;
        return false;
    }
    // Exactly one weighing must have been created for the box. Any other count fails it without
    // setting v_erro here; FechaPallet sets it when the group ends unrecorded.
    return r.idsPesagem.size() == 1;
}

// Returns true when the weight was refused and the message shown, so callers stop on true. The
// order of the tests picks the message: a weight of 100 against a total of 0 reports that no
// labels are left, not that the weight is too high.
bool TF_PesagemDesossaDetalhe::RecusaPesoPallet(Gramas peso, Gramas total)
{
    auto recusa = [&](const QString& texto, int tamanho) {
        Recusa(FormaMensagem::Painel, texto, tamanho, true, MarcasFalha{});
        estado_.pesagem.Pesando = false;
        B_Confirma->setEnabled(false);
        if (Edit3->isEnabled())
            Edit3->setFocus();
        return true;
    };
    if (peso <= Gramas(0))
        return recusa(tr("O Peso deve ser maior que zero!"), 20);
    // Shares of a pallet that weighs nothing cannot be told.
    if (total <= Gramas(0))
        return recusa(tr("Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor verifique!"), 20);
    // A weight equal to the total is accepted, which consumes the whole group.
    if (peso > total)
        return recusa(tr("O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!"), 16);
    return false;
}

// Runs after either outcome. The pallet lists are cleared and the weight to record is reset even
// on failure, so trying again means reading the pallet again.
void TF_PesagemDesossaDetalhe::FechaPallet(bool gravado, const QString& erro)
{
    estado_.pesagem.Nova_Pesagem = false;
    LimpaPallets();
    LiberaLeituraEtiquetas();
    if (ChkPesagemManual->isChecked() && estado_.leitor_usb) {
        Edit6->setEnabled(true);
        Edit6->setFocus();
    }
    FimGrupo(gravado, erro);
    if (gravado) {
        TocarSom(0);
        MostraPesoConfirmado();
        pnlMensagem->hide();
    } else {
        estado_.v_erro = true;
    }
    estado_.pesagem.Peso_Gravar = Gramas();
    TestaNumeracaoPecas();
    DevolveMemoriaLivre();
}

void TF_PesagemDesossaDetalhe::ConfirmaPalletTendal(const QString& etiqueta, Gramas peso)
{
    Q_UNUSED(etiqueta);
    estado_.pesagem.Pesando = false;
    // The boxes are handled from a copy, since the member list is cleared when the pallet is
    // closed.
    const station::ListaPallet caixas = cdsPalletTendal_;
    const Gramas total = caixas.empty() ? Gramas() : caixas.front().pesoTotal;
    // Taking the larger of the two values means a rail pallet may weigh more than its boxes'
    // recorded total: with 480 recorded and 500 weighed, 500 is compared with 500 and passes. Only
    // a weight of zero or less is refused here.
    if (caixas.empty() || RecusaPesoPallet(peso, std::max(total, peso)))
        return;
    const std::vector<Gramas> partes = station::PartesPalletTendal(caixas, peso);
    // Shares are matched to boxes by position, so a list of another length cannot be used. The
    // empty total passed here selects the message that no labels are left.
    if (partes.size() != caixas.size()) {
        RecusaPesoPallet(peso, Gramas());
        return;
    }
    const int n = int(caixas.size());
    MostraProgresso(0, n);
    const station::FimGravacaoGrupo fim = GravaGrupo(estado_.lendo_pallet, [&] {
        for (int i = 0; i < n; ++i) {
            const station::CaixaPallet& c = caixas[std::size_t(i)];
            // Each box starts from a blank unit, so nothing read for the previous box is recorded
            // with this one.
            estado_.unidade = station::UnidadeLida();
            estado_.unidade.CodBarra = c.codbarEtiqueta;
            estado_.unidade.id_lote_entrada = c.idEtiqueta;
            Edit6->setText(c.codbarEtiqueta);
            // Cleared before validating because the mark is tested just below; one left by an
            // earlier reading would fail a good box.
            estado_.v_erro = false;
            // Each box is recorded as its own product: a pallet may hold several.
            const station::EtiquetaValidada e = ValidaCaixa(estado_.unidade, nullptr);
            if (!e.aceita || estado_.v_erro || !GravaCaixaDePallet(partes[std::size_t(i)], ProdutoDaCaixa(e, c), FaixaPeso::Checada))
                return false;
            MostraProgresso(i + 1, n);
        }
        // Reached only after every box was recorded. The pallet is the one named by the last box.
        DesmontaPallet(caixas.back().idPallet);
        return true;
    });
    FechaPallet(fim.gravado, fim.erro);
}

void TF_PesagemDesossaDetalhe::ConfirmaPalletAgrupadoPorLote(const QString& etiqueta, Gramas peso)
{
    Q_UNUSED(etiqueta);
    const station::ListaPallet caixas = cdsPalletAgrupadoPorLote_;
    const QString tipo = vTipoEtqAgrupadaPorLote;
    const Gramas total = caixas.empty() ? Gramas() : caixas.front().pesoTotal;
    // Unlike a rail pallet, the group is held to its real total: 500 weighed against 480 left is
    // refused, because the new box takes its weight from the existing ones.
    if (caixas.empty() || RecusaPesoPallet(peso, total))
        return;
    const auto consumo = station::ConsumoPalletAgrupado(caixas, peso);
    if (!consumo) {
        RecusaPesoPallet(peso, Gramas());
        return;
    }
    const station::FimGravacaoGrupo fim = GravaGrupo(estado_.lendo_pallet, [&] {
        estado_.unidade = station::UnidadeLida();
        // When the consumption names one whole box, that box is recorded under its existing label
        // and nothing is split. Otherwise a new box is created from the ones consumed.
        if (consumo->caixaInteira) {
            const station::CaixaPallet& c = caixas[*consumo->caixaInteira];
            estado_.unidade.CodBarra = c.codbarEtiqueta;
            estado_.unidade.id_lote_entrada = c.idEtiqueta;
        } else {
            std::vector<double> ids;
            for (std::size_t i : consumo->caixas)
                ids.push_back(caixas[i].idEtiqueta);
            // Pallets used up completely are taken apart for type OP only; for RP they are left as
            // they are.
            if (tipo == QLatin1String("OP"))
                for (double idPallet : consumo->palletsCompletos)
                    DesmontaPallet(idPallet);
            const bool recepcao = tipo == QLatin1String("RP");
            const double idNovo = recepcao ? dadosLeitura_->ProximoIdItemRecepcao() : dadosLeitura_->ProximoIdLoteEntrada();
            // The split has to come before the new box is read back, as the lookup uses the id
            // handed to it. That id is a reception item for RP and a lot entry for OP, so just one
            // of the two lookup arguments is filled.
            dadosLeitura_->Reparte(tipo, ids, idNovo, peso);
            const auto nova = dadosLeitura_->NovaLoteEntrada(recepcao ? std::nullopt : std::optional<double>(idNovo),
                                                             recepcao ? std::optional<double>(idNovo) : std::nullopt);
            if (!nova) {
                Recusa(FormaMensagem::Painel, tr("Falha na geração da nova pesagem!"), 20, true, MarcasFalha{});
                return false;
            }
            estado_.unidade.CodBarra = nova->numeroCaixa;
            estado_.unidade.id_lote_entrada = nova->idLoteEntrada;
        }
        Edit6->setText(estado_.unidade.CodBarra);
        estado_.v_erro = false;
        // A box the label checks refuse is not recorded, whether or not the
        // refusal marked the station.
        const station::EtiquetaValidada e = ValidaCaixa(estado_.unidade, nullptr);
        // Livre skips the product's weight range, since this is the weight of a group and not a
        // computed share; that it is above zero was settled by RecusaPesoPallet. The first box's
        // product stands in when validation gives none.
        return e.aceita && !estado_.v_erro && GravaCaixaDePallet(peso, ProdutoDaCaixa(e, caixas.front()), FaixaPeso::Livre);
    });
    FechaPallet(fim.gravado, fim.erro);
    // Comes after FechaPallet so that confirming ends up disabled whatever the closing steps did
    // to the button.
    B_Confirma->setEnabled(false);
}

} // namespace quelt::screens
