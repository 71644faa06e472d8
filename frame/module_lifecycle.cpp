#include "frame/module_lifecycle.h"

#include <dlfcn.h>
#include <link.h>

#include <QThreadPool>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "frame/data_module_library.h"
#include "frame/error_handling.h"
#include "frame/f_erro.h"
#include "frame/production_list_placeholder.h"
#include "frame/shared_routines.h"
#include "platform/core/app_error.h"
#include "platform/text/format_settings.h"
#include "platform/ui/dialog_service.h"

namespace quelt::frame {

TF_Erro* F_Erro = nullptr;
TDataModule_Library* DataModule_Library = nullptr;

namespace {

struct ModuleState {
    std::vector<GlobalDialog> globalDialogs;
    std::vector<std::function<void()>> exitSteps;
    ProductionListFactory listFactory = nullptr;
    QPointer<QDialog> currentList;
    QWidget* owner = nullptr;
    ModuleApplication* ownApplication = nullptr;
    bool loaded = false;
};

ModuleState& state()
{
    static ModuleState s;
    return s;
}

// The application object when the host has none: its arguments must outlive it.
int applicationArgc = 1;
char applicationName[] = "quelt-pesagem-desossa";
char* applicationArgv[] = {applicationName, nullptr};

// Qt's libraries hook into the application object (Qt Network connects to
// its destruction). When the host owns that object, the Qt libraries the
// module brought into the process stay when the module is unloaded: the
// host's application would otherwise call into unloaded code as it ends.
void keepQtLibrariesLoaded()
{
    std::vector<std::string> qtLibraries;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/libQt6"))
                static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            return 0;
        },
        &qtLibraries);
    // Marked outside the iteration, which holds the loader's lock.
    for (const std::string& path : qtLibraries)
        if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE))
            dlclose(handle);
}

void ensureApplication()
{
    if (QCoreApplication* existing = QCoreApplication::instance()) {
        if (!qobject_cast<QApplication*>(existing))
            throw AppError(QStringLiteral("The host's application object cannot show windows"));
        keepQtLibrariesLoaded();
        return;
    }
    state().ownApplication = new ModuleApplication(applicationArgc, applicationArgv);
}

void ensureLoaded()
{
    ModuleState& s = state();
    if (s.loaded)
        return;
    ensureApplication();
    s.owner = new QWidget(nullptr, Qt::Window);
    s.owner->setObjectName(QStringLiteral("Application"));
    s.loaded = true;
    try {
        for (const GlobalDialog& dialog : s.globalDialogs)
            if (dialog.create)
                dialog.create(s.owner);
        F_Erro = new TF_Erro(s.owner);
        DataModule_Library = new TDataModule_Library(s.owner);
    } catch (...) {
        ModuleLibExit();  // a half-made load leaves nothing behind
        throw;
    }
    text::resetFormatSettings();
    text::formatSettings().shortDateFormat = QStringLiteral("dd/mm/yyyy");
}

QDialog* createList(QWidget* owner)
{
    ProductionListFactory factory = state().listFactory;
    return factory ? factory(owner) : new ProductionListPlaceholder(owner);
}

} // namespace

void RegisterGlobalDialog(GlobalDialog dialog)
{
    state().globalDialogs.push_back(std::move(dialog));
}

void ClearGlobalDialogs()
{
    state().globalDialogs.clear();
}

void RegisterExitStep(std::function<void()> step)
{
    state().exitSteps.push_back(std::move(step));
}

void SetProductionListFactory(ProductionListFactory factory)
{
    state().listFactory = factory;
}

QDialog* CurrentProductionList()
{
    return state().currentList.data();
}

QWidget* ModuleOwner()
{
    return state().owner;
}

bool ModuleLoaded()
{
    return state().loaded;
}

bool ClocksAgree(const QDateTime& server, const QDateTime& local)
{
    constexpr qint64 toleranceMs = 3 * 60 * 60 * 1000;  // 0.125 day
    // Both are wall-clock readings: compare them as such.
    const QDateTime s(server.date(), server.time(), Qt::UTC);
    const QDateTime l(local.date(), local.time(), Qt::UTC);
    const qint64 serverAhead = l.msecsTo(s);
    return serverAhead <= toleranceMs && -serverAhead <= toleranceMs;
}

void ModuleDBSync(pg_conn* hostConnection)
{
    ensureLoaded();
    InstallExceptionHandler([](QObject* sender, const std::exception_ptr& error) {
        // Removed before F_Erro is released; checked again all the same.
        if (F_Erro)
            F_Erro->Translate(sender, error);
        else
            std::rethrow_exception(error);
    });
    DataModule_Library->SyncWithHost(hostConnection);
}

void ModuleExPesagemDesossa(bool modal)
{
    ensureLoaded();
    ModuleState& s = state();
    std::unique_ptr<QDialog> list(createList(s.owner));
    s.currentList = list.get();

    const QDateTime server = DataHoraServidor();
    const QDateTime local = QDateTime::currentDateTime();

    if (!modal) {
        list->show();
        list.release();  // closing only hides it; the owner releases it
        return;
    }
    if (!ClocksAgree(server, local))
        ui::DialogService::instance().warning(
            QCoreApplication::translate("ModuleLifecycle", "Data/hora do servidor é muito diferente do computador local."));
    else
        ui::DialogService::instance().exec(*list);
}

void ModuleLibExit()
{
    ModuleState& s = state();
    if (!s.loaded)
        return;
    for (const auto& step : s.exitSteps)
        step();
    // From here on an escaped exception gets the default presentation.
    RemoveExceptionHandler();
    for (const GlobalDialog& dialog : s.globalDialogs)
        if (dialog.release)
            dialog.release();
    delete std::exchange(F_Erro, nullptr);
    delete std::exchange(DataModule_Library, nullptr);
    // Lists shown without waiting, and anything else the module's windows own.
    delete std::exchange(s.owner, nullptr);
    s.currentList.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Qt's shared thread pool keeps idle threads for half a minute; the
    // module's windows used it, so end them before the module is unloaded.
    QThreadPool::globalInstance()->waitForDone(2000);
    delete std::exchange(s.ownApplication, nullptr);
    s.loaded = false;
}

} // namespace quelt::frame
