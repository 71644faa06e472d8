// What an operator can and cannot do with a psql of their own: login roles
// made as docs/installing.md says, each row of its rights table tried
// against the server on connections that prove the role's password and
// never take another role.
#include <memory>

#include "tests/sql/sql_fixture.h"
#include "tests/support/operator_roles.h"

using quelt::sql::Database;
using quelt::sql::Query;
using quelt::sql::SqlError;

namespace {

class Rights : public SqlTest {
protected:
    void SetUp() override { roles = std::make_unique<quelt::test::OperatorRoles>(db()); }
    void TearDown() override
    {
        sessions.clear();
        roles.reset();
    }

    // A connection of that role's own, as a psql would open it.
    Database& as(const QString& role, const QString& senha)
    {
        sessions.push_back(std::make_unique<Database>(role));
        sessions.back()->OpenWith(quelt::test::OperatorRoles::keywords(scratch.name(), role, senha));
        return *sessions.back();
    }

    static QString value(Database& d, const QString& sql)
    {
        Query q(d);
        q.SetSQL(sql);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields(0).AsString();
    }

    // The statement is refused for lack of rights (42501), or "runs".
    static QString attempt(Database& d, const QString& sql)
    {
        try {
            d.ExecuteDirect(sql);
            return QStringLiteral("runs");
        } catch (const SqlError& e) {
            return e.sqlState();
        }
    }

    std::unique_ptr<quelt::test::OperatorRoles> roles;
    std::vector<std::unique_ptr<Database>> sessions;
};

const QString kRefused = QStringLiteral("42501");

} // namespace

// Rows an ended session left for its backend's pid (planted on purpose,
// knowing the pid comes again) are not the later session's with that pid:
// it neither reads nor takes them, and it can clear them.
TEST_F(Rights, SessionRowsAnEndedSessionOfTheSamePidLeftAreNeverThisSessions)
{
    const QString maria = roles->operador(QStringLiteral("maria"), QStringLiteral("senha-maria"));
    const QString joao = roles->operador(QStringLiteral("joao"), QStringLiteral("senha-joao"));
    Database& m = as(maria, QStringLiteral("senha-maria"));
    const QString pid = value(m, QStringLiteral("SELECT pg_backend_pid()"));
    // What an earlier session with this pid would have left (written here
    // by the superuser, who may name the pid).
    db().ExecuteDirect(QStringLiteral("INSERT INTO quelt.quelt_session (name, n_value, c_value, id_sessao) VALUES "
                                      "('*BDE*host', 1, '127.0.0.1', %1), ('*BDE*port', 2, '5999', %1)")
                           .arg(pid));
    EXPECT_EQ(value(m, QStringLiteral("SELECT count(*) FROM quelt.quelt_session")), QStringLiteral("0"));
    EXPECT_EQ(value(m, QStringLiteral("WITH d AS (DELETE FROM quelt.quelt_session WHERE name LIKE '*BDE*%' "
                                      "RETURNING 1) SELECT count(*) FROM d")),
              QStringLiteral("0"));
    m.ExecuteDirect(QStringLiteral("INSERT INTO quelt.quelt_session (name, n_value, c_value) VALUES ('*BDE*LANGUAGE', 1, '2')"));
    EXPECT_EQ(value(m, QStringLiteral("SELECT string_agg(name, ',') FROM quelt.quelt_session")),
              QStringLiteral("*BDE*LANGUAGE"));

    // Another operator writes no row for that backend, under any key.
    Database& j = as(joao, QStringLiteral("senha-joao"));
    EXPECT_NE(attempt(j, QStringLiteral("INSERT INTO quelt.quelt_session (name, c_value, id_sessao) "
                                        "VALUES ('*BDE*host', 'x', %1)").arg(pid)),
              QStringLiteral("runs"));
    EXPECT_EQ(value(j, QStringLiteral("SELECT count(*) FROM quelt.quelt_session")), QStringLiteral("0"));

    // Clearing the session takes its own rows and what the pid's earlier
    // sessions left, and nobody else's.
    j.ExecuteDirect(QStringLiteral("INSERT INTO quelt.quelt_session (name, c_value) VALUES ('*BDE*LANGUAGE', '3')"));
    m.ExecuteDirect(QStringLiteral("SELECT quelt.limpa_sessao()"));
    EXPECT_EQ(value(db(), QStringLiteral("SELECT count(*) FROM quelt.quelt_session WHERE id_sessao = %1").arg(pid)),
              QStringLiteral("0"));
    EXPECT_EQ(value(j, QStringLiteral("SELECT count(*) FROM quelt.quelt_session")), QStringLiteral("1"));
}

