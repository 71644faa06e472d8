/*
 * Makes the raw material of a mixed run and plays one station of it. The driver calls
 * PreparaMistura once, which inserts boxes, racks and pallets under a mark in a single
 * transaction; each station process then runs ExecutaPostoMistura, which reads them back by that
 * mark. For every operation it draws a name by weight, lets executa carry it out through the
 * station's routines, and reports one "MIX" line with the outcome. A broken session is dropped and
 * opened again before the next operation, and a box whose commit is in doubt is settled by its key
 * first. A final "DONE" line carries the reconnections.
 */
#include "tools/station_stress/mistura.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QStringList>
#include <QTextStream>
#include <QThread>
#include <QUuid>
#include <signal.h>
#include <sys/prctl.h>
#include <vector>

#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/transaction.h"
#include "screens/returns/core/dados_retorno.h"
#include "screens/returns/core/estorno_retorno.h"
#include "screens/returns/core/gravacao_retorno.h"
#include "screens/station/core/chave_operacao.h"
#include "screens/station/core/dados_estorno.h"
#include "screens/station/core/estacao_sem_tela.h"
#include "screens/station/core/estorno.h"
#include "tools/station_stress/mistura_queries.h"

namespace quelt::tools {
namespace {

using Q = MisturaQueries;

// How long a station keeps trying to reach a server that takes writes (a
// restart, or a standby taking over from a failed primary).
constexpr qint64 kPrazoReconexaoMs = 90000;

// Recusada covers both a refusal by the station and an operation that found nothing to work on; an
// exception on the way counts as Falhou.
enum class Desfecho { Feita, Recusada, Falhou };

// The raw material a station picks from.
struct MateriaPrima {
    QStringList caixas;       // every box number (loose, or once on a group)
    QStringList gancheiras;   // "G<id>"
    QStringList pallets;      // "P<id>"
    std::vector<std::pair<QString, double>> tendais;  // "P<id>" and its weight in kg
    std::vector<std::pair<QString, double>> agrupados;  // "OP<plan><product>" and its weight in kg
};

// Reads the units marked with `marca`, one row per box, and turns them into the codes a station
// would read. The result is a snapshot: nothing updates it as stations consume or return boxes.
MateriaPrima leMateriaPrima(sql::Database& db, const QString& marca)
{
    MateriaPrima m;
    sql::Query q(db);
    q.SetSQL(Q::MateriaPrima());
    q.ParamByName(QStringLiteral("MARCA")).SetAsString(marca);
    q.Open();
    // The weight of a rail pallet or group is the sum over its rows: three boxes of 20 kg give one
    // entry of 60 kg.
    std::map<qint64, double> tendais;
    std::map<QString, double> agrupados;
    while (!q.Eof()) {
        const QString tipo = q.FieldByName(QStringLiteral("TIPO")).AsString();
        // Added for every type, so a single-box operation can hit a box that another station is
        // taking with its whole rack or pallet.
        m.caixas << q.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
        const qint64 gancheira = q.FieldByName(QStringLiteral("ID_GANCHEIRA")).AsInteger();
        const qint64 pallet = q.FieldByName(QStringLiteral("ID_PALLET")).AsInteger();
        // A group comes back once per box; without the check it would be listed once per box as
        // well.
        if (tipo == QLatin1String("GANCHEIRA") && !m.gancheiras.contains(QStringLiteral("G%1").arg(gancheira)))
            m.gancheiras << QStringLiteral("G%1").arg(gancheira);
        if (tipo == QLatin1String("PALLET") && !m.pallets.contains(QStringLiteral("P%1").arg(pallet)))
            m.pallets << QStringLiteral("P%1").arg(pallet);
        if (tipo == QLatin1String("TENDAL"))
            tendais[pallet] += q.FieldByName(QStringLiteral("PESO")).AsFloat();
        // The code is "OP", the plan id padded to 9 digits and the product code padded to 8: plan
        // 42 with product 1002 gives "OP00000004200001002". Rows with the same plan and product
        // add up under one code.
        if (tipo == QLatin1String("AGRUPADO"))
            agrupados[QStringLiteral("OP%1%2")
                          .arg(q.FieldByName(QStringLiteral("ID_TABELA_PCP")).AsInteger(), 9, 10, QLatin1Char('0'))
                          .arg(q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString().toLongLong(), 8, 10,
                               QLatin1Char('0'))] += q.FieldByName(QStringLiteral("PESO")).AsFloat();
        q.Next();
    }
    for (const auto& [id, quilos] : tendais)
        m.tendais.emplace_back(QStringLiteral("P%1").arg(id), quilos);
    for (const auto& [codigo, quilos] : agrupados)
        m.agrupados.emplace_back(codigo, quilos);
    return m;
}

// Only a recorded reading is done. Aguarda would count as refused here, so operations that go on
// to confirm a weight must test for it before calling this.
Desfecho daLeitura(const station::SaidaLeitura& s)
{
    switch (s.desfecho) {
    case station::DesfechoLeitura::Gravada:
        return Desfecho::Feita;
    default:
        return Desfecho::Recusada;
    }
}

// Pallet counts as done here. The operations that expect a pallet look at the station's v_erro
// first, because this result alone does not tell whether the pallet was taken.
Desfecho daConfirmacao(station::ResultadoConfirmacao r)
{
    switch (r) {
    case station::ResultadoConfirmacao::Gravada:
    case station::ResultadoConfirmacao::Pallet:
        return Desfecho::Feita;
    case station::ResultadoConfirmacao::Falhou:
        return Desfecho::Falhou;
    default:
        return Desfecho::Recusada;
    }
}

// Never gives Falhou: a reversal counts as failed only when an exception leaves the operation.
Desfecho daReversao(const station::DesfechoEstorno& d)
{
    return d.resultado == station::ResultadoEstorno::Estornado ? Desfecho::Feita : Desfecho::Recusada;
}

// A reversal as the station makes it: a box on a hook rack takes the whole
// rack, every box of it found before anything is reversed.
Desfecho estorna(sql::Database& db, station::DadosEstorno& dados, std::optional<station::TEtiqueta> etiqueta,
                 qint64 idOrdem)
{
    // Callers pass the result of their lookup straight on, so a label that was not found ends here
    // as a refusal.
    if (!etiqueta)
        return Desfecho::Recusada;
    std::vector<station::TEtiqueta> etiquetas;
    if (const auto gancheira = dados.VerificaEtqGancheira(etiqueta->numeroCaixa)) {
        station::EtiquetasDaGancheira caixas = station::LeEtiquetasDaGancheira(dados, *gancheira, idOrdem);
        // A rack with a box that could not be read is refused whole; going on would reverse only
        // part of it.
        if (!caixas.completa())
            return Desfecho::Recusada;
        etiquetas = std::move(caixas.etiquetas);
    } else {
        etiquetas.push_back(*etiqueta);
    }
    for (station::TEtiqueta& e : etiquetas)
        e.ConfimadoEstorno = true;
    return daReversao(station::EstornaEtiquetas(db, etiquetas));
}

// Collects what a return needs to know about the order's production line: company, plant, movement
// types and warehouse. Both the return and its reversal read it afresh, so the order must exist.
returns::LinhaRetorno linhaRetorno(sql::Database& db, qint64 idOrdem)
{
    sql::Query q(db);
    q.SetSQL(Q::LinhaRetorno());
    q.ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).SetAsInteger(idOrdem);
    q.Open();
    returns::LinhaRetorno l;
    l.idLinhaProducao = q.FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsInteger();
    l.codigoEmpresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    l.codigoFabrica = q.FieldByName(QStringLiteral("CODIGO_FABRICA")).AsString();
    l.tipoMovimento = q.FieldByName(QStringLiteral("TP_MOV_ENTRADA_RETORNO_DES")).AsString();
    l.especieMovimento = q.FieldByName(QStringLiteral("ESPECIE_RELACIONADA")).AsString();
    l.codigoAlmoxarifado = q.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO")).Value();
    l.idEnderecoAlmoxarifado = q.FieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).Value();
    return l;
}

