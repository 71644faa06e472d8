#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "labels/layout_select.h"

namespace quelt::sql {
class Database;
class Params;
class Query;
}

namespace quelt::labels {

// Runs what reads a layout's stored query. A layout's SQL is stored code
// that anyone allowed to edit layouts can change, so it never runs with the
// rights of whoever prints: it runs only inside quelt.consulta_layout, owned
// by the reading role quelt_layout_reader, which may read the schema family
// and nothing else (db/schema/150_layout_reader.sql); nobody else holds that
// role's rights. The reads run inside a savepoint (or a transaction of
// their own when none is open) with a time limit, PrazoConsultaLayout, and
// everything is rolled back to where it was, so whatever the query did is
// undone and the caller's settings come back. Rows already fetched stay
// with the caller's datasets. An error of the reads is rethrown after the
// rollback; a query that runs out of time is AppError saying so, so that a
// slow layout stops its own label, not every label after it.
void ComDireitosDeLeitura(sql::Database& db, const std::function<void()>& leitura);

// How long a layout's reads may take: the setting
// "Etiquetas/PrazoConsultaSegundos" of QSettings("Quelt", "PesagemDesossa")
// (10 s when absent or not positive), read once.
std::chrono::milliseconds PrazoConsultaLayout();
// What the operator is told when a layout's reads ran out of that time.
QString TextoPrazoConsultaLayout();

// The parameters a layout's data query names (upper case, in order), each
// without a value yet.
sql::Params ParametrosDaConsulta(const QString& sqlDados);

// A layout's data query made ready to run inside quelt.consulta_layout, the
// function owned by the reading role (db/schema/151_layout_query_function.sql),
// where the session's role cannot be changed even by a superuser's session.
// Its columns and its parameters' types come from the server's description
// of the query (never from running it) and are remembered per database,
// query text and parameter types.
class ConsultaLayout {
public:
    // Describes the query for parameters of the types `valores` has (a null
    // of no type lets the server infer it). Run it under ComDireitosDeLeitura.
    static ConsultaLayout De(sql::Database& db, const QString& sqlDados, const sql::Params& valores);
    // What De would give when it was described already for values of these
    // types, without asking the server; nothing otherwise.
    static std::optional<ConsultaLayout> Lembrada(sql::Database& db, const QString& sqlDados,
                                                  const sql::Params& valores);
    // Forgets what was described (tests, schema changes).
    static void Esquecer();

    const std::vector<ColunaDados>& Colunas() const { return colunas_; }
    const QStringList& Parametros() const { return parametros_; }

    // The query as a row source of another statement:
    // "QUELT.CONSULTA_LAYOUT(:SQL_LAYOUT, :VALORES_LAYOUT::TEXT[]) AS alias(columns)".
    QString Origem(const QString& alias) const;
    // Gives a statement built on Origem its two values: the query and the
    // values of its parameters (by name; a missing one is null).
    void Vincular(sql::Query& q, const sql::Params& valores) const;

private:
    QString sqlServidor_;    // the query reading its parameters from $1[k]
    QString definicao_;      // "name type, ..." of the columns
    QStringList parametros_;
    std::vector<ColunaDados> colunas_;
};

} // namespace quelt::labels
