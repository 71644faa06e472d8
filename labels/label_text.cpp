/*
 * Builds label text, either by filling the tags of a ZPL template or by joining the columns of a
 * rendered layout into lines. SubstituirTags works in stages on the unchanged template: it finds
 * the tags, maps the field data, decides which fields need ^FH, and then copies the template once
 * with the values put in. The positions in Marca and CampoZpl are offsets into that template, not
 * into the output.
 */
#include "labels/label_text.h"

#include "frame/text_routines.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace quelt::labels {
namespace {

// A tag of the template: where it stands and what replaces it.
struct Marca {
    qsizetype inicio = 0;
    qsizetype fim = 0;  // just after ">>"
    QString valor;
};

// The data of one ZPL field in the template: from just after ^FD (or ^FV)
// to the next command, with the ^FD's position and the field's hex
// indicator when the template gave it ^FH.
struct CampoZpl {
    // Position of the "^" itself: it identifies the field in novosFH and is where a new ^FH goes.
    qsizetype posFD = 0;
    qsizetype inicio = 0;
    qsizetype fim = 0;
    std::optional<QChar> indicador;
};

// Only the template's letters are upper-cased, so nome must be two upper-case letters.
bool comandoEm(const QString& t, qsizetype i, const char* nome)
{
    return i + 2 < t.size() && t[i] == QLatin1Char('^') && t[i + 1].toUpper() == QLatin1Char(nome[0])
           && t[i + 2].toUpper() == QLatin1Char(nome[1]);
}

std::vector<CampoZpl> camposZpl(const QString& t)
{
    std::vector<CampoZpl> campos;
    qsizetype inicioComandos = 0;  // after the previous field's end
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (comandoEm(t, i, "FS")) {
            inicioComandos = i + 3;
            continue;
        }
        if (!comandoEm(t, i, "FD") && !comandoEm(t, i, "FV"))
            continue;
        CampoZpl c;
        c.posFD = i;
        c.inicio = i + 3;
        // Field data ends at the next "^", whatever command that starts, or at the end of the
        // template.
        c.fim = t.indexOf(QLatin1Char('^'), c.inicio);
        if (c.fim < 0)
            c.fim = t.size();
        for (qsizetype j = inicioComandos; j < i; ++j)
            if (comandoEm(t, j, "FH")) {
                // "^FH\^FD" gives the indicator "\"; in "^FH^FD" the next command follows at once,
                // so "_" is used. With several ^FH before a field, the last one counts.
                const bool temParametro = j + 3 < i && t[j + 3] != QLatin1Char('^');
                const QChar indicador = temParametro ? t[j + 3] : QLatin1Char('_');
                // The command prefixes cannot be an indicator: such a ^FH is
                // ignored and the field gets one of ours after it.
                const bool valido = indicador != QLatin1Char('~') && indicador.unicode() > 0x20;
                c.indicador = valido ? std::optional<QChar>(indicador) : std::nullopt;
            }
        campos.push_back(c);
        inicioComandos = c.fim;
        // The loop's ++i then lands on the "^" that ended the field, so that command is examined
        // too.
        i = c.fim - 1;
    }
    return campos;
}

bool precisaEscape(QChar ch, QChar indicador)
{
    return ch == QLatin1Char('^') || ch == QLatin1Char('~') || ch == indicador || ch.unicode() < 0x20;
}

QString escapeHex(const QString& valor, QChar indicador)
{
    QString out;
    for (QChar ch : valor) {
        // The code is padded to two digits: with the indicator "_", a "^" becomes "_5E" and a line
        // feed "_0A".
        if (precisaEscape(ch, indicador))
            out += indicador + QStringLiteral("%1").arg(ch.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += ch;
    }
    return out;
}

// A hex indicator that the field's own template text does not use.
QChar indicadorLivre(QStringView dadosDoCampo)
{
    // The text searched includes the tags themselves: "<<NOME_CLIENTE>>" rules out "_" and leads
    // to "`". When every candidate is taken, "_" is returned.
    for (QChar c : QStringLiteral("_`|#@$%&*!;"))
        if (!dadosDoCampo.contains(c))
            return c;
    return QLatin1Char('_');
}

} // namespace

