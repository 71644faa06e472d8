// quelt-label-print: prints one label layout from the command line, through
// the module's engines and destinations, for setting up printers and layouts
// without a station.
//
//   quelt-label-print --layout ID --port DEST [--param NAME=VALUE]... [--db CONNINFO]
//                     [--company CODE] [--station NAME] [--resolution 1|2|3]
//   quelt-label-print --layout ID --preview FILE.png [the same options]
//
// With --preview nothing is printed: the label's printer commands, exactly
// as they would be sent, are drawn at the printer's resolution into
// FILE.png (a stream of several labels: FILE-2.png and on), with the
// commands the picture does not show listed beside it and on standard
// output; what printing writes (the layout's date of use) is undone.
//
// The connection is opened as the module opens its own (the module's role,
// day/month/year dates, the session company), so layouts read and print as
// they do at a station. A password never comes on the command line (every
// local user can read it there): it comes from PGPASSWORD, the password file
// or a service file.
//
// Exit status: 0 printed (or drawn), 1 not printed (the reason on stderr),
// 2 bad usage.

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <memory>

#include "labels/etiqueta_zpl.h"
#include "labels/label_messages.h"
#include "labels/label_routines.h"
#include "frame/shared_routines.h"
#include "frame/terminal_parametros.h"
#include "labels/layout_campos.h"
#include "labels/layout_pedido.h"
#include "labels/previa_etiqueta.h"
#include "labels/printer_output.h"
#include "labels/renderizador_zpl.h"
#include "platform/core/app_error.h"
#include "platform/print/qprinter_surface.h"
#include "platform/sql/command_line_conninfo.h"
#include "platform/sql/database.h"
#include "platform/sql/param.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/transaction.h"
#include "platform/sql/value_text.h"
#include "tools/common/command_line.h"

