/*
 * Stands in for the list by keeping three queries open on one order: the order, its production
 * line and the line's company parameters. The getters read the current rows, so what they answer
 * changes as soon as MoveParaOrdem succeeds.
 */
#include "screens/station/core/contexto_lista_ordem.h"

#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "screens/station/core/confirmacao_queries.h"
#include "screens/station/core/valores.h"

namespace quelt::station {

ContextoListaOrdem::ContextoListaOrdem(sql::Database& db, qint64 idOrdemProducao, QString nomeTerminal)
    : db_(db),
      nomeTerminal_(std::move(nomeTerminal)),
      ordem_(std::make_unique<sql::Query>(db)),
      linha_(std::make_unique<sql::Query>(db)),
      parametros_(std::make_unique<sql::Query>(db))
{
    ordem_->SetSQL(ConfirmacaoQueries::OrdemLista());
    linha_->SetSQL(ConfirmacaoQueries::LinhaLista());
    parametros_->SetSQL(ConfirmacaoQueries::ParametrosLista());
    // The SQL has to be set first, because this call binds and opens all three queries.
    if (!MoveParaOrdem(idOrdemProducao))
        throw sql::SqlError(QStringLiteral("Ordem de produção %1 não existe").arg(idOrdemProducao));
}

// Defined here because the header only forward-declares sql::Query, and unique_ptr needs the
// complete type to delete it.
ContextoListaOrdem::~ContextoListaOrdem() = default;

bool ContextoListaOrdem::MoveParaOrdem(qint64 idOrdemProducao)
{
    ordem_->Close();
    ordem_->ParamByName(QStringLiteral("ID_ORDEM_PRODUCAO")).SetAsInteger(idOrdemProducao);
    ordem_->Open();
    if (ordem_->IsEmpty())
        return false;
    linha_->Close();
    // Each query feeds the next: the order row gives the line, the line row gives the company. The
    // opening order cannot change.
    linha_->ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).SetAsInteger(ValorId(*ordem_, QStringLiteral("ID_LINHA_PRODUCAO")));
    linha_->Open();
    parametros_->Close();
    parametros_->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(ValorId(*linha_, QStringLiteral("CODIGO_EMPRESA")));
    parametros_->Open();
    return true;
}

QVariant ContextoListaOrdem::Linha(const QString& campo) const
{
    return Valor(*linha_, campo);
}

QVariant ContextoListaOrdem::Ordem(const QString& campo) const
{
    return Valor(*ordem_, campo);
}

QVariant ContextoListaOrdem::Parametro(const QString& campo) const
{
    return Valor(*parametros_, campo);
}

QVariant ContextoListaOrdem::ParametroBalanca(const QString&) const
{
    return {};
}

QDate ContextoListaOrdem::Data() const
{
    const QVariant data = Valor(*ordem_, QStringLiteral("DATA"));
    // An order without a date counts as produced today; otherwise the time part is dropped.
    return data.isNull() ? QDate::currentDate() : data.toDateTime().date();
}

} // namespace quelt::station
