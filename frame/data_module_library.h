#pragma once

#include <QObject>
#include <QString>
#include <utility>
#include <vector>

#include "frame/language_dispatcher.h"
#include "platform/sql/database.h"

namespace quelt::frame {

// The shared data module: the one connection every screen uses
// ("Data_Base") and the translation dispatcher.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* parent = nullptr);
    ~TDataModule_Library() override;

    quelt::sql::Database Database1{QStringLiteral("Data_Base")};
    LanguageDispatcher siLangDispatcher_Main;

    // At creation: Qt's own texts for language 1 when their file is beside
    // the host program.
    void DataModuleCreate();

    // Adopts the host's session: closes every dataset and the connection,
    // attaches the host's handle, replaces the parameter list by the rows
    // the host left in the session table, keeps the session's package
    // variables (for a connection that replaces a lost one) and selects the
    // language. On a database error the connection stays attached with its
    // previous parameters and language, the host's rows stay where they
    // were, and the error goes on to the caller.
    //
    // When the connection is lost later (the server restarted, the session
    // was ended) Database1 replaces it at its next statement with one of
    // its own, opened with the host's parameters, prepared by
    // Database1AfterConnect and given the kept package variables again.
    void SyncWithHost(pg_conn* hostConnection);

    // The rows of quelt.quelt_session named "*BDE*..." left by the host on
    // this session, as lines NAME=VALUE in n_value order; they are deleted
    // in the same statement, so they are read once. Only the parameters the
    // module reads become lines (ParametroAceito); the others are dropped.
    QString LeParametrosSessao();

    // A parameter the module takes from the host's rows: "LANGUAGE",
    // "DEFAULT COMPANY" and the keywords that tune how its connections wait
    // (sql::IsConnectionTuning). Where its connections go, as
    // whom and with which password comes from the host's connection itself,
    // never from a row.
    static bool ParametroAceito(const QString& name);

    // The package variables of the current session that the module reads
    // (the company, the edit permission flags), those that are set.
    std::vector<std::pair<QString, QString>> VariaveisPacoteSessao();

    // Prepares a connection the module opened itself: the module's role,
    // the session settings and the company of "DEFAULT COMPANY" (or 1).
    static void Database1AfterConnect(quelt::sql::Database& database);

    // Makes a company current for the session.
    void SetEmpresa(qint64 codigoEmpresa);

    // "DEFAULT COMPANY" -> company number: empty or not a number gives 1.
    static qint64 CompanyFromParameter(const QString& value);
};

} // namespace quelt::frame
