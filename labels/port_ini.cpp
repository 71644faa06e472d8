/*
 * Reads and rewrites small INI files as whole lists of lines. lerLinhas loads the file, secaoDa
 * and chaveDa classify a line, and gravar replaces the file. PORT.INI can serve two kinds of
 * reader: its first line "[PORTA] LPT1" gives LerPortaImpressao the port, and the key functions
 * see the same line as the header of section PORTA.
 */
#include "labels/port_ini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace quelt::labels {
namespace {

bool lerLinhas(const QString& arquivo, QStringList& linhas)
{
    QFile file(arquivo);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromLocal8Bit(file.readAll());
    linhas = text.split(QLatin1Char('\n'));
    for (QString& l : linhas)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    // A final line break leaves an empty last element; dropping it keeps GravarChaveIni, which
    // adds its own break, from growing the file by a line at each write.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return true;
}

// The section a line opens ("[NAME]anything" -> NAME), or a null string.
QString secaoDa(const QString& linha)
{
    const QString t = linha.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return {};
    const qsizetype end = t.indexOf(QLatin1Char(']'));
    return end < 0 ? QString() : t.mid(1, end - 1).trimmed();
}

bool chaveDa(const QString& linha, const QString& chave, QString* valor)
{
    // Only the first '=' separates: "A=b=c" gives "b=c", with any spaces in the value kept.
    const qsizetype eq = linha.indexOf(QLatin1Char('='));
    if (eq < 0 || linha.left(eq).trimmed().compare(chave, Qt::CaseInsensitive) != 0)
        return false;
    if (valor)
        *valor = linha.mid(eq + 1);
    return true;
}

bool gravar(const QString& arquivo, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    // QSaveFile writes beside the target and renames on commit(), which also returns false after a
    // failed write; that is why the result of write() is not checked.
    QSaveFile file(arquivo);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

} // namespace

QString PastaConfiguracaoUsuario()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Quelt/");
}

QString ArquivoPortIni()
{
    return PastaConfiguracaoUsuario() + QStringLiteral("PORT.INI");
}

QString ArquivoPortImpressoraIni()
{
    return PastaConfiguracaoUsuario() + QStringLiteral("PORTIMPRESSORA.INI");
}

QString LerChaveIni(const QString& arquivo, const QString& secao, const QString& chave, const QString& padrao)
{
    QStringList linhas;
    if (!lerLinhas(arquivo, linhas))
        return padrao;
    // A repeated section is searched too, and the first matching key in file order wins.
    bool dentro = false;
    for (const QString& l : linhas) {
        const QString s = secaoDa(l);
        if (!s.isNull()) {
            dentro = s.compare(secao, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString valor;
        if (dentro && chaveDa(l, chave, &valor))
            return valor;
    }
    return padrao;
}

bool GravarChaveIni(const QString& arquivo, const QString& secao, const QString& chave, const QString& valor)
{
    QStringList linhas;
    lerLinhas(arquivo, linhas);
    const QString nova = chave + QLatin1Char('=') + valor;
    // inicio is the section's header line and fim the line after its last one: the next header, or
    // the end of the list.
    int inicio = -1;
    int fim = int(linhas.size());
    for (int i = 0; i < linhas.size(); ++i) {
        const QString s = secaoDa(linhas[i]);
        if (s.isNull())
            continue;
        if (inicio >= 0) {
            fim = i;
            break;
        }
        if (s.compare(secao, Qt::CaseInsensitive) == 0)
            inicio = i;
    }
    if (inicio < 0) {
        linhas << QLatin1Char('[') + secao + QLatin1Char(']') << nova;
    } else {
        bool trocada = false;
        for (int i = inicio + 1; i < fim && !trocada; ++i)
            if (chaveDa(linhas[i], chave, nullptr)) {
                linhas[i] = nova;
                trocada = true;
            }
        // For [A], X=1, [B], a new key of A goes in at index 2, just before [B].
        if (!trocada)
            linhas.insert(fim, nova);
    }
    return gravar(arquivo, (linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLocal8Bit());
}

std::optional<QString> LerPortaImpressao(const QString& arquivo)
{
    QStringList linhas;
    if (!lerLinhas(arquivo, linhas))
        return std::nullopt;
    // Index 7 is the space after "[PORTA]", so "[PORTA] LPT1" gives "LPT1"; an empty file gives an
    // empty string, not nullopt.
    return linhas.isEmpty() ? QString() : linhas.first().mid(7).trimmed();
}

bool GravarPortaImpressao(const QString& porta, const QString& arquivo)
{
    QFile::remove(arquivo);
    return gravar(arquivo, (QStringLiteral("[PORTA] ") + porta).toLocal8Bit());
}

} // namespace quelt::labels