using namespace quelt;
using quelt::tools::err;
using quelt::tools::usage;
using namespace quelt::labels;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quelt-label-print"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints one label layout to a printer destination."));
    parser.addHelpOption();
    const QCommandLineOption layoutOpt(QStringLiteral("layout"), QStringLiteral("Layout id (quelt_ven.layout_exp)."), QStringLiteral("ID"));
    const QCommandLineOption portOpt(QStringLiteral("port"),
                                     QStringLiteral("Destination: a device or file, LPT1..4/COM1..4, GENERIC (spooler raw job), TSPRN/PRN (current printer)."),
                                     QStringLiteral("DEST"));
    const QCommandLineOption paramOpt(QStringLiteral("param"), QStringLiteral("A value of the layout's SQL (repeatable)."), QStringLiteral("NAME=VALUE"));
    const QCommandLineOption dbOpt(QStringLiteral("db"), QStringLiteral("libpq connection string without a password (default: the PG* environment)."), QStringLiteral("CONNINFO"));
    const QCommandLineOption companyOpt(QStringLiteral("company"), QStringLiteral("Session company code (default: 1, as the module)."), QStringLiteral("CODE"));
    const QCommandLineOption stationOpt(QStringLiteral("station"), QStringLiteral("Terminal name (default: this computer's)."), QStringLiteral("NAME"));
    const QCommandLineOption resolutionOpt(QStringLiteral("resolution"),
                                           QStringLiteral("Template resolution 1 (203 dpi), 2 (300) or 3 (600); default: the terminal's."),
                                           QStringLiteral("N"));
    const QCommandLineOption previewOpt(QStringLiteral("preview"),
                                        QStringLiteral("Draw the label's printer commands into a PNG file instead of printing."),
                                        QStringLiteral("FILE.png"));
    parser.addOptions({layoutOpt, portOpt, paramOpt, dbOpt, companyOpt, stationOpt, resolutionOpt, previewOpt});
    parser.process(app);

    const std::optional<qint64> id = sql::IdFromText(parser.value(layoutOpt));
    if (!id)
        return usage(parser, QStringLiteral("--layout ID is required"));
    const qint64 layoutId = *id;
    const QString preview = parser.value(previewOpt);
    if (parser.isSet(previewOpt) && (preview.isEmpty() || !preview.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)))
        return usage(parser, QStringLiteral("--preview wants a FILE.png"));
    const QString port = preview.isEmpty() ? parser.value(portOpt) : QStringLiteral("preview");
    if (port.isEmpty())
        return usage(parser, QStringLiteral("--port DEST is required"));
    QList<std::pair<QString, QString>> values;
    for (const QString& p : parser.values(paramOpt)) {
        const qsizetype eq = p.indexOf(QLatin1Char('='));
        if (eq <= 0)
            return usage(parser, QStringLiteral("--param wants NAME=VALUE, not \"%1\"").arg(p));
        values.append({p.left(eq).trimmed(), p.mid(eq + 1)});
    }
    const QString station = parser.isSet(stationOpt) ? parser.value(stationOpt) : quelt::frame::NomeEstacao();
    std::vector<std::pair<QString, QString>> keywords;
    if (parser.isSet(dbOpt)) {
        sql::CommandLineConninfo conninfo = sql::ReadCommandLineConninfo(parser.value(dbOpt));
        if (conninfo.check != sql::ConninfoCheck::Valid)
            return usage(parser, QStringLiteral("--db: ") + conninfo.message);
        keywords = std::move(conninfo.keywords);
    }
    bool companyOk = true;
    if (parser.isSet(companyOpt))
        parser.value(companyOpt).toDouble(&companyOk);
    if (!companyOk)
        return usage(parser, QStringLiteral("--company wants a company code"));

    bool failed = false;
    DefinirExibidorMensagens([&failed](const QString& text, int, bool) {
        failed = true;
        err() << text << '\n';
        err().flush();
    });
    print::InstallQPrinterSurface();

    try {
        sql::Database db;
        if (parser.isSet(companyOpt))
            db.SetParams({QStringLiteral("DEFAULT COMPANY=%1").arg(parser.value(companyOpt))});
        db.AfterConnect = &quelt::frame::PreparaSessaoModulo;
        db.OpenWith(keywords);

        LayoutEtiqueta layout;
        if (!LerLayoutEtiqueta(db, layoutId, layout)) {
            err() << QStringLiteral("Verifique a existência do Layout Informado(%1)!").arg(parser.value(layoutOpt)) << '\n';
            return 1;
        }
        // A preview keeps what would be sent and undoes what printing writes.
        std::unique_ptr<CapturaEtiquetas> captura;
        std::unique_ptr<sql::Transaction> desfeita;
        if (!preview.isEmpty()) {
            captura = std::make_unique<CapturaEtiquetas>();
            desfeita = std::make_unique<sql::Transaction>(db);
        }
        bool printed = false;
        if (layout.novoLayout == 1) {
            TParametrosEtiquetaList list;
            for (const auto& [name, value] : values)
                list.Add(TParametrosEtiqueta{name, value, tdTexto});  // the server reads each as its column needs
            printed = ImprimirEtiquetaZPL(list, port, layoutId, db, station, parser.value(resolutionOpt));
        } else {
            auto bind = [&values](sql::Param& p) {
                for (const auto& [name, value] : values)
                    if (name.compare(p.Name(), Qt::CaseInsensitive) == 0) {
                        p.SetAsString(value);
                        return true;
                    }
                return false;
            };
            QString box;
            for (const auto& [name, value] : values)
                if (name.compare(QLatin1String("NUMERO_CAIXA"), Qt::CaseInsensitive) == 0)
                    box = value;
            bool direct = false;
            printed = ImprimirLayoutCampos(db, layout, box.isEmpty() ? QStringLiteral("ferramenta") : box, port, bind, direct);
        }
        if (!printed || failed)
            return 1;
        if (!preview.isEmpty()) {
            desfeita.reset();
            const QString resolucao = parser.isSet(resolutionOpt) ? parser.value(resolutionOpt)
                                                                  : ResolucaoImpressoraTerminal(db, station);
            RenderizadorZpl renderizador(RenderizadorZpl::DpiDaResolucao(resolucao));
            for (const QByteArray& grf : ArquivosGrfDoLayout(db, layoutId))
                renderizador.ArmazenaGraficos(grf);
            const DesenhoZpl desenho = renderizador.Desenha(captura->Bytes());
            QTextStream out(stdout);
            if (desenho.etiquetas.isEmpty()) {
                for (const QString& linha : ListaDaPrevia(desenho, -1))
                    out << linha << '\n';
                err() << "nothing to draw: the layout's commands hold no label (^XA ... ^XZ)\n";
                return 1;
            }
            const QFileInfo destino(preview);
            for (int i = 0; i < desenho.etiquetas.size(); ++i) {
                const QString arquivo = i == 0 ? preview
                                               : destino.path() + QLatin1Char('/') + destino.completeBaseName()
                                                     + QStringLiteral("-%1.png").arg(i + 1);
                const QStringList lista = ListaDaPrevia(desenho, i);
                if (!ImagemComLista(desenho.etiquetas[i], lista).save(arquivo, "PNG")) {
                    err() << "cannot write " << arquivo << '\n';
                    return 1;
                }
                out << arquivo << " (" << renderizador.Dpi() << " dpi)\n";
                for (const QString& linha : lista)
                    out << "  " << linha << '\n';
            }
            return 0;
        }
        QTextStream(stdout) << "printed layout " << parser.value(layoutOpt) << " to " << port << '\n';
        return 0;
    } catch (const AppError& e) {
        err() << e.message() << '\n';
    } catch (const sql::SqlError& e) {
        err() << e.message() << " [" << e.sqlState() << "] " << e.statement() << '\n';
    } catch (const std::exception& e) {
        err() << e.what() << '\n';
    }
    return 1;
}
