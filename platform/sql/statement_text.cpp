/*
 * Rewrites a statement's :name parameters into the form the server takes and collects their names.
 * One left-to-right pass looks at the character at i, recognises the construct that starts there,
 * appends it to the output and moves i past it. Quoted text, comments and dollar-quoted bodies are
 * consumed whole, so a colon inside them is never read as a parameter.
 */
#include "platform/sql/statement_text.h"

namespace quelt::sql {
namespace {

// The dollar sign counts as part of a name, so the one in a$b does not open a dollar-quoted body.
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

} // namespace

ParsedStatement ParseStatement(const QString& sql)
{
    return ParseStatement(sql, {});
}

ParsedStatement ParseStatement(const QString& sql, const std::function<QString(int index)>& placeholder)
{
    ParsedStatement result;
    QString out;
    out.reserve(sql.size() + 8);
    const int n = int(sql.size());
    int i = 0;

    // Appends the source from i up to, but not including, end and moves i there. The end must lie
    // beyond i, or the main loop would not advance.
    auto copyUntil = [&](int end) {
        out += QStringView(sql).mid(i, end - i);
        i = end;
    };

    while (i < n) {
        const QChar c = sql[i];
        // A null character past the end makes the two-character tests fail on the last one.
        const QChar next = i + 1 < n ? sql[i + 1] : QChar();

        if (c == QLatin1Char('\'')) {
            // 'literal' with '' doubling; E'...' also allows backslash escapes,
            // but only a standalone E is that prefix: in date'...' or
            // name'...' the letter ends a type name.
            const bool escapes = i > 0 && (sql[i - 1] == QLatin1Char('E') || sql[i - 1] == QLatin1Char('e'))
                              && (i < 2 || !isNameChar(sql[i - 2]));
            int j = i + 1;
            while (j < n) {
                if (escapes && sql[j] == QLatin1Char('\\')) {
                    j += 2;
                    continue;
                }
                if (sql[j] == QLatin1Char('\'')) {
                    // A doubled quote stays inside the literal: 'it''s :x' is one literal and :x
                    // in it is no parameter.
                    if (j + 1 < n && sql[j + 1] == QLatin1Char('\'')) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // An unterminated literal, or a backslash as the last character, can carry j past the
            // end, hence the limit.
            copyUntil(std::min(j + 1, n));
        } else if (c == QLatin1Char('"')) {
            // A doubled quote needs no case here: "a""b" is copied as two adjacent quoted pieces,
            // which gives the same text.
            const int end = int(sql.indexOf(QLatin1Char('"'), i + 1));
            copyUntil(end < 0 ? n : end + 1);
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            const int end = int(sql.indexOf(QLatin1Char('\n'), i));
            copyUntil(end < 0 ? n : end);
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            int depth = 0;
            int j = i;
            while (j < n) {
                if (sql[j] == QLatin1Char('/') && j + 1 < n && sql[j + 1] == QLatin1Char('*')) {
                    ++depth;
                    j += 2;
                } else if (sql[j] == QLatin1Char('*') && j + 1 < n && sql[j + 1] == QLatin1Char('/')) {
                    j += 2;
                    if (--depth == 0)
                        break;
                } else {
                    ++j;
                }
            }
            copyUntil(std::min(j, n));
        } else if (c == QLatin1Char('$') && (i == 0 || !isNameChar(sql[i - 1]))) {
            // $tag$ ... $tag$ body, copied whole.
            int j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('_')) && !sql[j].isDigit())
                ++j;
            if (j < n && sql[j] == QLatin1Char('$')) {
                // The tag includes both dollar signs, so for $$ it is just those two characters.
                // Without a closing tag the body runs to the end of the text.
                const QString tag = sql.mid(i, j - i + 1);
                const int found = int(sql.indexOf(tag, j + 1));
                const int end = found < 0 ? n : found + int(tag.size());
                // A body takes no parameters, but a doubled colon is still a colon.
                out += sql.mid(i, end - i).replace(QLatin1String("::="), QLatin1String(":="));
                i = end;
            } else {
                copyUntil(i + 1);
            }
        } else if (c == QLatin1Char(':')) {
            if (next == QLatin1Char(':')) {
                // This must be tested before the plain cast, or "::=" would come out unchanged.
                if (i + 2 < n && sql[i + 2] == QLatin1Char('=')) {
                    out += QLatin1String(":=");
                    i += 3;
                } else {
                    out += QLatin1String("::");
                    i += 2;
                }
            } else if (i + 1 < n && isNameChar(next) && next != QLatin1Char('$')) {
                int j = i + 1;
                while (j < n && isNameChar(sql[j]))
                    ++j;
                // Upper-casing makes names case-insensitive: "a = :id or b = :x or c = :ID"
                // becomes "a = $1 or b = $2 or c = $1", with the names ID and X.
                const QString name = sql.mid(i + 1, j - i - 1).toUpper();
                qsizetype index = result.paramNames.indexOf(name);
                if (index < 0) {
                    result.paramNames << name;
                    index = result.paramNames.size() - 1;
                }
                out += placeholder ? placeholder(int(index)) : QLatin1Char('$') + QString::number(index + 1);
                i = j;
            } else {
                // A colon that starts no name, such as the one in ":=", is kept.
                out += c;
                ++i;
            }
        } else {
            out += c;
            ++i;
        }
    }
    result.serverText = out.toStdString();
    return result;
}

} // namespace quelt::sql