// The layout reader reads the family's schemas as they were loaded: a
// schema created later is nobody's to read through it, and operators do not
// hold its rights either way.
TEST_F(Rights, ASchemaCreatedLaterIsUnreadableDirectlyAndThroughTheLayoutFunction)
{
    db().ExecuteDirect(QStringLiteral("CREATE SCHEMA salarios;"
                                      "CREATE TABLE salarios.folha (nome text, salario numeric);"
                                      "INSERT INTO salarios.folha VALUES ('Diretor', 90000);"
                                      "CREATE TABLE quelt_pcp.tabela_nova (segredo text);"
                                      "INSERT INTO quelt_ven.layout_exp (id_layout_exp, descricao) VALUES (7, 'Caixa')"));
    const QString maria = roles->operador(QStringLiteral("maria"), QStringLiteral("senha-maria"));
    Database& m = as(maria, QStringLiteral("senha-maria"));
    EXPECT_EQ(attempt(m, QStringLiteral("SELECT * FROM salarios.folha")), kRefused);
    EXPECT_EQ(attempt(m, QStringLiteral("SELECT * FROM quelt.consulta_layout('SELECT nome, salario FROM salarios.folha',"
                                        " '{}') AS t(nome text, salario numeric)")),
              kRefused);
    EXPECT_EQ(attempt(m, QStringLiteral("SELECT * FROM quelt.consulta_layout('SELECT segredo FROM quelt_pcp.tabela_nova',"
                                        " '{}') AS t(segredo text)")),
              kRefused);
    EXPECT_EQ(attempt(m, QStringLiteral("SET ROLE quelt_layout_reader")), kRefused);
    // The session rows are no layout's business.
    m.ExecuteDirect(QStringLiteral("INSERT INTO quelt.quelt_session (name, c_value) VALUES ('*BDE*LANGUAGE', '2')"));
    EXPECT_EQ(attempt(m, QStringLiteral("SELECT * FROM quelt.consulta_layout('SELECT c_value FROM quelt.quelt_session',"
                                        " '{}') AS t(c_value varchar)")),
              kRefused);
    // What layouts are about stays readable through the function.
    EXPECT_EQ(value(m, QStringLiteral("SELECT descricao FROM quelt.consulta_layout('SELECT descricao FROM "
                                      "quelt_ven.layout_exp', '{}') AS t(descricao varchar)")),
              QStringLiteral("Caixa"));
}

// The per-session lists: the view shows a session its own; the table
// behind it takes no operator's statement, and its row security keeps each
// session to its own rows even for a role given rights on it.
TEST_F(Rights, AnotherSessionsListRowsAreUntouchable)
{
    const QString maria = roles->operador(QStringLiteral("maria"), QStringLiteral("senha-maria"));
    const QString joao = roles->operador(QStringLiteral("joao"), QStringLiteral("senha-joao"));
    Database& m = as(maria, QStringLiteral("senha-maria"));
    Database& j = as(joao, QStringLiteral("senha-joao"));
    m.ExecuteDirect(QStringLiteral("INSERT INTO quelt.clausula_in (chave, numero) VALUES (33, 7)"));
    const QString pid = value(m, QStringLiteral("SELECT pg_backend_pid()"));

    const QString direct[] = {
        QStringLiteral("SELECT * FROM quelt.clausula_in_sessao"),
        QStringLiteral("INSERT INTO quelt.clausula_in_sessao (id_sessao, chave, numero) VALUES (%1, 33, 666)").arg(pid),
        QStringLiteral("UPDATE quelt.clausula_in_sessao SET numero = 666"),
        QStringLiteral("DELETE FROM quelt.clausula_in_sessao"),
    };
    for (const QString& sql : direct)
        EXPECT_EQ(attempt(j, sql), kRefused) << sql.toStdString();

    // Rights on the table itself (a plant's own grant) still reach no other session's rows.
    db().ExecuteDirect(QStringLiteral("GRANT ALL ON quelt.clausula_in_sessao TO %1").arg(db().QuoteIdentifier(joao)));
    EXPECT_EQ(value(j, QStringLiteral("SELECT count(*) FROM quelt.clausula_in_sessao")), QStringLiteral("0"));
    EXPECT_EQ(attempt(j, direct[1]), kRefused);
    EXPECT_EQ(value(j, QStringLiteral("WITH u AS (UPDATE quelt.clausula_in_sessao SET numero = 666 RETURNING 1) "
                                      "SELECT count(*) FROM u")),
              QStringLiteral("0"));
    EXPECT_EQ(value(j, QStringLiteral("WITH d AS (DELETE FROM quelt.clausula_in_sessao RETURNING 1) "
                                      "SELECT count(*) FROM d")),
              QStringLiteral("0"));
    EXPECT_EQ(value(m, QStringLiteral("SELECT string_agg(chave || ':' || numero, ',') FROM quelt.clausula_in")),
              QStringLiteral("33:7"));
}

