/*
 * Manages four shared lookup dialogs, each reached through a global pointer. Creating and
 * releasing go through one pair of templates, so the four follow the same rule: the pointer is
 * either null or names a living dialog.
 */
#include "screens/base/global_lookups.h"

#include "screens/base/pesquisa_global5.h"

namespace quelt::screens {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;
TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;
TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;
TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

template <typename T>
void create(T*& global, QWidget* owner)
{
    if (global)
        return;
    global = new T(owner);
    // instance is only compared, never dereferenced, because the object is already being
    // destroyed. The test keeps the signal from emptying a pointer that by then names a newer
    // dialog.
    QObject::connect(global, &QObject::destroyed, [&global, instance = global] {
        if (global == instance)
            global = nullptr;
    });
}

template <typename T>
void release(T*& global)
{
    // The destroyed handler then finds null and does nothing. Deleting null is harmless, so
    // releasing twice is too.
    T* instance = global;
    global = nullptr;
    delete instance;
}

} // namespace

void CriaPesquisaGlobal(QWidget* owner) { create(F_PesquisaGlobal, owner); }
void CriaPesquisaGlobal2(QWidget* owner) { create(F_PesquisaGlobal2, owner); }
void CriaPesquisaGlobal5(QWidget* owner) { create(F_PesquisaGlobal5, owner); }
void CriaPesquisaGlobal5Report(QWidget* owner) { create(F_PesquisaGlobal5Report, owner); }
void LiberaPesquisaGlobal() { release(F_PesquisaGlobal); }
void LiberaPesquisaGlobal2() { release(F_PesquisaGlobal2); }
void LiberaPesquisaGlobal5() { release(F_PesquisaGlobal5); }
void LiberaPesquisaGlobal5Report() { release(F_PesquisaGlobal5Report); }

void CriaPesquisasGlobais(QWidget* owner)
{
    CriaPesquisaGlobal(owner);
    CriaPesquisaGlobal2(owner);
    CriaPesquisaGlobal5(owner);
    CriaPesquisaGlobal5Report(owner);
}

void LiberaPesquisasGlobais()
{
    LiberaPesquisaGlobal();
    LiberaPesquisaGlobal2();
    LiberaPesquisaGlobal5();
    LiberaPesquisaGlobal5Report();
}

} // namespace quelt::screens
