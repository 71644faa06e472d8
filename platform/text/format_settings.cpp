/*
 * Holds one settings object for the process, built on first use and changed in place.
 */
#include "platform/text/format_settings.h"

namespace quelt::text {

FormatSettings& formatSettings()
{
    static FormatSettings settings;
    return settings;
}

void resetFormatSettings()
{
    formatSettings() = FormatSettings{};
}

} // namespace quelt::text
