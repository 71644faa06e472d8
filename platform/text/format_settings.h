#pragma once

#include <QChar>
#include <QString>

namespace quelt::text {

// Process-wide number and date conventions. The module starts with the
// Brazilian conventions (decimal comma, group point, "dd/mm/yyyy"); screens
// that read scales switch the separators to "." and ",".
struct FormatSettings {
    QChar decimalSeparator = QLatin1Char(',');
    QChar thousandSeparator = QLatin1Char('.');
    QChar dateSeparator = QLatin1Char('/');
    QChar timeSeparator = QLatin1Char(':');
    QString shortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString longTimeFormat = QStringLiteral("hh:nn:ss");
};

FormatSettings& formatSettings();

// Restores the defaults above (used at module load and by tests).
void resetFormatSettings();

} // namespace quelt::text
