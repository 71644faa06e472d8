#pragma once

class QLabel;
class QWidget;

namespace quelt::screens {

// A weight of a weight panel ("0.000" at first): the largest thing on a
// screen that weighs, bold, in a monospaced face so the numbers do not
// jump, right-aligned and wide enough for "-0000.000".
QLabel* DigitosPeso(QWidget* parent, const char* objectName);

} // namespace quelt::screens