// The key a box confirmation carried, and whether its commit's outcome is
// still unknown (no server answered yet).
struct ChaveCaixa {
    // Stays null for every operation but "box"; the report line uses that to decide whether there
    // is a key to add.
    QUuid chave;
    bool incerta = false;
};

// One operation of the mix on the station `c`.
Desfecho executa(const QString& operacao, ConexaoPosto& c, const PostoCarga& posto, const MateriaPrima& m,
                 QRandomGenerator& sorte, ChaveCaixa& chave)
{
    station::EstacaoSemTela& e = *c.estacao;
    sql::Database& db = *c.db;
    // Picks a random entry, or gives an empty string when the list has none, so no draw is made
    // from an empty range.
    auto uma = [&](const QStringList& l) { return l.isEmpty() ? QString() : l[sorte.bounded(int(l.size()))]; };
    const qint64 ordem = posto.idOrdemProducao;
    if (operacao == QLatin1String("box")) {
        // Between 10,000 and 10,996 g, so the boxes differ in weight.
        const station::SaidaConfirmacao s = e.ConfirmaBalanca(station::Gramas(10000 + sorte.bounded(997)));
        // The key of the box tried: recorded with it, or still in hand.
        chave.chave = s.resultado == station::ResultadoConfirmacao::Gravada ? s.chave : e.Estado().chaveOperacao;
        // Copied before the reset below clears it: the caller settles the doubt from this copy,
        // not from the station's state.
        chave.incerta = e.Estado().chaveEmDuvida;
        if (s.resultado != station::ResultadoConfirmacao::Gravada) {
            // The run gives the box up: the next box is another one.
            e.Estado().chaveOperacao = QUuid();
            e.Estado().chaveEmDuvida = false;
        }
        return daConfirmacao(s.resultado);
    }
    if (operacao == QLatin1String("label") || operacao == QLatin1String("rack") || operacao == QLatin1String("pallet")) {
        const QString codigo = uma(operacao == QLatin1String("label")  ? m.caixas
                                   : operacao == QLatin1String("rack") ? m.gancheiras
                                                                        : m.pallets);
        if (codigo.isEmpty())
            return Desfecho::Recusada;
        // In mode 2 the reading is the whole operation, and no weight is confirmed after it.
        e.DefineModo(2);
        return daLeitura(e.LeEtiqueta(codigo));
    }
    if (operacao == QLatin1String("rail_pallet")) {
        if (m.tendais.empty())
            return Desfecho::Recusada;
        const auto& [codigo, quilos] = m.tendais[sorte.bounded(int(m.tendais.size()))];
        // Mode 3 takes two steps: the reading leaves the unit waiting, then ConfirmaPeso records
        // it. Any outcome other than Aguarda means there is nothing to weigh, and the reading
        // itself is the result.
        e.DefineModo(3);
        const station::SaidaLeitura s = e.LeEtiqueta(codigo);
        if (s.desfecho != station::DesfechoLeitura::Aguarda)
            return daLeitura(s);
        // The weight is the sum from the start of the run, even if other stations have since taken
        // boxes off this pallet.
        const station::SaidaConfirmacao r = e.ConfirmaPeso(station::Gramas::DeQuilos(quilos));
        // A Pallet result says which path was taken, not that it succeeded; v_erro in the
        // station's state tells the two apart.
        if (r.resultado == station::ResultadoConfirmacao::Pallet)
            return e.Estado().v_erro ? Desfecho::Recusada : Desfecho::Feita;
        return daConfirmacao(r.resultado);
    }
    if (operacao == QLatin1String("resplit")) {
        // A group weighed by lot, weighed at less than its three boxes
        // held: the boxes consumed give way to a box of the weight weighed
        // and one of the rest. Another station may have taken boxes of it
        // meanwhile.
        if (m.agrupados.empty())
            return Desfecho::Recusada;
        const auto& [codigo, quilos] = m.agrupados[sorte.bounded(int(m.agrupados.size()))];
        e.DefineModo(3);
        const station::SaidaLeitura s = e.LeEtiqueta(codigo);
        if (s.desfecho != station::DesfechoLeitura::Aguarda)
            return daLeitura(s);
        // The factor is 0.3 to 0.7 in steps of 0.1, so a group of 60 kg is weighed at about 18,
        // 24, 30, 36 or 42 kg. It stays below 1 so that a rest remains to be boxed.
        const station::Gramas peso = station::Gramas::DeQuilos(quilos * (0.3 + 0.1 * sorte.bounded(5)));
        const station::SaidaConfirmacao r = e.ConfirmaPeso(peso);
        if (r.resultado == station::ResultadoConfirmacao::Pallet)
            return e.Estado().v_erro ? Desfecho::Recusada : Desfecho::Feita;
        return daConfirmacao(r.resultado);
    }
    if (operacao == QLatin1String("reversal_last")) {
        station::DadosEstorno dados(db);
        // No transaction is opened here, so another station may find the same weighing and reverse
        // it between this lookup and the reversal.
        const auto ultima = dados.UltimoPeso(ordem, 0);
        if (!ultima)
            return Desfecho::Recusada;
        return estorna(db, dados, dados.EtiquetaDaPesagem(ultima->idPesagemDesossa), ordem);
    }
    if (operacao == QLatin1String("reversal_label")) {
        station::DadosEstorno dados(db);
        // The box is drawn from all the raw material, whether or not the order has used it; if the
        // lookup finds nothing, estorna refuses.
        return estorna(db, dados, dados.Etiqueta(station::TipoChaveEtiqueta::Caixa, uma(m.caixas), ordem), ordem);
    }
    if (operacao == QLatin1String("return")) {
        returns::DadosRetorno dados(db);
        returns::PedidoRetorno p;
        p.etiqueta = uma(m.caixas);
        // The box must be found for this order before anything else is filled in, since the
        // product returned is taken from it.
        p.caixa = dados.LeCaixa(p.etiqueta, ordem);
        if (!p.caixa)
            return Desfecho::Recusada;
        p.codigoProduto = p.caixa->codigoProduto;
        // Between 500 and 3,499 g, drawn without looking at what the box weighed.
        p.liquido = station::Gramas(500 + sorte.bounded(3000));
        p.pecas = 1;
        p.idOrdemProducao = ordem;
        p.linha = linhaRetorno(db, ordem);
        p.nomeTerminal = QStringLiteral("STRESS-%1").arg(posto.numero);
        const returns::ResultadoRetorno r = returns::GravaRetorno(db, p);
        return r.estado == returns::ResultadoRetorno::Estado::Gravado   ? Desfecho::Feita
               : r.estado == returns::ResultadoRetorno::Estado::Falhou ? Desfecho::Falhou
                                                                       : Desfecho::Recusada;
    }
    if (operacao == QLatin1String("return_reversal")) {
        sql::Query q(db);
        q.SetSQL(Q::RetornosDaOrdem());
        q.ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).SetAsInteger(ordem);
        q.Open();
        if (q.IsEmpty())
            return Desfecho::Recusada;
        // The order has at least one return at this point, so the draw falls between 0 and the
        // count less one. With three returns, 0, 1 or 2 steps forward reach the chosen row.
        const int escolhido = sorte.bounded(q.RecordCount());
        for (int i = 0; i < escolhido; ++i)
            q.Next();
        const returns::LinhaRetorno l = linhaRetorno(db, ordem);
        const returns::ResultadoEstorno r = returns::EstornaRetorno(
            db, l.codigoEmpresa, q.FieldByName(QStringLiteral("ID_ENTRADA_DESOSSA_RETORNO")).AsInteger(),
            q.FieldByName(QStringLiteral("ID_LOTE_ENTRADA_RETORNO")).AsInteger());
        return r == returns::ResultadoEstorno::Estornado ? Desfecho::Feita : Desfecho::Recusada;
    }
    // A name without a branch above counts as refused, so a new entry in OperacoesMistura also
    // needs its branch here.
    return Desfecho::Recusada;
}

} // namespace

