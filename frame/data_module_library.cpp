#include "frame/data_module_library.h"

#include "frame/data_module_queries.h"
#include "frame/shared_routines.h"

#include "platform/sql/connection_keywords.h"
#include "platform/sql/query.h"
#include "platform/sql/value_text.h"

namespace quelt::frame {
namespace {

const QString kSessionPrefix = QStringLiteral("*BDE*");

} // namespace

TDataModule_Library::TDataModule_Library(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1.AfterConnect = &TDataModule_Library::Database1AfterConnect;
    // A lost connection (the server restarted) is replaced with the host's
    // parameters at the next statement, so the station goes on without
    // restarting the module.
    Database1.SetReconnects(true);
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
    // Reading the package variables changes nothing: it goes first, so that
    // a failure there leaves the host's rows in place. Consuming them is
    // the last statement.
    const auto variaveis = VariaveisPacoteSessao();
    const QString parameters = LeParametrosSessao();
    // The parameter list may only change while the connection is closed.
    Database1.DetachHandle();
    Database1.SetParams(parameters.isEmpty() ? QStringList() : parameters.split(QLatin1Char('\n')));
    Database1.AttachHandle(hostConnection);
    Database1.ForgetSessionSettings();
    for (const auto& [nome, valor] : variaveis)
        Database1.KeepSessionSetting(nome, valor);
    siLangDispatcher_Main.SetActiveLanguage(
        LanguageDispatcher::LanguageFromParameter(Database1.ParamValue(QStringLiteral("LANGUAGE"))));
}

bool TDataModule_Library::ParametroAceito(const QString& name)
{
    const QString n = name.trimmed();
    return n.compare(QLatin1String("LANGUAGE"), Qt::CaseInsensitive) == 0
        || n.compare(QLatin1String("DEFAULT COMPANY"), Qt::CaseInsensitive) == 0
        || sql::IsConnectionTuning(n);
}

QString TDataModule_Library::LeParametrosSessao()
{
    sql::Query q(Database1);
    q.SetSQL(DataModuleQueries::ParametrosSessao());
    q.Open();
    QStringList lines;
    for (q.First(); !q.Eof(); q.Next()) {
        QString name = q.FieldByName(QStringLiteral("NAME")).AsString();
        name.remove(kSessionPrefix);
        // Consumed all the same: a row the module does not take must not
        // wait for a later reader.
        if (ParametroAceito(name))
            lines << name + QLatin1Char('=') + q.FieldByName(QStringLiteral("C_VALUE")).AsString();
    }
    return lines.join(QLatin1Char('\n'));
}

std::vector<std::pair<QString, QString>> TDataModule_Library::VariaveisPacoteSessao()
{
    sql::Query q(Database1);
    q.SetSQL(DataModuleQueries::VariaveisPacoteSessao());
    q.Open();
    std::vector<std::pair<QString, QString>> variaveis;
    for (q.First(); !q.Eof(); q.Next())
        if (!q.FieldByName(QStringLiteral("VALOR")).IsNull())
            variaveis.emplace_back(q.FieldByName(QStringLiteral("NOME")).AsString(),
                                   q.FieldByName(QStringLiteral("VALOR")).AsString());
    return variaveis;
}

void TDataModule_Library::Database1AfterConnect(sql::Database& database)
{
    frame::PreparaSessaoModulo(database);
}

void TDataModule_Library::SetEmpresa(qint64 codigoEmpresa)
{
    frame::SetEmpresa(Database1, codigoEmpresa);
}

qint64 TDataModule_Library::CompanyFromParameter(const QString& value)
{
    return sql::IdFromText(value).value_or(1);
}

} // namespace quelt::frame
