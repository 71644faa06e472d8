/*
 * Turns a weight and its stability into the bytes a scale sends, and decodes backslash escapes
 * typed as text. FormatReading builds either the bracketed text or a blank frame into which the
 * weight field and the one-character marks are written by position, then adds the end character to
 * either. Neither function keeps state, so equal arguments give equal bytes.
 */
#include "tools/scale_format.h"

#include <algorithm>
#include <cmath>

namespace quelt::tools {

QByteArray FormatReading(const ScaleFormat& f, double weight, bool stable)
{
    QByteArray out;
    if (f.bracketed) {
        out = '[' + QByteArray(stable ? "" : "U") + QByteArray::number(weight, 'f', std::max(0, f.decimals)) + ']';
    } else {
        QByteArray field;
        if (f.decimalPoint) {
            field = QByteArray::number(std::fabs(weight), 'f', std::max(0, f.decimals));
        } else {
            const double scaled = std::round(std::fabs(weight) * std::pow(10.0, f.decimals));
            field = QByteArray::number(qint64(scaled));
        }
        const int width = std::max(1, f.weightWidth);
        // The sign takes one place of the width: -1.5 with three decimals and width 6 becomes
        // -01500.
        if (weight < 0)
            field = '-' + field.rightJustified(width - 1, '0', true);
        else
            field = field.rightJustified(width, '0', true);

        // With the defaults the field spans positions 3 to 8, so this is max(0, 8, 2) = 8: start
        // character, S, then 012345 for 12.345.
        const int needed = std::max({f.length, f.weightPos + width - 1, f.stablePos});
        QByteArray frame(needed, ' ');
        auto put = [&frame](int pos, const QByteArray& text) {
            for (int i = 0; i < text.size(); ++i)
                if (pos - 1 + i >= 0 && pos - 1 + i < frame.size())
                    frame[pos - 1 + i] = text[i];
        };
        if (f.startChar > 0)
            frame[0] = char(f.startChar);
        put(f.weightPos, field);
        if (f.stablePos > 0)
            put(f.stablePos, QByteArray(1, stable ? f.stableChar : f.unstableChar));
        out = frame;
    }
    if (f.endChar > 0)
        out.append(char(f.endChar));
    return out;
}

QByteArray Unescape(const QString& text)
{
    const QByteArray in = text.toLatin1();
    QByteArray out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] != '\\' || i + 1 >= in.size()) {
            out.append(in[i]);
            continue;
        }
        const char c = in[++i];
        if (c == 'r') out.append('\r');
        else if (c == 'n') out.append('\n');
        else if (c == 't') out.append('\t');
        else if (c == 'x' && i + 2 < in.size()) {
            bool ok = false;
            const int v = in.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out.append(char(v));
                i += 2;
            } else {
                // Not hex digits: both characters are kept and the rest follows as plain text.
                out.append("\\x");
            }
        } else out.append(c);
    }
    return out;
}

} // namespace quelt::tools
