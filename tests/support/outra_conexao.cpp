/*
 * Runs a test's work on a second database connection in its own thread, and lets the test poll the
 * server until sessions are blocked on locks. A typical sequence starts the work, waits for the
 * lock, releases it and then joins.
 */
#include "tests/support/outra_conexao.h"

#include <QDeadlineTimer>
#include <QThread>
#include <exception>

#include "platform/sql/query.h"

namespace quelt::test {

OutraConexao::OutraConexao(const ScratchDatabase& banco, std::function<void(sql::Database&)> trabalho)
{
    const auto palavras = banco.keywords();
    // The thread starts in the constructor body, when the flag and error text it writes already
    // exist.
    thread_ = std::thread([this, palavras, trabalho = std::move(trabalho)] {
        try {
            sql::Database db(QStringLiteral("outra_estacao"));
            db.OpenWith(palavras);
            trabalho(db);
        } catch (const std::exception& e) {
            erro_ = QString::fromUtf8(e.what());
        }
        // Set after a failure too, once db has been destroyed on leaving the try block.
        terminou_ = true;
    });
}

OutraConexao::~OutraConexao()
{
    if (thread_.joinable())
        thread_.join();
}

QString OutraConexao::Termina()
{
    if (thread_.joinable())
        thread_.join();
    return erro_;
}

bool EsperaTravas(ScratchDatabase& banco, int sessoes, const std::function<bool()>& fim)
{
    QDeadlineTimer prazo(60000);
    for (;;) {
        if (fim && fim())
            return true;
        sql::Query q(banco.db());
        q.SetSQL(QStringLiteral("SELECT COUNT(*) AS N FROM PG_STAT_ACTIVITY WHERE DATNAME = CURRENT_DATABASE() "
                                "AND WAIT_EVENT_TYPE = 'Lock'"));
        q.Open();
        if (q.FieldByName(QStringLiteral("N")).AsInteger() >= sessoes)
            return true;
        // Tested after the query, so the state is read at least once.
        if (prazo.hasExpired())
            return false;
        QThread::msleep(5);
    }
}

} // namespace quelt::test
