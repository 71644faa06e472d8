#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

class QDialog;
class QWidget;
struct pg_conn;

namespace quelt::frame {

class TF_Erro;
class TDataModule_Library;

// Module-wide instances, alive from load to LibExit.
extern TF_Erro* F_Erro;
extern TDataModule_Library* DataModule_Library;

// A global dialog created at load, before F_Erro and the data module, and
// released by LibExit in the same order (the lookup dialogs). Whoever
// provides one registers it before the module loads.
struct GlobalDialog {
    QString name;
    std::function<void(QWidget* owner)> create;
    std::function<void()> release;
};
void RegisterGlobalDialog(GlobalDialog dialog);
void ClearGlobalDialogs();

// A step LibExit runs first, before anything is released, in the order the
// steps were registered (the label workers are waited for there, with a
// deadline, while their messages can still be shown).
void RegisterExitStep(std::function<void()> step);

// Creates the production entry list "Entrada Produção", owned by `owner`.
// Set by the list's library; without one a placeholder window stands in.
using ProductionListFactory = QDialog* (*)(QWidget* owner);
void SetProductionListFactory(ProductionListFactory factory);

// The list most recently opened. The screens a list opens work with that
// list, which it hands them, never with this one.
QDialog* CurrentProductionList();

// The hidden window that owns every module window ("the application
// object"); null before load.
QWidget* ModuleOwner();
bool ModuleLoaded();

// True when the server clock is within 0.125 day (3 hours) of the local
// clock, either way; exactly 0.125 day passes.
bool ClocksAgree(const QDateTime& server, const QDateTime& local);

// What the three exports do. Errors reach the caller as exceptions derived
// from std::exception.
//
// Load (on the first call): the application object when the host has none,
// the owner window, the global dialogs in order, F_Erro, DataModule_Library
// and the date format "dd/mm/yyyy". Then: installs F_Erro as the handler of
// unhandled exceptions and adopts the host's session.
void ModuleDBSync(pg_conn* hostConnection);
// Opens a new production list: modal (after the clock check) or not.
void ModuleExPesagemDesossa(bool modal);
// Releases the global dialogs, F_Erro, the data module, every module
// window and the application object the module created.
void ModuleLibExit();

} // namespace quelt::frame
