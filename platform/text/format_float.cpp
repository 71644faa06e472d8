/*
 * Formats numbers through picture masks. FormatFloat splits the mask at semicolons, chooses a
 * section by the sign and the rounded value, and has it parsed into tokens and digit counts;
 * render then lays the digits over the tokens. Rounding is left to QString::number at the
 * section's decimal count, and the settings supply just the separators. Empty masks and non-finite
 * values go to FloatToStr instead.
 */
#include "platform/text/format_float.h"

#include <QStringList>

#include <cmath>
#include <vector>

namespace quelt::text {
namespace {

struct Token {
    enum Kind { Zero, Hash, Point, Literal } kind;
    QString text;
};

// Tokens keep the mask's order; the counts say how many digits there is room for and how many must
// appear even when zero. A comma before the point leaves no token and just sets thousands.
struct Section {
    std::vector<Token> tokens;
    bool thousands = false;
    int integerPlaceholders = 0;
    int decimalPlaceholders = 0;
    int minIntegerDigits = 0;
    int minDecimalDigits = 0;
    bool hasPoint = false;
};

// Quotes stay in the pieces so that parseSection can still tell quoted text from placeholders. The
// result has at least one entry, even for an empty mask, which lets FormatFloat take sections[0].
QStringList splitSections(const QString& mask)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            current += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            current += c;
        } else if (c == QLatin1Char(';')) {
            sections << current;
            current.clear();
        } else {
            current += c;
        }
    }
    sections << current;
    return sections;
}

Section parseSection(const QString& text)
{
    Section s;
    QChar quote;
    int firstIntegerZero = -1;
    int lastDecimalZero = -1;
    auto literal = [&s](QChar c) {
        if (!s.tokens.empty() && s.tokens.back().kind == Token::Literal)
            s.tokens.back().text += c;
        else
            s.tokens.push_back({Token::Literal, QString(c)});
    };
    for (QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                literal(c);
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            const bool zero = c == QLatin1Char('0');
            s.tokens.push_back({zero ? Token::Zero : Token::Hash, {}});
            if (s.hasPoint) {
                if (zero)
                    lastDecimalZero = s.decimalPlaceholders;
                ++s.decimalPlaceholders;
            } else {
                if (zero && firstIntegerZero < 0)
                    firstIntegerZero = s.integerPlaceholders;
                ++s.integerPlaceholders;
            }
        } else if (c == QLatin1Char('.') && !s.hasPoint) {
            s.hasPoint = true;
            s.tokens.push_back({Token::Point, {}});
        } else if (c == QLatin1Char(',') && !s.hasPoint) {
            s.thousands = true;
        } else {
            // A second point, or a comma after the point, also ends up here as plain text.
            literal(c);
        }
    }
    // In "#,##0.00" the first integer zero has index 3 of 4 placeholders, giving one required
    // integer digit; the last decimal zero has index 1, giving two required decimals.
    s.minIntegerDigits = firstIntegerZero < 0 ? 0 : s.integerPlaceholders - firstIntegerZero;
    s.minDecimalDigits = lastDecimalZero + 1;
    return s;
}

