#pragma once

#include <gtest/gtest.h>

#include "frame/data_module_library.h"
#include "frame/module_lifecycle.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "tests/support/scratch_database.h"

namespace quelt::test {

// A scratch database, a connection standing in for the host's session
// ("Host"), and the module loaded and synchronised on it; released after
// the test. Fixture statements run on the host's connection.
class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.OpenWith(scratch.keywords());
    }
    void TearDown() override
    {
        frame::ModuleLibExit();
    }
    void sync()
    {
        frame::ModuleDBSync(host.Handle());
    }
    void exec(const QString& sql)
    {
        host.ExecuteDirect(sql);
    }
    QVariant scalar(const QString& sql)
    {
        sql::Query q(host);
        q.SetSQL(sql);
        q.Open();
        return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
    }
    frame::TDataModule_Library& dataModule()
    {
        return *frame::DataModule_Library;
    }

    ScratchDatabase scratch;
    sql::Database host{QStringLiteral("Host")};
};

} // namespace quelt::test
