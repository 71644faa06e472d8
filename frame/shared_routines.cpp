/*
 * Gives screens and workers their common database lookups, session setup and RFID tag binding,
 * plus two helpers that work on a query or dataset already at hand. A typical routine takes its
 * text from SharedRoutinesQueries, binds values by name, opens a local query and reads the first
 * row. Overloads without a connection forward to the one that takes it, passing the shared or
 * named database. Session setup has to run on a connection before routines that depend on its role
 * or company.
 */
#include "frame/shared_routines.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include "frame/shared_routines_queries.h"
#include "platform/core/app_error.h"
#include "platform/sql/clausula_in.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/transaction.h"
#include "platform/sql/value_text.h"

namespace quelt::frame {
namespace {

using Q = SharedRoutinesQueries;

// Table and column names are written in the program; refuse anything that
// is not a plain (optionally schema-qualified) identifier, so that a name
// can never change what the statement does.
const QString& requireIdentifier(const QString& name)
{
    // Accepts one name or two joined by a dot: "quelt_fis.empresa" passes, while an empty text,
    // "a.b.c" or "a b" raises. The name is returned so that the check can sit inside the argument
    // list that builds the statement.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)?$"));
    if (!plain.match(name).hasMatch())
        throw AppError(QStringLiteral("Invalid identifier: %1").arg(name));
    return name;
}

// A key as the server reads it back: numbers with a decimal point,
// moments in ISO form, anything else as its text.
QString keyText(const QVariant& key)
{
    switch (key.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Gives the fewest digits that read back as the same double, so 0.1 becomes "0.1", with a
        // point whatever the user's locale.
        return QString::number(key.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QDateTime:
        // Fractions of a second are dropped, so a key of 10:15:30.250 is compared as 10:15:30.
        return key.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QDate:
        return key.toDate().toString(Qt::ISODate);
    default:
        return key.toString();
    }
}

QVariant firstValue(sql::Query& q)
{
    if (q.IsEmpty() || q.FieldCount() == 0)
        return {};
    return q.Fields(0).Value();
}

} // namespace

QDateTime DataHoraServidor()
{
    return DataHoraServidor(sql::Database::Shared());
}

QDateTime DataHoraServidor(sql::Database& db)
{
    sql::Query q(db);
    q.SetSQL(Q::DataHoraServidor());
    q.Open();
    return q.FieldByName(QStringLiteral("DATA")).AsDateTime();
}

QString UsuarioBanco()
{
    sql::Query q(sql::Database::Shared());
    q.SetSQL(Q::UsuarioBanco());
    q.Open();
    return q.FieldByName(QStringLiteral("USER")).AsString();
}

QVariant EmpresaAtual()
{
    return EmpresaAtual(sql::Database::Shared());
}

QVariant EmpresaAtual(sql::Database& db)
{
    sql::Query q(db);
    q.SetSQL(Q::EmpresaAtual());
    q.Open();
    return QVariant(q.FieldByName(QStringLiteral("EMPRESA")).AsInteger());
}

void SetEmpresa(sql::Database& db, qint64 codigoEmpresa)
{
    sql::Query q(db);
    q.SetSQL(Q::SetEmpresa());
    q.ParamByName(QStringLiteral("empresa")).SetAsInteger(codigoEmpresa);
    // The server function is called through a SELECT, so the statement is opened, not executed. If
    // it fails, the exception skips the line below and the company kept for reconnection stays the
    // earlier one.
    q.Open();
    // The company is a package variable of the session: a connection that
    // replaces a lost one gets it again.
    db.KeepSessionSetting(QStringLiteral("pkg_quelt.empresa"),
                          QString::number(codigoEmpresa));
}

void PreparaSessaoModulo(sql::Database& db)
{
    // PostgreSQL grants a role by membership: SET ROLE takes no secret, so
    // none is kept by the module.
    db.ExecuteDirect(Q::AssumePapelModulo());
    // Must follow the role change, so that this call and the company call below run with the
    // role's rights.
    db.ExecuteDirect(Q::AjustaFormatosSessao());
    SetEmpresa(db, sql::IdFromText(db.ParamValue(QStringLiteral("DEFAULT COMPANY"))).value_or(1));
}

QString NomeEmpresa(qint64 codigoEmpresa)
{
    if (codigoEmpresa <= 0)
        return QCoreApplication::translate("SharedRoutines", "<Todas>");
    sql::Query q(sql::Database::Shared());
    q.SetSQL(Q::NomeEmpresa());
    q.ParamByName(QStringLiteral("empresa")).SetAsInteger(codigoEmpresa);
    q.Open();
    if (q.IsEmpty())
        return {};
    return q.FieldByName(QStringLiteral("NOME")).AsString().toUpper();
}

QImage LogotipoEmpresa()
{
    // The connection lookup is inside the try as well, so an exception from it also ends in a null
    // image. Bytes that are no readable picture raise nothing: fromData returns a null image for
    // them.
    try {
        sql::Query q(sql::Database::Shared());
        q.SetSQL(Q::LogotipoEmpresa());
        q.Open();
        if (q.IsEmpty() || q.FieldByName(QStringLiteral("LOGOTIPO")).IsNull())
            return {};
        return QImage::fromData(q.FieldByName(QStringLiteral("LOGOTIPO")).AsBytes());
    } catch (...) {
        // Reports print without the logo.
        return {};
    }
}

QVariant BuscaValor(const QString& table, const QString& column, const QString& keyColumn, const QVariant& key,
                    const QString& extraCondition)
{
    sql::Query q(sql::Database::Shared());
    // The builder takes the column before the table, the reverse of this routine's own order. Both
    // are plain strings, so the compiler would not notice a swap.
    q.SetSQL(Q::BuscaValor(requireIdentifier(column), requireIdentifier(table), requireIdentifier(keyColumn),
                           extraCondition));
    sql::Param& p = q.ParamByName(QStringLiteral("1"));
    // In SQL a comparison with null is never true, so a null key finds no row and the result is a
    // null value, even where the key column holds nulls.
    if (key.isNull())
        p.Clear(sql::ParamType::Text);
    else
        p.SetAsString(keyText(key));
    q.Open();
    return firstValue(q);
}

QVariant ValorConfiguracao(const QString& column)
{
    sql::Query q(sql::Database::Shared());
    q.SetSQL(Q::ValorConfiguracao(requireIdentifier(column)));
    q.Open();
    return firstValue(q);
}

qint64 ProximoSequencial(const QString& sequenceName)
{
    return ProximoSequencial(sql::Database::Shared(), sequenceName);
}

// Numbers are not given back: a PostgreSQL sequence keeps its advance when the transaction rolls
// back, so callers must accept gaps.
qint64 ProximoSequencial(sql::Database& db, const QString& sequenceName)
{
    const QString name = sequenceName.trimmed();
    try {
        sql::Query q(db);
        q.SetSQL(Q::ProximoSequencial());
        q.ParamByName(QStringLiteral("SEQUENCIA")).SetAsString(name);
        q.Open();
        return q.FieldByName(QStringLiteral("SEQUENCIAL")).AsInteger();
    } catch (const sql::SqlError& e) {
        // Only a name the server cannot find is reported as a missing
        // sequence; a lost connection, an aborted transaction or a missing
        // right go on as what they are.
        static const QStringList nameNotFound{QStringLiteral("42602"), QStringLiteral("3F000"),
                                              QStringLiteral("42809")};  // invalid name, no schema, not a sequence
        // The bare throw passes on the original exception, so its kind and SQL state still reach
        // the caller.
        if (e.kind() != sql::ErrorKind::UndefinedObject && !nameNotFound.contains(e.sqlState()))
            throw;
        throw AppError(QCoreApplication::translate("SharedRoutines", "Sequence %1 não existe!").arg(name));
    }
}

void LimpaClausulaIn(int chave)
{
    sql::LimpaClausulaIn(sql::Database::Shared(), chave);
}

void InsereClausulaIn(int chave, const QVariant& value)
{
    sql::InsereClausulaIn(sql::Database::Shared(), chave, value);
}

void SetarDataUtilizacaoLayout(const QString& databaseName, qint64 idLayoutExp)
{
    SetarDataUtilizacaoLayout(sql::Database::ByName(databaseName), idLayoutExp);
}

void SetarDataUtilizacaoLayout(sql::Database& db, qint64 idLayoutExp)
{
    sql::Query q(db);
    q.SetSQL(Q::SetarDataUtilizacaoLayout());
    q.ParamByName(QStringLiteral("id_layout_exp")).SetAsInteger(idLayoutExp);
    q.Open();
}

void VinculaTagRFID(const QString& tag, qint64 codigoEmpresa, qint64 idRegistroAbate, qint64 idLoteEntrada,
                    qint64 idCarcacaPesagem, double banda)
{
    VinculaTagRFID(sql::Database::Shared(), tag, codigoEmpresa, idRegistroAbate, idLoteEntrada, idCarcacaPesagem,
                   banda);
}

void VinculaTagRFID(sql::Database& db, const QString& tag, qint64 codigoEmpresa, qint64 idRegistroAbate,
                    qint64 idLoteEntrada, qint64 idCarcacaPesagem, double banda)
{
    // Find-or-create and the binding are one unit; another terminal that
    // creates the same tag meanwhile wins the unique key, and this one
    // takes its row on the next look.
    sql::Transaction tx(db);
    qint64 idTag = 0;
    // The loop ends only when the lookup finds a row, so the id comes from the table and not from
    // newId, which is wasted if another terminal's row won. Seeing that row on the next pass
    // relies on read committed isolation, PostgreSQL's default, where each statement sees what has
    // been committed before it.
    for (;;) {
        sql::Query find(db);
        find.SetSQL(Q::TagRfid());
        find.ParamByName(QStringLiteral("rfid")).SetAsString(tag);
        find.ParamByName(QStringLiteral("empresa")).SetAsInteger(codigoEmpresa);
        find.Open();
        if (!find.IsEmpty()) {
            idTag = find.FieldByName(QStringLiteral("ID_TAG_RFID")).AsInteger();
            break;
        }
        const qint64 newId = ProximoSequencial(db, QStringLiteral("quelt_pcp.sq_tag_rfid"));
        sql::Query insert(db);
        insert.SetSQL(Q::InsereTagRfid());
        insert.ParamByName(QStringLiteral("id")).SetAsInteger(newId);
        insert.ParamByName(QStringLiteral("empresa")).SetAsInteger(codigoEmpresa);
        insert.ParamByName(QStringLiteral("rfid")).SetAsString(tag);
        // The label is built from the new id, so id 57 gives "TAG57".
        insert.ParamByName(QStringLiteral("identificacao"))
            .SetAsString(QStringLiteral("TAG") + QString::number(newId));
        insert.ExecSQL();
    }

    sql::Query update(db);
    // The release statement has no :ID or :BANDA marker, so those two are bound only in the other
    // branch.
    if (idRegistroAbate == 0 && idLoteEntrada == 0 && idCarcacaPesagem == 0) {
        update.SetSQL(Q::LiberaTagRfid());
    } else {
        // A slaughter record first, then a box, then a carcass.
        update.SetSQL(idRegistroAbate != 0 ? Q::VinculaTagRegistroAbate()
                      : idLoteEntrada != 0 ? Q::VinculaTagLoteEntrada()
                                           : Q::VinculaTagCarcacaPesagem());
        // This chain must test the ids in the same order as the statement choice above, or an id
        // would land in another kind's column. With ids 0, 41 and 9 the entry lot statement runs
        // with 41, and 9 is ignored.
        const qint64 id = idRegistroAbate != 0 ? idRegistroAbate : idLoteEntrada != 0 ? idLoteEntrada : idCarcacaPesagem;
        update.ParamByName(QStringLiteral("id")).SetAsInteger(id);
        sql::Param& b = update.ParamByName(QStringLiteral("banda"));
        // A side of 0 or less is bound as null, which makes the statement skip its test on the
        // stored side.
        if (banda > 0)
            b.SetAsFloat(banda);
        else
            b.Clear(sql::ParamType::Float);
    }
    update.ParamByName(QStringLiteral("id_tag")).SetAsInteger(idTag);
    // When the tag is not free the statement matches no row: nothing changes, and no error is
    // raised for it here.
    update.ExecSQL();
    tx.Commit();
}

void SubstituiTextoLista(sql::Query& query, const QString& search, const QString& replacement)
{
    // The loop variable is a reference, so the new text lands in the query itself. Lines are
    // handled one at a time, so a search text that runs over a line break is not found.
    for (QString& line : query.SQL())
        line = SubstituiTexto(line, search, replacement);
}

bool RegistroAlterado(sql::Dataset* query)
{
    if (!query || !query->Active())
        return false;
    const sql::DatasetState state = query->State();
    // A record being inserted is exempt, because the dataset may hold no other rows yet.
    if (state != sql::DatasetState::Insert && query->IsEmpty())
        return false;
    for (int i = 0; i < query->FieldCount(); ++i) {
        sql::Field& field = query->Fields(i);
        // Blobs are judged by their modified flag alone and never compared as text.
        if (field.IsBlob()) {
            if (field.Modified())
                return true;
            continue;
        }
        if (state == sql::DatasetState::Edit) {
            // Comparing texts means that a value changed from 10 to 12 and back to 10 counts as
            // unchanged.
            if (sql::ValueToString(field.Value(), field.Kind()) != sql::ValueToString(field.OldValue(), field.Kind()))
                return true;
        } else if (state == sql::DatasetState::Insert) {
            // Where the value came from does not matter: a default filled in by the program counts
            // as a change too.
            if (!field.IsNull())
                return true;
        }
    }
    return false;
}

} // namespace quelt::frame
