// The reading of a code: how its kind is told, the checks every code goes
// through, the stock label flow and the order the raw material leads to.
#include "screens/station/core/leitura_codigo.h"

#include <QDate>

#include "devices/codigo_etiqueta.h"
#include "devices/layout_codigo_barras.h"
#include "frame/shared_routines.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "screens/station/core/contexto_confirmacao.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/dados_confirmacao.h"
#include "screens/station/core/dados_estacao.h"
#include "screens/station/core/dados_leitura.h"
#include "screens/station/core/estado_estacao.h"
#include "screens/station/core/etiqueta_carcaca.h"
#include "screens/station/core/gravacao_grupo.h"
#include "screens/station/core/posto_leitura.h"
#include "screens/station/core/recusas_estoque.h"
#include "screens/station/core/regras_estacao.h"
#include "screens/station/core/validacao.h"
#include "screens/station/core/valores.h"

namespace quelt::station {

LeituraCodigo::LeituraCodigo(DadosEstacao& dados, DadosConfirmacao& dadosConfirmacao, DadosLeitura& dadosLeitura,
                             ContextoLista& lista, EstadoEstacao& estado, PostoLeitura& posto)
    : dados_(dados),
      dadosConfirmacao_(dadosConfirmacao),
      dadosLeitura_(dadosLeitura),
      lista_(lista),
      estado_(estado),
      posto_(posto)
{
}

LeituraCodigo::~LeituraCodigo() = default;

qint64 LeituraCodigo::Empresa() const
{
    return Numero(lista_.Linha(QStringLiteral("CODIGO_EMPRESA")));
}

// When this holds, a product already chosen on the station is kept in place of the one the label
// or its order brings.
bool LeituraCodigo::Reclassifica() const
{
    return Numero(lista_.Parametro(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA"))) != 0;
}

QString LeituraCodigo::ProdutoDaOrdem() const
{
    return ValorTexto(*dados_.Q_OrdemProducao, QStringLiteral("CODIGO_PRODUTO"));
}

// Read from the current row of Q_OrdemProducao, so the answer changes once TornaOrdemAtual has
// moved that row.
qint64 LeituraCodigo::OrdemAtual() const
{
    return ValorId(*dados_.Q_OrdemProducao, QStringLiteral("ID_ORDEM_PRODUCAO"));
}

CondicoesEstacao LeituraCodigo::Condicoes() const
{
    return CondicoesEstacao{posto_.Modo(), posto_.DigitacaoEtiqueta(), posto_.Contexto().tipoLeitor};
}

// Shared exit for the refusals worded in this class. It applies the message, marks and effects at
// once and sets the outcome that makes Le disarm the station at the end. It does not stop the
// caller, which has to return by itself.
void LeituraCodigo::Recusa(FormaMensagem forma, const QString& texto, int tamanho, bool som, MarcasFalha marcas,
                           std::vector<EfeitoTela> efeitos)
{
    station::Recusa r;
    r.mensagem = MensagemEstacao{forma, texto, tamanho, som, {}, {}};
    r.marcas = marcas;
    r.efeitos = std::move(efeitos);
    AplicaRecusa(r, posto_, estado_, Condicoes());
    desfecho_ = DesfechoLeitura::Recusada;
}

// `contexto` is refilled from the station on each call. The caller declares it, so that it
// outlives the returned object and can still be read afterwards, as ValidaCarcacaOrdem does.
std::unique_ptr<Validacao> LeituraCodigo::ValidacaoDaEtiqueta(ContextoConfirmacao& contexto)
{
    contexto = posto_.Contexto();
    return std::make_unique<Validacao>(dadosConfirmacao_, estado_, estado_.unidade, contexto, Condicoes(), OrdemAtual(),
                                       posto_);
}

bool LeituraCodigo::ValidaExigenciasDestino(const QString& lado)
{
    ContextoConfirmacao contexto;
    return ValidacaoDaEtiqueta(contexto)->ValidaExigenciasDestino(lado);
}

// Runs one code through two stages: the first checks for its kind of label, then
// ProcessaEtiquetaLida, unless a check closed the code by returning false. The checks read the
// label from estado_.unidade.CodBarra and not from `codigo`, so both must hold the same text on
// entry. An empty code skips both stages and ends with outcome Nenhum.
SaidaLeitura LeituraCodigo::Le(const QString& codigo)
{
    SaidaLeitura saida;
    desfecho_ = DesfechoLeitura::Nenhum;
    codigoLido_ = codigo;
    if (!codigo.isEmpty()) {
        // A code is refused unless a path takes it; the marks of the code
        // before are not this one's.
        desfecho_ = DesfechoLeitura::Recusada;
        estado_.erroUSB = false;
        estado_.v_erro = false;
        // A pallet left waiting for its weight does not steer this code: it
        // is given up before the code's order is looked for.
        const devices::TipoEtiqueta tipo = devices::TipoDaEtiqueta(codigo);
        if (tipo != devices::TipoEtiqueta::Pallet && tipo != devices::TipoEtiqueta::LoteAgrupado)
            LimpaPallets();
        try {
            // "RP" also begins with R, so it has to be ruled out before a label is taken for a
            // carcass. Labels starting with "OP" or "RP" go through neither first check, and the
            // others are checked as a box only while the product can be edited.
            const bool carcaca = codigo.startsWith(QLatin1Char('R')) && !codigo.startsWith(QLatin1String("RP"));
            const bool agrupada = codigo.startsWith(QLatin1String("OP")) || codigo.startsWith(QLatin1String("RP"));
            if (carcaca)
                saida.fechamento = ChecaEtiquetaCarcaca();
            else if (!agrupada && posto_.ProdutoEditavel())
                saida.fechamento = ChecaEtiquetaCaixa();
            if (saida.fechamento)
                ProcessaEtiquetaLida();
        } catch (const sql::ConnectionError&) {
            // The database was lost (the transaction it broke has unwound):
            // the code ends as refused, and the module tells the loss.
            saida.conexaoPerdida = std::current_exception();
            desfecho_ = DesfechoLeitura::Recusada;
        } catch (const EtiquetaInvalida&) {
            // A label whose digits do not read as the numbers they stand for.
            estado_.unidade.CodBarra = codigo;
            Recusa(FormaMensagem::Dialogo, tr("Etiqueta inválida!"), 27, true, MarcasFalha{true, true, false, true},
                   {EfeitoTela::ReiniciaCampoEtiqueta});
            posto_.MostraPainelUnidade(false);
        }
    }
    // Every refusal disarms: nothing of the refused unit or pallet stays to
    // be weighed.
    if (desfecho_ == DesfechoLeitura::Recusada) {
        LimpaPallets();
        posto_.Desarma();
    }
    saida.desfecho = desfecho_;
    return saida;
}

// True means the code was refused. Both fields must match, "S" and "M"; a label without a stock
// unit passes, since there is nothing to judge.
bool LeituraCodigo::RecusaFormaMovimentacao()
{
    const auto& caixa = estado_.unidade.loteEntrada;
    if (!caixa || caixa->formaMovimentacao != QLatin1String("S") || caixa->movimentacaoProducao != QLatin1String("M"))
        return false;
    posto_.EntraProduto(caixa->codigoProduto);
    Recusa(FormaMensagem::Dialogo,
           tr("Operação não permitida! Produto não configurado para utilizar movimentação da produção com Etiqueta!"), 20,
           false, MarcasFalha{}, {EfeitoTela::ReiniciaEntrada});
    return true;
}

// False ends the code in Le. A refusal by the carcass's order returns true instead, with v_erro
// set, and ProcessaEtiquetaLida then stops at its own test for an earlier refusal.
bool LeituraCodigo::ChecaEtiquetaCarcaca()
{
    UnidadeLida& unidade = estado_.unidade;
    // The stock unit of the label.
    unidade.loteEntrada = dadosConfirmacao_.LeLoteEntrada(Empresa(), unidade.CodBarra);
    const auto& caixa = unidade.loteEntrada;
    if (RecusaFormaMovimentacao())
        return false;
    if (caixa && caixa->especieMovimento == QLatin1String("DEV") && caixa->liberado == 0) {
        Recusa(FormaMensagem::Dialogo, TextoDevolucaoEmAberto(), 20, false, MarcasFalha{}, {EfeitoTela::ReiniciaEntrada});
        return false;
    }
    // The order's traced reception item, when it has one, is the unit's.
    const qint64 rastreio = ValorId(*dados_.Q_OrdemProducao, QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"));
    // An order without a traced item reads as 0 and takes a unit of any origin.
    if (caixa && rastreio != 0 && rastreio != caixa->idRastreioOrigem) {
        Recusa(FormaMensagem::Dialogo, TextoRastreioDivergente(caixa->idRastreioOrigem), 20, false, MarcasFalha{},
               {EfeitoTela::ReiniciaEntrada});
        return false;
    }
    const auto automatico = dadosLeitura_.VerificaQuarteioAutomatico(ProdutoDaOrdem());
    const std::optional<bool> quarteio = AplicaQuarteioAutomatico(automatico);
    // No value means the refusal was already told by OrdemTendalAtiva, so nothing more is shown.
    if (!quarteio)
        return false;
    const bool quarteioAutomatico = *quarteio;
    // Without a unit in stock only an order that quarters by itself takes
    // the label in a reader mode.
    if (!caixa && !(ModoLeitor(posto_.Modo()) && quarteioAutomatico)) {
        Recusa(FormaMensagem::Dialogo, tr("Etiqueta não localizada no estoque!"), 20, false, MarcasFalha{},
               {EfeitoTela::ReiniciaEntrada});
        return false;
    }
    // The carcass's order (a refusal there ends the code).
    const qint64 registro = RegistroDaEtiqueta(unidade.CodBarra);
    // ValidaCarcacaOrdem returns nothing and tells a refusal through v_erro, so the flag has to be
    // down before the call.
    estado_.v_erro = false;
    // Reading `automatico` without a test holds because of the check above: without a stock unit
    // the code gets here only when quartering is automatic, and that is never true for an empty
    // `automatico`.
    ValidaCarcacaOrdem(caixa ? caixa->sequencialProduto : automatico->sequencialProduto, registro);
    if (estado_.v_erro) {
        desfecho_ = DesfechoLeitura::Recusada;
        return true;
    }
    if (ProcedenciaNaoPermitida())
        return false;
    LocalizaOrdemMateriaPrima();
    return true;
}

// A label without a stock unit is not refused here; it goes on to ProcessaEtiquetaLida, whose flow
// decides. The order is looked for before the origin is checked, because ProcedenciaNaoPermitida
// judges the unit against the current order, which the search may change.
bool LeituraCodigo::ChecaEtiquetaCaixa()
{
    UnidadeLida& unidade = estado_.unidade;
    unidade.loteEntrada = dadosConfirmacao_.LeLoteEntrada(Empresa(), unidade.CodBarra);
    if (RecusaFormaMovimentacao())
        return false;
    if (!unidade.loteEntrada)
        return true;
    estado_.v_erro = false;
    LocalizaOrdemMateriaPrima();
    if (estado_.v_erro)
        return true;
    if (ProcedenciaNaoPermitida())
        return false;
    posto_.EntraProduto(unidade.loteEntrada->codigoProduto);
    return true;
}

// The second stage of a code: the stops that apply to any label come first, then the unit is reset
// and the kind of label picks the flow. Each return runs mesmaEtiqueta first, so a new early
// return has to call it too.
void LeituraCodigo::ProcessaEtiquetaLida()
{
    UnidadeLida& unidade = estado_.unidade;
    const QString codigo = unidade.CodBarra;
    unidade.banda = 0;
    // The same label read again while its box is still on the scale is not
    // a new weighing.
    auto mesmaEtiqueta = [&] {
        // With Nova_Pesagem down, the scale routines do not accept the box still standing there.
        // This applies only to the label last confirmed, on a stable scale and with no error
        // pending.
        if (!estado_.v_erro && posto_.BalancaEstavel() && estado_.vUltimoCodigoBarraConfirmado == unidade.CodBarra &&
            !unidade.CodBarra.isEmpty())
            estado_.pesagem.Nova_Pesagem = false;
    };
    if (codigo.isEmpty()) {
        mesmaEtiqueta();
        return;
    }
    if (ValorNumero(*dados_.Q_OrdemProducao, QStringLiteral("IGNORA_LEITURA_ETIQUETA")) == 1) {
        Recusa(FormaMensagem::Painel,
               tr("Leitura de Etiqueta desativada na Ordem de Produção (%1) para esta Matéria-Prima!")
                   .arg(ValorTexto(*dados_.Q_OrdemProducao, QStringLiteral("ID_TABELA_PCP"))),
               14, true, MarcasFalha{}, {EfeitoTela::FocaTaraGancheira});
        mesmaEtiqueta();
        return;
    }
    // A refusal of this code's first checks was already told.
    if (desfecho_ == DesfechoLeitura::Recusada && estado_.v_erro) {
        // The outcome alone proves nothing here, since Le starts it at Recusada; v_erro is what
        // tells a refusal already shown from a code still being read.
        mesmaEtiqueta();
        return;
    }
    estado_.v_erro = false;
    estado_.lendo_pallet = false;
    // Nothing is entered for a lot of raw material already closed.
    if (estado_.utiliza_rendimento != 1 && Texto(lista_.Ordem(QStringLiteral("SITUACAO"))) == QLatin1String("A")) {
        posto_.EncerraEntrada();
        estado_.v_erro = true;
        desfecho_ = DesfechoLeitura::Recusada;
        mesmaEtiqueta();
        return;
    }
    // The ids of the last unit are forgotten.
    const auto caixaLida = unidade.loteEntrada;
    // The reset wipes the whole unit, so the stock unit was copied before it and the label is put
    // back right after it: the flows below and mesmaEtiqueta read CodBarra from the unit.
    unidade = UnidadeLida();
    unidade.CodBarra = codigo;
    estado_.minimoMesesCronologia = 0;
    estado_.maximoMesesCronologia = 0;
    estado_.vLendoPallet = false;
    const devices::TipoEtiqueta tipo = devices::TipoDaEtiqueta(codigo);
    if (tipo == devices::TipoEtiqueta::Pallet)
        estado_.vLendoPallet = true;
    const int modo = posto_.Modo();
    // A hook-rack label is taken only in mode 2 and a grouped lot only in mode 3, while a pallet
    // goes to its flow in any mode. Kinds not listed are treated as stock labels.
    switch (tipo) {
    case devices::TipoEtiqueta::Gancheira:
        if (modo == 2) {
            FluxoGancheira();
        } else {
            Recusa(FormaMensagem::Dialogo,
                   tr("É Necessário informar a Forma de Entrada Leitor para a leitura de Etiqueta de Gancheira! "), 20,
                   true, MarcasFalha{false}, {EfeitoTela::LimpaCampoEtiqueta});
        }
        break;
    case devices::TipoEtiqueta::Pallet:
        FluxoPallet();
        break;
    case devices::TipoEtiqueta::LoteAgrupado:
        cdsPalletTendal_.clear();
        estado_.vLendoPalletTendal = false;
        if (modo == 3) {
            // Success must move the outcome to Aguarda. Left at the starting Recusada, it would
            // make Le clear the pallets and disarm the station.
            estado_.vLendoPalletAgrupadoPorLote = alimentarPalletAgrupadoPorLote();
            if (estado_.vLendoPalletAgrupadoPorLote)
                desfecho_ = DesfechoLeitura::Aguarda;
        } else {
            Recusa(FormaMensagem::Dialogo,
                   tr("É Necessário informar a Forma de Entrada Leitor e Balança para a leitura de Produtos Agrupados "
                      "por Lote! "),
                   20, true, MarcasFalha{false}, {EfeitoTela::LimpaCampoEtiqueta});
        }
        break;
    default:
        unidade.loteEntrada = caixaLida;
        FluxoEtiquetaEstoque();
        break;
    }
    mesmaEtiqueta();
}

// Finds the stock unit, refuses it for its state, settles the product and then hands the label to
// the box reading or the traceability reading. Which product rule applies depends on
// versaoControleEstoque.
void LeituraCodigo::FluxoEtiquetaEstoque()
{
    UnidadeLida& unidade = estado_.unidade;
    const QString codigo = unidade.CodBarra;
    const qint64 empresa = Empresa();
    const int modo = posto_.Modo();
    // The box number cut from the label by the company's barcode layouts.
    const QString numeroCaixa = dadosConfirmacao_.LayoutsCodigoBarras(empresa).NumeroCaixaDaEtiqueta(codigo, false);
    // The unit is read again under the box number cut from the label, where the first checks
    // searched with the whole label. A label that yields no number counts as having no unit.
    unidade.loteEntrada = numeroCaixa.isEmpty() ? std::nullopt : dadosConfirmacao_.LeLoteEntrada(empresa, numeroCaixa);
    const auto caixa = unidade.loteEntrada;
    const std::optional<bool> quarteio =
        AplicaQuarteioAutomatico(dadosLeitura_.VerificaQuarteioAutomatico(ProdutoDaOrdem()));
    if (!quarteio)
        return;
    const bool quarteioAutomatico = *quarteio;
    // Outside the reader modes a label may go on without a stock unit, and so may one whose order
    // quarters by itself.
    if (!caixa && ModoLeitor(modo) && !quarteioAutomatico) {
        Recusa(FormaMensagem::Dialogo, tr("Etiqueta não localizada no estoque!"), 27, true, MarcasFalha{false},
               {EfeitoTela::LimpaCampoEtiqueta});
        return;
    }
    if (caixa) {
        // The tests stop at the first refusal, so the operator gets one message. They come before
        // the pallet is taken apart, so a refused box leaves its pallet whole.
        if (RecusaValidade(*caixa) || RecusaBloqueio(*caixa) || RecusaAlmoxarifadoDevolucao(*caixa))
            return;
        // A box of a pallet that comes apart by itself leaves it when read.
        if (caixa->desmontarAutomatico == 1 && caixa->idPallet != 0)
            DesmontaPallet(caixa->idPallet);
    }
    const bool reclassifica = Reclassifica();
    // Reads `caixa` without a test, so it may be called only when there is a stock unit. It also
    // closes the reading, and the scale strings that follow are then not taken as weights.
    auto recusaProduto = [&] {
        Recusa(FormaMensagem::Dialogo,
               tr("Etiqueta não pertence ao produto selecionado! Etiqueta do produto %1 - %2")
                   .arg(caixa->codigoProduto, caixa->descProduto),
               18, true, MarcasFalha{}, {EfeitoTela::LimpaCampoEtiqueta});
        estado_.pesagem.Pesando = false;
    };
    const bool carcaca = codigo.startsWith(QLatin1Char('R'));
    // Here the unit must already match the product chosen on the station, unless reclassification
    // is on. In the second generation, further down, the unit brings the product itself.
    if (estado_.versaoControleEstoque != 2) {
        if (caixa && caixa->codigoProduto != posto_.Produto() && !reclassifica) {
            recusaProduto();
            return;
        }
        // The side after its letter is mapped: 1 or 2 is a traceability
        // label, any other digit a box label.
        if (!carcaca) {
            LeituraEtiquetaCaixa();
            return;
        }
        const int lado = LadoDaEtiqueta(codigo);
        if (lado == 1 || lado == 2)
            LeituraEtiquetaRastreabilidade();
        else
            LeituraEtiquetaCaixa();
        return;
    }
    // Second generation: the product comes from the unit (or the quarter).
    if (caixa) {
        // With reclassification on and product A chosen, a box of product B is entered as A. With
        // it off, or with no product chosen, it is entered as B. A product the station does not
        // take ends the code as refused.
        if (!posto_.EntraProduto(reclassifica && !posto_.Produto().isEmpty() ? posto_.Produto() : caixa->codigoProduto)) {
            desfecho_ = DesfechoLeitura::Recusada;
            return;
        }
        unidade.id_lote_entrada = caixa->idLoteEntrada;
    }
    if (carcaca) {
        // The exact length also protects the later look at character 15, codigo.at(14), which is
        // reached only for carcass labels.
        if (codigo.size() != 16) {
            Recusa(FormaMensagem::Dialogo, tr("Etiqueta Inválida!"), 16, true, MarcasFalha{false},
                   {EfeitoTela::LimpaCampoEtiqueta});
            return;
        }
        const EtiquetaCarcaca e = LeEtiquetaCarcaca(codigo);
        const auto quarteioDaPeca = dadosLeitura_.BuscaProdutoQuarteio(empresa, e.banda, e.idRegistroAbate, e.tipoPeca, codigo);
        if (quarteioDaPeca) {
            if (!posto_.EntraProduto(reclassifica && !posto_.Produto().isEmpty() ? posto_.Produto()
                                                                                 : quarteioDaPeca->first)) {
                desfecho_ = DesfechoLeitura::Recusada;
                return;
            }
        }
        // For a carcass label this replaces the lot id taken from the stock unit above, with 0
        // when no quarter was found for the piece.
        unidade.id_lote_entrada = quarteioDaPeca ? quarteioDaPeca->second : 0;
    }
    // Mode 2 and operation "R" always use the box reading. Mode 3 uses it too, except for a
    // carcass label whose 15th character is not '0'; that one, like the labels of the remaining
    // modes, goes to the traceability reading.
    if (modo == 2 || Texto(lista_.Ordem(QStringLiteral("OPERACAO"))) == QLatin1String("R"))
        LeituraEtiquetaCaixa();
    else if (modo == 3 && (!carcaca || codigo.at(14) == QLatin1Char('0')))
        LeituraEtiquetaCaixa();
    else
        LeituraEtiquetaRastreabilidade();
    // Compared only after the reading and only if it did not end refused, so a second message does
    // not follow the first. Reclassification and automatic quartering may both leave a product
    // other than the unit's.
    if (caixa && caixa->codigoProduto != posto_.Produto() && !reclassifica && !quarteioAutomatico &&
        desfecho_ != DesfechoLeitura::Recusada)
        recusaProduto();
}

bool LeituraCodigo::RecusaValidade(const LoteEntrada& caixa)
{
    // Validity is judged by the date obtained through the database connection and not by the
    // terminal's clock.
    const auto r = RecusasEstoque::Validade(caixa, Numero(lista_.Linha(QStringLiteral("BLOQUEIA_MATERIA_PRIMA_VENCIDA"))) == 1,
                                            frame::DataHoraServidor(dados_.DB()).date(), estado_.vLendoPallet);
    if (r) {
        AplicaRecusa(*r, posto_, estado_, Condicoes());
        desfecho_ = DesfechoLeitura::Recusada;
    }
    return r.has_value();
}

bool LeituraCodigo::RecusaBloqueio(const LoteEntrada& caixa)
{
    // The blocking record is read only for a blocked unit.
    if (caixa.bloqueado != 1)
        return false;
    // The result is used without a test, so Bloqueio has to return a refusal for any unit whose
    // bloqueado is 1.
    const auto r = RecusasEstoque::Bloqueio(caixa, dadosLeitura_.HistoricoBloqueio(caixa.idLoteEntrada), estado_.vLendoPallet);
    AplicaRecusa(*r, posto_, estado_, Condicoes());
    desfecho_ = DesfechoLeitura::Recusada;
    return true;
}

bool LeituraCodigo::RecusaAlmoxarifadoDevolucao(const LoteEntrada& caixa)
{
    const auto r = RecusasEstoque::AlmoxarifadoDevolucao(caixa, dadosLeitura_.ParametrosVendas(Empresa()));
    if (r) {
        AplicaRecusa(*r, posto_, estado_, Condicoes());
        desfecho_ = DesfechoLeitura::Recusada;
    }
    return r.has_value();
}

// An order not among the loaded rows changes nothing, and the caller gets no sign of it. Otherwise
// the row moves first, then the list, the carcass number and the screen follow it.
void LeituraCodigo::TornaOrdemAtual(qint64 idOrdemProducao)
{
    if (!dados_.Q_OrdemProducao->Locate(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao))
        return;
    // The list's row follows, so every check reads the order being weighed.
    lista_.MoveParaOrdem(idOrdemProducao);
    estado_.numero_carcaca = dados_.NumeroPesagem(idOrdemProducao);
    posto_.MostraOrdem();
}

// Without an order it just returns, and the caller learns of a refusal through v_erro. While a
// pallet is being checked the current order stays, but the product is still entered.
void LeituraCodigo::ValidaCarcacaOrdem(qint64 sequencialProduto, qint64 idRegistroAbate)
{
    ContextoConfirmacao contexto;
    const auto ordem = ValidacaoDaEtiqueta(contexto)->ValidaCarcacaOrdem(sequencialProduto, idRegistroAbate);
    if (!ordem)
        return;
    // The carcass's order becomes the current one, unless a pallet is being checked.
    if (!estado_.ValidandoPallet)
        TornaOrdemAtual(ordem->idOrdemProducao);
    posto_.EntraProduto(contexto.reclassificaProdutos == 0 || posto_.Produto().isEmpty() ? ordem->codigoProduto
                                                                                          : posto_.Produto());
}

void LeituraCodigo::LocalizaOrdemMateriaPrima()
{
    if (Numero(lista_.Parametro(QStringLiteral("LOCALIZA_MATERIA_PRIMA_DESOSSA"))) != 1 || !estado_.unidade.loteEntrada)
        return;
    const auto ordens = dadosLeitura_.OrdensMateriaPrima(Id(lista_.Linha(QStringLiteral("ID_LINHA_PRODUCAO"))),
                                                         lista_.Data(), estado_.unidade.loteEntrada->sequencialProduto);
    // A single order becomes the current one, several are refused with their descriptions listed,
    // and none at all leaves order and product as they were, without a message.
    if (ordens.size() == 1 && ordens.front().idOrdemProducao != 0) {
        if (!estado_.ValidandoPallet)
            TornaOrdemAtual(ordens.front().idOrdemProducao);
        // ProdutoDaOrdem reads the current row, so this has to follow TornaOrdemAtual. During a
        // pallet check the row has not moved, and the product is that of the order already
        // current.
        posto_.EntraProduto(Reclassifica() && !posto_.Produto().isEmpty() ? posto_.Produto() : ProdutoDaOrdem());
    } else if (ordens.size() > 1) {
        QStringList descricoes;
        for (const auto& o : ordens)
            descricoes << o.descricao;
        Recusa(FormaMensagem::Dialogo,
               tr("Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima %1")
                   .arg(descricoes.join(QStringLiteral(",\r"))),
               20, false, MarcasFalha{}, {EfeitoTela::ReiniciaEntrada});
    }
}

// True means the unit may not enter the current order. With the validation switched off on the
// line, nothing is read and the unit passes.
bool LeituraCodigo::ProcedenciaNaoPermitida()
{
    if (Numero(lista_.Linha(QStringLiteral("ATIVAR_VALIDACAO_PROCEDENCIA"))) != 1)
        return false;
    const auto& caixa = estado_.unidade.loteEntrada;
    const auto registro = dadosConfirmacao_.LeRegistroAbate(
        estado_.unidade.id_carcaca_pesagem, caixa ? std::optional<double>(caixa->idLoteEntrada) : std::nullopt, QString());
    ContextoConfirmacao contexto;
    // A unit without a slaughter record is judged with destination 0.
    if (ValidacaoDaEtiqueta(contexto)->ValidaProcedenciaOrdem(OrdemAtual(),
                                                              registro ? Id(registro->idDestinoProcedencia) : 0))
        return false;
    // This path does not go through Recusa, so the label field and the outcome are set by hand.
    posto_.Aplica(EfeitoTela::LimpaCampoEtiqueta);
    desfecho_ = DesfechoLeitura::Recusada;
    return true;
}

// Three answers: false when the product does not quarter by itself, true when it does and an
// active Tendal order exists, and no value when that order is missing and the refusal was already
// shown. Callers must test for a value before reading the flag.
std::optional<bool> LeituraCodigo::AplicaQuarteioAutomatico(const std::optional<QuarteioAutomatico>& automatico)
{
    if (!automatico || automatico->quarteioAutomatico != 1)
        return false;
    posto_.EntraProduto(automatico->codigoProduto);
    if (!OrdemTendalAtiva())
        return std::nullopt;
    return true;
}

bool LeituraCodigo::OrdemTendalAtiva()
{
    if (const auto tabela = dadosLeitura_.OrdemTendalAtiva(Empresa())) {
        estado_.id_tabela_pcp_tendal = *tabela;
        return true;
    }
    // Cleared so that the id found for an earlier label is not used for this one.
    estado_.id_tabela_pcp_tendal = 0;
    Recusa(FormaMensagem::Dialogo,
           tr("Não é possível iniciar/estornar a pesagem! \rNão existe Ordem de Produção Tendal ativa  para a empresa %1 !")
               .arg(qint64(Empresa())),
           27, true, MarcasFalha{false});
    return false;
}

} // namespace quelt::station
