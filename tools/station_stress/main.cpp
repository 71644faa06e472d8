// quelt-station-stress: several weighing stations confirming boxes into one
// production order at the same time, through the station's own
// confirmation (each station a process with its own connection), and a
// check that every box confirmed is there exactly once.
//
//   quelt-station-stress [--db CONNINFO] [--order ID] --stations N --boxes M [--mix] [--kill-every K]
//
// With --mix each station does M operations of mixed work instead of M
// scale boxes: boxes on the scale, stock boxes read by label, hook racks,
// stored and rail pallets, F10 and by-label reversals, returns and their
// reversals, on raw material the driver makes first and all stations share
// (tools/station_stress/mistura.h), so they collide on the same units.
//
// With --kill-every K, every K confirmations the backend of a random
// station is terminated from a connection of the driver's own
// (pg_terminate_backend); the station connects again and goes on.
// Without --order the demo's stress order (kDemoOrder, db/demo) is used.
//
// Every run ends with the conservation audit of the stock
// (quelt.auditoria_estoque, as quelt-audit runs it).
//
// Prints one JSON line: order, confirmed, refused, failed, reconnects, and
// what the check found (numbers, duplicates, missing, partial, verified);
// with --mix the counts per operation (done, refused, failed) instead of
// the box counts. "audit" holds the audit's violations; "verified" is false
// unless it found none.
// Exit status: 0 verified, 1 the check failed, 2 bad usage, 3 no database.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTextStream>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/sql/command_line_conninfo.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "tools/audit/auditoria_estoque.h"
#include "tools/common/command_line.h"
#include "tools/station_stress/mistura.h"
#include "tools/station_stress/posto_carga.h"
#include "tools/station_stress/posto_carga_queries.h"
#include "tools/station_stress/verificacao_carga.h"

using namespace quelt;
using quelt::tools::err;
using quelt::tools::usage;

