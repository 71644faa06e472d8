/*
 * Cuts a label printer's stream into commands and picks the barcode data out of them. The cutter
 * makes one forward pass, holding the two prefix characters in variables because the stream itself
 * may change them. The barcode reader walks the resulting list and carries its state from command
 * to command: a barcode announced, whether it is a QR code, and the hex indicator. The end of a
 * field or label clears that state.
 */
#include "labels/comandos_zpl.h"

#include <optional>

namespace quelt::labels {
namespace {

QByteArray semQuebras(QByteArray texto)
{
    texto.removeIf([](char c) { return c == '\r' || c == '\n'; });
    return texto;
}

} // namespace

QList<QByteArray> ComandoZpl::Parametros() const
{
    return dados.split(',');
}

QByteArray ComandoZpl::Texto(qsizetype maximo) const
{
    QByteArray t;
    if (prefixo)
        t.append(prefixo);
    t.append(nome).append(dados);
    // The dots count towards the limit: with 48, a text of 60 bytes keeps 45 and gains three dots.
    if (t.size() > maximo)
        t = t.left(maximo - 3) + "...";
    return t;
}

QList<ComandoZpl> CortaComandosZpl(const QByteArray& fluxo)
{
    QList<ComandoZpl> comandos;
    char circunflexo = '^';
    char til = '~';
    const qsizetype n = fluxo.size();
    // Captures by reference, so each call tests the prefixes in force at that moment.
    auto ehPrefixo = [&](char c) { return c == circunflexo || c == til; };
    qsizetype i = 0;
    // Loose text before the first command.
    while (i < n && !ehPrefixo(fluxo[i]))
        ++i;
    if (i > 0) {
        const QByteArray solto = semQuebras(fluxo.left(i));
        if (!solto.trimmed().isEmpty())
            comandos.append(ComandoZpl{0, {}, solto, 0});
    }
    while (i < n) {
        ComandoZpl c;
        c.posicao = i;
        // Stored as '^' or '~' whatever character the stream uses by now, so readers of the list
        // compare with fixed characters.
        c.prefixo = fluxo[i] == circunflexo ? '^' : '~';
        ++i;
        // The name: two characters (line breaks between them count for nothing).
        QByteArray nome;
        while (i < n && nome.size() < 2) {
            const char ch = fluxo[i];
            if (ch == '\r' || ch == '\n') {
                ++i;
                continue;
            }
            // A prefix ends the name early: "^F^FS" gives a command named F, then FS.
            if (ehPrefixo(ch))
                break;
            nome.append(ch);
            ++i;
        }
        nome = nome.toUpper();
        // ^A names its font in the character after it: ^A0, ^AD, ^A@.
        if (c.prefixo == '^' && nome.size() == 2 && nome[0] == 'A')
            nome[1] = fluxo[i - 1];
        c.nome = nome;
        // A prefix change takes one character, and the new prefix holds
        // from the byte after it.
        if (c.nome == "CC" || (c.prefixo == '~' && c.nome == "CT")) {
            // After "^CC+", "+FO" starts a command and '^' is plain data. At the end of the stream
            // the command is kept without data and the prefix stays as it was.
            if (i < n) {
                c.dados = fluxo.mid(i, 1);
                (c.nome == "CC" ? circunflexo : til) = fluxo[i];
                ++i;
            }
            comandos.append(std::move(c));
            // What stands between it and the next command means nothing.
            while (i < n && !ehPrefixo(fluxo[i]))
                ++i;
            continue;
        }
        const qsizetype inicio = i;
        while (i < n && !ehPrefixo(fluxo[i]))
            ++i;
        c.dados = semQuebras(fluxo.mid(inicio, i - inicio));
        comandos.append(std::move(c));
    }
    return comandos;
}

int ValorHex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

QByteArray DadosSemEscapes(const QByteArray& dados, char indicador)
{
    QByteArray saida;
    saida.reserve(dados.size());
    for (qsizetype i = 0; i < dados.size(); ++i) {
        // With '_' as indicator, "_41" becomes 4 * 16 + 1 = 65, the letter A. An indicator without
        // two hex digits after it is copied as it stands.
        if (dados[i] == indicador && i + 2 < dados.size() && ValorHex(dados[i + 1]) >= 0 && ValorHex(dados[i + 2]) >= 0) {
            saida.append(char(ValorHex(dados[i + 1]) * 16 + ValorHex(dados[i + 2])));
            i += 2;
        } else {
            saida.append(dados[i]);
        }
    }
    return saida;
}

QList<QByteArray> CodigosDeBarrasZpl(const QByteArray& fluxo)
{
    QList<QByteArray> codigos;
    bool barras = false;
    bool qr = false;
    std::optional<char> indicador;
    for (const ComandoZpl& c : CortaComandosZpl(fluxo)) {
        if (c.prefixo != '^')
            continue;
        // ^BY only sets bar dimensions, so it announces no barcode.
        if (c.nome.size() == 2 && c.nome[0] == 'B' && c.nome != "BY") {
            barras = true;
            qr = c.nome == "BQ";
        } else if (c.nome == "FH") {
            indicador = c.dados.isEmpty() ? '_' : c.dados[0];
        } else if ((c.nome == "FD" || c.nome == "FV") && barras) {
            // Escapes are read first, so a start invocation written as "_3E_3B" is recognised as
            // ">;" and dropped too.
            QByteArray dados = indicador ? DadosSemEscapes(c.dados, *indicador) : c.dados;
            if (dados.startsWith(">;") || dados.startsWith(">:") || dados.startsWith(">9"))
                dados = dados.mid(2);
            // QR data opens with its settings up to a comma: "QA,123" gives "123". A first comma
            // past index 3 belongs to the data.
            if (qr && dados.indexOf(',') >= 0 && dados.indexOf(',') <= 3)
                dados = dados.mid(dados.indexOf(',') + 1);
            codigos << dados;
        } else if (c.nome == "FS" || c.nome == "XZ") {
            // Without this, the next field's plain text would be taken for a barcode.
            barras = false;
            qr = false;
            indicador.reset();
        }
    }
    return codigos;
}

} // namespace quelt::labels
