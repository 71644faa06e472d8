#pragma once

#include <QString>

namespace quelt::text {

// A piece of text by 1-based position, as device strings and label codes
// are described: a start below 1 counts as 1, the piece is cut short at the
// end of the text, and a count below 1 (or a start past the end) gives
// empty text.
inline QString Copia(const QString& s, int inicio, int quantidade)
{
    if (inicio < 1)
        inicio = 1;
    if (quantidade <= 0 || inicio > s.size())
        return {};
    return s.mid(inicio - 1, quantidade);
}

} // namespace quelt::text
