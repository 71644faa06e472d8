#include <algorithm>

#include <gtest/gtest.h>

#include "platform/sql/command_line_conninfo.h"

using namespace quelt::sql;

// A connection string from a command line is read by libpq; a password in
// it is refused, and no message repeats any part of the text.
TEST(CommandLineConninfo, RefusesPasswordsAndNeverEchoesTheText)
{
    const struct {
        const char* name;
        const char* text;
        ConninfoCheck check;
    } cases[] = {
        {"keywords", "host=/run/db port=5433 dbname=quelt user=ana", ConninfoCheck::Valid},
        {"empty: the PG* environment", "", ConninfoCheck::Valid},
        {"service file", "service=quelt", ConninfoCheck::Valid},
        {"password keyword", "dbname=quelt password=S3cr3tVal", ConninfoCheck::HoldsPassword},
        {"password in a URI", "postgresql://ana:S3cr3tVal@localhost/quelt", ConninfoCheck::HoldsPassword},
        {"unterminated quote", "dbname=quelt password='S3cr3tVal", ConninfoCheck::Malformed},
        {"no equals sign", "S3cr3tVal", ConninfoCheck::Malformed},
        {"unknown keyword", "dbname=quelt pasword=S3cr3tVal", ConninfoCheck::Malformed},
    };
    for (const auto& c : cases) {
        const CommandLineConninfo read = ReadCommandLineConninfo(QString::fromUtf8(c.text));
        EXPECT_EQ(read.check, c.check) << c.name;
        EXPECT_FALSE(read.message.contains(QStringLiteral("S3cr3tVal"))) << c.name << ": " << read.message.toStdString();
        EXPECT_EQ(read.message.isEmpty(), c.check == ConninfoCheck::Valid) << c.name;
        if (c.check != ConninfoCheck::Valid)
            EXPECT_TRUE(read.keywords.empty()) << c.name;
    }
    const CommandLineConninfo read = ReadCommandLineConninfo(QStringLiteral("host=/run/db dbname=quelt"));
    const std::vector<std::pair<QString, QString>> expected{{QStringLiteral("dbname"), QStringLiteral("quelt")},
                                                            {QStringLiteral("host"), QStringLiteral("/run/db")}};
    auto keywords = read.keywords;
    std::sort(keywords.begin(), keywords.end());
    EXPECT_EQ(keywords, expected);
}
