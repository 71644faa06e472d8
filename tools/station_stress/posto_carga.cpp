/*
 * Runs one station process: it connects, confirms a fixed number of boxes and prints one outcome
 * line for each. ConectaPosto builds the database and the station together, and a null station is
 * the sign the loop uses to connect again. Commits with an unknown outcome wait in a list that
 * only a reconnection settles, so their lines can come later than those of newer boxes.
 */
#include "tools/station_stress/posto_carga.h"

#include <QTextStream>
#include <QThread>
#include <memory>
#include <signal.h>
#include <sys/prctl.h>

#include "frame/shared_routines.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "screens/station/core/estacao_sem_tela.h"
#include "tools/station_stress/posto_carga_queries.h"

namespace quelt::tools {
namespace {

QTextStream& saida()
{
    static QTextStream s(stdout);
    return s;
}

void linha(const QString& texto)
{
    RelataLinha(texto);
}

QString id(qint64 v)
{
    return QString::number(v);
}

bool pesagemExiste(sql::Database& db, qint64 idPesagem)
{
    sql::Query q(db);
    q.SetSQL(PostoCargaQueries::PesagemExiste());
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(idPesagem);
    q.Open();
    return !q.IsEmpty();
}

} // namespace

// Defined here because the header only forward-declares the types that the unique_ptr members must
// be able to delete.
ConexaoPosto::ConexaoPosto() = default;
ConexaoPosto::~ConexaoPosto() = default;

void RelataLinha(const QString& texto)
{
    saida() << texto << '\n';
    saida().flush();
}

bool ConectaPosto(ConexaoPosto& c, const PostoCarga& posto)
{
    // The station was built on the old database, so it goes before that database is replaced.
    c.estacao.reset();
    c.db = std::make_unique<sql::Database>(QStringLiteral("Posto%1").arg(posto.numero));
    // Set before OpenWith, so the hook is in place when the connection opens.
    c.db->AfterConnect = &frame::PreparaSessaoModulo;
    try {
        c.db->OpenWith(posto.conexao);
        sql::Query pid(*c.db);
        pid.SetSQL(PostoCargaQueries::Sessao());
        pid.Open();
        c.estacao = std::make_unique<station::EstacaoSemTela>(*c.db, posto.idOrdemProducao,
                                                              QStringLiteral("STRESS-%1").arg(posto.numero),
                                                              posto.portaEtiqueta);
        RelataLinha(QStringLiteral("PID %1 %2")
                        .arg(pid.FieldByName(QStringLiteral("PID")).AsString(),
                             pid.FieldByName(QStringLiteral("PORTA")).AsString()));
        return true;
    } catch (const sql::SqlError& e) {
        QTextStream(stderr) << "station " << posto.numero << ": " << e.message() << '\n';
        c.estacao.reset();
        c.db.reset();
        return false;
    }
}

int ExecutaPosto(const PostoCarga& posto)
{
    // A station never outlives the run that started it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    ConexaoPosto c;
    int reconexoes = 0;
    std::vector<qint64> incertas;  // commits whose outcome went with the connection

    auto reconecta = [&] {
        for (int tentativa = 0; tentativa < 200; ++tentativa) {
            if (!ConectaPosto(c, posto)) {
                QThread::msleep(50);
                continue;
            }
            ++reconexoes;
            // What a lost commit did is known once connected again (unless
            // this connection is lost too: then on the next one).
            try {
                // Lines are collected first and printed only after every lookup succeeded. If the
                // connection drops halfway, nothing was printed and the whole list is looked up
                // again, so no box is reported twice.
                std::vector<QString> linhas;
                for (qint64 pesagem : incertas)
                    linhas.push_back((pesagemExiste(*c.db, pesagem) ? QStringLiteral("OK ") : QStringLiteral("FAILED ")) +
                                     id(pesagem));
                for (const QString& l : linhas)
                    linha(l);
                incertas.clear();
                return true;
            } catch (const sql::SqlError&) {
                c.estacao.reset();
            }
        }
        return false;
    };

    // The first connection gets one try; the 200 tries with 50 ms pauses are for reconnecting.
    if (!ConectaPosto(c, posto))
        return 3;
    // The weight depends only on station and box numbers, so a run can be repeated: station 1
    // weighs 10940 g for i = 0 and 10984 g for i = 1.
    for (int i = 0; i < posto.caixas; ++i) {
        if (!c.estacao && !reconecta())
            return 3;
        // Boxes of 10 kg to 10.996 kg.
        const station::Gramas peso(10000 + (posto.numero * 7919 + i * 104729) % 997);
        try {
            const station::SaidaConfirmacao s = c.estacao->ConfirmaBalanca(peso);
            const qint64 pesagem = s.idsPesagem.empty() ? 0 : s.idsPesagem.front();
            switch (s.resultado) {
            case station::ResultadoConfirmacao::Gravada:
                linha(QStringLiteral("OK ") + id(pesagem));
                break;
            case station::ResultadoConfirmacao::Falhou:
                // An uncertain box prints nothing yet; reconecta later prints OK or FAILED for it.
                if (s.desfechoIncerto)
                    incertas.push_back(pesagem);
                else
                    linha(QStringLiteral("FAILED ") + id(pesagem));
                break;
            default:
                linha(QStringLiteral("REFUSED"));
                break;
            }
        } catch (const sql::SqlError&) {
            // A check's read failed before anything was written.
            linha(QStringLiteral("FAILED 0"));
        }
        // Dropping the station makes the next turn reconnect before it weighs, so the lost
        // connection costs no box.
        if (!c.db->Connected())
            c.estacao.reset();
    }
    // No later turn would settle commits still in doubt, so they are looked up before DONE.
    if (!incertas.empty() && !reconecta())
        return 3;
    linha(QStringLiteral("DONE %1").arg(reconexoes));
    return 0;
}

} // namespace quelt::tools