// With "#,##0.00" and the default settings, 1234.5 becomes "1234.50", splits into 1234 and 50, and
// comes out as 1.234,50.
QString render(const Section& s, double magnitude, bool minus, const FormatSettings& settings)
{
    QString fixed = QString::number(magnitude, 'f', s.decimalPlaceholders);
    QString intDigits = fixed.section(QLatin1Char('.'), 0, 0);
    QString fracDigits = fixed.section(QLatin1Char('.'), 1, 1);
    // A lone zero before the point is not significant: "#.##" shows 0.5 as ",5", while "0.##" gets
    // its zero back from the padding below.
    if (intDigits == QLatin1String("0"))
        intDigits.clear();
    while (intDigits.size() < s.minIntegerDigits)
        intDigits.prepend(QLatin1Char('0'));
    while (fracDigits.size() > s.minDecimalDigits && fracDigits.endsWith(QLatin1Char('0')))
        fracDigits.chop(1);

    const int length = int(intDigits.size());
    QString out;
    auto emitDigit = [&](int index) {
        out += intDigits[index];
        const int remaining = length - 1 - index;
        if (s.thousands && remaining > 0 && remaining % 3 == 0)
            out += settings.thousandSeparator;
    };
    auto emitAllIntegerDigits = [&]() {
        for (int i = 0; i < length; ++i)
            emitDigit(i);
    };

    // A number longer than its placeholders loses no digit, because the first placeholder takes
    // the surplus: 12345 in "##0" has offset -2, so placeholder 0 writes 123 and the next two
    // write 4 and 5. With a positive offset the leading placeholders write nothing.
    const int offset = s.integerPlaceholders - length; // placeholder k shows digit k - offset
    int integerSeen = 0;
    int decimalSeen = 0;
    bool afterPoint = false;
    bool integerDone = s.integerPlaceholders > 0;
    for (const Token& t : s.tokens) {
        switch (t.kind) {
        case Token::Literal:
            out += t.text;
            break;
        case Token::Point:
            if (!integerDone) {
                emitAllIntegerDigits();
                integerDone = true;
            }
            afterPoint = true;
            // When no decimals remain the separator goes too, so 5 in "0.##" is "5" and not "5,".
            if (!fracDigits.isEmpty())
                out += settings.decimalSeparator;
            break;
        case Token::Zero:
        case Token::Hash:
            if (!afterPoint) {
                const int k = integerSeen++;
                const int first = k == 0 ? 0 : k - offset;
                const int last = k - offset;
                for (int i = std::max(first, 0); i <= last && i < length; ++i)
                    emitDigit(i);
            } else {
                if (decimalSeen < fracDigits.size())
                    out += fracDigits[decimalSeen];
                ++decimalSeen;
            }
            break;
        }
    }
    // A section with no integer placeholder and no point puts the digits before its text,
    // ungrouped: 12 with the mask "un" gives 12un.
    if (!integerDone)
        out.prepend(intDigits);
    if (minus)
        out.prepend(QLatin1Char('-'));
    return out;
}

} // namespace

QString FloatToStr(double value, const FormatSettings& settings)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    QString text = QString::number(value, 'g', 15);
    if (text.contains(QLatin1Char('e')) && std::fabs(value) < 1e15 && std::fabs(value) >= 1e-4)
        text = QString::number(value, 'f', 15 - int(std::floor(std::log10(std::fabs(value)))) - 1);
    // The exponent form is skipped because its last zero belongs to the exponent, as in 1.5e+20.
    if (text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    text.replace(QLatin1Char('.'), settings.decimalSeparator);
    return text;
}

QString FloatToStr(double value)
{
    return FloatToStr(value, formatSettings());
}

QString FormatFloat(const QString& mask, double value, const FormatSettings& settings)
{
    if (mask.isEmpty() || !std::isfinite(value))
        return FloatToStr(value, settings);
    const QStringList sections = splitSections(mask);
    Section positive = parseSection(sections[0]);

    const double magnitude = std::fabs(value);
    // The section is chosen after rounding, so -0.004 with "0.00" counts as zero and shows no
    // minus sign.
    const double rounded = QString::number(magnitude, 'f', positive.decimalPlaceholders).toDouble();
    if (rounded == 0.0 && sections.size() >= 3 && !sections[2].isEmpty())
        return render(parseSection(sections[2]), 0.0, false, settings);
    if (value < 0 && rounded != 0.0) {
        // A negative section must write its own sign: -5 with "0.00;(0.00)" gives (5,00).
        if (sections.size() >= 2 && !sections[1].isEmpty())
            return render(parseSection(sections[1]), magnitude, false, settings);
        return render(positive, magnitude, true, settings);
    }
    return render(positive, magnitude, false, settings);
}

QString FormatFloat(const QString& mask, double value)
{
    return FormatFloat(mask, value, formatSettings());
}

} // namespace quelt::text