// The order matters: each name is paired by position with its weight in ExecutaPostoMistura. The
// names are also compared in executa and sent in the "MIX" line, which the driver splits at
// spaces, so they must not contain one.
const QStringList& OperacoesMistura()
{
    static const QStringList operacoes{
        QStringLiteral("box"),           QStringLiteral("label"),          QStringLiteral("rack"),
        QStringLiteral("pallet"),        QStringLiteral("rail_pallet"),    QStringLiteral("resplit"),
        QStringLiteral("reversal_last"),
        QStringLiteral("reversal_label"), QStringLiteral("return"),        QStringLiteral("return_reversal")};
    return operacoes;
}

// Creates the units all stations will share, every one marked with `marca`. It throws SqlError
// when the order does not exist. The driver must call it before starting the stations, since each
// of them reads the material only once.
void PreparaMistura(sql::Database& db, qint64 idOrdemProducao, int postos, int operacoes, const QString& marca)
{
    sql::Transaction tx(db);
    sql::Query produto(db);
    produto.SetSQL(Q::ProdutoDaOrdem());
    produto.ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).SetAsInteger(idOrdemProducao);
    produto.Open();
    if (produto.IsEmpty())
        throw sql::SqlError(QStringLiteral("the order does not exist"), QString());
    const qint64 sequencial = produto.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsInteger();
    // Kept as a variant from this read to SetValue below, with no conversion to a number or text
    // on the way.
    const QVariant almoxarifado = produto.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).Value();

    // Labels of 8 digits, and of the box numbers a re-split makes, are
    // read whole.
    sql::Query digitos(db);
    // The lengths passed are 8, n and n + 1: with n = 10 they are 8, 10 and 11. With n = 8 or n =
    // 7 the length 8 is passed twice, so the statement has to accept a repeated length.
    digitos.SetSQL(Q::DigitosNumeroCaixa());
    digitos.Open();
    const qint64 n = digitos.FieldByName(QStringLiteral("DIGITOS")).AsInteger();
    for (qint64 tamanho : {qint64(8), n, n + 1}) {
        sql::Query q(db);
        q.SetSQL(Q::LayoutNumeroInteiro());
        q.ParamByName(QStringLiteral("DIGITOS")).SetAsInteger(tamanho);
        q.ExecSQL();
    }

    // Runs a query that gives one new id in its ID column.
    auto proximo = [&](const QString& sqlTexto) {
        sql::Query p(db);
        p.SetSQL(sqlTexto);
        p.Open();
        return p.FieldByName(QStringLiteral("ID")).AsInteger();
    };
    // Inserts `quantas` boxes of the order's product. At most one of the three optional ids is
    // given in each call below, and it ties the boxes to a rack, a pallet or a plan; loose boxes
    // have none.
    auto caixas = [&](const QString& tipo, int quantas, std::optional<qint64> gancheira, std::optional<qint64> pallet,
                      std::optional<qint64> agrupado) {
        sql::Query c(db);
        c.SetSQL(Q::InsereCaixas());
        c.ParamByName(QStringLiteral("QUANTAS")).SetAsInteger(quantas);
        c.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsInteger(sequencial);
        c.ParamByName(QStringLiteral("CODIGO_ALMOXARIFADO")).SetValue(almoxarifado);
        c.ParamByName(QStringLiteral("MARCA")).SetAsString(marca);
        c.ParamByName(QStringLiteral("TIPO")).SetAsString(tipo);
        // An id that was not given is cleared explicitly, so each parameter of the statement is
        // set on every call.
        gancheira ? c.ParamByName(QStringLiteral("ID_GANCHEIRA")).SetAsInteger(*gancheira)
                  : c.ParamByName(QStringLiteral("ID_GANCHEIRA")).Clear(sql::ParamType::Float);
        pallet ? c.ParamByName(QStringLiteral("ID_PALLET")).SetAsInteger(*pallet)
               : c.ParamByName(QStringLiteral("ID_PALLET")).Clear(sql::ParamType::Float);
        agrupado ? c.ParamByName(QStringLiteral("ID_TABELA_PCP")).SetAsInteger(*agrupado)
                 : c.ParamByName(QStringLiteral("ID_TABELA_PCP")).Clear(sql::ParamType::Float);
        c.ExecSQL();
    };
    // Few units for many operations: stations meet on them.
    const int grupos = std::max(2, postos * operacoes / 40);
    // The quantities grow with the run but have a floor. Four stations of 100 operations get 50
    // loose boxes and 10 groups of each kind; one station of 10 operations gets 6 boxes and 2
    // groups.
    caixas(QStringLiteral("CAIXA"), std::max(6, postos * operacoes / 8), std::nullopt, std::nullopt, std::nullopt);

    const qint64 gancheira = proximo(Q::ProximoIdGancheira());
    sql::Query g(db);
    g.SetSQL(Q::InsereGancheiras());
    g.ParamByName(QStringLiteral("ID")).SetAsInteger(gancheira);
    g.ParamByName(QStringLiteral("QUANTAS")).SetAsInteger(grupos);
    g.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsInteger(sequencial);
    g.ExecSQL();
    // Three boxes for each rack, starting from the first rack's id; pallets and groups below get
    // the same ratio.
    caixas(QStringLiteral("GANCHEIRA"), grupos * 3, gancheira, std::nullopt, std::nullopt);

    const qint64 pallet = proximo(Q::ProximoIdPallet());
    sql::Query p(db);
    p.SetSQL(Q::InserePallets());
    p.ParamByName(QStringLiteral("ID")).SetAsInteger(pallet);
    // Twice as many pallets as groups, because stored and rail pallets share one run of ids. With
    // 10 groups and a first id of 500, the stored pallets start at 500 and the rail pallets at
    // 510, hence `pallet + grupos` below.
    p.ParamByName(QStringLiteral("QUANTAS")).SetAsInteger(grupos * 2);
    p.ExecSQL();
    caixas(QStringLiteral("PALLET"), grupos * 3, std::nullopt, pallet, std::nullopt);
    caixas(QStringLiteral("TENDAL"), grupos * 3, std::nullopt, pallet + grupos, std::nullopt);
    // No group record is inserted for these boxes: the plan id they carry, together with the
    // product, forms the "OP" code that leMateriaPrima builds.
    caixas(QStringLiteral("AGRUPADO"), grupos * 3, std::nullopt, std::nullopt, proximo(Q::ProximoIdAgrupado()));
    // The stations read through connections of their own, so they see none of this until it is
    // committed.
    tx.Commit();
}

