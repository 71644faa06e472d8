/*
 * Runs one shell script per command to manage a PostgreSQL cluster in its own temporary folder,
 * and builds the connection keywords that reach it. The port comes from what the script prints on
 * start, so start() has to succeed before keywords() or tcpKeywords() are of use.
 */
#include "tests/reconnect/private_cluster.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUuid>
#include <stdexcept>

#include "tests/support/scratch_database.h"

namespace quelt::test {

// Only picks a folder name; the random UUID keeps two clusters in one test apart.
PrivateCluster::PrivateCluster()
    : dir_(QDir::temp().filePath(QStringLiteral("quelt-private-%1").arg(QUuid::createUuid().toString(QUuid::Id128))))
{
}

QString PrivateCluster::run(const QString& command)
{
    QProcess script;
    script.setProgram(sourceDir() + QStringLiteral("/tests/reconnect/private_cluster.sh"));
    script.setArguments({command, dir_});
    script.start();
    // Blocks for up to three minutes; a script that cannot be launched also lands here. The exit
    // code means nothing after a crash, so the exit status is tested first.
    if (!script.waitForFinished(180000) || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0) {
        const QString output = QString::fromLocal8Bit(script.readAllStandardError() + script.readAllStandardOutput());
        throw std::runtime_error(QStringLiteral("private cluster %1 failed: %2").arg(command, output).toStdString());
    }
    // Trimmed because start() keeps this text as the port, without its line ending.
    return QString::fromLocal8Bit(script.readAllStandardOutput()).trimmed();
}

void PrivateCluster::start()
{
    port_ = run(QStringLiteral("start"));
}

void PrivateCluster::restart()
{
    run(QStringLiteral("restart"));
}

void PrivateCluster::stop()
{
    run(QStringLiteral("stop"));
}

void PrivateCluster::remove()
{
    run(QStringLiteral("remove"));
}

std::vector<std::pair<QString, QString>> PrivateCluster::keywords() const
{
    // libpq takes a host beginning with a slash as a socket folder. The host stays first: the
    // two-server test reads it by index.
    return {{QStringLiteral("host"), dir_ + QStringLiteral("/socket")},
            {QStringLiteral("port"), port_},
            {QStringLiteral("dbname"), QStringLiteral("quelt")},
            {QStringLiteral("user"), QStringLiteral("quelt_test")}};
}

std::vector<std::pair<QString, QString>> PrivateCluster::tcpKeywords(const QString& user, const QString& password) const
{
    return {{QStringLiteral("host"), QStringLiteral("127.0.0.1")},
            {QStringLiteral("port"), port_},
            {QStringLiteral("dbname"), QStringLiteral("quelt")},
            {QStringLiteral("user"), user},
            {QStringLiteral("password"), password}};
}

QString PrivateCluster::serverLog() const
{
    // A log that cannot be opened gives the same empty string as an empty one.
    QFile log(dir_ + QStringLiteral("/server.log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

} // namespace quelt::test
