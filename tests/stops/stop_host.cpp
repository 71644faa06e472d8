// A minimal host of the stop screen for the logoff test: it opens the
// module's connection to the database named by --db (the rest from PG*),
// lets the stop controller find the terminal's open stop (ClientName) and
// show it, prints "shown" once the screen is up, and then either waits
// (--wait) or presses "&Logoff" and confirms (--logoff). Still being alive
// after the logoff is reported on standard output and ends with exit 3.
#include <QApplication>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

#include "frame/shared_routines.h"
#include "platform/sql/database.h"
#include "platform/ui/dialog_service.h"
#include "screens/production/controle_parada_producao.h"

using namespace quelt;

namespace {

// Confirms the logoff question; shows the stop screen for real.
class ConfirmaLogoff : public ui::DialogResponder {
public:
    ui::DialogAnswer answer(const ui::DialogRequest& request) override
    {
        ui::DialogAnswer a;
        if (request.kind == ui::DialogKind::Screen && request.screen)
            a.result = request.screen->exec();
        else
            a.button = ui::DialogButton::Yes;
        return a;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int db = args.indexOf(QStringLiteral("--db"));
    const bool logoff = args.contains(QStringLiteral("--logoff"));
    if (db < 0 || db + 1 >= args.size() || (!logoff && !args.contains(QStringLiteral("--wait")))) {
        std::fprintf(stderr, "usage: stop_host --db NAME (--wait | --logoff)\n");
        return 2;
    }
    sql::Database database(QStringLiteral("Data_Base"));
    database.OpenWith({{QStringLiteral("dbname"), args[db + 1]}});
    frame::SetEmpresa(database, 1);

    ConfirmaLogoff responder;
    ui::DialogService::instance().setResponder(&responder);
    screens::TF_ControleParadaProducao controle;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (!controle.Mostrando() || !controle.isVisible())
            return;
        vigia.stop();
        std::printf("shown\n");
        std::fflush(stdout);
        if (logoff) {
            controle.B_Logoff->click();
            QTimer::singleShot(2000, [] {
                std::printf("still running\n");
                std::fflush(stdout);
                std::exit(3);
            });
        }
    });
    vigia.start(20);
    controle.gerenciarParada(production::TPrograma::EntradaProducao, 1);
    std::printf("no stop shown\n");
    return 4;
}