namespace {

// The demo order kept for stress runs (db/demo/630_station_stress.sql).
constexpr qint64 kDemoOrder = 6301;

// A station process and what it reported.
struct Posto {
    std::unique_ptr<QProcess> processo;
    QByteArray pendente;
    QString pid;
    QString porta;  // the server port of its current connection
    bool terminou = false;
    int reconexoes = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quelt-station-stress"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Stations confirming boxes into one order at the same time, and the check of what was recorded."));
    parser.addHelpOption();
    const QCommandLineOption dbOpt(QStringLiteral("db"),
                                   QStringLiteral("libpq connection string without a password (default: the PG* environment)."),
                                   QStringLiteral("CONNINFO"));
    const QCommandLineOption orderOpt(QStringLiteral("order"),
                                      QStringLiteral("Production order (default: the demo's stress order)."), QStringLiteral("ID"));
    const QCommandLineOption stationsOpt(QStringLiteral("stations"), QStringLiteral("Stations confirming at once."), QStringLiteral("N"));
    const QCommandLineOption boxesOpt(QStringLiteral("boxes"), QStringLiteral("Boxes each station confirms."), QStringLiteral("M"));
    const QCommandLineOption killOpt(QStringLiteral("kill-every"),
                                     QStringLiteral("Terminate a random station's backend every K confirmations."), QStringLiteral("K"));
    QCommandLineOption workerOpt(QStringLiteral("worker"), QStringLiteral("(internal) run as station number N."),
                                       QStringLiteral("N"));
    QCommandLineOption labelOpt(QStringLiteral("label-port"), QStringLiteral("(internal) the station's label port."),
                                      QStringLiteral("PATH"));
    const QCommandLineOption mixOpt(QStringLiteral("mix"),
                                    QStringLiteral("Mixed work on shared raw material; --boxes is then the operations "
                                                   "each station does."));
    QCommandLineOption tagOpt(QStringLiteral("mix-tag"), QStringLiteral("(internal) the mixed run's raw material."),
                              QStringLiteral("TAG"));
    workerOpt.setFlags(QCommandLineOption::HiddenFromHelp);
    labelOpt.setFlags(QCommandLineOption::HiddenFromHelp);
    tagOpt.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption traceOpt(QStringLiteral("trace"),
                                      QStringLiteral("Write every station report to FILE as it arrives: milliseconds since "
                                                     "the epoch, station, server port, report."),
                                      QStringLiteral("FILE"));
    parser.addOptions({dbOpt, orderOpt, stationsOpt, boxesOpt, killOpt, mixOpt, workerOpt, labelOpt, tagOpt, traceOpt});
    parser.process(app);

    std::vector<std::pair<QString, QString>> conexao;
    if (parser.isSet(dbOpt)) {
        sql::CommandLineConninfo c = sql::ReadCommandLineConninfo(parser.value(dbOpt));
        if (c.check != sql::ConninfoCheck::Valid)
            return usage(parser, QStringLiteral("--db: ") + c.message);
        conexao = std::move(c.keywords);
    }
    // An order id is a whole number: "nan", "inf" or "1e3" are not ids.
    bool ok = true;
    const qint64 ordemId = parser.isSet(orderOpt) ? parser.value(orderOpt).trimmed().toLongLong(&ok) : kDemoOrder;
    if (!ok || ordemId <= 0)
        return usage(parser, QStringLiteral("--order wants an order id"));
    const qint64 ordem = ordemId;
    bool okCaixas = false;
    const int caixas = parser.value(boxesOpt).toInt(&okCaixas);
    if (!okCaixas || caixas < 1)
        return usage(parser, QStringLiteral("--boxes M is required (M >= 1)"));

    if (parser.isSet(workerOpt)) {
        tools::PostoCarga posto;
        posto.conexao = conexao;
        posto.idOrdemProducao = ordem;
        posto.numero = parser.value(workerOpt).toInt();
        posto.caixas = caixas;
        posto.portaEtiqueta = parser.value(labelOpt);
        posto.mistura = parser.isSet(mixOpt);
        posto.marca = parser.value(tagOpt);
        return posto.mistura ? tools::ExecutaPostoMistura(posto) : tools::ExecutaPosto(posto);
    }
    const bool mistura = parser.isSet(mixOpt);

    bool okPostos = false;
    const int postos = parser.value(stationsOpt).toInt(&okPostos);
    if (!okPostos || postos < 1)
        return usage(parser, QStringLiteral("--stations N is required (N >= 1)"));
    int intervaloQueda = 0;
    if (parser.isSet(killOpt)) {
        intervaloQueda = parser.value(killOpt).toInt(&ok);
        if (!ok || intervaloQueda < 1)
            return usage(parser, QStringLiteral("--kill-every wants K >= 1"));
    }

    // The driver's own connection keeps the login role: terminating a
    // station's backend needs its rights, not the module's role.
    sql::Database db(QStringLiteral("Carga"));
    // The server may fail over during the run: the check at its end runs on
    // whichever host takes writes then.
    db.SetReconnects(true);
    try {
        db.OpenWith(conexao);
    } catch (const sql::SqlError& e) {
        err() << "database: " << e.message() << '\n';
        return 3;
    }
    // The mixed run's raw material, marked with the run.
    const QString marca = QStringLiteral("MIX-%1-%2").arg(QCoreApplication::applicationPid()).arg(
        QDateTime::currentMSecsSinceEpoch());
    if (mistura) {
        try {
            tools::PreparaMistura(db, ordem, postos, caixas, marca);
        } catch (const sql::SqlError& e) {
            err() << "raw material: " << e.message() << '\n';
            return 3;
        }
    }
    std::map<QString, tools::ContagemOperacao> contagens;
    tools::ChavesMistura chaves;
    std::unique_ptr<QFile> rastro;
    if (parser.isSet(traceOpt)) {
        rastro = std::make_unique<QFile>(parser.value(traceOpt));
        if (!rastro->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            return usage(parser, QStringLiteral("--trace: cannot write the file"));
    }
    for (const QString& operacao : tools::OperacoesMistura())
        contagens[operacao];
    QTemporaryDir etiquetas;
    std::vector<Posto> processos(static_cast<std::size_t>(postos));
    tools::ResultadoCarga resultado;
    int confirmacoes = 0;
    int operacoesRelatadas = 0;
    bool quedaRecusada = false;
    QString argumentoDb;
    if (parser.isSet(dbOpt))
        argumentoDb = parser.value(dbOpt);

    auto derruba = [&] {
        std::vector<std::size_t> vivos;
        for (std::size_t i = 0; i < processos.size(); ++i)
            if (!processos[i].terminou && !processos[i].pid.isEmpty())
                vivos.push_back(i);
        if (vivos.empty())
            return;
        Posto& alvo = processos[vivos[QRandomGenerator::global()->bounded(int(vivos.size()))]];
        try {
            sql::Query q(db);
            q.SetSQL(tools::PostoCargaQueries::EncerraSessao());
            q.ParamByName(QStringLiteral("PID")).SetAsString(alvo.pid);
            q.Open();
        } catch (const sql::SqlError& e) {
            // A run that cannot kill is not the run that was asked for.
            err() << "pg_terminate_backend: " << e.message() << '\n';
            intervaloQueda = 0;
            quedaRecusada = true;
        }
        alvo.pid.clear();  // until it reports its new connection
    };

    auto le = [&](Posto& p, int numero) {
        p.pendente += p.processo->readAllStandardOutput();
        qsizetype fim;
        while ((fim = p.pendente.indexOf('\n')) >= 0) {
            const QString l = QString::fromUtf8(p.pendente.left(fim)).trimmed();
            p.pendente.remove(0, fim + 1);
            const QString tipo = l.section(QLatin1Char(' '), 0, 0);
            const QString valor = l.section(QLatin1Char(' '), 1);
            if (tipo == QLatin1String("PID")) {
                p.pid = valor.section(QLatin1Char(' '), 0, 0);
                p.porta = valor.section(QLatin1Char(' '), 1, 1);
            }
            if (rastro) {
                rastro->write(QStringLiteral("%1 %2 %3 %4\n")
                                  .arg(QDateTime::currentMSecsSinceEpoch())
                                  .arg(numero)
                                  .arg(p.porta.isEmpty() ? QStringLiteral("-") : p.porta, l)
                                  .toUtf8());
                rastro->flush();
            }
            if (tipo == QLatin1String("PID"))
                continue;
            if (tipo == QLatin1String("DONE")) {
                p.reconexoes = valor.toInt();
                continue;
            }
            if (tipo == QLatin1String("MIX")) {
                tools::ContagemOperacao& c = contagens[valor.section(QLatin1Char(' '), 0, 0)];
                const QString desfecho = valor.section(QLatin1Char(' '), 1, 1);
                const QString chave = valor.section(QLatin1Char(' '), 2, 2);
                if (desfecho == QLatin1String("DONE")) {
                    ++c.feitas;
                    if (!chave.isEmpty())
                        chaves.feitas << chave;
                } else if (desfecho == QLatin1String("REFUSED")) {
                    ++c.recusadas;
                } else {
                    ++c.falhas;
                    if (desfecho == QLatin1String("DOUBT"))
                        ++chaves.duvidas;
                    else if (!chave.isEmpty())
                        chaves.falhas << chave;
                }
                ++operacoesRelatadas;
            } else if (tipo == QLatin1String("OK"))
                resultado.confirmadas.push_back(valor.toLongLong());
            else if (tipo == QLatin1String("FAILED"))
                resultado.falhas.push_back(valor.toLongLong());
            else if (tipo == QLatin1String("REFUSED"))
                ++resultado.recusadas;
            else
                continue;
            ++confirmacoes;
            if (intervaloQueda > 0 && confirmacoes % intervaloQueda == 0)
                derruba();
        }
    };

    for (int i = 0; i < postos; ++i) {
        Posto& p = processos[std::size_t(i)];
        p.processo = std::make_unique<QProcess>();
        p.processo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList argumentos{QStringLiteral("--worker"), QString::number(i + 1), QStringLiteral("--order"),
                               QString::number(qint64(ordem)), QStringLiteral("--boxes"), QString::number(caixas),
                               QStringLiteral("--label-port"), etiquetas.filePath(QStringLiteral("estacao-%1.txt").arg(i + 1))};
        if (!argumentoDb.isEmpty())
            argumentos << QStringLiteral("--db") << argumentoDb;
        if (mistura)
            argumentos << QStringLiteral("--mix") << QStringLiteral("--mix-tag") << marca;
        p.processo->start(QCoreApplication::applicationFilePath(), argumentos);
    }
    int falhasDeProcesso = 0;
    for (;;) {
        bool todos = true;
        for (std::size_t i = 0; i < processos.size(); ++i) {
            Posto& p = processos[i];
            if (p.terminou)
                continue;
            p.processo->waitForReadyRead(20);
            le(p, int(i) + 1);
            if (p.processo->state() == QProcess::NotRunning) {
                le(p, int(i) + 1);
                p.terminou = true;
                if (p.processo->exitStatus() != QProcess::NormalExit || p.processo->exitCode() != 0)
                    ++falhasDeProcesso;
                resultado.reconexoes += p.reconexoes;
            } else {
                todos = false;
            }
        }
        if (todos)
            break;
    }

    std::vector<tools::Violacao> violacoes;
    // A server taking over may need a few seconds before it takes writes.
    for (const QDeadlineTimer prazo(90000);;) {
        try {
            violacoes = tools::AuditaEstoque(db);
            if (mistura)
                tools::VerificaChaves(db, chaves);
            break;
        } catch (const sql::ConnectionError& e) {
            if (prazo.hasExpired()) {
                err() << "audit: " << e.message() << '\n';
                return 3;
            }
            QThread::msleep(200);
        } catch (const sql::SqlError& e) {
            err() << "audit: " << e.message() << '\n';
            return 3;
        }
    }
    if (mistura) {
        const bool verificado = violacoes.empty() && falhasDeProcesso == 0 && !quedaRecusada &&
                                operacoesRelatadas == postos * caixas && chaves.ausentes == 0 &&
                                chaves.falhasPresentes == 0 && chaves.duvidas == 0;
        QTextStream(stdout) << tools::JsonMistura(ordem, postos, contagens, resultado.reconexoes, chaves, violacoes,
                                                  verificado)
                            << '\n';
        return verificado ? 0 : 1;
    }
    tools::VerificaCarga(db, ordem, resultado);
    resultado.verificado = resultado.verificado && violacoes.empty() && falhasDeProcesso == 0 && !quedaRecusada &&
                           int(resultado.confirmadas.size() + resultado.falhas.size()) + resultado.recusadas ==
                               postos * caixas;
    QTextStream(stdout) << tools::JsonCarga(ordem, resultado, violacoes) << '\n';
    return resultado.verificado ? 0 : 1;
}