// The whole life of a station process. It returns 0 once every operation has been reported, and 3
// when no server could be reached or the raw material could not be read; the driver counts any
// status but 0 as a failed process.
int ExecutaPostoMistura(const PostoCarga& posto)
{
    // Linux sends this process SIGTERM when its parent dies, so stations do not go on working
    // after a driver that was killed.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    ConexaoPosto c;
    int reconexoes = 0;
    // The first connection is tried once, without the waiting used later: a server out of reach at
    // the start ends the station at once.
    if (!ConectaPosto(c, posto))
        return 3;
    MateriaPrima materia;
    try {
        // Read once for the whole run and kept across reconnections, so later draws can name units
        // that some station has already taken.
        materia = leMateriaPrima(*c.db, posto.marca);
    } catch (const sql::SqlError& e) {
        QTextStream(stderr) << "station " << posto.numero << ": " << e.message() << '\n';
        return 3;
    }
    // The seed depends only on the station number, so a station draws from the same random
    // sequence in every run; what collides still depends on timing. The product wraps at 32 bits,
    // which puts neighbours far apart: station 1 gets 2654435761 and station 2 gets 1013904226.
    QRandomGenerator sorte(quint32(posto.numero) * 2654435761u);
    const QStringList& operacoes = OperacoesMistura();
    // Boxes and labels most, reversals and returns less.
    const std::vector<int> pesos{4, 4, 1, 1, 1, 1, 2, 2, 2, 2};
    // The weights add up to 20, so a "box" comes up in 4 of 20 draws and a "rack" in 1 of 20.
    int total = 0;
    for (int w : pesos)
        total += w;
    for (int i = 0; i < posto.caixas; ++i) {
        // A lost server, or one taking over from it, may take a while.
        for (const QDeadlineTimer prazo(kPrazoReconexaoMs); !c.estacao && !prazo.hasExpired();) {
            // Only a connection made after a loss is counted; the one at the start is not.
            if (ConectaPosto(c, posto))
                ++reconexoes;
            else
                QThread::msleep(100);
        }
        // Leaving here skips the final "DONE" line, and the status tells the driver that the
        // station broke off.
        if (!c.estacao)
            return 3;
        // Walks the weights until the draw falls within one. A draw of 9 loses 4 for "box", 4 for
        // "label" and 1 for "rack", and the 0 left selects "pallet". The draw is always below the
        // total, so `k` never runs past the last weight.
        int sorteio = sorte.bounded(total);
        int k = 0;
        while (sorteio >= pesos[std::size_t(k)])
            sorteio -= pesos[std::size_t(k++)];
        const QString& operacao = operacoes[k];
        Desfecho d = Desfecho::Falhou;
        ChaveCaixa chave;
        // The screen's messages pile up over the run; remembering how many there were lets only
        // those of this operation be printed.
        const int mostradas = int(c.estacao->Tela().Textos().size());
        try {
            d = executa(operacao, c, posto, materia, sorte, chave);
            // What the station told the operator, for whoever reads the run.
            if (d != Desfecho::Feita && c.estacao) {
                const QStringList textos = c.estacao->Tela().Textos().mid(mostradas);
                if (!textos.isEmpty())
                    QTextStream(stderr) << "station " << posto.numero << " " << operacao << ": "
                                        << textos.join(QStringLiteral(" / ")).replace(QLatin1Char('\r'), QLatin1Char(' '))
                                        << '\n';
            }
        } catch (const std::exception& e) {
            // A lost connection, or an error the routine raised: nothing of
            // the operation was committed unless the audit says otherwise.
            QTextStream(stderr) << "station " << posto.numero << " " << operacao << ": " << e.what() << '\n';
            d = Desfecho::Falhou;
        }
        if (!c.db->Connected() || c.db->InTransaction()) {
            // A station never goes on inside a transaction left open by a
            // failure: it connects again, as the module does after a loss.
            c.estacao.reset();
            // The empty station pointer is the sign to connect again, both at the top of the loop
            // and while a key is in doubt.
            c.db.reset();
        }
        // A box whose commit went with the connection before any server
        // could say what became of it: asked on the next session that
        // answers, as the station asks at the next F5.
        if (chave.incerta) {
            // Asks until a server answers or the time is up. If none answers, the key stays in
            // doubt and the operation is reported as such.
            for (const QDeadlineTimer prazo(kPrazoReconexaoMs); chave.incerta && !prazo.hasExpired();) {
                if (!c.estacao && !ConectaPosto(c, posto)) {
                    QThread::msleep(100);
                    continue;
                }
                try {
                    // Replaces the outcome the confirmation gave: a recorded key means the commit
                    // went through before the connection was lost, and any other answer counts as
                    // a failure.
                    d = station::ConsultaChaveOperacao(*c.db, chave.chave) == station::SituacaoChave::Registrada
                            ? Desfecho::Feita
                            : Desfecho::Falhou;
                    chave.incerta = false;
                } catch (const sql::SqlError&) {
                    // The session failed during the question too; dropping it makes the next pass
                    // connect before asking again.
                    c.estacao.reset();
                    c.db.reset();
                }
            }
        }
        // Doubt is tested first, because `d` says nothing reliable while the commit is unknown.
        // The driver counts a DOUBT among the failures, and a single one keeps the run from being
        // verified.
        QString linha = QStringLiteral("MIX %1 %2").arg(operacao, chave.incerta          ? QStringLiteral("DOUBT")
                                                                   : d == Desfecho::Feita    ? QStringLiteral("DONE")
                                                                   : d == Desfecho::Recusada ? QStringLiteral("REFUSED")
                                                                                             : QStringLiteral("FAILED"));
        // The key goes with done and failed boxes so that the driver can look each one up at the
        // end: a done key must be there and a failed one must not. A refused box was not recorded,
        // so its key is left out.
        if (!chave.chave.isNull() && d != Desfecho::Recusada)
            linha += QLatin1Char(' ') + chave.chave.toString(QUuid::WithoutBraces);
        RelataLinha(linha);
    }
    // Here "DONE" is the first word of the line, which is how the driver tells it from the outcome
    // in a "MIX" line; it reads the number as this station's reconnections.
    RelataLinha(QStringLiteral("DONE %1").arg(reconexoes));
    return 0;
}

} // namespace quelt::tools
