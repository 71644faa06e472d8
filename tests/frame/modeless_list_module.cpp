// A module with the three entry points whose list, shown without waiting,
// is closed by its operator a moment later, the way the real list's "&Sair"
// closes it: a dialog owned by the module's hidden owner window, closed and
// kept until LibExit. The host must then end by itself.
#include <QApplication>
#include <QDialog>
#include <QTimer>

#define QUELT_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

int argc = 1;
char name[] = "modeless-list-module";
char* argv[] = {name, nullptr};
QApplication* ownApplication = nullptr;
QWidget* owner = nullptr;

} // namespace

QUELT_EXPORT void DBSync(void*, void*)
{
    if (!QCoreApplication::instance())
        ownApplication = new QApplication(argc, argv);
    if (!owner)
        owner = new QWidget(nullptr, Qt::Window);
}

QUELT_EXPORT void Ex_F_PesagemDesossa(void*, bool modal)
{
    auto* list = new QDialog(owner);
    list->setWindowTitle(QStringLiteral("Entrada Produção"));
    if (modal) {
        list->exec();
        delete list;
        return;
    }
    list->show();
    QTimer::singleShot(200, list, [list] { list->close(); });
}

QUELT_EXPORT void LibExit()
{
    delete owner;
    owner = nullptr;
    delete ownApplication;
    ownApplication = nullptr;
}
