/*
 * Finds the graphics files that label layouts need and sends the chosen ones to a printer port.
 * Layout ids lead to package ids, and those to a list of ArquivoGrf whose selection the caller may
 * change before sending. Sending works on that same list, writes each outcome into its entry, and
 * returns the failure count with the log lines. A std::exception raised by one file is logged, and
 * the loop goes on to the next.
 */
#include "labels/grf_upload.h"

#include "labels/etiqueta_queries.h"
#include "labels/label_messages.h"
#include "labels/printer_output.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/core/app_error.h"
#include "platform/print/device_output.h"
#include "platform/print/print_error.h"
#include "platform/print/spooler.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/transaction.h"

namespace quelt::labels {
namespace {

// lupdate files a free function's tr() under its namespace: translate in that context.
QString tr(const char* text)
{
    return QCoreApplication::translate("quelt::labels", text);
}

// Joins the ids into one text, for example "3,7,12", so that a whole list fits the single IDS
// parameter.
QString listaIds(const std::vector<qint64>& ids)
{
    QStringList parts;
    for (qint64 id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

} // namespace

std::vector<qint64> PacotesDosLayouts(sql::Database& db, const std::vector<qint64>& layouts)
{
    sql::Query q(db);
    q.SetSQL(EtiquetaQueries::PacotesDosLayouts());
    q.ParamByName(QStringLiteral("IDS")).SetAsString(listaIds(layouts));
    q.Open();
    std::vector<qint64> ids;
    for (q.First(); !q.Eof(); q.Next())
        ids.push_back(q.Fields(0).AsInteger());
    return ids;
}

std::vector<ArquivoGrf> ArquivosDosPacotes(sql::Database& db, const std::vector<qint64>& pacotes)
{
    sql::Query q(db);
    q.SetSQL(EtiquetaQueries::ArquivosDosPacotes());
    q.ParamByName(QStringLiteral("IDS")).SetAsString(listaIds(pacotes));
    q.Open();
    std::vector<ArquivoGrf> arquivos;
    // The braces follow the field order of ArquivoGrf, so a change of order there must be matched
    // here.
    for (q.First(); !q.Eof(); q.Next())
        arquivos.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsString(), true, QString()});
    return arquivos;
}

EnvioGrf EnviarArquivosGrf(sql::Database& db, std::vector<ArquivoGrf>& arquivos, const QString& porta,
                           const QString& estacao, const std::function<void(const QString&)>& portaInvalida,
                           const std::function<void(int, int)>& progresso)
{
    EnvioGrf envio;
    // Counted before the loop, because a file that was sent is unselected and would drop out of
    // the total.
    const int total = int(std::count_if(arquivos.begin(), arquivos.end(), [](const ArquivoGrf& a) { return a.selecionado; }));
    int feitos = 0;
    for (ArquivoGrf& a : arquivos) {
        if (!a.selecionado)
            continue;
        // Leaves selecionado as it is, so a file that failed before being sent is offered again.
        auto falhou = [&](const QString& linha) {
            envio.log << linha;
            a.status = tr("Falhou");
            ++envio.falhas;
        };
        try {
            // Tested for each file: with three selected files, portaInvalida is called three times
            // and three failures are logged.
            if (porta == QLatin1String("GENERIC")) {
                const QString texto = tr("Porta inválida! (%1)").arg(porta);
                if (portaInvalida)
                    portaInvalida(texto);
                throw AppError(texto);
            }
            sql::Query conteudo(db);
            conteudo.SetSQL(EtiquetaQueries::ConteudoArquivoGrf());
            conteudo.ParamByName(QStringLiteral("ID_ARQUIVOS_GRF")).SetAsInteger(a.idArquivosGrf);
            conteudo.Open();
            const QByteArray bytes = conteudo.IsEmpty() ? QByteArray() : conteudo.Fields(0).AsBytes();
            bool aberto = true;
            // Sorts print errors by stage: a timeout gets its own message, a port that cannot be
            // opened is noted in aberto, and other stages are rethrown as they are.
            try {
                if (porta == QLatin1String("TSPRN") || porta == QLatin1String("PRN"))
                    print::PrintTextOnCurrentPrinter(QString::fromUtf8(bytes));
                else
                    print::WriteToDevice(porta, bytes);
            } catch (const print::PrintError& e) {
                if (e.stage() == print::PrintStage::Timeout)
                    throw AppError(MensagemImpressoraNaoRespondeu(porta));
                if (e.stage() != print::PrintStage::Open)
                    throw;
                aberto = false;
            }
            if (!aberto) {
                falhou(tr("FALHA: Acesso Negado. Arquivo %1").arg(a.nomeArquivo));
            } else {
                envio.log << tr("SUCESSO: Arquivo %1 OK!").arg(a.nomeArquivo);
                a.selecionado = false;
                a.status = tr("Enviado com sucesso!");
                // One transaction per file: the row is committed before the next file starts, so a
                // later failure does not undo it.
                sql::Transaction tx(db);
                sql::Query log(db);
                log.SetSQL(EtiquetaQueries::GravaImpressaoGrf());
                log.ParamByName(QStringLiteral("ID_ARQUIVOS_GRF")).SetAsInteger(a.idArquivosGrf);
                log.ParamByName(QStringLiteral("DESCRICAO_PACOTE")).SetAsString(a.descricaoPacote);
                log.ParamByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(a.nomeArquivo);
                log.ParamByName(QStringLiteral("ESTACAO")).SetAsString(estacao);
                log.ParamByName(QStringLiteral("PORTA")).SetAsString(porta);
                log.ExecSQL();
                tx.Commit();
            }
        } catch (const std::exception& e) {
            // Both texts go in through one arg call, so a "%2" inside the error text is not taken
            // for a place marker.
            falhou(tr("FALHA: %1. Arquivo %2").arg(TextoDoErro(e), a.nomeArquivo));
        }
        // Runs after failures too, but not for unselected files: with 3 files and 1 unselected,
        // the calls are (1, 2) and (2, 2).
        if (progresso)
            progresso(++feitos, total);
    }
    return envio;
}

} // namespace quelt::labels
