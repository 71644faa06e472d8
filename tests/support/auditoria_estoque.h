#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace quelt::test {

// What quelt-audit said about a database: its exit status (0 clean, 1
// violations) and its text.
struct Auditoria {
    int saida = -1;
    QString texto;
};

// Runs the conservation audit program `programa` (quelt-audit) on the
// database these keywords reach, as a plant's DBA would at the end of a
// day. The keywords name no password (the test clusters trust the socket).
inline Auditoria AuditaEstoque(const QString& programa, const std::vector<std::pair<QString, QString>>& palavras)
{
    QStringList partes;
    for (const auto& [chave, valor] : palavras) {
        QString v = valor;
        v.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
        partes << chave + QStringLiteral("='") + v + QLatin1Char('\'');
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, {QStringLiteral("--db"), partes.join(QLatin1Char(' '))});
    Auditoria a;
    if (!p.waitForFinished(120000))
        return a;
    a.saida = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    a.texto = QString::fromUtf8(p.readAllStandardOutput());
    return a;
}

} // namespace quelt::test
