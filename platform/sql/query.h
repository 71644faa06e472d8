#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

#include "platform/sql/database.h"
#include "platform/sql/dataset.h"
#include "platform/sql/param.h"
#include "platform/sql/statement_text.h"

namespace quelt::sql {

// Statements that write a query's changed records: named parameters take
// the record's values (":NAME") and its values before the change (":OLD_NAME").
struct UpdateStatements {
    QString insertSQL;
    QString modifySQL;
    QString deleteSQL;
};

// Values of named parameters, by name.
using BoundValues = std::vector<std::pair<QString, QVariant>>;

// A statement with the values of its parameters, for code that hands a
// statement to another to run (a lookup dialog lists what it is given).
// A bare text converts to a statement without values.
struct BoundStatement {
    BoundStatement(QString sqlText, BoundValues bound = {}) : text(std::move(sqlText)), values(std::move(bound)) {}
    BoundStatement(const char* sqlText) : text(QString::fromUtf8(sqlText)) {}
    QString text;
    BoundValues values;
};

// A statement on a database, kept as lines of text so screens can edit
// marker lines, with named parameters always sent as binds, and, when it
// returns rows, the dataset interface over them.
class Query : public Dataset {
public:
    explicit Query(Database& database);
    ~Query() override;

    Database& DB() const;

    // The statement text, one entry per line. Changing it takes effect at
    // the next Open/ExecSQL; parameters keep their values by name.
    QStringList& SQL() { return sql_; }
    const QStringList& SQL() const { return sql_; }
    void SetSQL(const QString& text);
    QString Text() const { return sql_.join(QLatin1Char('\n')); }

    quelt::sql::Params& Params();
    Param& ParamByName(const QString& name);
    Param* FindParam(const QString& name);
    // Gives each named parameter its value (a null or invalid variant binds
    // a null); throws SqlError for a name the statement does not have.
    void Bind(const BoundValues& values);
    int ParamCount();

    // Keeps the statement prepared on the server, so running it again skips
    // parsing and planning (for statements run over and over, such as a
    // list refreshed all day). Re-prepared when the text or the parameter
    // types change, or on another connection.
    void Prepare();
    void UnPrepare();
    bool Prepared() const { return prepared_; }

    // The columns the statement would return (names and server types, as
    // Open would define them), from the server's description of the
    // prepared statement: nothing is run, so the statement has no effect.
    std::vector<FieldDef> Describe();
    // The same with the type the server gives each parameter ($1..$n, in
    // the order of Params()), inferred where the statement left it open.
    struct Description {
        std::vector<FieldDef> columns;
        std::vector<unsigned> parameterTypes;
    };
    Description DescribeStatement();

    // Runs the statement and keeps the rows it returns.
    void Open();
    // Runs the statement; returns the number of rows it touched.
    int ExecSQL();
    void Close() override;
    int RowsAffected() const { return rowsAffected_; }

    // Statements used to write posted records (immediately, or through
    // ApplyUpdates with cached updates).
    void SetUpdateStatements(const UpdateStatements& statements) { update_ = statements; }
    const UpdateStatements& GetUpdateStatements() const { return update_; }

protected:
    QVariant sourceValue(int sourceRow, int column) const override;
    bool sourceIsNull(int sourceRow, int column) const override;
    QString sourceString(int sourceRow, int column) const override;
    void applyChange(ChangeKind kind, const std::vector<QVariant>& oldValues,
                     const std::vector<QVariant>& newValues) override;

private:
    friend class Database;
    void prepare();
    ResultPtr run();

    Database* db_;
    QStringList sql_;
    QString parsedFrom_;
    ParsedStatement parsed_;
    quelt::sql::Params params_;
    ResultPtr result_;
    bool prepared_ = false;
    std::string statementName_;         // empty until prepared on the server
    QString statementText_;             // text it was prepared from
    std::vector<unsigned> statementTypes_;
    quint64 statementGeneration_ = 0;
    int rowsAffected_ = 0;
    UpdateStatements update_;
};

} // namespace quelt::sql
