/*
 * Fills and empties a work table whose rows under one key stand for the list of an IN filter. Each
 * insert adds a single value: its runtime type picks the column, and the column picks how it is
 * bound. Inserting clears nothing, so a key being reused must be emptied first or its old values
 * stay in the list.
 */
#include "platform/sql/clausula_in.h"

#include <QCoreApplication>
#include <QLocale>

#include "platform/core/app_error.h"
#include "platform/sql/query.h"
#include "platform/sql/value_text.h"

namespace quelt::sql {

void LimpaClausulaIn(Database& db, int chave)
{
    Query q(db);
    q.SetSQL(QStringLiteral("DELETE FROM QUELT.CLAUSULA_IN WHERE CHAVE = :Chave"));
    q.ParamByName(QStringLiteral("Chave")).SetAsInteger(chave);
    q.ExecSQL();
}

void InsereClausulaIn(Database& db, int chave, const QVariant& value)
{
    QString column;
    // A typed null would match the case of its type, so it is turned into UnknownType and ends in
    // the default throw.
    switch (value.isNull() ? QMetaType::UnknownType : value.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Float:
    case QMetaType::Double:
        column = QStringLiteral("NUMERO ) ");
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        column = QStringLiteral("DATA )");
        break;
    case QMetaType::QString:
        column = QStringLiteral("CARACTER ) ");
        break;
    default:
        throw AppError(QCoreApplication::translate("ClausulaIn", "Tipo de dado inválido!"));
    }
    Query q(db);
    // The column text brings its own closing parenthesis: 2.5 under key 3 gives "( CHAVE , NUMERO
    // ) VALUES ( :CHAVE , :DADOS )", with 2.5 bound as "2.5", a point in every locale.
    q.SQL() << QStringLiteral("INSERT INTO QUELT.CLAUSULA_IN ( CHAVE , ") << column
            << QStringLiteral("VALUES ( :CHAVE , :DADOS )");
    q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
    Param& dados = q.ParamByName(QStringLiteral("DADOS"));
    if (column.startsWith(QLatin1String("DATA")))
        dados.SetAsDateTime(ValueToDateTime(value));  // a date travels as a moment
    else if (column.startsWith(QLatin1String("NUMERO")))
        dados.SetAsString(QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest));
    else
        dados.SetAsString(value.toString());
    q.ExecSQL();
}

} // namespace quelt::sql
