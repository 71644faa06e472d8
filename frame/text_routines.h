#pragma once

#include <QChar>
#include <QString>
#include <QVariant>

namespace quelt::frame {

// Text helpers shared by every screen and the label worker. Qt Core only.

// Replaces every occurrence of `search` by `replacement`, left to right,
// case-sensitive; replaced text is not scanned again. An empty search
// leaves the text as it is.
QString SubstituiTexto(const QString& text, const QString& search, const QString& replacement);

// Keeps only the digits "0".."9", in order.
QString SomenteNumeros(const QString& text);

// Replaces every character `a` by `b`.
QString SubstituiCaracter(const QString& text, QChar a, QChar b);

// Decodes pairs of hexadecimal digits into bytes and reads them as UTF-16
// little-endian text (bytes / 2 characters). Decoding stops silently at the
// first pair that is not hexadecimal.
QString HexParaTexto(const QString& hex);

// The first value unless it is null, else the second.
QVariant Nvl(const QVariant& first, const QVariant& second);

} // namespace quelt::frame
