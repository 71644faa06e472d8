// The return screen on the demo terminal: the box of the demo's order read,
// the simulated scale's weight, the order's returns; and the reversal
// dialog over it.
#include "tools/screenshots/returns_shots.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QThread>

#include "frame/terminal_parametros.h"
#include "platform/sql/database.h"
#include "screens/returns/pesagem_desossa_retorno.h"
#include "screens/returns/pesagem_desossa_retorno_estorno.h"
#include "screens/station/contexto_lista_pesagem.h"
#include "tools/screenshots/operador.h"
#include "tools/screenshots/station_shots.h"

namespace quelt::tools {

using screens::TF_PesagemDesossaRetorno;

namespace {

// Processes Qt events in slices of up to 20 ms until the gross weight is neither empty nor
// "0.000", or 3 s have passed. A plain sleep would block this thread, and nothing queued for the
// screen would be handled. On a timeout it returns without an error, and the picture shows the
// screen as it stands.
void esperaPeso(TF_PesagemDesossaRetorno& r)
{
    QDeadlineTimer prazo(3000);
    while (!prazo.hasExpired() &&
           (r.txtPesoBruto->text().isEmpty() || r.txtPesoBruto->text() == QLatin1String("0.000"))) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

} // namespace

void FotografaRetorno(const std::function<void(QWidget&, const QString&)>& salva)
{
    // Installed before the list opens and removed after it closes, so messages raised while either
    // screen opens are answered too.
    Operador operador;
    // The demo's order weighed on the scale.
    NaListaDemo([&](station::ContextoListaPesagem& contexto) {
        const screens::OrigemRetorno origem{
            frame::CarregaParametrizacaoPeriferico(1, contexto.NomeTerminal(), 0, sql::Database::Shared()),
            station::Gramas(0), QStringLiteral("GENERIC")};
        TF_PesagemDesossaRetorno r(contexto, origem);
        r.resize(1366, 768);
        r.show();
        QCoreApplication::processEvents();

        // Setting the text in code moves no focus, so the exit handler is called by hand to have
        // the typed number read.
        r.Executa([&r] {
            r.btnAbrirPesagemClick();
            r.edtManualID->setText(QStringLiteral("65001"));
            r.edtManualIDExit();
        });
        esperaPeso(r);
        salva(r, QStringLiteral("TF_PesagemDesossaRetorno"));

        // The dialog takes the return screen by reference, so `r` must stay alive and open until
        // the dialog closes.
        screens::TF_PesagemDesossaRetornoEstorno estorno(r);
        salva(estorno, QStringLiteral("TF_PesagemDesossaRetornoEstorno"));
        estorno.close();
        r.close();
    });
}

} // namespace quelt::tools
