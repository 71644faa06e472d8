#pragma once

#include <QByteArray>
#include <QString>

namespace quelt::tools {

// How the simulated scale writes one reading.
struct ScaleFormat {
    int startChar = 2;        // character code before the frame, 0 = none
    int endChar = 13;         // character code after the frame, 0 = none
    int weightPos = 3;        // 1-based position of the weight field (start character included)
    int weightWidth = 6;
    int decimals = 3;
    bool decimalPoint = false;  // write "12.345" instead of "012345"
    int stablePos = 2;        // 1-based position of the stability character, 0 = none
    char stableChar = 'S';
    char unstableChar = 'M';
    int length = 0;           // pad the frame with blanks to this length
    bool bracketed = false;   // "[12.345]" / "[U12.345]" instead of the fixed layout
};

// One reading as the scale sends it.
QByteArray FormatReading(const ScaleFormat& format, double weight, bool stable);

// "\r", "\n", "\t", "\xNN" and "\\" in command-line texts.
QByteArray Unescape(const QString& text);

} // namespace quelt::tools
