// The reading of a code: the groups a single label stands for. A hook rack
// and a stored pallet are recorded whole or not at all, in one
// transaction; the progress of their units is shown while they are
// processed.
#include "screens/station/core/leitura_codigo.h"

#include "devices/codigo_etiqueta.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "screens/station/core/confirmacao.h"
#include "screens/station/core/contexto_confirmacao.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/dados_confirmacao.h"
#include "screens/station/core/dados_estacao.h"
#include "screens/station/core/dados_leitura.h"
#include "screens/station/core/estado_estacao.h"
#include "screens/station/core/etiqueta_carcaca.h"
#include "screens/station/core/gravacao_grupo.h"
#include "screens/station/core/instantaneo.h"
#include "screens/station/core/posto_leitura.h"
#include "screens/station/core/valores.h"

namespace quelt::station {

// Empties both pallet lists together with the flags and the label type that say one is loaded, so
// no flag outlives its list. FechaPallet calls it once a pallet has been confirmed, and GravaGrupo
// when the connection is lost.
void LeituraCodigo::LimpaPallets()
{
    cdsPalletTendal_.clear();
    cdsPalletAgrupadoPorLote_.clear();
    estado_.vLendoPalletTendal = false;
    estado_.vLendoPalletAgrupadoPorLote = false;
    estado_.ValidandoPallet = false;
    estado_.vLendoPallet = false;
    vTipoEtqAgrupadaPorLote.clear();
}

// The common end of a rack or pallet, called after GravaGrupo has returned. The carcass number is
// read again only when the group was not recorded, the database is connected and no transaction is
// open. An empty erro shows no message box. The outcome is set last, replacing whatever the last
// unit of the group left in desfecho_.
void LeituraCodigo::FimGrupo(bool gravado, const QString& erro)
{
    posto_.EscondeProgresso();
    // The numbers the undone units took are free again.
    if (!gravado && dados_.DB().Connected() && !dados_.DB().InTransaction())
        estado_.numero_carcaca = dados_.NumeroPesagem(OrdemAtual());
    if (!erro.isEmpty())
        posto_.Exibe(MensagemEstacao{FormaMensagem::CaixaErro,
                                     erro + QLatin1Char('\r') + Confirmacao::TextoProcessoCancelado(), 0, true,
                                     Confirmacao::TituloErro(), {}});
    estado_.unidade.CodBarra.clear();
    posto_.MostraFimGrupo(gravado);
    desfecho_ = gravado ? DesfechoLeitura::Gravada : DesfechoLeitura::Recusada;
}

// Runs `unidades` through GravacaoGrupo; a false from it gives up the whole group. The flag
// `lendo` is handed over by reference, so each caller picks which reading state belongs to its
// group. etiquetasDoGrupo_ points into the local grupo, so it means something only while Grava
// runs.
FimGravacaoGrupo LeituraCodigo::GravaGrupo(bool& lendo, const std::function<bool()>& unidades)
{
    GravacaoGrupo grupo(dadosConfirmacao_, lendo, estado_.AtualizouOrdem);
    etiquetasDoGrupo_ = &grupo.Etiquetas();
    // The group's boxes are cut by the barcode layouts read for its first;
    // whatever ends the group, the next read reads them afresh.
    struct LayoutsDoGrupo {
        DadosConfirmacao& dados;
        explicit LayoutsDoGrupo(DadosConfirmacao& d) : dados(d) { dados.MantemLayoutsDoGrupo(true); }
        ~LayoutsDoGrupo() { dados.MantemLayoutsDoGrupo(false); }
    } layouts(dadosConfirmacao_);
    try {
        const FimGravacaoGrupo fim = grupo.Grava(posto_.Contexto().portaImpressora, OrdemAtual(), unidades);
        etiquetasDoGrupo_ = nullptr;
        return fim;
    } catch (const sql::ConnectionError&) {
        // The lost database is the module's to tell; nothing of the group
        // stays loaded.
        etiquetasDoGrupo_ = nullptr;
        // The rethrow skips the caller's FimGrupo or FechaPallet, so the pallet lists and the
        // progress display have to be cleared here.
        LimpaPallets();
        posto_.EscondeProgresso();
        throw;
    }
}

// ---- a hook rack ----

void LeituraCodigo::FluxoGancheira()
{
    // Three refusals come before any box is touched: a rack not found, one already taken down, and
    // one without boxes. Each of them clears the label field and returns with no transaction
    // opened.
    const QString id = devices::IdGancheiraDaEtiqueta(estado_.unidade.CodBarra);
    const auto gancheira = dadosLeitura_.VerificaGancheira(id);
    if (!gancheira) {
        Recusa(FormaMensagem::Dialogo, tr("A Etiqueta de Gancheira não Encontrada no Sistema! "), 20, true, MarcasFalha{},
               {EfeitoTela::LimpaCampoEtiqueta});
        return;
    }
    if (!gancheira->dataDesmontagem.isNull()) {
        Recusa(FormaMensagem::Dialogo,
               tr("Etiqueta da Gancheira já foi desmontada em %1 pelo usuário %2! ")
                   .arg(gancheira->dataDesmontagem.toDate().toString(QStringLiteral("dd/MM/yyyy")),
                        gancheira->usuarioDesmontagem),
               18, true, MarcasFalha{}, {EfeitoTela::LimpaCampoEtiqueta});
        return;
    }
    const QStringList caixas = dadosLeitura_.EtiquetasGancheira(id);
    if (caixas.isEmpty()) {
        Recusa(FormaMensagem::Dialogo, tr("Não há etiquetas na Gancheira %1! ").arg(id), 20, true, MarcasFalha{},
               {EfeitoTela::LimpaCampoEtiqueta});
        return;
    }
    posto_.Progresso(0, int(caixas.size()));
    // The loop below tests this mark after each box; one left over from an earlier rack would stop
    // this rack at its first box.
    estado_.erroEtqGancheira = false;
    // Every unit of the rack is confirmed inside this one transaction; the
    // first unit refused or failed undoes them all.
    const FimGravacaoGrupo fim = GravaGrupo(estado_.lendo_gancheira, [&] {
        for (int i = 0; i < caixas.size(); ++i) {
            // Each box label takes the place of the rack's label as the current unit, because the
            // box is then processed by the ordinary box reading. FimGrupo clears the field at the
            // end.
            estado_.unidade.CodBarra = caixas[i];
            posto_.MostraEtiqueta(caixas[i]);
            // Here a box must end as Gravada. Any other outcome, even one that only waits for a
            // weight, returns false and gives up the rack.
            LeituraEtiquetaCaixa();
            if (estado_.erroEtqGancheira || desfecho_ != DesfechoLeitura::Gravada)
                return false;
            posto_.Progresso(i + 1, int(caixas.size()));
        }
        return true;
    });
    FimGrupo(fim.gravado, fim.erro);
}

// ---- a pallet ----

void LeituraCodigo::FluxoPallet()
{
    // Kept so that FluxoPalletArmazenado can go back to this order when the pallet holds products
    // outside the family.
    const qint64 ordemAntes = OrdemAtual();
    desfecho_ = DesfechoLeitura::Nenhum;
    // Must be set before the feeding call: alimentarPalletTendal switches to the order it finds
    // only while this flag is false, so a pallet read here does not change the order that way.
    estado_.ValidandoPallet = true;
    estado_.vLendoPalletTendal = alimentarPalletTendal();
    estado_.vLendoPallet = false;
    // A false from the feeding has two meanings: the pallet was refused, or it is simply not
    // loaded as a hanging-rail pallet. Only the error mark or the outcome tells them apart, and
    // only the second case goes on to the stored pallet.
    if (!estado_.vLendoPalletTendal && (estado_.v_erro || desfecho_ == DesfechoLeitura::Recusada)) {
        estado_.ValidandoPallet = false;
        desfecho_ = DesfechoLeitura::Recusada;
        return;
    }
    estado_.vLendoPallet = true;
    // A hanging-rail pallet waits for its weight.
    if (estado_.vLendoPalletTendal) {
        // ValidandoPallet and vLendoPallet stay set on this return. LimpaPallets clears them when
        // the weighing closes the pallet.
        desfecho_ = DesfechoLeitura::Aguarda;
        return;
    }
    // Stock control version 2 gets through in any mode here; the checking pass tests the mode
    // again for it, after the product has been entered.
    if (posto_.Modo() == 2 || estado_.versaoControleEstoque == 2) {
        FluxoPalletArmazenado(ordemAntes);
    } else {
        Recusa(FormaMensagem::Dialogo, tr("É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! "), 20,
               true, MarcasFalha{false}, {EfeitoTela::LimpaCampoEtiqueta});
    }
    estado_.ValidandoPallet = false;
    estado_.vLendoPallet = false;
}

LeituraCodigo::PalletLido LeituraCodigo::LePallet()
{
    // Throws EtiquetaInvalida when the label yields no pallet id. A pallet without units is not an
    // error here: the callers test for an empty list and refuse it themselves.
    const QString codigo = estado_.unidade.CodBarra;
    const auto idPallet = devices::IdPalletDaEtiqueta(codigo);
    if (!idPallet)
        throw EtiquetaInvalida(codigo);
    return PalletLido{*idPallet, dadosLeitura_.Pallet(*idPallet, Id(lista_.Ordem(QStringLiteral("ID_FAMILIA"))),
                                                      estado_.utiliza_rendimento)};
}

void LeituraCodigo::FluxoPalletArmazenado(qint64 ordemAntes)
{
    // Kept apart because both passes overwrite CodBarra with the box labels; the messages need the
    // pallet's label, shown without its first character.
    const QString codigo = estado_.unidade.CodBarra;
    const PalletLido pallet = LePallet();
    const std::vector<UnidadePallet>& unidades = pallet.unidades;
    const qint64 empresa = Empresa();
    if (unidades.empty()) {
        Recusa(FormaMensagem::Dialogo,
               tr("Não foi encontrado o Pallet %1, verifique se o mesmo foi desmontado!").arg(codigo.mid(1)), 16, true,
               MarcasFalha{false}, {EfeitoTela::LimpaCampoEtiqueta});
        return;
    }
    const int total = int(unidades.size());
    posto_.Progresso(0, total);

    // The checking pass: products, entry mode, family and destination of
    // every unit before anything is written. The first refusal ends it.
    QString anterior = QStringLiteral("0");
    // Products outside the family are collected rather than refused one by one, so a single
    // message can name them all after the pass.
    QStringList foraDaFamilia;
    bool falhou = false;
    for (int i = 0; i < total && !falhou; ++i) {
        const UnidadePallet& u = unidades[std::size_t(i)];
        // The product is entered only when it differs from the previous unit's: units of products
        // A, A, B, A enter it three times.
        if (u.codigoProduto != anterior) {
            estado_.v_erro = false;
            anterior = u.codigoProduto;
            if (!posto_.EntraProduto(u.codigoProduto)) {
                falhou = true;
                break;
            }
        }
        if (estado_.versaoControleEstoque == 2 && posto_.Modo() != 2) {
            Recusa(FormaMensagem::Dialogo,
                   tr("É Necessário Informar Ignorar Pesagem na Matéria-Prima da O.P, para a leitura de Pallet! "), 20,
                   true, MarcasFalha{}, {EfeitoTela::LimpaCampoEtiqueta});
            falhou = true;
            break;
        }
        if (!u.existeProdutoRendimento && !foraDaFamilia.contains(u.codigoProduto))
            foraDaFamilia << u.codigoProduto;
        estado_.unidade.CodBarra = u.numeroCaixa;
        posto_.MostraEtiqueta(u.numeroCaixa);
        estado_.unidade.id_lote_entrada = u.idLoteEntrada;
        // Only labels starting with "R" have their entry lot read and their destination checked;
        // other boxes just pass through.
        if (u.numeroCaixa.startsWith(QLatin1Char('R'))) {
            estado_.unidade.loteEntrada = dadosConfirmacao_.LeLoteEntrada(empresa, u.numeroCaixa);
            if (!ValidaExigenciasDestino(LadoDaCaixa(u.numeroCaixa))) {
                estado_.v_erro = true;
                falhou = true;
                break;
            }
        }
        posto_.Progresso(i + 1, total);
    }
    // Reached with products listed only if no unit was refused in the pass, so the operator sees
    // one refusal, not two.
    if (!falhou && !foraDaFamilia.isEmpty()) {
        Recusa(FormaMensagem::Dialogo,
               tr("O(s) Produto(s) %1 não pertence à Família %2")
                   .arg(foraDaFamilia.join(QStringLiteral(", ")), Texto(lista_.Ordem(QStringLiteral("DESC_FAMILIA")))),
               27, true, MarcasFalha{false}, {EfeitoTela::LimpaCampoEtiqueta});
        // Puts back the order held before the pallet was read.
        TornaOrdemAtual(ordemAntes);
        falhou = true;
    }
    estado_.ValidandoPallet = false;
    // Nothing has been written up to this point, so a failed check has no transaction to undo.
    if (falhou) {
        posto_.EscondeProgresso();
        desfecho_ = DesfechoLeitura::Recusada;
        return;
    }

    // The recording pass: each unit read as a box (it only waits while the
    // pallet is read), then the pallet's weighings written by the database.
    posto_.Progresso(0, total);
    // The units are read again from the first, this time inside the transaction, and the
    // destination check of the "R" labels is repeated for each.
    const FimGravacaoGrupo fim = GravaGrupo(estado_.lendo_pallet, [&] {
        for (int i = 0; i < total; ++i) {
            const UnidadePallet& u = unidades[std::size_t(i)];
            estado_.unidade.CodBarra = u.numeroCaixa;
            posto_.MostraEtiqueta(u.numeroCaixa);
            estado_.unidade.id_lote_entrada = u.idLoteEntrada;
            if (u.numeroCaixa.startsWith(QLatin1Char('R')) && !ValidaExigenciasDestino(LadoDaCaixa(u.numeroCaixa)))
                return false;
            LeituraEtiquetaCaixa();
            // Unlike a rack's box, a pallet's box must end as Aguarda: it is held and not recorded
            // by itself, since IncluirRegistrosPallet writes the weighings for the whole pallet.
            if (estado_.v_erro || desfecho_ != DesfechoLeitura::Aguarda)
                return false;
            posto_.Progresso(i + 1, total);
        }
        const InstantaneoPesagem estacao = posto_.Instantaneo();
        // Gives the number of weighings written. With 12 units checked and 11 written the test
        // below throws from inside the group, so the pallet is not taken down.
        const int escritas = dadosLeitura_.IncluirRegistrosPallet(
            pallet.id, Id(lista_.Ordem(QStringLiteral("ID_TABELA_PCP"))), estacao.idTipificacao, estacao.idEspecie,
            estacao.idQualidade, estacao.idEnderecoAlmoxarifado, estado_.nomeTerminal, estacao.taras.carretilha);
        // Every unit checked has its weighing, or none has.
        if (escritas != total)
            throw std::runtime_error(
                tr("O Pallet %1 gravou %2 de %3 etiquetas.").arg(codigo.mid(1)).arg(escritas).arg(total).toStdString());
        // Comes after the count has matched and within the same transaction, so the pallet is
        // taken down only along with its weighings.
        dadosLeitura_.DesmontaPallet(pallet.id);
        return true;
    });
    posto_.MostraPainelUnidade(false);
    FimGrupo(fim.gravado, fim.erro);
}

} // namespace quelt::station
