#include "labels/label_text.h"

#include "frame/text_routines.h"

namespace quelt::labels {
namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Every occurrence of tag, in any letter case, replaced; the replacement is
// not scanned again.
QString replaceAllIgnoringCase(const QString& text, const QString& tag, const QString& value)
{
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(tag, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        result += QStringView(text).mid(from, at - from);
        result += value;
        from = at + tag.size();
    }
    result += QStringView(text).mid(from);
    return result;
}

} // namespace

QString SubstituirTags(const QString& modelo, const QList<ColunaEtiqueta>& colunas)
{
    QString texto = modelo;
    for (const ColunaEtiqueta& c : colunas) {
        const QString tag = QStringLiteral("<<%1>>").arg(c.nome);
        if (texto.contains(tag, Qt::CaseSensitive))
            texto = replaceAllIgnoringCase(texto, tag, c.valor);
        const QString unicodeTag = QStringLiteral("<<UNICODE %1>>").arg(c.nome);
        if (texto.contains(unicodeTag, Qt::CaseSensitive))
            texto = replaceAllIgnoringCase(texto, unicodeTag, frame::HexParaTexto(c.valor));
    }
    return texto;
}

QString TrimEtiqueta(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= ' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= ' ')
        --end;
    return text.mid(begin, end - begin);
}

QString ChaveLinha(const QString& nomeColuna)
{
    const qsizetype underscore = nomeColuna.indexOf(QLatin1Char('_'));
    return underscore < 0 ? nomeColuna : nomeColuna.left(underscore);
}

QStringList LinhasDaLinhaRenderizada(const LinhaRenderizada& row)
{
    QStringList lines;
    QString current;
    QString key;
    bool first = true;
    for (const ColunaRenderizada& c : row) {
        const QString k = ChaveLinha(c.nome);
        if (!first && k != key) {
            lines << TrimEtiqueta(current);
            current.clear();
        }
        current += c.texto;
        key = k;
        first = false;
    }
    lines << TrimEtiqueta(current);
    return lines;
}

QString TextoDireto(const QList<LinhaRenderizada>& rows)
{
    QString text;
    for (const LinhaRenderizada& row : rows)
        for (const ColunaRenderizada& c : row)
            text += c.nome.contains(QLatin1String("UNICODE"), Qt::CaseInsensitive) ? frame::HexParaTexto(c.texto) : c.texto;
    return text;
}

QString NomeArquivoSeguro(const QString& numeroCaixa)
{
    QString safe = numeroCaixa;
    for (QChar& c : safe) {
        const char16_t u = c.unicode();
        const bool ok = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '-' || u == '_';
        if (!ok)
            c = QLatin1Char('_');
    }
    return safe;
}

} // namespace quelt::labels
