/*
 * Checks what a transaction keeps, what it undoes and which error its caller sees, both through
 * the connection's own StartTransaction, Commit and Rollback and through the Transaction scope. A
 * scope begins in its constructor, keeps its work only on Commit and otherwise rolls back when
 * destroyed; opened inside a running transaction, it is a savepoint. Where it matters that work is
 * not yet kept, a second connection reads the table, because the writing session sees its own
 * pending rows. Round-trip counters show what was sent together, and killed backends show how a
 * loss is reported. The last test ties SQLSTATEs to error classes.
 */
#include <typeinfo>

#include "platform/sql/transaction.h"
#include "tests/sql/sql_fixture.h"

using namespace quelt::sql;

namespace {

// Must be given a connection other than the writing one: the writer would count its own
// uncommitted rows too.
int sessionRows(Database& other)
{
    Query q(other);
    q.SetSQL(QStringLiteral("select count(*) from quelt.quelt_session"));
    q.Open();
    return int(q.Fields(0).AsInteger());
}

} // namespace

TEST_F(SqlTest, RollbackLeavesNothingCommitKeepsAll)
{
    Database other;
    other.OpenWith(scratch.keywords());

    db().StartTransaction();
    EXPECT_TRUE(db().InTransaction());
    scratch.exec(QStringLiteral("insert into quelt.quelt_session (name) values ('a')"));
    scratch.exec(QStringLiteral("insert into quelt.quelt_session (name) values ('b')"));
    EXPECT_EQ(sessionRows(other), 0);  // not visible outside yet
    db().Rollback();
    EXPECT_FALSE(db().InTransaction());
    EXPECT_EQ(sessionRows(other), 0);

    db().StartTransaction();
    scratch.exec(QStringLiteral("insert into quelt.quelt_session (name) values ('c')"));
    db().Commit();
    // Exactly 1, for 'c': had the rollback left 'a' and 'b' pending, this commit would have kept
    // them as well and the count would be 3.
    EXPECT_EQ(sessionRows(other), 1);
}

TEST_F(SqlTest, ErrorInsideTransactionSurfacesAndCommitDoesNotPretend)
{
    // Kept at once, as no transaction is open yet, so the insert of the same code further down
    // must collide with it.
    scratch.exec(QStringLiteral("insert into quelt_fis.empresa (codigo_empresa) values (1)"));
    db().StartTransaction();
    // The server answers a second BEGIN with a mere warning, so the error has to come from the
    // connection. It leaves the first transaction usable: the next insert still runs in it.
    EXPECT_THROW(db().StartTransaction(), SqlError);  // no nesting
    scratch.exec(QStringLiteral("insert into quelt.quelt_session (name) values ('kept?')"));
    Query q(db());
    q.SetSQL(QStringLiteral("insert into quelt_fis.empresa (codigo_empresa) values (:c)"));
    q.ParamByName(QStringLiteral("c")).SetAsInteger(1);
    try {
        q.ExecSQL();
        FAIL() << "duplicate key accepted";
    } catch (const SqlError& e) {
        // 23505 is a unique violation; from here on the server has the transaction marked as
        // aborted.
        EXPECT_EQ(e.sqlState(), QStringLiteral("23505"));
    }
    // The server answers COMMIT of an aborted transaction with a quiet ROLLBACK, not an error.
    // Commit has to notice that and raise 25P02, or the caller would believe 'kept?' was stored.
    try {
        db().Commit();
        FAIL() << "commit of an aborted transaction reported success";
    } catch (const SqlError& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("25P02"));
    }
    // The failed Commit has still ended the transaction, so the count below runs without a
    // Rollback first.
    EXPECT_FALSE(db().InTransaction());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from quelt.quelt_session")).toLongLong(), 0);
}

namespace {

// Takes a single round trip although it binds a parameter; the test that counts 3 trips for a
// savepoint scope relies on that.
void insertSession(Database& db, const QString& name)
{
    Query q(db);
    q.SetSQL(QStringLiteral("insert into quelt.quelt_session (name) values (:n)"));
    q.ParamByName(QStringLiteral("n")).SetAsString(name);
    q.ExecSQL();
}

// Sorted by name, so that the tests can compare whole lists whatever the order of insertion.
QStringList sessionNames(Database& db)
{
    Query q(db);
    q.SetSQL(QStringLiteral("select name from quelt.quelt_session order by name"));
    q.Open();
    QStringList names;
    for (q.First(); !q.Eof(); q.Next())
        names << q.Fields(0).AsString();
    return names;
}

// Not an SqlError, so the tests that throw it show that a scope rolls back for an exception that
// has nothing to do with the database.
struct Interrupted {};

} // namespace

