/*
 * Turns a layout's stored data query into a row source that another statement can select from, and
 * runs such reads under a time limit in a scope that is rolled back. De has the server describe
 * the query, builds the server text and the column list from the answer, and stores the result in
 * a map shared by the whole process; Lembrada looks in that map without describing. Both must
 * build the key from the same parts, or Lembrada will miss what De stored. A caller first puts
 * Origem into its statement and then calls Vincular, which fills the two parameters Origem brought
 * in.
 */
#include "labels/consulta_layout.h"

#include <QCoreApplication>
#include <QSettings>
#include <map>
#include <mutex>
#include <set>

#include "labels/etiqueta_queries.h"
#include "platform/core/app_error.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/statement_text.h"
#include "platform/sql/transaction.h"

namespace quelt::labels {
namespace {

constexpr unsigned kUnknownOid = 705;  // a parameter the server could not type

// lupdate files a free function's tr() under its namespace: translate in that context.
QString tr(const char* text)
{
    return QCoreApplication::translate("quelt::labels", text);
}

// Guards the map below. Callers get copies of the entries, so Esquecer can clear the map while a
// ConsultaLayout handed out earlier is still in use.
std::mutex consultasMutex;
std::map<QString, ConsultaLayout>& consultas()
{
    static std::map<QString, ConsultaLayout> c;
    return c;
}

// Joins host, port and dbname, the parameter type numbers and the query text, in the form
// "host=h;port=p;dbname=d;1,3," plus a line break and the SQL. The type numbers are part of it
// because the server text casts each parameter to its described type.
QString chave(sql::Database& db, const QString& sqlDados, const std::vector<unsigned>& tipos)
{
    QString key;
    for (const auto& [k, v] : db.ConnectionParameters())
        if (k == QLatin1String("host") || k == QLatin1String("port") || k == QLatin1String("dbname"))
            key += k + QLatin1Char('=') + v + QLatin1Char(';');
    for (unsigned t : tipos)
        key += QString::number(t) + QLatin1Char(',');
    return key + QLatin1Char('\n') + sqlDados;
}

// The data query as the function runs it: no trailing semicolon.
QString semPontoEVirgula(QString sql)
{
    sql = sql.trimmed();
    // Trims again after each cut, so "SELECT 1 ; ;" ends up as "SELECT 1".
    while (sql.endsWith(QLatin1Char(';')))
        sql = sql.chopped(1).trimmed();
    return sql;
}

// An element of a text[] literal: null, or the text quoted.
QString elementoArray(const sql::Param* p)
{
    // Without quotes NULL is the array's null; a text value NULL gets quotes below and stays text.
    if (!p || p->IsNull())
        return QStringLiteral("NULL");
    QString texto;
    // Bytes travel as bytea hex text: 01 FF becomes \x01ff, and the escaping below doubles its
    // backslash.
    if (p->Type() == sql::ParamType::Blob)
        texto = QStringLiteral("\\x") + QString::fromLatin1(p->Value().toByteArray().toHex());
    else
        texto = QString::fromUtf8(p->ServerValue());
    // Backslashes go first; otherwise those added before the quotes would be doubled too. The text
    // a"b\c becomes a\"b\\c.
    texto.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + texto + QLatin1Char('"');
}

} // namespace

std::chrono::milliseconds PrazoConsultaLayout()
{
    static const std::chrono::milliseconds configurado = [] {
        const QSettings settings(QStringLiteral("Quelt"), QStringLiteral("PesagemDesossa"));
        bool ok = false;
        const double segundos = settings.value(QStringLiteral("Etiquetas/PrazoConsultaSegundos")).toDouble(&ok);
        // The setting may have a fraction: 2.5 gives 2500 ms. Text that is not a number leaves ok
        // false and gives the 10000.
        return std::chrono::milliseconds(ok && segundos > 0 ? qint64(segundos * 1000) : qint64(10000));
    }();
    return configurado;
}

// Shows the limit in seconds without trailing zeros: 10000 ms reads 10 and 2500 ms reads 2.5.
QString TextoPrazoConsultaLayout()
{
    return tr("A consulta do layout não terminou em %1 segundos (configuração "
              "\"Etiquetas/PrazoConsultaSegundos\").")
        .arg(QString::number(double(PrazoConsultaLayout().count()) / 1000.0, 'g', 6));
}

void ComDireitosDeLeitura(sql::Database& db, const std::function<void()>& leitura)
{
    // The server applies statement_timeout to each statement by itself, so reads made of several
    // statements may take longer than this in total.
    const std::chrono::milliseconds prazo = PrazoConsultaLayout();
    // A savepoint inside the caller's transaction, or a transaction of its
    // own, sent with the first read; either way undone below, and by the
    // scope when the reads throw (the time limit with it).
    sql::Transaction escopo(db, QStringLiteral("SET LOCAL statement_timeout = %1").arg(prazo.count()),
                            sql::Transaction::Begin::WithFirstStatement);
    try {
        leitura();
    } catch (const sql::SqlError& e) {
        if (e.sqlState() != QLatin1String("57014"))  // query_canceled: the time limit
            throw;
        throw AppError(TextoPrazoConsultaLayout());
    }
    escopo.Rollback();
}

sql::Params ParametrosDaConsulta(const QString& sqlDados)
{
    sql::Params params;
    for (const QString& nome : sql::ParseStatement(sqlDados).paramNames)
        params.Add(nome);
    return params;
}

std::optional<ConsultaLayout> ConsultaLayout::Lembrada(sql::Database& db, const QString& sqlDadosOriginal,
                                                      const sql::Params& valores)
{
    const QString sqlDados = semPontoEVirgula(sqlDadosOriginal);
    std::vector<unsigned> tiposDados;
    // Must give the same type list as the loop in De: same parameter order, and Text for a
    // parameter that is missing or unassigned.
    for (const QString& nome : sql::ParseStatement(sqlDados).paramNames) {
        sql::Param p(nome);
        const sql::Param* v = valores.Find(nome);
        if (v && v->Assigned())
            p = *v;
        else
            p.Clear(sql::ParamType::Text);
        tiposDados.push_back(unsigned(p.Type()));
    }
    std::lock_guard lock(consultasMutex);
    const auto it = consultas().find(chave(db, sqlDados, tiposDados));
    if (it == consultas().end())
        return std::nullopt;
    return it->second;
}

ConsultaLayout ConsultaLayout::De(sql::Database& db, const QString& sqlDadosOriginal, const sql::Params& valores)
{
    const QString sqlDados = semPontoEVirgula(sqlDadosOriginal);
    sql::Query dados(db);
    dados.SetSQL(sqlDados);
    sql::Params& params = dados.Params();
    std::vector<unsigned> tiposDados;
    // The parameters get their values or a null Text before the statement is described, and their
    // types go into the key. The same query used later with a value of another type is therefore
    // described again.
    for (int i = 0; i < params.Count(); ++i) {
        const sql::Param* v = valores.Find(params[i].Name());
        if (v && v->Assigned())
            params[i] = *v;
        else
            params[i].Clear(sql::ParamType::Text);
        tiposDados.push_back(unsigned(params[i].Type()));
    }
    const QString key = chave(db, sqlDados, tiposDados);
    {
        // The lock is let go before the server is asked, so other threads are not held up. Two
        // threads may then describe the same query at once; the later one replaces the entry under
        // the same key.
        std::lock_guard lock(consultasMutex);
        const auto it = consultas().find(key);
        if (it != consultas().end())
            return it->second;
    }

    const sql::Query::Description d = dados.DescribeStatement();
    // The names of the parameters' and the columns' types, in one statement.
    QStringList oids;
    // Parameter types come first, then column types, and the names are later found by position.
    // With 2 parameters and 3 columns, names 0 and 1 belong to the parameters and 2 to 4 to the
    // columns, so NomesTipos must keep the order and give one row per oid, repeated ones included.
    for (unsigned t : d.parameterTypes)
        oids << QString::number(t == kUnknownOid ? 25 : t);  // text where the server could not tell
    for (const sql::FieldDef& c : d.columns)
        oids << QString::number(c.typeOid);
    QStringList nomesTipos;
    if (!oids.isEmpty()) {
        sql::Query tipos(db);
        tipos.SetSQL(EtiquetaQueries::NomesTipos());
        tipos.ParamByName(QStringLiteral("OIDS")).SetAsString(QLatin1Char('{') + oids.join(QLatin1Char(',')) + QLatin1Char('}'));
        tipos.Open();
        for (tipos.First(); !tipos.Eof(); tipos.Next())
            nomesTipos << tipos.Fields(0).AsString();
    }

    ConsultaLayout c;
    for (int i = 0; i < params.Count(); ++i)
        c.parametros_ << params[i].Name();
    c.sqlServidor_ = QString::fromStdString(
        sql::ParseStatement(sqlDados, [&nomesTipos](int i) {
            // All parameters travel in one text array, and each is cast back to its type. Since i
            // counts from 0 and the array from 1, the second parameter of type integer becomes
            // ($1[2])::integer.
            return QStringLiteral("($1[%1])::%2").arg(i + 1).arg(nomesTipos.value(i, QStringLiteral("text")));
        }).serverText);
    QStringList definicao;
    std::set<QString> usados;
    const int primeiraColuna = int(d.parameterTypes.size());
    for (int i = 0; i < int(d.columns.size()); ++i) {
        const sql::FieldDef& f = d.columns[size_t(i)];
        // Two columns of one name cannot both be declared; the later ones
        // get a suffix (tags and fields name the first).
        QString nome = f.serverName;
        // Tries suffixes until one is free: with columns PESO, PESO_2 and PESO, the last finds
        // PESO_2 taken and becomes PESO_3.
        for (int n = 2; usados.count(nome); ++n)
            nome = f.serverName + QStringLiteral("_%1").arg(n);
        usados.insert(nome);
        definicao << db.QuoteIdentifier(nome) + QLatin1Char(' ') + nomesTipos.value(primeiraColuna + i);
        c.colunas_.push_back({nome, f.kind, f.typeOid});
    }
    c.definicao_ = definicao.join(QStringLiteral(", "));
    std::lock_guard lock(consultasMutex);
    consultas()[key] = c;
    return c;
}

void ConsultaLayout::Esquecer()
{
    // Clears the entries of all databases, not just the caller's.
    std::lock_guard lock(consultasMutex);
    consultas().clear();
}

QString ConsultaLayout::Origem(const QString& alias) const
{
    // Both texts go in through one arg call, so a %1 or %2 inside a column name is left as it is.
    return QStringLiteral("QUELT.CONSULTA_LAYOUT(:SQL_LAYOUT, :VALORES_LAYOUT::TEXT[]) AS %1(%2)").arg(alias, definicao_);
}

void ConsultaLayout::Vincular(sql::Query& q, const sql::Params& valores) const
{
    QStringList elementos;
    // The elements must follow parametros_, the order in which the $1[k] were numbered. Values 7
    // and null give {"7",NULL}; a query without parameters gives {}.
    for (const QString& nome : parametros_)
        elementos << elementoArray(valores.Find(nome));
    q.ParamByName(QStringLiteral("SQL_LAYOUT")).SetAsString(sqlServidor_);
    q.ParamByName(QStringLiteral("VALORES_LAYOUT")).SetAsString(QLatin1Char('{') + elementos.join(QLatin1Char(',')) + QLatin1Char('}'));
}

} // namespace quelt::labels
