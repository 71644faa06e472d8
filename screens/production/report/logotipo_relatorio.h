#pragma once

#include <QImage>

namespace quelt::production {

// The session company's logo for the report header; a null image when the
// company has none or it cannot be read. Never raises.
QImage LogotipoEmpresaRelatorio();

} // namespace quelt::production