TEST_F(SqlTest, TransactionScopeRollsBackUnlessCommitted)
{
    {
        Transaction tx(db());
        // The outermost scope holds the real transaction; only one opened inside another reports
        // itself as nested.
        EXPECT_FALSE(tx.Nested());
        insertSession(db(), QStringLiteral("forgotten"));
    }  // left without Commit
    EXPECT_FALSE(db().InTransaction());
    try {
        Transaction tx(db());
        insertSession(db(), QStringLiteral("interrupted"));
        throw Interrupted{};
    } catch (const Interrupted&) {
    }
    {
        Transaction tx(db());
        insertSession(db(), QStringLiteral("kept"));
        tx.Commit();
        EXPECT_TRUE(tx.Finished());
        // A finished scope refuses a second Commit instead of ignoring it, and its destructor
        // leaves the committed row alone.
        EXPECT_THROW(tx.Commit(), SqlError);  // once only
    }
    EXPECT_EQ(sessionNames(db()), QStringList{QStringLiteral("kept")});
}

// An inner scope inside an open transaction is a savepoint: its commit joins
// the outer transaction, its rollback undoes only its own work.
TEST_F(SqlTest, NestedTransactionIsASavepointOfTheOuterOne)
{
    {
        Transaction rack(db());
        insertSession(db(), QStringLiteral("rack"));
        {
            Transaction unit(db());
            EXPECT_TRUE(unit.Nested());
            insertSession(db(), QStringLiteral("unit 1"));
            // Ends the savepoint only: 'unit 1' now depends on what happens to rack.
            unit.Commit();
        }
        try {
            Transaction unit(db());
            insertSession(db(), QStringLiteral("unit 2"));
            Query duplicate(db());
            // Both rows carry the same key, so the statement fails whatever the table already
            // holds.
            duplicate.SetSQL(QStringLiteral("insert into quelt_fis.empresa (codigo_empresa) values (1), (1)"));
            duplicate.ExecSQL();
            // Not reached when the insert throws. Leaving the try block destroys unit, whose
            // rollback to its savepoint removes 'unit 2' and lifts the aborted state from the
            // outer transaction.
            FAIL() << "duplicate key accepted";
        } catch (const IntegrityError&) {
        }
        EXPECT_TRUE(db().InTransaction());
        {
            Transaction unit(db());  // the outer transaction is usable again
            insertSession(db(), QStringLiteral("unit 3"));
            unit.Commit();
        }
        Database other(QStringLiteral("Other"));
        other.OpenWith(scratch.keywords());
        EXPECT_TRUE(sessionNames(other).isEmpty());  // nothing kept before the outer commit
        rack.Commit();
    }
    EXPECT_EQ(sessionNames(db()),
              (QStringList{QStringLiteral("rack"), QStringLiteral("unit 1"), QStringLiteral("unit 3")}));

    {
        // Locals are destroyed in reverse order: unit, already committed, goes first, then rack,
        // which was not, and its rollback takes 'rack 2' and 'unit 4' together.
        Transaction rack(db());
        insertSession(db(), QStringLiteral("rack 2"));
        Transaction unit(db());
        insertSession(db(), QStringLiteral("unit 4"));
        unit.Commit();
    }  // the outer owner did not commit: the joined work goes too
    EXPECT_EQ(sessionNames(db()).size(), 3);
}

