/*
 * Tests the SQLite wrapper on a database file: binding, reading rows, errors, cached statements
 * and transactions. SetUp opens the database and creates the user table that the tests share as a
 * schema. Changes go through executeUpdate and queries through executeQuery, whose rows must be
 * advanced with next before a column is read. Failures come back as false or an empty result, with
 * the details held by the database object.
 */
#include <gtest/gtest.h>

#include "platform/ios/FileManager.h"
#include "platform/ios/SqliteDatabase.h"
#include "testing/TempDataRoot.h"

namespace {

using namespace zt::iOS;

class SqliteDatabaseTest : public zt::testing::DataRootTest {
protected:
    // The directory comes first because SQLite creates a missing file but not a missing directory.
    void SetUp() override {
        FileManager::createDirectoryAtPath(FileManager::documentsDirectory(), true);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(db.executeUpdate(
            "CREATE TABLE user (account TEXT PRIMARY KEY, password TEXT, type INTEGER, bindPhone TEXT, t REAL)"));
    }
    SqliteDatabase db{FileManager::documentsDirectory() / "user.db"};
};

TEST_F(SqliteDatabaseTest, BoundValuesRoundTripAndTextNeverBecomesSql) {
    // The quote and semicolon would end the statement if the text were pasted into the SQL; as a
    // bound value it must come back unchanged.
    const std::string hostile = "x'); DROP TABLE user; --";
    ASSERT_TRUE(db.executeUpdate("INSERT INTO user (account, password, type, bindPhone, t) VALUES (?, ?, ?, ?, ?)",
                                 {hostile, SqlValue::Blob{std::string("\0\1", 2)}, 1, nullptr, 2.5}));
    ASSERT_TRUE(db.executeUpdate("INSERT INTO user (account, type) VALUES (?, ?)", {"second", true}));
    EXPECT_TRUE(db.tableExists("USER"));
    auto rows = db.executeQuery("SELECT * FROM user ORDER BY account");
    ASSERT_TRUE(rows);
    ASSERT_TRUE(rows->next());
    // ORDER BY puts "second" before the text starting with x, so the row inserted last is read
    // first. Its password was not given and is null.
    EXPECT_EQ(rows->stringForColumn("account"), "second");
    EXPECT_TRUE(rows->columnIsNull("password"));
    // Column names are matched without regard to case, as is the table name above.
    EXPECT_TRUE(rows->boolForColumn("TYPE"));
    ASSERT_TRUE(rows->next());
    EXPECT_EQ(rows->stringForColumn("account"), hostile);
    EXPECT_EQ(rows->stringForColumn("password"), std::string("\0\1", 2));
    EXPECT_DOUBLE_EQ(rows->doubleForColumn("t"), 2.5);
    // An unknown column reads as null instead of failing.
    EXPECT_TRUE(rows->columnIsNull("nope"));
    EXPECT_FALSE(rows->next());
}

TEST_F(SqliteDatabaseTest, ErrorsAreReportedAndSeveralStatementsRefused) {
    // Refused as a whole: the later insert of the same "a" succeeds, so not even the first
    // statement ran.
    EXPECT_FALSE(db.executeUpdate("INSERT INTO user (account) VALUES (?); DELETE FROM user", {"a"}));
    EXPECT_EQ(db.lastErrorMessage(), "one statement at a time");
    // One placeholder but no value: the counts must match.
    EXPECT_FALSE(db.executeUpdate("INSERT INTO user (account) VALUES (?)", {}));
    EXPECT_FALSE(db.executeQuery("SELECT * FROM missing"));
    EXPECT_NE(db.lastErrorCode(), 0);
    ASSERT_TRUE(db.executeUpdate("INSERT INTO user (account) VALUES (?)", {"a"}));
    EXPECT_FALSE(db.executeUpdate("INSERT INTO user (account) VALUES (?)", {"a"}));  // primary key
    EXPECT_EQ(db.lastErrorCode(), 19);
}

TEST_F(SqliteDatabaseTest, CachedStatementsAndTransactionsWorkAcrossReopen) {
    db.setShouldCacheStatements(true);
    ASSERT_TRUE(db.beginTransaction());
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(db.executeUpdate("INSERT INTO user (account, type) VALUES (?, ?)", {std::string("u").append(std::to_string(i)), i}));
    ASSERT_TRUE(db.commit());
    // The delete is undone by the rollback, so the five committed rows must still be there after
    // reopening.
    ASSERT_TRUE(db.beginTransaction());
    ASSERT_TRUE(db.executeUpdate("DELETE FROM user"));
    ASSERT_TRUE(db.rollback());
    // Closed while caching is on, so the statements kept from the old connection must not hinder
    // the new one.
    db.close();
    ASSERT_TRUE(db.open());
    auto rows = db.executeQuery("SELECT count(*) AS n, sum(type) AS s FROM user");
    ASSERT_TRUE(rows && rows->next());
    EXPECT_EQ(rows->intForColumn("n"), 5);
    // The types are 0 to 4, and 0 + 1 + 2 + 3 + 4 = 10.
    EXPECT_EQ(rows->longLongIntForColumn("s"), 10);
}

}  // namespace
