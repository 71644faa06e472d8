// The reading of a code: a box label and a traceability label, the pieces
// of a hook rack collected label by label, and how an accepted unit is
// weighed or confirmed.
#include "screens/station/core/leitura_codigo.h"

#include <QDate>

#include "platform/sql/query.h"
#include "screens/station/core/contexto_confirmacao.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/dados_confirmacao.h"
#include "screens/station/core/dados_estacao.h"
#include "screens/station/core/dados_leitura.h"
#include "screens/station/core/estado_estacao.h"
#include "screens/station/core/etiqueta_carcaca.h"
#include "screens/station/core/posto_leitura.h"
#include "screens/station/core/regras_estacao.h"
#include "screens/station/core/validacao.h"
#include "screens/station/core/valores.h"

namespace quelt::station {
namespace {

// The marks of the box path's refusals: v_erro, the reader mark, and the
// rack mark where the refusal stops a hook rack.
const MarcasFalha kMarcasLeitor{true, true, false, false};
const MarcasFalha kMarcasLeitorGancheira{true, true, false, true};

} // namespace

// The context lives on this stack frame and is handed over by reference, so the validation object,
// a temporary of the return statement, must not outlive the call. The box is checked against the
// product entered at the station at this moment.
EtiquetaValidada LeituraCodigo::ValidaCaixa(const PassosLeituraCaixa* passos)
{
    ContextoConfirmacao contexto;
    return ValidacaoDaEtiqueta(contexto)->validarEtiqueta(posto_.Produto(), passos);
}

// Folds the station's answer into the outcome of the read: any result other than Gravada counts as
// Recusada. The outcome is stored as well as returned, so a caller may ignore the return value.
bool LeituraCodigo::ConfirmaLida()
{
    desfecho_ = posto_.ConfirmaUnidade() == ResultadoConfirmacao::Gravada ? DesfechoLeitura::Gravada
                                                                          : DesfechoLeitura::Recusada;
    return desfecho_ == DesfechoLeitura::Gravada;
}

// Returns false once the refusal has been told, and the caller must then stop. The piece count of
// the station changes only when the whole check passes.
bool LeituraCodigo::AplicaPecasDaCaixa(double quantidade)
{
    // A count the rack cannot hold would be clamped into another rack.
    const int maximo = posto_.PecasMaximasGancheira();
    // The cast drops the fraction, so comparing it back exposes a count that is not whole. With a
    // maximum of 4, a quantity of 3 passes, 2.5 becomes 2 and is refused, and 5 is out of range.
    const int pecas = int(quantidade);
    if (quantidade != double(pecas) || pecas < 1 || pecas > maximo) {
        Recusa(FormaMensagem::Dialogo,
               tr("Operação não Permitida! A Quantidade de Peças da Etiqueta (%1) está fora da Quantidade de Peças da "
                  "Gancheira (1 a %2).")
                   .arg(quantidade)
                   .arg(maximo),
               20, true, kMarcasLeitorGancheira, {EfeitoTela::ReiniciaCampoEtiqueta});
        return false;
    }
    // The option follows the box both ways: a single box after a rack
    // leaves the rack's tare behind.
    posto_.DefinePecas(pecas);
    return true;
}

// Takes over what the validation found, in a fixed order: product, weight and entry mode first,
// then the pieces, then the ending. The mode has to be switched before the endings below, because
// they ask the station for it again.
void LeituraCodigo::AceitaCaixa(const EtiquetaValidada& e)
{
    if (!e.codigoProduto.isEmpty() && !e.mantemProduto)
        posto_.MostraProduto(e.codigoProduto, e.descricaoProduto);
    if (e.pesoExibido)
        posto_.MostraPeso(*e.pesoExibido);
    if (e.modo && *e.modo != posto_.Modo())
        posto_.MudaModo(*e.modo);
    // A label without a positive quantity counts as one piece. On a refused count the method
    // leaves early and the outcome the caller set beforehand stands.
    if (!AplicaPecasDaCaixa(e.quantidade > 0 ? e.quantidade : 1))
        return;
    if (posto_.Modo() == 3) {
        // The weighing is released whether or not the product was accepted, so the answer is kept
        // first and judged afterwards.
        const bool aceito = posto_.EntraProduto(posto_.Produto());
        posto_.LiberaPesagem();
        if (!aceito) {
            desfecho_ = DesfechoLeitura::Recusada;
            return;
        }
    }
    // The acceptance ending: the unit waits for its weight (or for its
    // pallet), or is confirmed now with its stored weight.
    if (posto_.Modo() == 3 || estado_.vLendoPallet) {
        posto_.MostraPainelUnidade(true);
        desfecho_ = DesfechoLeitura::Aguarda;
        return;
    }
    ConfirmaLida();
}

// Reads the unit's code as a box label. The three hooks put this class's own checks inside the
// validation, each returning true when it has refused and told why; the accepted box then goes to
// AceitaCaixa.
void LeituraCodigo::LeituraEtiquetaCaixa()
{
    PassosLeituraCaixa passos;
    passos.somMateriaPrimaInativa = true;
    // A box that belongs to a hook rack cannot be read on its own. While the rack itself is being
    // read its boxes come through here one by one, so the check steps aside.
    passos.gancheira = [this](const QString& numeroCaixa) {
        if (estado_.lendo_gancheira)
            return false;
        const auto gancheira = dadosLeitura_.GancheiraDaCaixa(numeroCaixa);
        if (!gancheira)
            return false;
        Recusa(FormaMensagem::Painel,
               tr("Operação não permitida.\r A Etiqueta lida pertence à Gancheira %1 !").arg(*gancheira), 24, true,
               kMarcasLeitor, {EfeitoTela::ReiniciaCampoEtiqueta});
        return true;
    };
    // An order without a traced reception item (0) takes any box. Otherwise the origins must
    // match: with 7 on the order, a box from 7 passes and one from 9 is refused.
    passos.rastreio = [this](const LoteEntrada& caixa) {
        const qint64 rastreio = ValorId(*dados_.Q_OrdemProducao, QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"));
        if (rastreio == 0 || rastreio == caixa.idRastreioOrigem)
            return false;
        Recusa(FormaMensagem::Dialogo, TextoRastreioDivergente(caixa.idRastreioOrigem), 20, false, MarcasFalha{},
               {EfeitoTela::ReiniciaEntrada});
        return true;
    };
    // The checks run in sequence and the first refusal ends them, so the operator gets one message
    // even if the box fails several.
    passos.antesDaAceitacao = [this](const LoteEntrada& caixa) {
        if (RecusaValidade(caixa) || RecusaBloqueio(caixa))
            return true;
        const qint64 recepcaoOrdem = ValorId(*dados_.Q_OrdemProducao, QStringLiteral("ID_RECEPCAO_PRODUTO"));
        // Only an order tied to a reception restricts the box. A box with no reception (0) then
        // differs as well and is refused, with a text of its own.
        if (recepcaoOrdem == 0 || recepcaoOrdem == caixa.idRecepcaoProduto)
            return false;
        const QString texto =
            caixa.idRecepcaoProduto != 0
                ? tr("Esta etiqueta possui entrada de Recepção Física (%1) e a matéria-prima Informada está com à ( %2) ")
                      .arg(qint64(caixa.idRecepcaoProduto))
                      .arg(qint64(recepcaoOrdem))
                : tr("Esta etiqueta não possui entrada de Recepção Física e a matéria-prima está com a Recepção ( %1) ")
                      .arg(qint64(recepcaoOrdem));
        Recusa(FormaMensagem::Painel, texto, 12, true, kMarcasLeitorGancheira, {EfeitoTela::ReiniciaCampoEtiqueta});
        return true;
    };

    // The outcome starts as a refusal, so an early exit on the way needs no extra step. Clearing
    // v_erro matters too: a mark left by an earlier read would make the test after the validation
    // refuse a good box.
    desfecho_ = DesfechoLeitura::Recusada;
    estado_.v_erro = false;
    const EtiquetaValidada e = ValidaCaixa(&passos);
    // A refusal that leaves v_erro clear is a refusal all the same.
    if (!e.aceita || estado_.v_erro) {
        desfecho_ = DesfechoLeitura::Recusada;
        return;
    }
    // This may switch the entry mode and set the outcome, which is why the condition below asks
    // for both afresh.
    AceitaCaixa(e);
    // The weighing opens for the unit accepted in the reader-and-scale mode.
    if (desfecho_ == DesfechoLeitura::Aguarda && !posto_.PesagemManual() && posto_.Modo() == 3 && !estado_.v_erro &&
        !estado_.vLendoPallet)
        posto_.AbrePesagem();
}

// A traceability label ends in one of two ways. Either the piece is checked against its slaughter
// record and collected or sent to weighing here, or the label is exchanged for the box number of
// its quarter and read as a box.
void LeituraCodigo::LeituraEtiquetaRastreabilidade()
{
    UnidadeLida& unidade = estado_.unidade;
    const int modo = posto_.Modo();
    // Shares the reader marks and the reset of the label field among the refusals below. It cannot
    // end the method, so each use must be followed by a return.
    auto recusaLeitor = [&](FormaMensagem forma, const QString& texto, int tamanho, bool som = true) {
        Recusa(forma, texto, tamanho, som, kMarcasLeitor, {EfeitoTela::ReiniciaCampoEtiqueta});
    };
    // The side written as a letter reads as its digit.
    QString codigo = unidade.CodBarra.trimmed();
    // The side is the 15th character, so a label ending in "B3" goes on as "23". The rewritten
    // code replaces the unit's, while codigoLido_ keeps the letter for the lookup that needs it.
    if (codigo.size() >= 15 && (codigo.at(14) == QLatin1Char('A') || codigo.at(14) == QLatin1Char('B'))) {
        codigo[14] = codigo.at(14) == QLatin1Char('A') ? QLatin1Char('1') : QLatin1Char('2');
        unidade.CodBarra = codigo;
    }
    estado_.LeuEtiquetaRastreabilidade = true;
    // The length is settled first because the piece kind is the 16th character. One that is not a
    // digit raises an exception instead of a station refusal, leaving the caller to handle it.
    if (ModoLeitor(modo)) {
        if (codigo.size() != 16) {
            Recusa(FormaMensagem::Dialogo, tr("Etiqueta inválida!"), 27, true, MarcasFalha{false, true, false, false},
                   {EfeitoTela::ReiniciaCampoEtiqueta});
            posto_.MostraPainelUnidade(false);
            return;
        }
        if (!codigo.at(15).isDigit())
            throw EtiquetaInvalida(codigo);
        unidade.tipo_peca = codigo.at(15).digitValue();
    }
    // The unit's inspection number against the order's.
    if (unidade.loteEntrada) {
        ContextoConfirmacao contexto;
        if (!ValidacaoDaEtiqueta(contexto)->ValidaSif(*unidade.loteEntrada, MarcasFalha{true, false, true, false})) {
            desfecho_ = DesfechoLeitura::Recusada;
            return;
        }
    }
    // The label checked and collected itself.
    if (estado_.ProcessoEtiqueta || modo == 0 || modo == 1) {
        if (modo != 3) {
            recusaLeitor(FormaMensagem::Dialogo,
                         tr("Operação não permitida!\rPara ler etiqueta da Rastreabilidade é necessário informar a forma "
                            "entrada \"Leitor e Balança\"!"),
                         20);
            return;
        }
        // The length test above covers the reader modes only. Here it also protects the direct
        // access to the 15th and 16th characters that follows.
        if (codigo.size() != 16 || !codigo.startsWith(QLatin1Char('R'))) {
            recusaLeitor(FormaMensagem::Dialogo, tr("Código de Barras Inválido!\rCodBar deve ter 16 posições!"), 27, false);
            return;
        }
        // The piece's origin and side.
        const QChar origem = codigo.at(15);
        if (origem != QLatin1Char('1') && origem != QLatin1Char('2') && origem != QLatin1Char('3')) {
            recusaLeitor(FormaMensagem::Painel, tr("Código de Barras com Origem (%1) Inválida!").arg(origem), 23);
            return;
        }
        const QChar lado = codigo.at(14);
        if (lado != QLatin1Char('1') && lado != QLatin1Char('2')) {
            recusaLeitor(FormaMensagem::Painel, tr("Código de Barras com Banda (%1) Inválida!").arg(lado), 23);
            return;
        }
        const qint64 registro = RegistroDaEtiqueta(codigo);
        const int banda = lado.digitValue();
        // The piece already taken on its slaughter record: side 1 is "A",
        // side 2 is "B", then the piece (or a piece of the composition).
        bool lida = dadosLeitura_.PecaJaLida(registro, CampoPecaLida(banda, origem.digitValue()));
        // The piece may also have been taken as part of a composition of the product. References
        // that are not numbers, or that lead to no field, are skipped, and the first piece found
        // taken ends the search.
        if (!lida) {
            for (const QString& referencia : dadosLeitura_.ReferenciasComposicao(posto_.Produto(), QString(origem))) {
                bool ok = false;
                const int peca = referencia.trimmed().toInt(&ok);
                const QString campo = ok ? CampoPecaLida(banda, peca) : QString();
                if (!campo.isEmpty() && dadosLeitura_.PecaJaLida(registro, campo)) {
                    lida = true;
                    break;
                }
            }
        }
        if (lida) {
            recusaLeitor(FormaMensagem::Painel, tr("A Etiqueta já foi lida!"), 23);
            return;
        }
        unidade.id_registro_abate = registro;
        unidade.banda = banda;
        // Already recorded for this order, or already collected.
        if (dadosLeitura_.EtiquetaNaOrdem(OrdemAtual(), codigoLido_.trimmed())) {
            recusaLeitor(FormaMensagem::Painel, tr("Etiqueta já Lida!"), 30);
            return;
        }
        // Collected pieces are stored under the mapped code, so the same label is recognized
        // whether its side came as "A" or as "1".
        if (posto_.PecaLida(unidade.CodBarra)) {
            recusaLeitor(FormaMensagem::Dialogo, tr("Etiqueta já Lida!"), 30, false);
            return;
        }
        const auto abate = dadosLeitura_.RegistroAbateEtiqueta(registro);
        if (!abate) {
            recusaLeitor(FormaMensagem::Painel, tr("Registro Abate (%1) não encontrado!").arg(qint64(registro)), 20);
            return;
        }
        // The carcass weighing; a traced reception stands for one.
        unidade.id_carcaca_pesagem = abate->idCarcacaPesagem;
        // Zero means that no carcass weighing is known. Reception types R, E and C replace it with
        // 1, which passes the zero test below and is also what a collected piece carries. Without
        // an entry lot or a type, "X" matches none of them and the label is refused.
        if (unidade.id_carcaca_pesagem == 0) {
            const QString tipo =
                unidade.loteEntrada ? dadosLeitura_.TipoRecepcao(unidade.loteEntrada->idLoteEntrada) : QString();
            const QString t = tipo.isEmpty() ? QStringLiteral("X") : tipo;
            if (t == QLatin1String("R") || t == QLatin1String("E") || t == QLatin1String("C"))
                unidade.id_carcaca_pesagem = 1;
        }
        estado_.minimoMesesCronologia = abate->idadeMinima;
        estado_.maximoMesesCronologia = abate->idadeMaxima;
        if (unidade.id_carcaca_pesagem == 0) {
            recusaLeitor(FormaMensagem::Dialogo, tr("Não foi encontrada a pesagem da carcaça para esta etiqueta lida!"), 20);
            return;
        }
        // The slaughter date of the order's lot.
        const QVariant dataOrdem = lista_.Ordem(QStringLiteral("DATA_ABATE"));
        // The dates are compared only when both the order and the slaughter record have one; a
        // missing date lets the label through. Converting to dates keeps a time of day from
        // causing a mismatch.
        if (!dataOrdem.isNull() && dataOrdem.toDate().isValid() && !abate->dataAbate.isNull() &&
            dataOrdem.toDate() != abate->dataAbate.toDate()) {
            const QChar q(QLatin1Char('"'));
            recusaLeitor(FormaMensagem::Dialogo,
                         tr("Operação não permitida!\rEsta etiqueta pertence ao abate de %1, diferente da data de abate "
                            "informada no lote %2!")
                             .arg(q + abate->dataAbate.toDate().toString(QStringLiteral("dd/MM/yyyy")) + q,
                                  q + dataOrdem.toDate().toString(QStringLiteral("dd/MM/yyyy")) + q),
                         20);
            return;
        }
        if (!ValidaExigenciasDestino(QString::number(banda))) {
            desfecho_ = DesfechoLeitura::Recusada;
            return;
        }
        if (posto_.Produto().isEmpty()) {
            // The qualified name is needed because inside the class Recusa means the member
            // function. The refusal is built by hand since it marks only v_erro and, besides
            // resetting the label field, sends the focus to the product.
            station::Recusa r;
            r.mensagem = MensagemEstacao{FormaMensagem::CaixaInformacao, tr("É necessário informar o produto!"), 0, false, {}, {}};
            r.marcas = MarcasFalha{true, false, false, false};
            r.efeitos = {EfeitoTela::ReiniciaCampoEtiqueta, EfeitoTela::FocaProduto};
            AplicaRecusa(r, posto_, estado_, Condicoes());
            desfecho_ = DesfechoLeitura::Recusada;
            return;
        }
        // Several pieces: one label each, weighed once all are read.
        if (posto_.Gancheira() && posto_.PecasGancheira() > 1) {
            // The number of labels already collected decides the step. For a rack of 3 pieces, the
            // third label finds 2, is stored as number 3 and completes the rack; a further label
            // finds 3 and is refused.
            const int lidas = posto_.AbrePecasLidas();
            if (lidas >= posto_.PecasGancheira()) {
                posto_.AtualizaResumoPecas();
                Recusa(FormaMensagem::Dialogo,
                       tr("Já foram lidas todas as %1 etiquetas informadas na Gancheira!\rPese o Produto ou aumente a "
                          "quantidade de Peças da Gancheira.")
                           .arg(lidas),
                       20, false, kMarcasLeitor);
                return;
            }
            EtiquetaGancheira peca;
            peca.idEtiqueta = lidas + 1;
            peca.idRegistroAbate = unidade.id_registro_abate;
            peca.idEspecieGado = abate->idEspecie;
            peca.idTipificacaoGado = abate->idTipificacao;
            peca.idQualidadeCarcaca = abate->idQualidade;
            peca.idEnderecoAlmoxarifado = abate->idEnderecoAlmoxarifado;
            // Must be the mapped code, since the duplicate check above searches with that form.
            peca.codbarEtiqueta = unidade.CodBarra;
            peca.banda = unidade.banda;
            peca.tipoPeca = unidade.tipo_peca;
            peca.idCarcacaPesagem = unidade.id_carcaca_pesagem;
            peca.sequencialProduto = ValorId(*dados_.Q_OrdemProducao, QStringLiteral("SEQUENCIAL_PRODUTO"));
            peca.idOrdemProducao = OrdemAtual();
            posto_.AcrescentaPeca(peca);
            // Set before the completion test, because the last piece moves the outcome on from
            // Coletada to Aguarda.
            desfecho_ = DesfechoLeitura::Coletada;
            // The weighing opens only when every piece has its label.
            if (lidas + 1 >= posto_.PecasGancheira())
                ConcluiLeituraEtiqueta();
            return;
        }
        // One piece.
        if (unidade.id_registro_abate != 0)
            posto_.FixaClassificacao(abate->idEspecie, abate->idTipificacao, abate->idQualidade);
        ConcluiLeituraEtiqueta();
        return;
    }
    // The stock unit made from the quarter, read as a box.
    unidade.id_registro_abate = RegistroDaEtiqueta(codigo);
    unidade.banda = LadoDaEtiqueta(codigo);
    const auto quarteio =
        dadosLeitura_.RegistroQuarteio(unidade.id_registro_abate, unidade.tipo_peca, unidade.banda, unidade.CodBarra);
    if (!quarteio) {
        Recusa(FormaMensagem::Dialogo, tr("Operação não permitida!\rNão foi gerado Quarteio para esta Etiqueta!"), 20,
               true, MarcasFalha{false, true, false, false}, {EfeitoTela::ReiniciaCampoEtiqueta});
        return;
    }
    // The box number takes the place of the label in the unit, so the box reading that follows
    // works on the stock unit and applies its own checks in full.
    unidade.CodBarra = quarteio->numeroCaixa;
    if (!unidade.CodBarra.isEmpty())
        LeituraEtiquetaCaixa();
}

// Closes a label whose pieces are all read. In mode 3 the unit waits for its weight, from the
// scale or typed by hand; in another mode a rack being read confirms the unit at once.
void LeituraCodigo::ConcluiLeituraEtiqueta()
{
    if (estado_.versaoControleEstoque == 2)
        posto_.MostraPainelUnidade(true);
    posto_.EscondePecasLidas();
    // Waiting is the default outcome and has to be set before the branches, as the confirmation at
    // the end replaces it with its own result.
    desfecho_ = DesfechoLeitura::Aguarda;
    const bool manual = posto_.PesagemManual();
    if (!manual && posto_.Modo() == 3) {
        posto_.EntraProduto(posto_.Produto());
        posto_.AbrePesagem();
        return;
    }
    // With manual weighing no scale is opened: the focus goes to the weight field and a new
    // weighing is flagged.
    if (manual && posto_.Modo() == 3) {
        posto_.FocaPeso();
        estado_.pesagem.Nova_Pesagem = true;
    } else if (estado_.lendo_gancheira) {
        ConfirmaLida();
    }
}

} // namespace quelt::station
