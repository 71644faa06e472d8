#pragma once

class QWidget;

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

// One creator and one releaser per dialog, for the module's load sequence
// (create in the order F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5,
// F_PesquisaGlobal5Report; release in the same order). A creator does
// nothing when its dialog exists; a releaser empties the global before
// releasing the dialog. A dialog destroyed with its owner empties its global.
void CriaPesquisaGlobal(QWidget* owner);
void CriaPesquisaGlobal2(QWidget* owner);
void CriaPesquisaGlobal5(QWidget* owner);
void CriaPesquisaGlobal5Report(QWidget* owner);
void LiberaPesquisaGlobal();
void LiberaPesquisaGlobal2();
void LiberaPesquisaGlobal5();
void LiberaPesquisaGlobal5Report();

// All four, in order.
void CriaPesquisasGlobais(QWidget* owner = nullptr);
void LiberaPesquisasGlobais();

} // namespace quelt::screens
