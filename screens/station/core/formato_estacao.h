#pragma once

#include "platform/text/format_settings.h"

namespace quelt::station {

// The number conventions of the station's texts ("." for decimals, ","
// grouping thousands): what the station shows while it is open, also for a
// confirmation run without its screen.
inline const text::FormatSettings& FormatoEstacao()
{
    static const text::FormatSettings formato = [] {
        text::FormatSettings f;
        f.decimalSeparator = QLatin1Char('.');
        f.thousandSeparator = QLatin1Char(',');
        return f;
    }();
    return formato;
}

} // namespace quelt::station
