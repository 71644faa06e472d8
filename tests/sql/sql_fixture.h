#pragma once

#include <gtest/gtest.h>

#include "platform/sql/query.h"
#include "tests/support/qt_printers.h"
#include "platform/sql/sql_error.h"
#include "tests/support/scratch_database.h"

// A test with a database of its own.
class SqlTest : public ::testing::Test {
protected:
    quelt::sql::Database& db() { return scratch.db(); }

    // One value selected by a statement.
    QVariant scalar(const QString& sql)
    {
        quelt::sql::Query q(db());
        q.SetSQL(sql);
        q.Open();
        return q.Fields(0).Value();
    }

    quelt::test::ScratchDatabase scratch;
};