// A scope begun with a setting (as a label's layout query runs under its
// time limit): one round trip, the setting holds for the scope's work and
// ends with it; a setting that fails leaves neither a transaction nor a
// savepoint open.
TEST_F(SqlTest, AScopeBegunWithASettingHasItForItsOwnWorkOnly)
{
    // Asking for the value is itself a statement and costs a round trip, so the counters below are
    // compared before it is called.
    auto prazo = [&] {
        Query q(db());
        q.SetSQL(QStringLiteral("select current_setting('statement_timeout')"));
        q.Open();
        return q.Fields(0).AsString();
    };
    const QString fora = prazo();
    {
        const quint64 antes = db().RoundTrips();
        Transaction tx(db(), QStringLiteral("SET LOCAL statement_timeout = 4321"));
        // One trip for both BEGIN and the setting, which therefore travel together.
        EXPECT_EQ(db().RoundTrips() - antes, 1u);
        // A bare number is read as milliseconds and shown with its unit: 4321 comes back as
        // 4321ms.
        EXPECT_EQ(prazo(), QStringLiteral("4321ms"));
        {
            const quint64 antesSavepoint = db().RoundTrips();
            Transaction dentro(db(), QStringLiteral("SET LOCAL statement_timeout = 1234"));
            EXPECT_TRUE(dentro.Nested());
            EXPECT_EQ(db().RoundTrips() - antesSavepoint, 1u);
            EXPECT_EQ(prazo(), QStringLiteral("1234ms"));
            // Rolling back to the savepoint also undoes its SET LOCAL, so the next check finds the
            // outer scope's 4321ms and not the session's own value.
            dentro.Rollback();
        }
        EXPECT_EQ(prazo(), QStringLiteral("4321ms"));
        tx.Rollback();
    }
    EXPECT_EQ(prazo(), fora);

    // A constructor that throws leaves no object, so no destructor will run: the constructor
    // itself has to undo the BEGIN it sent.
    EXPECT_THROW(Transaction(db(), QStringLiteral("SET LOCAL quelt_no_such_setting = 1")), SqlError);
    EXPECT_FALSE(db().InTransaction());
    Transaction externa(db());
    scratch.exec(QStringLiteral("insert into quelt.quelt_session (name) values ('kept')"));
    // The same inside an open transaction: the rejected value would abort all of it unless the
    // constructor went back to its savepoint. The row inserted before must survive, and the outer
    // commit keeps it.
    EXPECT_THROW(Transaction(db(), QStringLiteral("SET LOCAL statement_timeout = 'x'")), SqlError);
    EXPECT_FALSE(db().TransactionFailed());
    externa.Commit();
    Database other;
    other.OpenWith(scratch.keywords());
    EXPECT_EQ(sessionRows(other), 1);
}

// A scope begun with its first statement: the BEGIN (or SAVEPOINT) and its
// setting travel in that statement's round trip, prepared or not; a
// statement that fails leaves the scope to roll back as any other; a scope
// that sent nothing sends nothing to end.
TEST_F(SqlTest, AScopeBegunWithItsFirstStatementSharesItsRoundTrip)
{
    const auto begin = Transaction::Begin::WithFirstStatement;
    auto prazo = [&] {
        Query q(db());
        q.SetSQL(QStringLiteral("select current_setting('statement_timeout')"));
        q.Open();
        return q.Fields(0).AsString();
    };
    {
        quint64 antes = db().RoundTrips();
        Transaction tx(db(), QStringLiteral("SET LOCAL statement_timeout = 4321"), begin);
        // Nothing has been sent, yet the connection already counts as being in a transaction, so
        // code that asks gets the same answer as with an immediate BEGIN.
        EXPECT_EQ(db().RoundTrips(), antes);
        EXPECT_TRUE(db().InTransaction());
        // The select brings BEGIN and the setting along in its one trip, and they run before it,
        // as it already sees 4321ms.
        EXPECT_EQ(prazo(), QStringLiteral("4321ms"));
        EXPECT_EQ(db().RoundTrips() - antes, 1u);
        {
            Query q(db());
            q.SetSQL(QStringLiteral("select length(:NAME)"));
            // Prepared and run once before the counter is read, so the trips counted below hold no
            // preparation.
            q.Prepare();
            q.ParamByName(QStringLiteral("NAME")).SetAsString(QStringLiteral("unit"));
            q.Open();
            q.Close();
            antes = db().RoundTrips();
            Transaction unidade(db(), QString(), begin);
            EXPECT_TRUE(unidade.Nested());
            q.Open();  // prepared already: with the savepoint
            EXPECT_EQ(q.Fields(0).AsInteger(), 4);
            q.Close();
            insertSession(db(), QStringLiteral("unit"));
            unidade.Commit();
            EXPECT_EQ(db().RoundTrips() - antes, 3u);  // savepoint and select, insert, release
        }
        {
            // With no statement in between, the savepoint never reached the server, so there is
            // nothing to release and Commit costs no trip.
            Transaction vazia(db(), QString(), begin);
            antes = db().RoundTrips();
            vazia.Commit();
            EXPECT_EQ(db().RoundTrips(), antes);
        }
        tx.Commit();
    }
    EXPECT_EQ(sessionNames(db()), QStringList{QStringLiteral("unit")});
    // SET LOCAL ended with the commit; 0 is the server's default and means no limit.
    EXPECT_EQ(prazo(), QStringLiteral("0"));
    {
        const quint64 antes = db().RoundTrips();
        Transaction nada(db(), QString(), begin);
        nada.Commit();
        EXPECT_EQ(db().RoundTrips(), antes);
        // The connection must forget the pending BEGIN as well, or the next statement would open a
        // transaction that nobody ends.
        EXPECT_FALSE(db().InTransaction());
    }
    {
        Transaction falha(db(), QString(), begin);
        EXPECT_THROW(scratch.exec(QStringLiteral("select * from no_such_table")), UndefinedObjectError);
        // BEGIN went out with the failing select, so there is a real transaction, in the failed
        // state, for the destructor to roll back.
        EXPECT_TRUE(db().TransactionFailed());
    }
    EXPECT_FALSE(db().InTransaction());
    {
        Transaction tx(db(), QString(), begin);
        insertSession(db(), QStringLiteral("undone"));
    }
    // 'undone' was the statement that carried the BEGIN. It is gone too, so it ran inside the
    // transaction and not ahead of it.
    EXPECT_EQ(sessionNames(db()), QStringList{QStringLiteral("unit")});
}

