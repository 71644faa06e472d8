#pragma once

#include <QIcon>

namespace quelt::screens {

// Glyphs the desktop theme may lack and the style has no picture for,
// drawn by the module itself.
QIcon IconeImpressora();

} // namespace quelt::screens
