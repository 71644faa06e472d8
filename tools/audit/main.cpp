// quelt-audit: the conservation audit of the deboning room's stock. Lists
// every violation with the ids involved (a unit consumed twice, a consumed
// unit no weighing consumed, a reversal that left movements or a consumed
// unit, a quarter without its weighing or with a unit not its own, a
// weighing naming a unit that does not exist, a number taken twice in an
// order, a return heavier than its box, a pallet or hook rack recorded in
// part), as text or as one JSON line. Read-only: run it at any time.
//
//   quelt-audit [--db CONNINFO] [--json]
//
// Exit status: 0 nothing found, 1 violations found, 2 bad usage,
// 3 the database could not be audited.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include "platform/sql/command_line_conninfo.h"
#include "platform/sql/database.h"
#include "platform/sql/sql_error.h"
#include "tools/audit/auditoria_estoque.h"
#include "tools/common/command_line.h"

using namespace quelt;
using quelt::tools::err;
using quelt::tools::usage;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quelt-audit"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The conservation audit of the stock: every unit consumed once, nothing created twice, "
                       "nothing deleted that is still named. Exit status 1 when anything is found."));
    parser.addHelpOption();
    const QCommandLineOption dbOpt(QStringLiteral("db"),
                                   QStringLiteral("libpq connection string without a password (default: the PG* environment)."),
                                   QStringLiteral("CONNINFO"));
    const QCommandLineOption jsonOpt(QStringLiteral("json"), QStringLiteral("Print one JSON line instead of text."));
    parser.addOptions({dbOpt, jsonOpt});
    parser.process(app);
    if (!parser.positionalArguments().isEmpty())
        return usage(parser, QStringLiteral("no arguments are taken"));

    std::vector<std::pair<QString, QString>> conexao;
    if (parser.isSet(dbOpt)) {
        sql::CommandLineConninfo c = sql::ReadCommandLineConninfo(parser.value(dbOpt));
        if (c.check != sql::ConninfoCheck::Valid)
            return usage(parser, QStringLiteral("--db: ") + c.message);
        conexao = std::move(c.keywords);
    }

    std::vector<tools::Violacao> violacoes;
    try {
        sql::Database db(QStringLiteral("Auditoria"));
        db.OpenWith(conexao);
        violacoes = tools::AuditaEstoque(db);
    } catch (const sql::SqlError& e) {
        err() << "database: " << e.message() << '\n';
        return 3;
    }
    QTextStream out(stdout);
    if (parser.isSet(jsonOpt))
        out << tools::JsonAuditoria(violacoes) << '\n';
    else
        out << tools::TextoAuditoria(violacoes);
    return violacoes.empty() ? 0 : 1;
}
