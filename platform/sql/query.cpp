/*
 * Runs a statement with named parameters through libpq and serves its rows as a dataset. The text
 * is parsed on demand by prepare(), which compares it with parsedFrom_, so parameter access and
 * execution pick up edited lines by themselves. Open and ExecSQL both go through run(), which
 * either passes the text to the database or keeps a named server statement. After Open, result_
 * holds the rows and the source methods decode cells when asked. Record changes come back through
 * applyChange, which runs the update statement for that kind of change.
 */
#include "platform/sql/query.h"

#include <libpq-fe.h>

#include <atomic>

#include "platform/sql/sql_error.h"
#include "platform/sql/value_text.h"

namespace quelt::sql {

Query::Query(Database& database) : db_(&database)
{
    db_->registerDataset(this);
}

Query::~Query()
{
    // With a null db_ there is nothing left to release or unregister from.
    if (db_) {
        UnPrepare();
        db_->unregisterDataset(this);
    }
}

void Query::Prepare()
{
    prepared_ = true;
}

void Query::UnPrepare()
{
    prepared_ = false;
    // A statement name is known only on the connection that prepared it, so after a reconnect the
    // name is just forgotten.
    if (!statementName_.empty() && db_ && db_->generation() == statementGeneration_)
        db_->releaseStatement(statementName_);
    statementName_.clear();
}

Database& Query::DB() const
{
    if (!db_)
        throw SqlError(QStringLiteral("The query's database no longer exists"));
    return *db_;
}

void Query::SetSQL(const QString& text)
{
    sql_ = text.split(QLatin1Char('\n'));
}

void Query::prepare()
{
    QString text = Text();
    // An empty text equals a null QString, so the null test makes the first call parse even
    // without text. parsedFrom_ is set last, so a parse that throws is tried again.
    if (text == parsedFrom_ && !parsedFrom_.isNull())
        return;
    parsed_ = ParseStatement(text);
    params_.Rebuild(parsed_.paramNames);
    parsedFrom_ = std::move(text);
}

quelt::sql::Params& Query::Params()
{
    prepare();
    return params_;
}

Param& Query::ParamByName(const QString& name)
{
    prepare();
    if (Param* p = params_.Find(name))
        return *p;
    throw SqlError(QStringLiteral("Parameter '%1' not found").arg(name), QString(), SqlError::firstLine(Text()));
}

Param* Query::FindParam(const QString& name)
{
    prepare();
    return params_.Find(name);
}

void Query::Bind(const BoundValues& values)
{
    for (const auto& [name, value] : values)
        ParamByName(name).SetValue(value);
}

int Query::ParamCount()
{
    prepare();
    return params_.Count();
}

ResultPtr Query::run()
{
    prepare();
    Database& db = DB();
    if (!prepared_)
        return db.executePrepared(parsed_.serverText, parsed_.paramNames, params_, parsedFrom_);

    // A lost connection is replaced first: what was prepared is known only
    // on the connection it was prepared on.
    db.requireUsable(parsedFrom_);
    // Worked out for each run, because setting a parameter again can change its type, for instance
    // from integer to text, and a prepared statement has its types fixed.
    const std::vector<unsigned> types = db.parameterTypes(parsed_.paramNames, params_);
    const bool stale = statementName_.empty() || statementText_ != parsedFrom_ || statementTypes_ != types ||
                       statementGeneration_ != db.generation();
    if (stale) {
        if (!statementName_.empty() && statementGeneration_ == db.generation())
            db.releaseStatement(statementName_);
        // The counter is shared by all queries, so two on one connection get different names, such
        // as quelt_q1 and quelt_q2.
        static std::atomic<quint64> counter{0};
        const std::string name = "quelt_q" + std::to_string(++counter);
        // Cleared before preparing, so a failure leaves no name behind and the next run prepares
        // again.
        statementName_.clear();
        db.prepareStatement(name, parsed_.serverText, types, parsedFrom_);
        statementName_ = name;
        statementText_ = parsedFrom_;
        statementTypes_ = types;
        statementGeneration_ = db.generation();
    }
    return db.executeStatement(statementName_, parsed_.paramNames, params_, parsedFrom_);
}

namespace {

std::vector<FieldDef> fieldDefsOf(PGresult* r)
{
    const int columns = PQnfields(r);
    std::vector<FieldDef> defs;
    defs.reserve(columns);
    for (int c = 0; c < columns; ++c) {
        FieldDef def;
        def.serverName = QString::fromUtf8(PQfname(r, c));
        def.name = def.serverName.toUpper();
        def.typeOid = PQftype(r, c);
        def.kind = KindForTypeOid(def.typeOid);
        // For varchar and char, PostgreSQL's modifier is the length plus 4: varchar(20) reports
        // 24, giving size 20. Without a length it is -1 and size stays 0.
        const int mod = PQfmod(r, c);
        if (def.kind == FieldKind::Text && mod > 4)
            def.size = mod - 4;
        defs.push_back(std::move(def));
    }
    return defs;
}

} // namespace

std::vector<FieldDef> Query::Describe()
{
    return DescribeStatement().columns;
}

Query::Description Query::DescribeStatement()
{
    prepare();
    Database& db = DB();
    const ResultPtr description =
        db.describeStatement(parsed_.serverText, db.parameterTypes(parsed_.paramNames, params_), parsedFrom_);
    Description d;
    d.columns = fieldDefsOf(description.get());
    for (int i = 0; i < PQnparams(description.get()); ++i)
        d.parameterTypes.push_back(PQparamtype(description.get(), i));
    return d;
}

void Query::Open()
{
    if (Active())
        return;
    ResultPtr result = run();
    PGresult* r = result.get();
    if (PQresultStatus(r) != PGRES_TUPLES_OK)
        throw SqlError(QStringLiteral("The statement returned no rows to open"), QString(),
                       SqlError::firstLine(parsedFrom_));
    std::vector<FieldDef> defs = fieldDefsOf(r);
    // Must be in place before setStructure, because the source methods read the rows from result_.
    result_ = std::move(result);
    rowsAffected_ = PQntuples(r);
    setStructure(std::move(defs), PQntuples(r));
}

int Query::ExecSQL()
{
    ResultPtr result = run();
    const char* tuples = PQcmdTuples(result.get());
    // PQcmdTuples gives "3" after an update of three rows and an empty string for commands without
    // a count, which becomes 0.
    rowsAffected_ = tuples && *tuples ? std::atoi(tuples) : 0;
    return rowsAffected_;
}

void Query::Close()
{
    // The base closes first, while the rows its records refer to still exist.
    Dataset::Close();
    result_.reset();
}

QVariant Query::sourceValue(int sourceRow, int column) const
{
    PGresult* r = result_.get();
    if (PQgetisnull(r, sourceRow, column))
        return {};
    const FieldDef& def = FieldDefs()[column];
    return ParseServerText(PQgetvalue(r, sourceRow, column), PQgetlength(r, sourceRow, column), def.kind,
                           def.typeOid);
}

bool Query::sourceIsNull(int sourceRow, int column) const
{
    return PQgetisnull(result_.get(), sourceRow, column);
}

QString Query::sourceString(int sourceRow, int column) const
{
    PGresult* r = result_.get();
    if (PQgetisnull(r, sourceRow, column))
        return {};
    const FieldKind kind = FieldDefs()[column].kind;
    // The server's text already serves as the string for these kinds, so no variant is built.
    if (kind == FieldKind::Text || kind == FieldKind::Other || kind == FieldKind::Integer)
        return QString::fromUtf8(PQgetvalue(r, sourceRow, column), PQgetlength(r, sourceRow, column));
    return ValueToString(sourceValue(sourceRow, column), kind);
}

void Query::applyChange(ChangeKind kind, const std::vector<QVariant>& oldValues,
                        const std::vector<QVariant>& newValues)
{
    const QString& sql = kind == ChangeKind::Insert ? update_.insertSQL
                         : kind == ChangeKind::Modify ? update_.modifySQL
                                                      : update_.deleteSQL;
    if (sql.trimmed().isEmpty())
        return;  // no statement: the change stays local
    const ParsedStatement parsed = ParseStatement(sql);
    quelt::sql::Params params;
    for (const QString& name : parsed.paramNames) {
        const bool old = name.startsWith(QLatin1String("OLD_"));
        // :OLD_PRICE reads the old value of PRICE; if there is no field PRICE, it is looked up as
        // a field named OLD_PRICE.
        int column = FieldIndex(old ? name.mid(4) : name);
        const bool useOld = old && column >= 0;
        if (!useOld)
            column = FieldIndex(name);
        if (column < 0)
            throw SqlError(QStringLiteral("Field '%1' not found for the update statement").arg(name), QString(),
                           SqlError::firstLine(sql));
        // When no new values are passed, plain names read the old ones too.
        const std::vector<QVariant>& source = useOld || newValues.empty() ? oldValues : newValues;
        const QVariant& v = source[column];
        Param& p = params.Add(name);
        // The type follows the column rather than the variant, so a null is typed as well.
        switch (FieldDefs()[column].kind) {
        case FieldKind::Integer:
            v.isNull() ? p.Clear(ParamType::Integer) : p.SetAsInteger(ValueToInteger(v));
            break;
        case FieldKind::Float:
        case FieldKind::Numeric:
            v.isNull() ? p.Clear(ParamType::Float) : p.SetAsFloat(ValueToFloat(v));
            break;
        case FieldKind::DateTime:
            v.isNull() ? p.Clear(ParamType::DateTime) : p.SetAsDateTime(ValueToDateTime(v));
            break;
        case FieldKind::Blob:
            v.isNull() ? p.Clear(ParamType::Blob) : p.SetAsBlob(v.toByteArray());
            break;
        default:
            v.isNull() ? p.Clear(ParamType::Text) : p.SetAsString(ValueToString(v, FieldKind::Other));
            break;
        }
    }
    DB().executePrepared(parsed.serverText, parsed.paramNames, params, sql);
}

} // namespace quelt::sql
