/*
 * Turns one weighed box into record values per unit and writes them. Grava splits the weight, then
 * for each unit looks up or creates its quarter, runs the checks, fills a ValoresPrincipalGrava
 * and queues it in resultado.pendentes; descarrega writes that queue and advances
 * estado_.numero_carcaca. Without adiar_ each unit is written as soon as it is queued; with it,
 * rows wait until a read that could depend on them. A failed check returns at once, and nothing
 * here undoes the rows already written.
 */
#include "screens/station/core/gravacao_pesagem.h"

#include <QCoreApplication>
#include <set>

#include "frame/shared_routines.h"
#include "labels/numero_caixa.h"
#include "platform/sql/database.h"
#include "platform/text/format_float.h"
#include "screens/station/core/contexto_confirmacao.h"
#include "screens/station/core/dados_confirmacao.h"
#include "screens/station/core/estado_estacao.h"
#include "screens/station/core/formato_estacao.h"
#include "screens/station/core/instantaneo.h"
#include "screens/station/core/regras_estacao.h"
#include "screens/station/core/valores.h"

namespace quelt::station {
namespace {

// lupdate files a free function's tr() under its namespace: translate in that context.
QString tr(const char* texto)
{
    return QCoreApplication::translate("quelt::station", texto);
}

Recusa painel(const QString& texto, MarcasFalha marcas, std::vector<EfeitoTela> efeitos = {})
{
    Recusa r;
    r.mensagem = MensagemEstacao{FormaMensagem::Painel, texto, 20, true, {}, {}};
    r.marcas = marcas;
    r.efeitos = std::move(efeitos);
    return r;
}

// Differs from painel in carrying a log text and in letting the caller choose the size that painel
// fixes at 20.
Recusa registrada(const QString& texto, int tamanho, const QString& log, MarcasFalha marcas,
                  std::vector<EfeitoTela> efeitos)
{
    Recusa r;
    r.mensagem = MensagemEstacao{FormaMensagem::Registrada, texto, tamanho, true, {}, log};
    r.marcas = marcas;
    r.efeitos = std::move(efeitos);
    return r;
}

// Zero stands for "no id" in the station's values, so it becomes an empty optional instead of
// being recorded as id 0. A plain int converts equally well to either overload and would not
// compile: cast it to qint64 or double first.
std::optional<double> naoZero(double v)
{
    return v != 0 ? std::optional<double>(v) : std::nullopt;
}

std::optional<qint64> naoZero(qint64 v)
{
    return v != 0 ? std::optional<qint64>(v) : std::nullopt;
}

// The piece-type family texts of the yield check (none for other types).
QString textoFamiliaPeca(int tipoPeca)
{
    // Each text starts with a blank because Grava appends it to "O produto <code> -
    // <description>". For other types the empty text leaves only that beginning in the message.
    switch (tipoPeca) {
    case 1: return tr(" não pertence a família do Traseiro!. Verifique nos Parâmetros de Rendimento!!");
    case 2: return tr(" não pertence a família da PA!. Verifique nos Parâmetros de Rendimento!!");
    case 3: return tr(" não pertence a família do Dianteiro!. Verifique nos Parâmetros de Rendimento!!");
    default: return {};
    }
}

} // namespace

QString TextoLogPesagem(qint64 idPesagem, double numero, Gramas peso)
{
    return QStringLiteral(" ID_PESAGEM: %1 NÚMERO: %2 PESO: %3 ")
        .arg(text::FloatToStr(idPesagem, FormatoEstacao()), text::FloatToStr(numero, FormatoEstacao()),
             text::FloatToStr(peso.Quilos(), FormatoEstacao()));
}

GravacaoPesagem::GravacaoPesagem(DadosConfirmacao& dados, EstadoEstacao& estado, const ContextoConfirmacao& contexto)
    : dados_(dados), estado_(estado), contexto_(contexto)
{
}

// Writes the queued units in the order they were added, which is the order their numbers are given
// in. The queue is emptied only after the last row, so an exception midway leaves it whole, rows
// already written included.
void GravacaoPesagem::descarrega(ResultadoGravacao& resultado)
{
    for (const ValoresPrincipalGrava& v : resultado.pendentes) {
        resultado.ultimoNumero = dados_.PrincipalGrava(v);
        if (resultado.capote)
            dados_.PesagemCapote(v.idPesagemDesossa);
        // The screen's next number follows the one just recorded: if PrincipalGrava returns 41,
        // this becomes 42. It moves with the writes, not with the queueing, so while rows are
        // pending it still shows the number before them.
        estado_.numero_carcaca = resultado.ultimoNumero + 1;
    }
    resultado.pendentes.clear();
}

// Fills one set of values per unit, from 1 to `unidades`, and returns at the first failed check.
// `unidade` is changed along the way: the id_lote_entrada found for one unit is still there when
// the next one starts. With zero units the loop does not run and no row is made.
ResultadoGravacao GravacaoPesagem::Grava(const InstantaneoPesagem& caixa, UnidadeLida& unidade,
                                         const FatosConfirmacao& fatos, int unidades)
{
    ResultadoGravacao resultado;
    const int modo = caixa.modo;
    const bool leitor = ModoLeitor(modo);
    // The last unit takes the remainder so the rows add up to the box: 10000 g in 3 units gives
    // 3333, 3333 and 3334.
    const std::vector<Gramas> pesos = DivideEmUnidades(caixa.peso, unidades);
    // Used only for the log text; the rows take their weights from `pesos`.
    const Gramas media = MediaTruncada(caixa.peso, unidades);
    const bool lista = modo == 3 && caixa.pecasGancheira > 1 && caixa.listaEtiquetasAberta;
    const bool quarteioAutomatico = fatos.quarteioAutomatico == 1;
    std::set<qint64> consumidos;  // the units this box has consumed so far
    // The first unit uses the id that came with the facts; each later one gets its own at the end
    // of the loop.
    qint64 idPesagem = fatos.idPesagemDesossa;
    resultado.capote = !pallet_;
    // Before a read that could see an earlier unit's rows, those rows are written.
    auto antesDeLer = [&] {
        // Does nothing without adiar_, since each unit was then written at the end of its own
        // turn.
        if (!resultado.pendentes.empty())
            descarrega(resultado);
    };

    // Returns all that was gathered so far: with adiar_, rows still in pendentes go back unwritten
    // together with the refusal.
    auto para = [&](FimGravacao fim, Recusa r) {
        resultado.fim = fim;
        resultado.recusa = std::move(r);
        return resultado;
    };

    // The labels of a hook rack read one by one may go to several orders:
    // the units they consume, then their orders, are locked in ascending id
    // order before the first unit, never label by label, so two stations
    // (or a station and a box read alone) never deadlock on them.
    if (lista) {
        // A std::set gives both things the lock needs, ascending order and no repeats. Box order 7
        // with labels for orders 12, 7 and 12 gives {7, 12}.
        std::set<qint64> ordens{qint64(caixa.idOrdemProducao)};
        std::set<qint64> lotes;
        if (leitor && unidade.id_lote_entrada != 0)
            lotes.insert(qint64(unidade.id_lote_entrada));
        for (const EtiquetaGancheira& e : caixa.etiquetasGancheira) {
            // The loop below matches labels to units by number, so one outside 1..unidades is
            // never recorded and must not add a lock.
            if (e.idEtiqueta < 1 || e.idEtiqueta > unidades)
                continue;
            if (e.idOrdemProducao != 0)
                ordens.insert(qint64(e.idOrdemProducao));
            // The same lookup the loop makes for this label later, so the ids locked here are
            // those of the quarters its units will consume.
            if (auto existente = dados_.RegistroQuarteio(e.idRegistroAbate, unidade.tipo_peca, e.banda, e.codbarEtiqueta))
                lotes.insert(qint64(*existente));
        }
        // With a single order in the set no group lock is taken: labels that all name the box's
        // own order, or none, end up here with size 1.
        if (ordens.size() > 1)
            dados_.TravaGrupo(std::vector<qint64>(lotes.begin(), lotes.end()),
                              std::vector<qint64>(ordens.begin(), ordens.end()));
    }

    // Counts from 1 because idEtiqueta does; the vectors are indexed with i - 1.
    for (int i = 1; i <= unidades; ++i) {
        ValoresPrincipalGrava v;
        const EtiquetaGancheira* etiqueta = nullptr;
        // If two labels carry the same number the later one in the list wins, as the search does
        // not stop at the first. With no match `etiqueta` stays null and the unit is recorded from
        // the box's own entries.
        if (lista) {
            for (const EtiquetaGancheira& e : caixa.etiquetasGancheira)
                if (e.idEtiqueta == i)
                    etiqueta = &e;
        }

        // An existing quarter of the carcass side and piece, or of the box read.
        if (unidade.id_registro_abate != 0 || !unidade.CodBarra.trimmed().isEmpty())
            antesDeLer();
        // Searched with the unit's own carcass, side and bar code, even in a label list; the
        // label's own quarter is looked up further down.
        std::optional<double> quarteioExistente =
            dados_.RegistroQuarteio(unidade.id_registro_abate, unidade.tipo_peca, unidade.banda, unidade.CodBarra);
        // The box: the quarter already recorded for this carcass side, or a new one.
        if (unidade.id_lote_entrada == 0) {
            // A quarter already recorded comes before the box that was read, and an id already set
            // is kept as it is.
            if (quarteioExistente)
                unidade.id_lote_entrada = *quarteioExistente;
            else if (leitor && unidade.loteEntrada)
                unidade.id_lote_entrada = unidade.loteEntrada->idLoteEntrada;
        }
        // The quarter rule.
        if (!pallet_ && !quarteioExistente && quarteioAutomatico && estado_.vFormaMovimentacao != QLatin1String("S")) {
            // A new quarter is made only outside a pallet, when none exists, the automatic setting
            // is 1 and the movement form is not "S". Earlier rows go first because both the
            // quarter's data and the box number are read from the database.
            antesDeLer();
            NovoQuarteio novo = dados_.LeNovoQuarteio(fatos.sequencialProduto, unidades, contexto_.idLinhaProducao);
            v.insereQuarteio = 1;
            v.numeroCaixa = labels::GerarNumeroCaixa(dados_.DB(), contexto_.idLinhaProducao, novo.codigoFabrica);
            if (estado_.LeuProdutoCompostoBalanca && unidade.loteEntrada) {
                v.produtoComposto = 1;
                v.composto = unidade.loteEntrada;
            }
            // Counted from the production date in the context, not from today: 10 March plus 30
            // days gives 9 April.
            v.dataValidade = contexto_.dataProducao.addDays(novo.diasValidade);
            // A tare that is null passes; only a negative one is refused. The test comes before
            // the quarter is stored in `v` and counted, so a refused one does not show in
            // resultado.quarteios.
            if (!novo.taraTotal.isNull() && Numero(novo.taraTotal) < 0)
                return para(FimGravacao::Recusada,
                            painel(tr("Valor da tara do produto não pode ser menor que zero! Verifique no cadastro do "
                                      "produto as embalagens cadastradas, embalagem individual e coletiva!"),
                                   MarcasFalha{}));
            v.quarteio = novo;
            ++resultado.quarteios;
        }
        // The weighing's product, ids and user.
        v.sequencialProduto = fatos.sequencialProduto;
        // Product and order are the box's for now; a label of the rack replaces both below.
        v.idPesagemDesossa = idPesagem;
        v.idOrdemProducao = caixa.idOrdemProducao;
        v.usuario = estado_.Usuario_conectado;
        v.formaEntrada = caixa.formaEntrada;
        // Tares.
        if (caixa.taras.gancheira < Gramas(0))
            return para(FimGravacao::Recusada, painel(tr("Valor da tara gancheira não pode ser menor que zero!"),
                                                      MarcasFalha{}, {EfeitoTela::FocaTaraGancheira}));
        if (caixa.taras.carretilha < Gramas(0))
            return para(FimGravacao::Recusada, painel(tr("Valor da tara carretilha não pode ser menor que zero!"),
                                                      MarcasFalha{}, {EfeitoTela::FocaTaraCarretilha}));
        // The box does not change between units, so a negative tare has already been refused at
        // the first one, before any row was queued.
        v.taraCarretilha = caixa.taras.carretilha;
        v.taraBalancim = caixa.taras.balancim;
        v.taraCarretilhaProduto = caixa.taraCarretilhaProduto;
        v.taraGancheiraProduto = caixa.taraGancheiraProduto;
        // A single unit carries the whole rack tare. With several units it is left at its default
        // here, and only units with a label get a share of it below.
        if (unidades <= 1)
            v.taraGancheira = caixa.taras.gancheira;
        // The carcass, the unit's weight and its side.
        v.idRegistroAbate = leitor ? naoZero(unidade.id_registro_abate) : std::nullopt;
        v.peso = pesos[std::size_t(i - 1)];
        // Only sides 1 and 2 are recorded; another value leaves the side unset.
        if (unidade.banda == 1 || unidade.banda == 2)
            v.banda = unidade.banda;
        v.idCarcacaPesagem = naoZero(unidade.id_carcaca_pesagem);
        // A hook rack read label by label, or the station's own entries.
        if (etiqueta) {
            // From here the label speaks for the unit: it overrides the product, order, carcass
            // and side set above, since each piece on the rack may come from a different animal or
            // order.
            v.sequencialProduto = etiqueta->sequencialProduto;
            v.idOrdemProducao = etiqueta->idOrdemProducao;
            if (caixa.especieVisivel) {
                v.idQualidadeCarcaca = naoZero(etiqueta->idQualidadeCarcaca);
                v.idTipificacaoGado = naoZero(etiqueta->idTipificacaoGado);
                v.idEspecieGado = naoZero(etiqueta->idEspecieGado);
            }
            v.etiquetaRastreabilidade = etiqueta->codbarEtiqueta;
            v.idCarcacaPesagem = naoZero(etiqueta->idCarcacaPesagem);
            v.idRegistroAbate = naoZero(etiqueta->idRegistroAbate);
            v.banda = etiqueta->banda == 1 || etiqueta->banda == 2 ? std::optional<int>(etiqueta->banda) : std::nullopt;
            v.atualizaTaraGancheira = 1;
            // Truncated to the gram, and unlike the weights the last unit does not take the
            // remainder: 7000 g in 3 units gives 2333 g on each.
            v.taraGancheira = Gramas(caixa.taras.gancheira.valor() / unidades);
            antesDeLer();
            // Now by the label's carcass, side and bar code, so the unit consumed is the one this
            // label names.
            if (auto existente = dados_.RegistroQuarteio(etiqueta->idRegistroAbate, unidade.tipo_peca, etiqueta->banda,
                                                         etiqueta->codbarEtiqueta))
                unidade.id_lote_entrada = *existente;
            // Asked per label, because each may bring its own cattle species. This is the one
            // check that ends as Abortada; the others end as Recusada.
            if (estado_.utiliza_rendimento == 1 &&
                !dados_.LotePermitido(contexto_.codigoEmpresa, etiqueta->idEspecieGado, caixa.idParametroLote,
                                      contexto_.idFamilia, estado_.utiliza_rendimento)) {
                Recusa r;
                r.mensagem = MensagemEstacao{FormaMensagem::Dialogo,
                                             tr("Lote Informado não permitido para o usuário ou Espécie de Gado código "
                                                "%1. Checar Cadastro de permissões do Lote e Espécies de Gado!!!")
                                                 .arg(text::FloatToStr(etiqueta->idEspecieGado, FormatoEstacao())),
                                             20, true, {}, {}};
                r.marcas = MarcasConfirmacao();
                return para(FimGravacao::Abortada, r);
            }
        } else {
            if (caixa.especieVisivel) {
                v.idEspecieGado = naoZero(caixa.idEspecie);
                v.idTipificacaoGado = naoZero(caixa.idTipificacao);
                v.idQualidadeCarcaca = naoZero(caixa.idQualidade);
            }
            if (leitor)
                v.etiquetaRastreabilidade = caixa.etiqueta.trimmed();
        }
        // The storage address.
        if ((modo == 0 || modo == 1) && caixa.idEnderecoAlmoxarifado != 0)
            v.idEnderecoAlmoxarifado = caixa.idEnderecoAlmoxarifado;
        else if (leitor && unidade.id_endereco_almoxarifado != 0)
            v.idEnderecoAlmoxarifado = unidade.id_endereco_almoxarifado;
        else if (caixa.idEnderecoAlmoxarifado != 0)
            v.idEnderecoAlmoxarifado = caixa.idEnderecoAlmoxarifado;
        // The unit consumed: the label's in the reader modes, else only
        // the quarter's own new unit.
        if (!leitor)
            unidade.id_lote_entrada = 0;
        // Outside the reader modes the id has just been cleared, so only a new quarter can supply
        // one; without a quarter idLoteEntrada stays empty and nothing is consumed.
        if (leitor && unidade.id_lote_entrada != 0)
            v.idLoteEntrada = unidade.id_lote_entrada;
        else if (v.quarteio)
            v.idLoteEntrada = v.quarteio->idLoteEntrada;
        // A unit this weighing has just created is not taken from existing stock, so it must not
        // be marked as consumed.
        const bool novoDoQuarteio = v.quarteio && v.idLoteEntrada == v.quarteio->idLoteEntrada;
        // Several units may share one id_lote_entrada, and it is to be consumed once: with 3 units
        // on lot 500 the first row gets consomeDisponivel and the other two do not.
        if (v.idLoteEntrada && !novoDoQuarteio && !consumidos.count(*v.idLoteEntrada)) {
            v.consomeDisponivel = true;
            consumidos.insert(*v.idLoteEntrada);
        }
        // The production place, when the line uses one.
        if (contexto_.usandoLocalProducao)
            v.idLocalProducao = double(contexto_.localProducao);
        // Yield control: its log names the number after the units written.
        if (estado_.utiliza_rendimento == 1) {
            antesDeLer();
            // Needs the flush above, because numero_carcaca advances only when rows are written.
            // The weight logged is the truncated share, so the last of 10000 g in 3 units is
            // logged as 3.333 kg though its row holds 3.334.
            const QString log = TextoLogPesagem(idPesagem, estado_.numero_carcaca, media);
            // The two checks exclude each other: mode 3 with a piece type tests the product
            // against that piece's yield family, and every other case falls to the context's
            // family below.
            if (modo == 3 && unidade.tipo_peca != 0) {
                if (!dados_.ProdutoDaFamiliaRendimento(caixa.codigoProduto, unidade.tipo_peca)) {
                    std::vector<EfeitoTela> efeitos;
                    MarcasFalha marcas{true, false, false, false};
                    if (caixa.digitacaoEtiqueta && contexto_.tipoLeitor == QLatin1String("L")) {
                        marcas.erroUSBSempre = true;
                        efeitos.push_back(EfeitoTela::HabilitaFocaEtiqueta);
                    }
                    return para(FimGravacao::Recusada,
                                registrada(tr("O produto %1 - %2").arg(caixa.codigoProduto, caixa.descricaoProduto) +
                                               textoFamiliaPeca(unidade.tipo_peca),
                                           14, log, marcas, efeitos));
                }
            } else if (contexto_.idFamilia != 0 && contexto_.operacao != QLatin1String("R") &&
                       estado_.vFormaMovimentacao != QLatin1String("S") &&
                       (!unidade.loteEntrada || unidade.loteEntrada->idItemTabelaPcp.isNull()) &&
                       !dados_.ProdutoDaFamilia(contexto_.idFamilia, caixa.codigoProduto)) {
                // Reached only with a family set, an operation other than "R", a movement form
                // other than "S" and no PCP item on the box read. If one of these fails, the
                // product passes without a query.
                return para(FimGravacao::Recusada,
                            registrada(tr("Produto não permitido porque não pertence à Família %1!").arg(contexto_.descFamilia),
                                       12, log, MarcasConfirmacao(), {EfeitoTela::FechaPesagem, EfeitoTela::FocaLote}));
            }
            // Set only under yield control; otherwise the start of day and the lot parameter keep
            // their defaults in the row.
            v.aplicaInicioDia = true;
            v.horaInicioDia = contexto_.horaInicioDia;
            v.idParametroLote = caixa.idParametroLote;
        }
        // The terminal.
        v.nomeTerminal = estado_.nomeTerminal;
        // A quarter of this carcass side already shipped: the carcass
        // of this unit's own label when the hook rack is read label by label.
        const qint64 registro = etiqueta ? etiqueta->idRegistroAbate : unidade.id_registro_abate;
        // Must come from the same source as `registro`: one carcass paired with the side of
        // another would ask about the wrong quarter.
        const int banda = etiqueta ? etiqueta->banda : unidade.banda;
        if (registro != 0 && !pallet_) {
            antesDeLer();
            const qint64 lido = leitor && unidade.loteEntrada ? unidade.loteEntrada->idLoteEntrada : 0;
            if (dados_.JaExpedido(registro, banda, unidade.tipo_peca, contexto_.codigoEmpresa, lido)) {
                std::vector<EfeitoTela> efeitos;
                if (caixa.digitacaoEtiqueta)
                    efeitos.push_back(EfeitoTela::LimpaCampoEtiqueta);
                return para(FimGravacao::Recusada,
                            painel(tr("Esta etiqueta ja foi expedida no sistema!!"), MarcasConfirmacao(), efeitos));
            }
        }
        // The RFID tag read is free again.
        if (!pallet_ && estado_.utiliza_rfid && !estado_.UltimaTag.isEmpty() && estado_.UltimaTag != QLatin1String("0")) {
            // The checks that can refuse this unit all lie above, so the tag is not touched for a
            // unit that fails one of them.
            antesDeLer();
            frame::VinculaTagRFID(dados_.DB(), estado_.UltimaTag, contexto_.codigoEmpresa, 0, 0, 0, 0);
        }
        // The industrial container.
        if (caixa.recipienteVisivel && caixa.idRecipienteIndustrial != 0) {
            v.idRecipienteIndustrial = caixa.idRecipienteIndustrial;
            v.pesoRecipiente = caixa.pesoRecipiente;
        }
        // The rod count and its tare are those of the whole box, repeated on each unit's row and
        // not divided.
        v.qtdeVara = double(caixa.varas);
        v.taraTotalVara = caixa.taraTotalVara;
        // An automatic quarter outside a pallet goes to the line's storage address.
        if (quarteioAutomatico && !pallet_)
            v.idEnderecoAlmoxarifado = naoZero(contexto_.idEnderecoAlmoxarifadoLinha);
        // The rail order's plan.
        v.idTabelaPcpTendal = naoZero(estado_.id_tabela_pcp_tendal);

        // The quarter's own columns.
        if (v.quarteio) {
            // The quarter takes the box's total tare, not a share per unit.
            v.codigoAlmoxarifado = contexto_.codigoAlmoxarifadoProducao;
            v.tara = caixa.taras.Total();
            v.idLinhaProducao = contexto_.idLinhaProducao;
            v.tipoPeca = unidade.tipo_peca;
            v.tipoMovimento = contexto_.tipoMovQuarteioEntrada;
            v.especieMovimento = contexto_.especieRelacionadaQuarteio;
        } else {
            v.idLinhaProducao = contexto_.idLinhaProducao;
            v.tipoPeca = unidade.tipo_peca;
        }

        // The record block, the hide record and the number of the next weighing.
        resultado.idsPesagem.push_back(idPesagem);
        // The queue holds a copy, so the `v` of the next turn starts from defaults and nothing set
        // for this unit leaks into another.
        resultado.pendentes.push_back(v);
        if (!adiar_)
            descarrega(resultado);
        // The next unit gets a weighing id of its own.
        if (i < unidades) {
            // Entry i - 1 belongs to unit i + 1. With first id 70 and idsSeguintes {71, 72}, unit
            // 2 takes 71 and unit 3 takes 72. When the list is too short, or rows are not
            // deferred, the id is asked for one at a time; after the last unit none is taken.
            if (adiar_ && std::size_t(i) <= fatos.idsSeguintes.size())
                idPesagem = fatos.idsSeguintes[std::size_t(i - 1)];
            else
                idPesagem = dados_.ProximoIdPesagem();
        }
    }
    // With adiar_ the rows queued since the last flush are still in pendentes, and ultimoNumero
    // and numero_carcaca do not count them yet.
    return resultado;
}

} // namespace quelt::station
