#pragma once

namespace quelt::labels {

// Shows the label code's operator messages through the dialog service (an
// error box). The station's large message screen takes over when it exists.
void InstalarMensagensEtiquetaDialogo();

} // namespace quelt::labels
