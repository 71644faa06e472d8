// Writes the weighing report of one production order as a PDF, and
// optionally a picture of its preview window, from the database the PG*
// environment reaches. Used to look at the report without the host.
//
//   relatorio_pesagem --empresa 1 --ordem 500 --data 14/12/2026
//                     [--sintetico] [--sem-quebra] --pdf out.pdf [--preview out.png] [--tela out.png]
//
// It draws with Qt's GUI classes, which need a display: without one (no
// DISPLAY, WAYLAND_DISPLAY nor QT_QPA_PLATFORM) it says so and ends with
// exit code 3 instead of Qt aborting; QT_QPA_PLATFORM=offscreen writes the
// files without a display.
//
// Exit codes: 0 done, 1 an error, 2 nothing to print, 3 no display.

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>

#include "platform/report/report_document.h"
#include "platform/sql/database.h"
#include "platform/ui/dialog_service.h"
#include "frame/shared_routines.h"
#include "screens/production/report/relatorio_pesagem_desossa.h"
#include "screens/production/report/tf_pesagem_desossa_impressao.h"
#include "screens/production/report/tf_preview.h"

namespace {

// Grabs the preview as it opens instead of waiting for the operator.
class GrabPreview : public quelt::ui::DialogResponder {
public:
    explicit GrabPreview(QString file) : file_(std::move(file)) {}
    quelt::ui::DialogAnswer answer(const quelt::ui::DialogRequest& request) override
    {
        if (request.screen != nullptr) {
            request.screen->resize(1366, 768);
            request.screen->show();
            QApplication::processEvents();
            request.screen->grab().save(file_);
            request.screen->hide();
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(request.text));
        }
        return {};
    }

private:
    QString file_;
};

} // namespace

// Whether Qt has a window system to open: a platform chosen by the
// environment, or an X or Wayland display.
bool temTela()
{
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    return false;
}

int main(int argc, char** argv)
{
    if (!temTela()) {
        std::fprintf(stderr, "quelt-relatorio-pesagem: no display (DISPLAY or WAYLAND_DISPLAY); "
                             "run it with QT_QPA_PLATFORM=offscreen to write the files without one\n");
        return 3;
    }
    QApplication app(argc, argv);
    QCommandLineParser args;
    args.addHelpOption();
    args.addOptions({{"empresa", "company code", "code", "1"},
                     {"ordem", "production order id", "id"},
                     {"data", "date of the order list (dd/mm/yyyy)", "date"},
                     {"sintetico", "summary report"},
                     {"sem-quebra", "no break by carcass quality"},
                     {"pdf", "PDF file to write", "file"},
                     {"preview", "picture of the preview window to write", "file"},
                     {"tela", "picture of the report screen to write", "file"}});
    args.process(app);

    quelt::production::ParametrosRelatorioPesagem p;
    p.codigoEmpresa = args.value("empresa").toDouble();
    p.ordemProducao = args.value("ordem").toDouble();
    p.dataDesossa = QDate::fromString(args.value("data"), QStringLiteral("dd/MM/yyyy"));
    p.quebraQualidade = !args.isSet("sem-quebra");
    p.tipo = args.isSet("sintetico") ? quelt::production::TipoRelatorioPesagem::Sintetico
                                     : quelt::production::TipoRelatorioPesagem::Analitico;
    try {
        quelt::sql::Database db;
        db.OpenWith({});
        quelt::production::RelatorioPesagemDesossa relatorio(db, quelt::frame::LogotipoEmpresa);
        if (!relatorio.Abre(p)) {
            std::fprintf(stderr, "Não há nada a ser impresso!!!\n");
            return 2;
        }
        if (args.isSet("pdf") && !quelt::report::writePdf(relatorio.Gera(), args.value("pdf"))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(args.value("pdf")));
            return 1;
        }
        if (args.isSet("preview")) {
            GrabPreview grab(args.value("preview"));
            quelt::ui::DialogService::instance().setResponder(&grab);
            quelt::production::TF_Preview preview;
            preview.Execute(relatorio.RelatorioEscolhido());
            quelt::ui::DialogService::instance().setResponder(nullptr);
        }
        if (args.isSet("tela")) {
            quelt::production::TF_PesagemDesossaImpressao tela(
                [&p] { return quelt::production::ContextoListaPesagem{p.codigoEmpresa, p.ordemProducao, p.dataDesossa}; },
                db, quelt::frame::LogotipoEmpresa);
            tela.resize(640, 360);
            tela.show();
            QApplication::processEvents();
            tela.grab().save(args.value("tela"));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