QString SubstituirTags(const QString& modelo, const QList<ColunaEtiqueta>& colunas)
{
    // The tags this template fills (upper-cased), with their values; the
    // first column of a name wins.
    std::map<QString, QString> ativas;
    for (const ColunaEtiqueta& c : colunas) {
        if (modelo.contains(QStringLiteral("<<%1>>").arg(c.nome), Qt::CaseSensitive))
            ativas.emplace(c.nome.toUpper(), c.valor);
        if (modelo.contains(QStringLiteral("<<UNICODE %1>>").arg(c.nome), Qt::CaseSensitive))
            ativas.emplace(QStringLiteral("UNICODE ") + c.nome.toUpper(), frame::HexParaTexto(c.valor));
    }
    std::vector<Marca> marcas;
    for (qsizetype at = modelo.indexOf(QLatin1String("<<")); at >= 0; at = modelo.indexOf(QLatin1String("<<"), at)) {
        const qsizetype fecha = modelo.indexOf(QLatin1String(">>"), at + 2);
        // With no closing mark from here on, no later tag can be complete.
        if (fecha < 0)
            break;
        const auto it = ativas.find(modelo.mid(at + 2, fecha - at - 2).toUpper());
        if (it == ativas.end()) {
            // Moves one character, not past the mark, so that in "<<<NOME>>" the tag starting at
            // the second "<" is still found.
            ++at;
            continue;
        }
        marcas.push_back({at, fecha + 2, it->second});
        at = fecha + 2;
    }
    if (marcas.empty())
        return modelo;

    const std::vector<CampoZpl> campos = camposZpl(modelo);
    auto campoDe = [&campos](qsizetype pos) -> const CampoZpl* {
        for (const CampoZpl& c : campos)
            if (pos >= c.inicio && pos < c.fim)
                return &c;
        return nullptr;
    };
    // Fields that get ^FH: a value in them needs escaping and they have none.
    std::map<qsizetype, QChar> novosFH;  // by the ^FD's position
    // One value that needs escaping switches its whole field: in "^FD<<A>>-<<B>>" with a "^" in B,
    // the value of A is later escaped with the same indicator.
    for (const Marca& m : marcas) {
        const CampoZpl* c = campoDe(m.inicio);
        if (!c || c->indicador || novosFH.count(c->posFD))
            continue;
        const QChar livre = indicadorLivre(QStringView(modelo).mid(c->inicio, c->fim - c->inicio));
        if (std::any_of(m.valor.begin(), m.valor.end(), [&](QChar ch) { return precisaEscape(ch, livre); }))
            novosFH.emplace(c->posFD, livre);
    }

    QString texto;
    qsizetype de = 0;
    // Copies the template from de up to ate and puts each new ^FH just before its ^FD. For
    // "^FD<<NOME>>^FS" and the value "A^B" the output becomes "^FH_^FDA_5EB^FS".
    auto copia = [&](qsizetype ate) {
        for (auto it = novosFH.lower_bound(de); it != novosFH.end() && it->first < ate; ++it) {
            texto += QStringView(modelo).mid(de, it->first - de);
            texto += QStringLiteral("^FH") + it->second;
            de = it->first;
        }
        texto += QStringView(modelo).mid(de, ate - de);
        de = ate;
    };
    for (const Marca& m : marcas) {
        copia(m.inicio);
        if (const CampoZpl* c = campoDe(m.inicio)) {
            const auto novo = novosFH.find(c->posFD);
            if (c->indicador)
                texto += escapeHex(m.valor, *c->indicador);
            else if (novo != novosFH.end())
                texto += escapeHex(m.valor, novo->second);
            else
                texto += m.valor;  // nothing in it can be read as a command
        } else {
            QString valor = m.valor;
            // No hexadecimal escape is used outside field data: "A^B" goes in as "AB".
            valor.remove(QLatin1Char('^')).remove(QLatin1Char('~'));
            texto += valor;
        }
        de = m.fim;
    }
    copia(modelo.size());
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
        // The flag first tells the start of the row from an empty key, which a name such as "_X"
        // has. L1_A, L1_B, L2_A give two lines, but L1_A, L2_A, L1_B give three, since only
        // neighbours join.
        if (!first && k != key) {
            lines << TrimEtiqueta(current);
            current.clear();
        }
        current += c.texto;
        key = k;
        first = false;
    }
    // Closes the last group; a row without columns gives one empty line.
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
    // One character for one: "12/34 A" becomes "12_34_A". Different numbers can give the same
    // name, as "1/2" and "1_2" do, so the result must not be taken as unique.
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
