#include "frame/data_module_library.h"

#include "frame/shared_routines.h"

#include "platform/sql/query.h"

namespace quelt::frame {
namespace {

const QString kSessionPrefix = QStringLiteral("*BDE*");

} // namespace

TDataModule_Library::TDataModule_Library(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1.AfterConnect = &TDataModule_Library::Database1AfterConnect;
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    Database1.Close();  // never closes a handle it adopted
}

void TDataModule_Library::DataModuleCreate()
{
    siLangDispatcher_Main.SetActiveLanguage(LanguageDispatcher::Portuguese);
}

void TDataModule_Library::SyncWithHost(pg_conn* hostConnection)
{
    Database1.CloseDataSets();
    Database1.Close();
    Database1.AttachHandle(hostConnection);
    const QString parameters = LeParametrosSessao();
    // The parameter list may only change while the connection is closed.
    Database1.DetachHandle();
    Database1.SetParams(parameters.isEmpty() ? QStringList() : parameters.split(QLatin1Char('\n')));
    Database1.AttachHandle(hostConnection);
    siLangDispatcher_Main.SetActiveLanguage(
        LanguageDispatcher::LanguageFromParameter(Database1.ParamValue(QStringLiteral("LANGUAGE"))));
}

QString TDataModule_Library::LeParametrosSessao()
{
    // quelt_session is shared by every session of the server; the host's
    // rows are the ones written on its own connection (the backend pid the
    // column defaults to). Reading and deleting in one statement consumes
    // them exactly once.
    sql::Query q(Database1);
    q.SQL() << QStringLiteral("WITH consumidas AS (")
            << QStringLiteral("  DELETE FROM quelt.quelt_session")
            << QStringLiteral("   WHERE name LIKE '*BDE*%' AND id_sessao = pg_backend_pid()")
            << QStringLiteral("  RETURNING name, n_value, c_value)")
            << QStringLiteral("SELECT name, c_value FROM consumidas ORDER BY n_value");
    q.Open();
    QStringList lines;
    for (q.First(); !q.Eof(); q.Next()) {
        QString name = q.FieldByName(QStringLiteral("NAME")).AsString();
        name.remove(kSessionPrefix);
        lines << name + QLatin1Char('=') + q.FieldByName(QStringLiteral("C_VALUE")).AsString();
    }
    return lines.join(QLatin1Char('\n'));
}

void TDataModule_Library::Database1AfterConnect(sql::Database& database)
{
    frame::PreparaSessaoModulo(database);
}

void TDataModule_Library::SetEmpresa(double codigoEmpresa)
{
    frame::SetEmpresa(Database1, codigoEmpresa);
}

double TDataModule_Library::CompanyFromParameter(const QString& value)
{
    bool ok = false;
    const double n = value.trimmed().toDouble(&ok);
    return ok ? n : 1;
}

} // namespace quelt::frame