// The weighing log is append-only for operators; weighings and stock rows,
// which the module changes with plain statements, are not (the rights table
// says so).
TEST_F(Rights, TheLogTakesRowsButNoOperatorChangesOrDeletesThem)
{
    const QString maria = roles->operador(QStringLiteral("maria"), QStringLiteral("senha-maria"));
    Database& m = as(maria, QStringLiteral("senha-maria"));
    db().ExecuteDirect(QStringLiteral(
        "INSERT INTO quelt_pec.pesagem_desossa_log (id_pesagem_desossa_log, username, descricao, liberacao) "
        "VALUES (1000, 'chefe', 'ENCERRAMENTO MANUAL', '0');"
        "INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, nome_terminal, peso) VALUES (1, 'OUTRO', 20)"));
    // A row added names its writer, whatever name it was given.
    EXPECT_EQ(attempt(m, QStringLiteral("INSERT INTO quelt_pec.pesagem_desossa_log (id_pesagem_desossa_log, "
                                        "username, descricao, liberacao) VALUES "
                                        "(nextval('quelt_pec.sq_pesagem_desossa_log'), 'chefe', 'liberado', '1')")),
              QStringLiteral("runs"));
    EXPECT_EQ(value(m, QStringLiteral("SELECT string_agg(username, ',' ORDER BY id_pesagem_desossa_log) "
                                      "FROM quelt_pec.pesagem_desossa_log")),
              maria + QStringLiteral(",chefe"));
    for (const QString& sql : {QStringLiteral("UPDATE quelt_pec.pesagem_desossa_log SET username = current_user"),
                               QStringLiteral("DELETE FROM quelt_pec.pesagem_desossa_log"),
                               QStringLiteral("TRUNCATE quelt_pec.pesagem_desossa_log")})
        EXPECT_EQ(attempt(m, sql), kRefused) << sql.toStdString();
    EXPECT_EQ(value(db(), QStringLiteral("SELECT username FROM quelt_pec.pesagem_desossa_log "
                                         "WHERE id_pesagem_desossa_log = 1000")),
              QStringLiteral("chefe"));

    // Another terminal's weighing: what the module may do, an operator's own psql may do too.
    EXPECT_EQ(attempt(m, QStringLiteral("UPDATE quelt_pec.pesagem_desossa SET peso = 1 WHERE id_pesagem_desossa = 1")),
              QStringLiteral("runs"));
    EXPECT_EQ(attempt(m, QStringLiteral("DELETE FROM quelt_pec.pesagem_desossa WHERE id_pesagem_desossa = 1")),
              QStringLiteral("runs"));
    EXPECT_EQ(attempt(m, QStringLiteral("TRUNCATE quelt_pec.pesagem_desossa")), kRefused);
}

// A release is written by the server's routine on the releasing person's
// own session, only when that login is a supervisor's, under that login.
TEST_F(Rights, AReleaseIsRecordedOnlyOnASupervisorsOwnSessionUnderTheirName)
{
    const QString maria = roles->operador(QStringLiteral("maria"), QStringLiteral("senha-maria"));
    const QString chefe = roles->supervisor(QStringLiteral("chefe"), QStringLiteral("senha-chefe"));
    const QString release = QStringLiteral(
        "SELECT quelt.grava_liberacao(0, localtimestamp, 'ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: P ', '0', 1)");
    Database& m = as(maria, QStringLiteral("senha-maria"));
    EXPECT_EQ(attempt(m, release), kRefused);
    EXPECT_EQ(value(db(), QStringLiteral("SELECT count(*) FROM quelt_pec.pesagem_desossa_log")), QStringLiteral("0"));

    Database& c = as(chefe, QStringLiteral("senha-chefe"));
    EXPECT_EQ(attempt(c, release), QStringLiteral("runs"));
    EXPECT_EQ(value(db(), QStringLiteral("SELECT username || '|' || liberacao || '|' || id_ordem_producao "
                                         "FROM quelt_pec.pesagem_desossa_log")),
              chefe + QStringLiteral("|0|1"));
}
