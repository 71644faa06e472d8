#pragma once

namespace quelt::screens {

class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;

// The lookup dialogs the module creates at load and keeps until it is
// released.
extern TF_PesquisaGlobal* F_PesquisaGlobal;
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

// Creates the four, in this order: F_PesquisaGlobal, F_PesquisaGlobal2,
// F_PesquisaGlobal5, F_PesquisaGlobal5Report (load sequence).
void CriaPesquisasGlobais();
// For each, in the same order: empties the global, then releases the dialog.
void LiberaPesquisasGlobais();

} // namespace quelt::screens