TEST_F(SqlTest, NestedTransactionRefusedInsideAFailedOne)
{
    Transaction outer(db());
    EXPECT_THROW(scratch.exec(QStringLiteral("select * from no_such_table")), UndefinedObjectError);
    // An aborted transaction accepts no savepoint; the inner scope is refused in its constructor
    // and leaves outer as it was.
    EXPECT_THROW(Transaction inner(db()), AbortedTransactionError);
    EXPECT_THROW(scratch.exec(QStringLiteral("select 1")), AbortedTransactionError);
    EXPECT_THROW(outer.Commit(), AbortedTransactionError);
    // Checked while outer still exists: its failed Commit has already ended the transaction,
    // without waiting for the destructor.
    EXPECT_FALSE(db().InTransaction());
}

// Killing the backend between the write and the commit: the commit cannot
// know whether the write was kept, so it must not report success.
TEST_F(SqlTest, CommitOnALostConnectionRaisesAConnectionError)
{
    insertSession(db(), QStringLiteral("before"));
    {
        Transaction tx(db());
        insertSession(db(), QStringLiteral("write"));
        // No statement runs between the kill and the commit, so Commit is the first call to meet
        // the dead connection.
        scratch.terminate(db());
        try {
            tx.Commit();
            FAIL() << "commit on a killed backend reported success";
        } catch (const ConnectionError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Connection);
            // The exact state is left open, since more than one counts as a lost connection: 08006
            // and 57P01 both do in the last test.
            EXPECT_FALSE(e.sqlState().isEmpty());
        }
    }
    // The scope was destroyed on the dead connection just before this, and nothing was thrown out
    // of it.
    EXPECT_FALSE(db().Connected());
}

// The loss was already seen by a statement whose failure the caller handled
// (the logo of a report never raises): the transaction's state now reads as
// unknown, and the commit must still fail.
TEST_F(SqlTest, CommitAfterTheLossWasSeenStillFails)
{
    // Uses the connection's own calls, so no scope's destructor takes part in what is checked.
    db().StartTransaction();
    insertSession(db(), QStringLiteral("write"));
    scratch.terminate(db());
    try {
        scratch.exec(QStringLiteral("select 1"));
        FAIL() << "statement on a killed backend succeeded";
    } catch (const ConnectionError&) {
    }
    try {
        db().Commit();
        FAIL() << "commit with an unknown transaction state reported success";
    } catch (const ConnectionError& e) {
        // Class 08 is SQLSTATE's group for connection errors. An unknown state must not be taken
        // for "no transaction open", which would let Commit return quietly.
        EXPECT_TRUE(e.sqlState().startsWith(QStringLiteral("08"))) << e.what();
    }
    // Cleanup code can thus call Rollback after a failed Commit without guarding against a second
    // error.
    EXPECT_NO_THROW(db().Rollback());  // nothing left to undo
}

