#pragma once

#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "platform/sql/database.h"

namespace quelt::test {

// A database of its own for one test: cloned from the template that the test
// script loaded (QUELT_TEST_TEMPLATE), reached through the PG* environment,
// dropped when the object goes. Tests may commit freely in it.
class ScratchDatabase {
public:
    ScratchDatabase();
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    const QString& name() const { return name_; }
    // Keywords that reach this database (the rest comes from PG*).
    std::vector<std::pair<QString, QString>> keywords() const;
    // A connection of the test's own, opened on first use.
    sql::Database& db();
    // Runs statements without parameters (fixtures).
    void exec(const QString& sql);
    // Ends the session of that connection to this database from another
    // one, as a server restart or a network cut would, and waits until it
    // is gone: the connection finds out when it next talks to the server.
    void terminate(sql::Database& victim);

private:
    QString name_;
    std::unique_ptr<sql::Database> db_;
};

// The first column of a statement's first row as text; empty when it has no
// row (fixtures' one-line reads).
QString PrimeiroValor(sql::Database& db, const QString& sql);

// The template's name and whether a cluster is there at all.
QString templateName();

// Directory of the source tree (for scripts and fixtures).
QString sourceDir();

} // namespace quelt::test
