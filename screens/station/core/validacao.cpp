/*
 * Decides whether a label read at the station may enter the production order, and tells the
 * operator why when it may not. validarEtiqueta turns the barcode into a box, checks the box and
 * leaves its ids and slaughter record in unidade_. ValidaExigenciasDestino reads the same unidade_
 * to hold the carcass against the order's destinations, so what one stores there steers the other.
 * The checks stop at the first failure. Refusals go through recusa to AplicaRecusa, which shows
 * the message, sets the failure marks in estado_ and applies the screen effects; a few error boxes
 * are shown on tela_ directly.
 */
#include "screens/station/core/validacao.h"

#include <QCoreApplication>
#include <memory>

#include "devices/layout_codigo_barras.h"
#include "platform/sql/query.h"
#include "platform/text/format_float.h"
#include "screens/station/core/contexto_confirmacao.h"
#include "screens/station/core/dados_confirmacao.h"
#include "screens/station/core/estacao_queries.h"
#include "screens/station/core/estado_estacao.h"
#include "screens/station/core/formato_estacao.h"
#include "screens/station/core/regras_estacao.h"
#include "screens/station/core/validacao_queries.h"
#include "screens/station/core/valores.h"

namespace quelt::station {
namespace {

using V = ValidacaoQueries;

const QChar kAspas(QLatin1Char('"'));


// A null date becomes an invalid QDate, whose text is empty, so a message built with it shows a
// blank instead of failing.
QString dataTexto(const QVariant& d)
{
    return d.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// Order and plan ids also pass through here and are converted to double on the way, so they are
// shown in the station's number format like weights and pH values.
QString numero(double v)
{
    return text::FloatToStr(v, FormatoEstacao());
}

} // namespace

// Marks are only ever set here, never cleared: a false mark leaves the state as an earlier refusal
// left it. Whoever starts a new reading must reset them.
void AplicaMarcas(const MarcasFalha& marcas, EstadoEstacao& estado, const CondicoesEstacao& condicoes)
{
    if (marcas.vErro)
        estado.v_erro = true;
    // erroUSBSempre sets the flag whatever the station is doing. The plain erroUSB mark counts
    // only when a label is being typed in, the mode is a reader mode and the reader type is "L".
    if (marcas.erroUSBSempre ||
        (marcas.erroUSB && condicoes.digitacaoEtiqueta && ModoLeitor(condicoes.modo) &&
         condicoes.tipoLeitor == QLatin1String("L")))
        estado.erroUSB = true;
    if (marcas.erroEtqGancheira && estado.lendo_gancheira)
        estado.erroEtqGancheira = true;
}

// The order matters: the message is shown while estado still lacks this refusal's marks, then the
// marks are set, and the effects run last, in list order, with the marks already in place.
void AplicaRecusa(const Recusa& recusa, TelaEstacao& tela, EstadoEstacao& estado, const CondicoesEstacao& condicoes)
{
    // Only a message of the Registrada form is kept in the state, from its log text and cut to 250
    // characters. The other forms leave the earlier Mensagem untouched.
    if (recusa.mensagem.forma == FormaMensagem::Registrada)
        estado.Mensagem = recusa.mensagem.textoLog.left(250);
    tela.Exibe(recusa.mensagem);
    AplicaMarcas(recusa.marcas, estado, condicoes);
    for (EfeitoTela e : recusa.efeitos)
        tela.Aplica(e);
}

// Two order identities live side by side. idOrdemProducao drives the destination, origin and
// anomaly queries, while contexto carries the ids of the list order, which ValidaSif and most
// messages use. They are separate inputs, so do not swap one for the other.
Validacao::Validacao(DadosConfirmacao& dados, EstadoEstacao& estado, UnidadeLida& unidade,
                     const ContextoConfirmacao& contexto, const CondicoesEstacao& condicoes, qint64 idOrdemProducao,
                     TelaEstacao& tela)
    : dados_(dados),
      estado_(estado),
      unidade_(unidade),
      contexto_(contexto),
      condicoes_(condicoes),
      idOrdemProducao_(idOrdemProducao),
      tela_(tela)
{
}

void Validacao::recusa(const Recusa& r)
{
    AplicaRecusa(r, tela_, estado_, condicoes_);
}

// Only builds the refusal: nothing is shown or marked until the caller hands it to recusa. The
// effects start empty, and a caller that wants the entry field reset adds them in between.
Recusa Validacao::recusaDialogo(const QString& texto, int tamanho, bool som, MarcasFalha marcas)
{
    Recusa r;
    r.mensagem = MensagemEstacao{FormaMensagem::Dialogo, texto, tamanho, som, {}, {}};
    r.marcas = marcas;
    return r;
}

bool Validacao::ValidaProdutoRecepcao(const FatosConfirmacao& fatos)
{
    // An empty reception list means the lot is tied to no reception, so any product passes. Once
    // receptions are named, the product must be one that was received.
    if (fatos.recepcoes.isEmpty() || fatos.produtoRecepcionado)
        return true;
    // The number shown as the order is idTabelaPcpLista, and the one shown as the raw-material lot
    // is idOrdemLista. The other messages that name the order follow the same use.
    recusa(recusaDialogo(tr("Produto não permitido!\rO lote de matéria prima %1 da Ordem de Produção %2 está "
                            "relacionado à recepção [%3] e este produto não foi recepcionado!")
                             .arg(numero(contexto_.idOrdemLista), numero(contexto_.idTabelaPcpLista), fatos.recepcoes),
                         18, false, MarcasFalha{false, false, false, false}));
    return false;
}

bool Validacao::ValidaFamiliaProduto(const QString& codigoProduto, const FatosConfirmacao& fatos)
{
    // A family check needs a family and a product: an order without a
    // family takes any product, and a missing product is told as such later.
    if (estado_.versaoControleEstoque != 1 || contexto_.idFamilia == 0 || codigoProduto.trimmed().isEmpty())
        return true;
    // idFamilia is already known to be nonzero here, so utiliza_rendimento decides. At 1, even a
    // leftover item must belong to the family; otherwise a leftover item passes without the family
    // test.
    const bool rendimentoComFamilia = estado_.utiliza_rendimento == 1 && contexto_.idFamilia != 0;
    if (!rendimentoComFamilia && fatos.itemSobra)
        return true;
    if (fatos.naFamilia)
        return true;
    // Both values go into one arg call, which fills the places in a single pass, so a percent sign
    // inside the family's description cannot be taken for a place.
    recusa(recusaDialogo(tr("O Produto %1 não pertence à Família %2").arg(codigoProduto, contexto_.descFamilia), 27,
                         false, MarcasFalha{false, false, false, false}));
    return false;
}

// Runs the query anew on each call and keeps nothing, so the answer follows the order's current
// destinations. ExigeMesmaDataAbate calls it too, which means one validation can run the query
// more than once.
ExigenciasDestino Validacao::LeExigenciasDestino()
{
    auto q = AbreConsulta(dados_.DB(), EstacaoQueries::VerificaDestino(), {{"ID_ORDEM_PRODUCAO", idOrdemProducao_}});
    auto n = [&](const char* c) { return ValorNumero(*q, QLatin1String(c)); };
    ExigenciasDestino e;
    e.dataAbate = int(n("DATA_ABATE"));
    e.ph = int(n("PH"));
    e.tempoMaturacao = int(n("TEMPO_MATURACAO"));
    e.classificadoAbate = int(n("CLASSIFICADO_ABATE"));
    e.imprimeEtiqueta = int(n("IMPRIME_ETIQUETA"));
    e.dataAbateOp = Data(Valor(*q, QStringLiteral("DATA_ABATE_OP")));
    e.layout = Valor(*q, QStringLiteral("LAYOUT"));
    e.ativo = Valor(*q, QStringLiteral("ATIVO"));
    e.qtdeTempoMaturacao = n("QTDE_TEMPO_MATURACAO");
    e.modeloRastreabilidade = int(n("MODELO_RASTREABILIDADE"));
    e.exigenciaCronologia = int(n("EXIGENCIA_CRONOLOGIA"));
    // The column is asked for with exactly this spelling, so the name in the SQL and the one here
    // must change together.
    e.mesMinimoCronologia = n("MES_MININO_CRONOLOGIA");
    e.mesMaximoCronologia = n("MES_MAXIMO_CRONOLOGIA");
    e.minimoPh = n("MINIMO_PH");
    e.maximoPh = n("MAXIMO_PH");
    e.minimoPhMaturado = n("MINIMO_PH_MATURADO");
    e.maximoPhMaturado = n("MAXIMO_PH_MATURADO");
    e.ordemExportacao = int(n("ORDEM_EXPORTACAO"));
    return e;
}

// Tells whether the slaughter dates must match, and leans to yes. Unless dataAbateMercadoDestino
// is 1, the answer is always true. At 1, an export order follows its destination's own flag, and
// any other order follows the domestic market's row, where a missing row also means true.
bool Validacao::ExigeMesmaDataAbate()
{
    const ExigenciasDestino e = LeExigenciasDestino();
    if (contexto_.dataAbateMercadoDestino != 1)
        return true;
    if (e.ordemExportacao != 0)
        return e.dataAbate == 1;
    auto q = AbreConsulta(dados_.DB(), V::DestinoMercadoInterno(), {});
    return q->IsEmpty() || ValorNumero(*q, QStringLiteral("DATA_ABATE")) == 1;
}

bool Validacao::CaixaSemQuarteioAbate(const QString& numeroCaixa)
{
    auto q = AbreConsulta(dados_.DB(), V::CaixaComQuarteioAbate(), {{"NUMERO_CAIXA", numeroCaixa.trimmed()}});
    return q->IsEmpty();
}

// A lot id of 0 means no lot is known and is sent to the query as null, not as the number 0. The
// caller reads an empty text as "not disqualified" and any other text as the market to name in the
// message.
QString Validacao::DesclassificacaoLoteAbate(qint64 idLoteAbate, qint64 idOrdemProducao)
{
    auto q = AbreConsulta(dados_.DB(), V::DesclassificacaoLoteAbate(),
                  {{"ID_LOTE_ABATE", idLoteAbate != 0 ? QVariant(idLoteAbate) : QVariant()},
                   {"ID_ORDEM_PRODUCAO", idOrdemProducao}});
    return ValorTexto(*q, QStringLiteral("DESCLASSIFICACAO"));
}

// Passes whenever there is nothing to compare: no date on the order, no box read, or no date on
// the box. Those tests come first because they need no query, and they also make the later
// dereferences of loteEntrada valid.
bool Validacao::ValidaDataAbateLote()
{
    if (contexto_.dataAbateOrdem.isNull() || !unidade_.loteEntrada || unidade_.loteEntrada->dataAbate.isNull())
        return true;
    // A box that the query finds with a slaughter quarter is not compared here. The helper returns
    // true when the query is empty, hence the negation.
    if (!CaixaSemQuarteioAbate(unidade_.loteEntrada->numeroCaixa) || !ExigeMesmaDataAbate())
        return true;
    if (unidade_.loteEntrada->dataAbate.toDate() == contexto_.dataAbateOrdem.toDate())
        return true;
    Recusa r;
    r.mensagem = MensagemEstacao{FormaMensagem::Painel,
                                 tr("Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!")
                                     .arg(dataTexto(unidade_.loteEntrada->dataAbate)),
                                 15, true, {}, {}};
    r.marcas = MarcasFalha{false, true, false, true};
    r.efeitos = {EfeitoTela::ReiniciaCampoEtiqueta};
    recusa(r);
    return false;
}

// Runs the destination checks in a fixed order: slaughter record, disqualified lot, origin market,
// slaughter date, pH, maturation, anomalies and age. The first failure is told and returns false.
// Later checks use the ids and the record stored by earlier ones, so moving a block changes what
// it sees.
bool Validacao::ValidaExigenciasDestino(const QString& lado)
{
    // The side as the destinations write it (A or B).
    const QString letra = lado == QLatin1String("1") ? QStringLiteral("A")
                          : lado == QLatin1String("2") ? QStringLiteral("B")
                                                       : lado;
    const MarcasFalha usb{true, true, false, false};
    // The destinations and, but in the label mode, the box as it is now.
    const ExigenciasDestino e = LeExigenciasDestino();
    // The box can have changed since it was read, so it is fetched again by its number. The new
    // read may find nothing and leave loteEntrada empty, which is why each later use tests it
    // again. While a hook rack is being read, the refresh happens in mode 2 as well.
    if ((condicoes_.modo != 2 || estado_.lendo_gancheira) && unidade_.loteEntrada)
        unidade_.loteEntrada = dados_.LeLoteEntrada(contexto_.codigoEmpresa, unidade_.loteEntrada->numeroCaixa);
    // A reprocess order or a rail movement needs no further check.
    if (contexto_.operacao == QLatin1String("R") || estado_.vFormaMovimentacao == QLatin1String("S"))
        return true;
    // A box of a plan item or of a reception that is not a quarter.
    if (const auto& caixa = unidade_.loteEntrada) {
        // Either a plan item or a reception item is enough to skip the carcass checks, but a
        // number starting with R or a quarter id brings them back. A plan box numbered 123 without
        // a quarter is accepted here; the same box numbered R123 goes on.
        if ((!caixa->idItemTabelaPcp.isNull() || !caixa->idItemRecepcaoProduto.isNull()) &&
            !caixa->numeroCaixa.startsWith(QLatin1Char('R')) && caixa->idQuarteio.isNull())
            return true;
    }
    // The slaughter record, when a requirement needs it.
    if (e.dataAbate == 1 || e.ph == 1 || e.tempoMaturacao == 1 || e.exigenciaCronologia == 1) {
        // Looked up only when the label gave no record, so an id already found is not replaced.
        // The carcass weighing id is taken from the same row, which keeps the two ids about the
        // same carcass.
        if (unidade_.id_registro_abate == 0 && unidade_.loteEntrada) {
            auto q = AbreConsulta(dados_.DB(), V::RegistroPorCaixa(), {{"NUMERO_CAIXA", unidade_.loteEntrada->numeroCaixa}});
            unidade_.id_registro_abate = ValorId(*q, QStringLiteral("ID_REGISTRO_ABATE"));
            unidade_.id_carcaca_pesagem = ValorId(*q, QStringLiteral("ID_CARCACA_PESAGEM"));
        }
        // Still 0 after the lookup, or no box to look up by. A destination that asks for date, pH,
        // maturation or age cannot be checked without a record, so the label is refused rather
        // than let through.
        if (unidade_.id_registro_abate == 0) {
            recusa(recusaDialogo(tr("A etiqueta lida não foi gerada pela pesagem de Quarteio!\rNão é possível obter dados "
                                    "necessários para validação de exigências do destino informado nos Itens da Ordem "
                                    "de Venda desta O.P. !\rEsta etiqueta não pode ser lida nesta O.P.!"),
                                 16, true, usb));
            return false;
        }
    }
    // The carcass of the label. When the label named its record, that
    // record and no other: a carcass received traced carries 1 as its
    // carcass weighing only to say it was found.
    unidade_.registroAbate = dados_.LeRegistroAbate(
        unidade_.id_carcaca_pesagem,
        unidade_.loteEntrada ? std::optional<double>(unidade_.loteEntrada->idLoteEntrada) : std::nullopt, letra,
        unidade_.id_registro_abate);
    // This is a reference, not a copy: assigning unidade_.registroAbate further down would change
    // what the remaining checks read.
    const std::optional<RegistroAbate>& registro = unidade_.registroAbate;
    // The carcass the pH, maturation and anomaly checks are about, found or not.
    const qint64 idRegistro = registro ? registro->idRegistroAbate : unidade_.id_registro_abate;
    // The age check at the end reads these months from estado_ and not from the record, so they
    // must be stored before it runs.
    if (registro) {
        estado_.minimoMesesCronologia = registro->idadeMinima;
        estado_.maximoMesesCronologia = registro->idadeMaxima;
    }
    // A disqualified slaughter lot.
    const QString desclassificado = DesclassificacaoLoteAbate(registro ? registro->idLoteAbate : 0, idOrdemProducao_);
    if (!desclassificado.isEmpty()) {
        recusa(recusaDialogo(tr("Operação não permitida!\rEsta carcaça pertence a um lote desclassificado para o Mercado "
                                "de Destino %1!")
                                 .arg(desclassificado),
                             18, false, usb));
        return false;
    }
    // The origin market.
    if (registro) {
        // The query pairs the carcass's origin with the order's destinations, and each row it
        // returns must pass the loop below. Without a record there is no origin, and the whole
        // block is skipped.
        auto q = AbreConsulta(dados_.DB(), V::DestinoProcedencia(),
                      {{"ID_DESTINO_PROCEDENCIA", registro->idDestinoProcedencia},
                       {"ID_ORDEM_PRODUCAO", idOrdemProducao_}});
        // No row means that no origin was set up for the destination. That is a refusal only with
        // habilitadoUE on; with it off the carcass goes on to the date check.
        if (q->IsEmpty() && estado_.habilitadoUE) {
            recusa(recusaDialogo(tr("Não está parametrizado as procedências do Mercado Destino Informado nos Itens desta "
                                    "Ordem de Produção.\rAcesse o cadastro de \"Destino Abate\" e informe as "
                                    "procedências permitidas!!!"),
                                 18, false, MarcasFalha{true, true, false, true}));
            return false;
        }
        for (q->First(); !q->Eof(); q->Next()) {
            auto t = [&](const char* c) { return ValorTexto(*q, QLatin1String(c)); };
            // PERMITIR at 0 refuses only when habilitadoUE is on, and one such row is enough. The
            // Chile classification below is checked whatever habilitadoUE says.
            if (ValorNumero(*q, QStringLiteral("PERMITIR")) == 0 && estado_.habilitadoUE) {
                recusa(recusaDialogo(tr("O Mercado Destino %1 - %2 da O.V. não permite carcaças habilitada para %3 - %4")
                                         .arg(kAspas + t("SIGLA_DESTINO") + kAspas, t("DESCRICAO_DESTINO"),
                                              kAspas + t("SIGLA_PROCEDENCIA") + kAspas, t("DESCRICAO_PROCEDENCIA")),
                                     18, false, usb));
                return false;
            }
            if (ValorNumero(*q, QStringLiteral("EXIGE_CLASSIFICACAO_CHILE")) == 1) {
                // Side A takes the A classification; any other side, an empty one included, takes
                // B.
                const QString classificacao =
                    letra == QLatin1String("A") ? registro->classificacaoChileA : registro->classificacaoChileB;
                QStringList permitidas;
                for (const QString& c : t("CLASSIFICACOES_PERMITIDAS").split(QLatin1Char(';')))
                    permitidas << c.trimmed();
                // The empty test is needed on its own. A blank permitted list splits into a list
                // holding one empty text, so an unclassified carcass would otherwise match it. A
                // list such as "X; Y" gives X and Y after trimming, and the match is
                // case-sensitive.
                if (classificacao.isEmpty() || !permitidas.contains(classificacao)) {
                    recusa(recusaDialogo(tr("O Mercado Destino %1 da O.V. não permite a Classificação Chile %2")
                                             .arg(kAspas + t("DESCRICAO_DESTINO") + kAspas, kAspas + classificacao + kAspas),
                                         18, false, usb));
                    return false;
                }
            }
        }
    }
    // The slaughter date.
    if (e.dataAbate == 1) {
        // Unlike ValidaDataAbateLote, which passes when the order has no date, a destination that
        // demands equal dates refuses such an order outright.
        if (contexto_.dataAbateOrdem.isNull()) {
            recusa(recusaDialogo(tr("Operação não Pemitida! É necessário informar a Data de Abate para a Ordem de Produção "
                                    "na Aba \"Lote Matéria-Prima\"."),
                                 20, true, usb));
            return false;
        }
        // A carcass without a record counts as a different date, and the message then shows a
        // blank in its place. Only the day is compared, since toDate drops any time.
        if (!registro || registro->dataAbate.toDate() != contexto_.dataAbateOrdem.toDate()) {
            const QString destino = e.ordemExportacao == 1
                                        ? tr("E o destino informado na Ordem de Venda exige que essas datas sejam iguais!")
                                        : tr("E o destino M.I. exige que essas datas sejam iguais!");
            recusa(recusaDialogo(tr("A data de abate da ordem de produção (%1) não é a mesma do abate da carcaça (%2). \r%3")
                                     .arg(dataTexto(contexto_.dataAbateOrdem),
                                          registro ? dataTexto(registro->dataAbate) : QString(), destino),
                                 20, true, usb));
            return false;
        }
    }
    // pH and maturation: a carcass without a record has no measurement
    // either, and is refused as such.
    if (e.ph == 1 || e.tempoMaturacao == 1) {
        auto q = AbreConsulta(dados_.DB(), V::VerificaPH(),
                              {{"ID_REGISTRO_ABATE", idRegistro != 0 ? QVariant(idRegistro) : QVariant()}});
        if (q->IsEmpty()) {
            recusa(recusaDialogo(tr("PH não informado para esta Carcaça!\rData Abate: %1\rSequência: %2")
                                     .arg(registro ? dataTexto(registro->dataAbate) : QString(),
                                          registro ? registro->sequenciaAbate : QString()),
                                 22, true, usb));
            return false;
        }
        // The maturation flag and the classification come from the first row and hold for the
        // whole carcass; the pH loop below then goes through all the rows again for their
        // measurements.
        q->First();
        const int maturado = int(ValorNumero(*q, QStringLiteral("MATURACAO")));
        const QString resultado = ValorTexto(*q, QStringLiteral("RESULTADO_CLASSIFICACAO"));
        // With habilitadoUE on, the measured values are compared with the destination's limits.
        // With it off, only the classification typed with the pH is looked at, in the branch
        // below.
        if (e.ph == 1 && estado_.habilitadoUE) {
            // A carcass flagged as matured has its own pair of limits. Both ends are accepted:
            // with limits of 5.4 to 5.9, a reading of 5.9 passes and 6.0 is refused. One reading
            // outside the range refuses the carcass, even if the others are inside.
            const double minimo = maturado != 1 ? e.minimoPh : e.minimoPhMaturado;
            const double maximo = maturado != 1 ? e.maximoPh : e.maximoPhMaturado;
            for (q->First(); !q->Eof(); q->Next()) {
                const double ph = ValorNumero(*q, QStringLiteral("VALOR_PH"));
                if (ph < minimo || ph > maximo) {
                    recusa(recusaDialogo(tr("Esta carcaça não está classificada por PH!\rPH Carcaça = %1\rPH Mercado "
                                            "Destino = %2 a %3")
                                             .arg(numero(ph), numero(minimo), numero(maximo)),
                                         22, true, usb));
                    return false;
                }
            }
        } else if (e.ph == 1) {
            // From traceability model 2 up, only "EX" passes, so an empty classification is
            // refused too.
            if (e.modeloRastreabilidade >= 2 && resultado != QLatin1String("EX")) {
                recusa(recusaDialogo(tr("Esta carcaça não está classificada como \"EX\" - Exportável na Digitação de PH. "
                                        "\rE o destino informado na Ordem de Venda exige que o PH seja verificado.!!"),
                                     20, true, usb));
                return false;
            }
            // Model 1 is looser: only "NE" is refused, and "NR" or an empty classification passes.
            // Below model 1 the classification is not checked.
            if (e.modeloRastreabilidade == 1 && resultado == QLatin1String("NE")) {
                recusa(recusaDialogo(tr("Esta carcaça não está classificada como \"EX\" ou \"NR\" - Exportável ou Não "
                                        "Exportável na Digitação de PH. \rE o destino informado na Ordem de Venda exige "
                                        "que o PH seja verificado.!!"),
                                     20, true, usb));
                return false;
            }
        }
        if (e.tempoMaturacao == 1) {
            // The pH loop may have left the query past its last row, so it goes back to the first
            // before HORAS and CAMARA are read.
            q->First();
            if (maturado == 0) {
                recusa(recusaDialogo(tr("A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada na Digitação "
                                        "de PH!!"),
                                     22, true, usb));
                return false;
            }
            const double horas = ValorNumero(*q, QStringLiteral("HORAS"));
            // The time must be at least what the destination asks: if it asks for 24 hours,
            // exactly 24 passes and 23.5 is refused.
            if (horas < e.qtdeTempoMaturacao) {
                recusa(recusaDialogo(tr("A quantidade de tempo de maturação - %1 hora(s) -  é maior que o intervalo entre o "
                                        "fechamento e a abertura da câmara (%2) - %3 hora(s) -. \rE o destino informado "
                                        "na Ordem de Venda exige que seja maior ou igual.!!")
                                         .arg(numero(e.qtdeTempoMaturacao), ValorTexto(*q, QStringLiteral("CAMARA")),
                                              numero(horas)),
                                     20, true, usb));
                return false;
            }
        }
    }
    // Disqualification reasons in the carcass's anomalies.
    if ((e.classificadoAbate == 1 || estado_.habilitadoUE) && idRegistro != 0) {
        auto q = AbreConsulta(dados_.DB(), V::VerificaDesclassificacao(),
                      {{"ID_ORDEM_PRODUCAO", idOrdemProducao_},
                       {"ID_REGISTRO_ABATE", idRegistro},
                       {"BANDA", letra}});
        // Any row is a refusal. The loop only gathers the text: two reasons appear as "first ,
        // second", and the market shown is the one of the last row.
        if (!q->IsEmpty()) {
            QString motivos;
            QString sigla;
            for (q->First(); !q->Eof(); q->Next()) {
                if (!motivos.isEmpty())
                    motivos += QStringLiteral(" , ");
                motivos += ValorTexto(*q, QStringLiteral("MOTIVO_DESCLASSIFICACAO"));
                sigla = ValorTexto(*q, QStringLiteral("SIGLA_MERCADO"));
            }
            recusa(recusaDialogo(tr("Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino %1\r"
                                    "Motivo(s) :%2")
                                     .arg(sigla, motivos),
                                 18, false, usb));
            return false;
        }
    }
    // The age chronology.
    if (e.exigenciaCronologia != 1)
        return true;
    // The carcass's whole age range must lie inside the destination's. For a destination of 0 to
    // 30 months, a carcass of 25 to 30 passes, while one of 25 to 36 is refused because 30 is
    // below 36.
    if (e.mesMinimoCronologia <= estado_.minimoMesesCronologia && e.mesMaximoCronologia >= estado_.maximoMesesCronologia)
        return true;
    recusa(recusaDialogo(tr("Esta carcaça possui uma cronologia(%1 - %2) não válida para o Destino da Ordem de Venda que "
                            "prevê Cronologia de %3. \rO destino informado na Ordem de Venda exige que a Cronologia seja "
                            "válida!!")
                             .arg(numero(estado_.minimoMesesCronologia), numero(estado_.maximoMesesCronologia),
                                  kAspas + numero(e.mesMinimoCronologia) + QStringLiteral(" à ") +
                                      numero(e.mesMaximoCronologia) + kAspas),
                         18, true, usb));
    return false;
}

// Finds the order that should receive this carcass. An empty result has three meanings: the date
// rule does not apply, the dates differ, or no order was found. The return value does not tell
// them apart; only the refusal, where one was made, does.
std::optional<OrdemCarcaca> Validacao::ValidaCarcacaOrdem(qint64 sequencialProduto, qint64 idRegistroAbate)
{
    // Only when the order requires the slaughter date of the label's lot.
    if (contexto_.loteAbateEtiqueta == 0 || !ExigeMesmaDataAbate())
        return std::nullopt;
    auto registro = AbreConsulta(dados_.DB(), V::DataAbateRegistro(), {{"ID_REGISTRO_ABATE", idRegistroAbate}});
    // The carcass must have been slaughtered on the order's slaughter date.
    const QDate dataCarcaca = Data(Valor(*registro, QStringLiteral("DATA_ABATE")));
    // The date test comes before the order search, so a carcass of another day is told about its
    // date and not about a missing order.
    if (dataCarcaca != contexto_.dataAbateOrdem.toDate()) {
        Recusa r;
        r.mensagem = MensagemEstacao{FormaMensagem::Painel,
                                     tr("Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!")
                                         .arg(dataCarcaca.toString(QStringLiteral("dd/MM/yyyy"))),
                                     15, true, {}, {}};
        r.marcas = MarcasFalha{true, true, false, true};
        r.efeitos = {EfeitoTela::ReiniciaCampoEtiqueta};
        recusa(r);
        return std::nullopt;
    }
    // The carcass's order for the product, the day and the slaughter lot.
    auto ordem = AbreConsulta(dados_.DB(), V::OrdemDaCarcaca(),
                      {{"SEQUENCIAL_PRODUTO", sequencialProduto},
                       {"DATA", contexto_.dataProducao},
                       {"ID_LOTE_ABATE", ValorId(*registro, QStringLiteral("ID_LOTE_ABATE"))},
                       {"CONTROLA_PRODUCAO_TERMINAL", contexto_.controlaProducaoTerminal ? 1 : 0},
                       {"TERMINAL", contexto_.nomeTerminalLista}});
    // Only the first row is used, even if the query finds several orders for the same product, day
    // and lot.
    if (!ordem->IsEmpty())
        return OrdemCarcaca{ValorId(*ordem, QStringLiteral("ID_ORDEM_PRODUCAO")),
                            ValorId(*ordem, QStringLiteral("ID_TABELA_PCP")),
                            ValorTexto(*ordem, QStringLiteral("CODIGO_PRODUTO"))};
    // Told whatever an earlier refusal left in erroUSB: a mark of another
    // label never hides this one's refusal.
    if (estado_.versaoControleEstoque == 2) {
        Recusa r = recusaDialogo(tr("O Lote (%1) Sequência ( %2 ) deste Produto não está cadastrado na Matéria-Prima da "
                                    "OP %3! Verifique!")
                                     .arg(ValorTexto(*registro, QStringLiteral("NUMERO_LOTE")),
                                          ValorTexto(*registro, QStringLiteral("SEQUENCIA")),
                                          numero(contexto_.idTabelaPcpLista)),
                                 20, false, MarcasFalha{true, false, false, false});
        // Resets the whole entry, where the date refusal above resets only the label field.
        r.efeitos = {EfeitoTela::ReiniciaEntrada};
        recusa(r);
    }
    return std::nullopt;
}

// Works on the order passed in, not on the order held by the object. The refusal goes straight to
// the screen and sets no mark in estado_, so the caller has to act on the false it gets back.
bool Validacao::ValidaProcedenciaOrdem(qint64 idOrdemProducao, qint64 idDestinoAbate)
{
    auto permitida = AbreConsulta(dados_.DB(), V::ProcedenciaPermitida(),
                          {{"ID_ORDEM_PRODUCAO", idOrdemProducao}, {"ID_DESTINO_ABATE", idDestinoAbate}});
    if (!permitida->IsEmpty())
        return true;
    // These two queries only feed the message, so they run after the origin has been found not
    // permitted.
    auto sigla = AbreConsulta(dados_.DB(), V::SiglaDestino(), {{"ID_DESTINO_ABATE", idDestinoAbate}});
    auto siglas = AbreConsulta(dados_.DB(), V::ProcedenciasDaOrdem(), {{"ID_ORDEM_PRODUCAO", idOrdemProducao}});
    const QString permitidas = ValorTexto(*siglas, QStringLiteral("SIGLAS"));
    // When the order permits no origin at all, this sentence takes the place of the list inside
    // the message's parentheses.
    const QString lista = permitidas.isEmpty()
                              ? tr("Nenhuma Procêdencia permitida para essa Ordem de Produção! Por favor, verifique.")
                              : permitidas;
    MensagemEstacao m;
    m.forma = FormaMensagem::CaixaErro;
    m.texto = tr("Não é possível fazer a Entrada dessa MP, a procedência da mesma é %1 e não está permitida para esta "
                 "Ordem de Produção! Procedências permitidas: (%2)!")
                  .arg(kAspas + ValorTexto(*sigla, QStringLiteral("SIGLA")) + kAspas, lista);
    tela_.Exibe(m);
    return false;
}

// Takes a label from barcode to accepted box. aceita is set in two places only, the direct
// acceptance and the very end. A refusal can come after quantity, product or ids were already
// filled, so callers must go by aceita and not by the other fields. The steps in passos are
// optional, and one that returns true ends the validation at once without a refusal from here.
EtiquetaValidada Validacao::validarEtiqueta(const QString& codigoProdutoAtual, const PassosLeituraCaixa* passos)
{
    EtiquetaValidada resultado;
    const MarcasFalha marcas{true, true, false, true};
    // Lets a check refuse and leave in one statement: it shows the panel message, resets the label
    // field and returns a copy of the result as filled so far.
    auto painel = [&](const QString& texto, int tamanho) {
        Recusa r;
        r.mensagem = MensagemEstacao{FormaMensagem::Painel, texto, tamanho, true, {}, {}};
        r.marcas = marcas;
        r.efeitos = {EfeitoTela::ReiniciaCampoEtiqueta};
        recusa(r);
        return resultado;
    };

    // The box number by the barcode layout of the label's length.
    estado_.v_tipo_recepcao.clear();
    const QString codigo = unidade_.CodBarra.trimmed();
    devices::TLayoutCodigoBarras& layout = dados_.LayoutsCodigoBarras(contexto_.codigoEmpresa);
    const QString numeroCaixa = layout.NumeroCaixaDaEtiqueta(codigo, true);
    const auto& doComprimento = layout.DoComprimento(int(codigo.size()));
    // The expected length is that of the box number, plus the factory code when the layout prints
    // the company. With 9 and 3 digits, a number of 11 characters is refused as an invalid
    // barcode.
    int digitos = doComprimento.numeroCaixa.digitos;
    if (doComprimento.imprimeEmpresa)
        digitos += doComprimento.codigoFabrica.digitos;
    // The piece type, from the 16th character of a traceability label read by the reader.
    unidade_.tipo_peca = ModoLeitor(condicoes_.modo) && codigo.startsWith(QLatin1Char('R')) && codigo.size() >= 16 &&
                                 codigo.at(15).isDigit()
                             ? codigo.at(15).digitValue()
                             : 0;
    // The hook rack step comes before the length test, so it can claim a number shorter than a box
    // number. An empty number never reaches it.
    if (passos && passos->gancheira && !numeroCaixa.isEmpty() && passos->gancheira(numeroCaixa))
        return resultado;
    // The box number must have all its digits.
    if (numeroCaixa.size() < digitos || numeroCaixa.isEmpty())
        return painel(tr("Código de Barras Inválido!"), 24);
    // The box; a returned box must have been released.
    unidade_.loteEntrada = dados_.LeLoteEntrada(contexto_.codigoEmpresa, numeroCaixa);
    const std::optional<LoteEntrada>& caixa = unidade_.loteEntrada;
    // Tested before the caller's own steps, so a returned box that is still open never reaches the
    // traceability step or the acceptance step.
    if (caixa && caixa->especieMovimento == QLatin1String("DEV") && caixa->liberado == 0) {
        Recusa r = recusaDialogo(tr("Operação não permitida! Esta etiqueta é de origem \"Devolução\" e a mesma "
                                    "encontra-se em aberto! É necessário concluir a Devolução para efetuar a saida desta "
                                    "etiqueta!"),
                                 20, false, MarcasFalha{true, false, false, false});
        r.efeitos = {EfeitoTela::ReiniciaEntrada};
        recusa(r);
        return resultado;
    }
    // This step sees the box before its inspection number, cancellation and shipping are checked,
    // so it cannot take those as verified.
    if (caixa && passos && passos->rastreio && passos->rastreio(*caixa))
        return resultado;
    // A quarter label under cold-loss control is read only in the reader-and-scale mode.
    if (caixa && contexto_.utilizaQuebraFrioDesossa == 1 && condicoes_.modo == 2 && !caixa->idQuarteio.isNull() &&
        estado_.versaoControleEstoque == 1)
        return painel(tr("Essa etiqueta de quarteio só pode ser lida na opção Leitor/Balança!"), 18);
    // The inspection number.
    if (caixa && !ValidaSif(*caixa, MarcasFalha{true, false, true, false}))
        return resultado;
    // The box must exist.
    if (!caixa)
        return painel(tr("Etiqueta Inexistente!"), 24);
    // From here on the box is known to exist, and caixa is used without further tests.
    estado_.LeuProdutoCompostoBalanca = caixa->produtoComposto;
    // A box already weighed in deboning, or cancelled, is refused.
    if (!AbreConsulta(dados_.DB(), V::VerificaPesagem(), {{"ID_LOTE_ENTRADA", caixa->idLoteEntrada}})->IsEmpty())
        return painel(tr("Etiqueta já lida na Desossa!"), 24);
    if (caixa->cancelado == 1)
        return painel(tr("Esta etiqueta está cancelada no sistema!"), 24);
    if (caixa->expedido == 1)
        return painel(tr("Produto já expedido!"), 24);
    // Runs once the box is known not to be deboned, cancelled or shipped, and before anything is
    // written to the result. When it returns true, the caller gets an untouched result.
    if (passos && passos->antesDaAceitacao && passos->antesDaAceitacao(*caixa))
        return resultado;
    resultado.quantidade = caixa->quantidade;
    // While products are being reclassified, a product already on the screen wins over the box's
    // own, and the plan checks below then use it. The description still comes from the box in both
    // cases.
    const bool mantemProduto = contexto_.reclassificaProdutos != 0 && !codigoProdutoAtual.trimmed().isEmpty();
    resultado.mantemProduto = mantemProduto;
    resultado.codigoProduto = mantemProduto ? codigoProdutoAtual.trimmed() : caixa->codigoProduto;
    resultado.descricaoProduto = caixa->descProduto;
    const QString pesoCaixa = caixa->peso.Texto();
    // Direct acceptance.
    if (contexto_.operacao == QLatin1String("R") || estado_.vFormaMovimentacao == QLatin1String("S") ||
        (!caixa->idItemTabelaPcp.isNull() && !caixa->idItemRecepcaoProduto.isNull())) {
        // Direct acceptance skips the quarter, weight, plan, piece and slaughter checks below. It
        // asks for both a plan item and a reception item, where ValidaExigenciasDestino is content
        // with either. The carcass id and side are not set on this path.
        unidade_.id_lote_entrada = caixa->idLoteEntrada;
        unidade_.id_endereco_almoxarifado = caixa->idEnderecoAlmoxarifado;
        // In mode 3 the box's weight is not put on display, here or on the longer path below.
        if (condicoes_.modo != 3)
            resultado.pesoExibido = pesoCaixa;
        resultado.aceita = true;
        resultado.direta = true;
        return resultado;
    }
    // The box with its quarter and lot parameter.
    auto quarteio = AbreConsulta(dados_.DB(), V::CaixaComQuarteio(), {{"ID_LOTE_ENTRADA", caixa->idLoteEntrada}});
    if (quarteio->IsEmpty())
        return painel(tr("A Etiqueta lida não foi localizada no sistema!"), 24);
    // The ids are stored before the weight is checked, so unidade_ already describes this box even
    // when a later check refuses it.
    unidade_.id_lote_entrada = caixa->idLoteEntrada;
    unidade_.id_endereco_almoxarifado = ValorId(*quarteio, QStringLiteral("ID_ENDERECO_ALMOXARIFADO"));
    // This id decides whether the slaughter record is read near the end; at 0 that part is skipped
    // unless the reception type is "R".
    unidade_.id_carcaca_pesagem = ValorId(*quarteio, QStringLiteral("ID_CARCACA_PESAGEM"));
    unidade_.banda = int(ValorNumero(*quarteio, QStringLiteral("BANDA")));
    // Must be set before the plan check below, which compares it with what the plan item asks for.
    estado_.sobraProducao = int(ValorNumero(*quarteio, QStringLiteral("SOBRA_PRODUCAO")));
    // The box's weight must be above zero.
    if (caixa->peso <= Gramas(0)) {
        recusa(recusaDialogo(tr("Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!"), 20, false,
                             MarcasFalha{true, false, false, false}));
        return resultado;
    }
    if (condicoes_.modo != 3)
        resultado.pesoExibido = pesoCaixa;
    // Second generation: raw material of an active plan of the line.
    if (estado_.versaoControleEstoque == 2) {
        // Searches with the product in the result, which is the one kept on the screen when
        // reclassifying, and not always the box's.
        auto ativa = AbreConsulta(dados_.DB(), V::ProdutoMateriaPrimaAtiva(),
                          {{"CODIGO_PRODUTO", resultado.codigoProduto},
                           {"DATA", contexto_.dataProducao},
                           {"ID_LINHA_PRODUCAO", contexto_.idLinhaProducao},
                           {"UTILIZA_CONTROLE_PRODUCAO", contexto_.utilizaControleProducao}});
        const MarcasFalha semErro{false, true, false, true};
        if (ativa->IsEmpty()) {
            // The sound is the caller's choice through passos; without passos the dialog is
            // silent.
            Recusa r = recusaDialogo(tr("Este Produto não está cadastrado como Matéria-Prima em nenhuma das OP Ativas! "
                                        "Verifique!"),
                                     20, passos && passos->somMateriaPrimaInativa, semErro);
            r.efeitos = {EfeitoTela::ReiniciaCampoEtiqueta, EfeitoTela::FocaProduto};
            recusa(r);
            return resultado;
        }
        auto item = AbreConsulta(dados_.DB(), V::ItemOrdem(),
                         {{"ID_TABELA_PCP", contexto_.idTabelaPcpLista}, {"CODIGO_PRODUTO", resultado.codigoProduto}});
        // The box must be of the kind the plan item asks for, in both directions. An item marked
        // "1" refuses a normal box, and any other item refuses a leftover box. A sobraProducao
        // other than 1 counts as normal production.
        const bool pedeSobra = ValorTexto(*item, QStringLiteral("SOBRA")) == QLatin1String("1");
        const QString produto = resultado.codigoProduto + resultado.descricaoProduto;
        if (pedeSobra && estado_.sobraProducao != 1) {
            Recusa r = recusaDialogo(tr("Operação não permitida! Na OP %1 foi indicado que a Materia-Prima %2 precisa ser "
                                        "do tipo sobra de produção!")
                                         .arg(numero(contexto_.idTabelaPcpLista), produto),
                                     20, true, semErro);
            r.efeitos = {EfeitoTela::ReiniciaCampoEtiqueta};
            recusa(r);
            return resultado;
        }
        if (!pedeSobra && estado_.sobraProducao == 1) {
            Recusa r = recusaDialogo(tr("Operação não permitida! A etiqueta lida é de sobra de produção e na OP %1 foi "
                                        "indicado que a Materia-Prima %2 deve ser de produção normal!")
                                         .arg(numero(contexto_.idTabelaPcpLista), produto),
                                     20, true, semErro);
            r.efeitos = {EfeitoTela::ReiniciaCampoEtiqueta};
            recusa(r);
            return resultado;
        }
        // The reading mode follows the plan item's flags, and only under stock control version 2.
        // Otherwise the result keeps the mode it started with.
        const ModoDaOrdem m =
            ModoDasFlags(int(ValorNumero(*item, QStringLiteral("IGNORA_LEITURA_ETIQUETA"))),
                         int(ValorNumero(*item, QStringLiteral("IGNORA_PESAGEM_CONFERENCIA"))), estado_.vFormaMovimentacao);
        resultado.modo = m.modo;
    }
    // The pieces of the box.
    if (contexto_.pecasMaximaGancheira > 0 && caixa->quantidade > contexto_.pecasMaximaGancheira) {
        Recusa r = recusaDialogo(tr("Operação não Permitida! A Quantidade de Peças da Etiqueta é maior que a Quantidade "
                                    "Máxima Configurada nos Parâmetros da Produção."),
                                 20, true, marcas);
        r.efeitos = {EfeitoTela::ReiniciaCampoEtiqueta};
        recusa(r);
        return resultado;
    }
    // A product is required.
    if (resultado.codigoProduto.isEmpty()) {
        MensagemEstacao m;
        m.forma = FormaMensagem::CaixaErro;
        m.texto = tr("É necessário informar o produto!");
        tela_.Exibe(m);
        tela_.Aplica(EfeitoTela::FocaProduto);
        estado_.v_erro = true;
        return resultado;
    }
    // The reception type.
    auto recepcao = AbreConsulta(dados_.DB(), V::TipoRecepcao(), {{"ID_LOTE_ENTRADA", caixa->idLoteEntrada}});
    estado_.v_tipo_recepcao = ValorTexto(*recepcao, QStringLiteral("TIPO_RECEPCAO"));
    // The 1 is no real weighing id: it only opens the block below for a received carcass, whose
    // record is then found by the box.
    if (estado_.v_tipo_recepcao == QLatin1String("R"))
        unidade_.id_carcaca_pesagem = 1;
    // The slaughter record of the carcass.
    if (unidade_.id_carcaca_pesagem != 0) {
        // A received carcass is searched by the box id with 0 as its weighing; any other is
        // searched by its weighing id alone.
        const bool recepcaoR = estado_.v_tipo_recepcao == QLatin1String("R");
        unidade_.registroAbate = dados_.LeRegistroAbate(
            recepcaoR ? 0 : unidade_.id_carcaca_pesagem,
            recepcaoR ? std::optional<double>(caixa->idLoteEntrada) : std::nullopt, QString());
        // The record id and months kept here are what ValidaExigenciasDestino uses later, sparing
        // it the search by box. A missing record is no refusal at this point, and neither is a
        // missing date on either side; the destination checks are stricter about both.
        if (const auto& r = unidade_.registroAbate) {
            unidade_.id_registro_abate = r->idRegistroAbate;
            estado_.minimoMesesCronologia = r->idadeMinima;
            estado_.maximoMesesCronologia = r->idadeMaxima;
            if (!contexto_.dataAbateOrdem.isNull() && !r->dataAbate.isNull() && ExigeMesmaDataAbate() &&
                r->dataAbate.toDate() != contexto_.dataAbateOrdem.toDate())
                return painel(tr("Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!")
                                  .arg(dataTexto(r->dataAbate)),
                              15);
        }
        if (recepcaoR)
            unidade_.id_carcaca_pesagem = 0;
    }
    resultado.aceita = true;
    return resultado;
}

// Compares the box's inspection number with the order's, and passes when either side has none. The
// comparison is on text, so "0123" and "123" differ. The marks come from the caller, so each use
// can decide what a refusal leaves in the state.
bool Validacao::ValidaSif(const LoteEntrada& caixa, MarcasFalha marcas)
{
    if (caixa.codigoSif.isEmpty())
        return true;
    auto sif = AbreConsulta(dados_.DB(), V::SifOrdem(),
                            {{"ID_ORDEM_PRODUCAO", contexto_.idOrdemLista}, {"ID_TABELA_PCP", contexto_.idTabelaPcpLista}});
    const QString sifOrdem = ValorTexto(*sif, QStringLiteral("SIF"));
    if (sifOrdem.isEmpty() || sifOrdem == caixa.codigoSif)
        return true;
    recusa(recusaDialogo(tr("Não é permitido gravar o SIF %1!\rO lote de Matéria-Prima %2, da Ordem de Produção %3 "
                            "pertence ao SIF %4!")
                             .arg(caixa.codigoSif, numero(contexto_.idOrdemLista), numero(contexto_.idTabelaPcpLista),
                                  sifOrdem),
                         25, true, marcas));
    return false;
}

} // namespace quelt::station