// The error that unwinds a scope is the one the caller sees, even when the
// rollback the scope attempts fails with it.
TEST_F(SqlTest, FailingRollbackNeverHidesTheErrorInFlight)
{
    try {
        Transaction tx(db());
        insertSession(db(), QStringLiteral("write"));
        scratch.terminate(db());
        // Unwinding runs the scope's destructor. An exception leaving it at that moment would end
        // the program through std::terminate, so the failed rollback has to stay inside.
        throw Interrupted{};
    } catch (const Interrupted&) {
        SUCCEED();
    } catch (...) {
        FAIL() << "the rollback's failure replaced the error in flight";
    }
}

// Each SQLSTATE reaches the caller as the class of its kind.
TEST_F(SqlTest, ServerErrorsArriveAsTheirKind)
{
    struct Case {
        const char* name;
        QString sql;
        ErrorKind kind;
    };
    // No transaction is open, so each failure ends with its own statement and does not abort the
    // next case. Serialization failure and deadlock are raised by hand, which spares the test two
    // sessions in real conflict.
    const Case cases[] = {
        {"undefined table", QStringLiteral("select * from no_such_table"), ErrorKind::UndefinedObject},
        {"undefined column", QStringLiteral("select no_such_column from quelt.quelt_session"),
         ErrorKind::UndefinedObject},
        {"undefined function", QStringLiteral("select no_such_function(1)"), ErrorKind::UndefinedObject},
        {"unique key", QStringLiteral("insert into quelt_fis.empresa (codigo_empresa) values (7), (7)"),
         ErrorKind::Integrity},
        {"serialization", QStringLiteral("do $$ begin raise exception using errcode = '40001'; end $$"),
         ErrorKind::Serialization},
        {"deadlock", QStringLiteral("do $$ begin raise exception using errcode = '40P01'; end $$"),
         ErrorKind::Serialization},
        {"application", QStringLiteral("do $$ begin raise exception 'regra'; end $$"), ErrorKind::Other},
        {"division", QStringLiteral("select 1 / 0"), ErrorKind::Other},
    };
    for (const Case& c : cases) {
        try {
            scratch.exec(c.sql);
            // Unlike FAIL, this does not return, so the remaining cases are still tried.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const SqlError& e) {
            EXPECT_EQ(e.kind(), c.kind) << c.name << ": " << e.what();
            // kind() alone could be right on an object of the base class, which a handler for
            // IntegrityError would not catch, so the thrown type is checked as well.
            const bool classMatches = [&] {
                switch (c.kind) {
                case ErrorKind::UndefinedObject: return dynamic_cast<const UndefinedObjectError*>(&e) != nullptr;
                case ErrorKind::Integrity: return dynamic_cast<const IntegrityError*>(&e) != nullptr;
                case ErrorKind::Serialization: return dynamic_cast<const SerializationError*>(&e) != nullptr;
                // Needs the exact type: a dynamic_cast to SqlError would succeed for its
                // subclasses too.
                case ErrorKind::Other: return typeid(e) == typeid(SqlError);
                default: return false;
                }
            }();
            EXPECT_TRUE(classMatches) << c.name;
        }
    }
    // States not provoked above, given to the mapping directly. 57P01 lies outside class 08 but
    // still means a lost connection, and an empty state falls to Other.
    EXPECT_EQ(SqlError::kindOf(QStringLiteral("08006")), ErrorKind::Connection);
    EXPECT_EQ(SqlError::kindOf(QStringLiteral("57P01")), ErrorKind::Connection);
    EXPECT_EQ(SqlError::kindOf(QStringLiteral("25P02")), ErrorKind::AbortedTransaction);
    EXPECT_EQ(SqlError::kindOf(QStringLiteral("23503")), ErrorKind::Integrity);
    EXPECT_EQ(SqlError::kindOf(QString()), ErrorKind::Other);
}
