#pragma once

#include <chrono>

namespace quelt::frame {

// How long LibExit waits for label workers still printing.
inline constexpr std::chrono::seconds kPrazoEtiquetasNaSaida{30};

// Connects the label worker to the module: its messages are shown in the
// operator's standard message screen (ExibeMensagemPadrao, with the font
// size and error sound each message asks for), "TSPRN"/"PRN" print on the
// current printer's drawing surface, and LibExit waits for running
// workers, with a deadline, before it releases anything. Run once, before
// the module loads.
void InstalaEtiquetasNoModulo();

} // namespace quelt::frame
