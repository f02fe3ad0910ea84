/*
 * Tests the saved-accounts store from both ends. Writes go through UserLoginInfoDB or
 * RvUserManager, while ReadRows looks at the table through SQLite itself and so shows what is
 * really stored, such as a password that isn't in clear or a phone mark that is NULL. The store's
 * own queries are then checked against the same accounts.
 */
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "native/account/core/RvUserManager.h"
#include "native/account/core/UserLoginInfoDB.h"
#include "native/account/store/AccountsTable.h"
#include "native/account/store/DBHelperController.h"
#include "testing/native/BundleBuilder.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

// The saved-accounts file read back with a plain connection.
struct Row {
    std::string account, password, type;
    // Keeps NULL apart from an empty string; the other columns read NULL as empty.
    std::optional<std::string> bindPhone;
    std::string lastLoginTime;
};

// The order goes into the SQL as it stands, so it must be a column name or expression. A file that
// can't be opened or has no such table gives no rows.
std::vector<Row> ReadRows(const std::string& order = "ID") {
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(DBHelperController::DatabasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it has to be closed too.
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    std::string sql = "select account, password, type, bindPhone, lastLoginTime from tb_tessar_rvsdk_users order by " + order;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        auto text = [&](int column) {
            auto* value = sqlite3_column_text(statement, column);
            return std::string(value ? reinterpret_cast<const char*>(value) : "");
        };
        while (sqlite3_step(statement) == SQLITE_ROW) {
            Row row{text(0), text(1), text(2), std::nullopt, text(4)};
            // The type is asked for before text(3) reads the column, as SQLite leaves it undefined
            // after a conversion.
            if (sqlite3_column_type(statement, 3) != SQLITE_NULL) row.bindPhone = text(3);
            rows.push_back(row);
        }
    }
    // Goes before the close, which SQLite refuses while a statement is open; finalizing a null
    // statement does nothing.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

void Exec(const std::string& sql) {
    // SQLite makes a missing file but not a missing directory.
    std::filesystem::create_directories(DBHelperController::DatabasePath().parent_path());
    sqlite3* db = nullptr;
    sqlite3_open(DBHelperController::DatabasePath().c_str(), &db);
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

UserLoginInfoEntity Entity(const std::string& account, const std::string& password, bool formal, const std::string& time) {
    UserLoginInfoEntity entity;
    entity.account = account;
    entity.password = password;
    entity.isFormalUser = formal;
    entity.loginTime = time;
    return entity;
}

class AccountStore : public ::testing::Test {
protected:
    void SetUp() override { testing::BundleBuilder().Write(); }
    testing::TempDataRoot dataRoot;
};

TEST_F(AccountStore, FirstOpenMakesTheTableAndLaterOpensKeepItsRows) {
    EXPECT_FALSE(std::filesystem::exists(DBHelperController::DatabasePath()));
    UserLoginInfoDB().updateUserLoginInfoWithEntity(Entity("player01", "secret1", true, "20170504130203045"));
    EXPECT_TRUE(DBHelperController::getInstance().isInitDatabase());
    UserLoginInfoDB second;
    // The second store opened the file again and found it there, which clears the flag.
    EXPECT_FALSE(DBHelperController::getInstance().isInitDatabase());
    auto rows = ReadRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].account, "player01");
    EXPECT_NE(rows[0].password, "secret1");
    EXPECT_FALSE(rows[0].password.empty());
    EXPECT_EQ(rows[0].type, "1");
    // An account without a bound phone holds NULL here, not "0".
    EXPECT_FALSE(rows[0].bindPhone);
    EXPECT_EQ(second.getUserWith("player01").password, "secret1");
}

TEST_F(AccountStore, AFileWithoutTheTableGetsItAndAnExistingTableKeepsItsRows) {
    // A first run cut short between making the file and the table.
    Exec("create table other(x)");
    EXPECT_TRUE(UserLoginInfoDB().updateUserLoginInfoWithEntity(Entity("late", "pw1234", true, "20200101000000000")));
    ASSERT_EQ(ReadRows().size(), 1u);
    // One more open of a file that now has the table; the row must still be there afterwards.
    DBHelperController::getInstance().getDatabase();
    EXPECT_EQ(UserLoginInfoDB().getAllUsers().size(), 1u);
}

TEST_F(AccountStore, OneRowPerAccountNewestFirstWithTypesAndPhoneMarks) {
    UserLoginInfoDB db;
    db.updateUserLoginInfoWithEntity(Entity("guest7", "guest7", false, "20200101000000001"));
    // The quote in the name would end an SQL string early if it were pasted in unescaped; the
    // empty password must come back empty.
    db.updateUserLoginInfoWithEntity(Entity("o'brien", "", true, "20200101000000002"));
    db.updateUserLoginInfoWithEntity(Entity("alpha1", "pw-a", true, "20200101000000003"));
    // A second write for guest7 changes its row instead of adding one, so four writes give three
    // rows. Its time ending in 9 now puts it ahead of alpha1 with 3 and o'brien with 2.
    db.updateUserLoginInfoWithEntity(Entity("guest7", "guest7", true, "20200101000000009"));
    db.updateUserBindPhoneInfoWithAccount("alpha1");

    auto all = db.getAllUsers();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].account, "guest7");
    EXPECT_TRUE(all[0].isFormalUser);
    EXPECT_EQ(all[1].account, "alpha1");
    EXPECT_TRUE(all[1].isBindPhone);
    EXPECT_EQ(all[2].account, "o'brien");
    EXPECT_EQ(all[2].password, "");
    EXPECT_FALSE(all[2].isBindPhone);
    EXPECT_EQ(db.getAllFormalUsers().size(), 3u);
    // Sorted by name, alpha1 comes first, and it is the account whose phone was marked.
    EXPECT_EQ(ReadRows("account")[0].bindPhone, "1");
    EXPECT_EQ(db.UserCount(), "3");
    // Despite the name the result is an account, here the last in alphabetical order, and not a
    // number.
    EXPECT_EQ(db.resultMAXID(), "o'brien");

    EXPECT_TRUE(db.deleteItemWithAccount("o'brien"));
    EXPECT_FALSE(db.userIsExist("o'brien"));
    // An unknown account gives a blank entity.
    EXPECT_TRUE(db.getUserWith("o'brien").account.empty());
    EXPECT_EQ(db.getAllUsers().size(), 2u);
}

TEST_F(AccountStore, TheManagerListsFormalAccountsAndMarksPhones) {
    auto& users = RvUserManager::defaultManager();
    users.updateEntity(Entity("guest1", "guest1", false, "20200101000000001"));
    users.updateEntity(Entity("formal1", "pw-1", true, "20200101000000002"));
    EXPECT_EQ(users.currentUser().account, "formal1");
    EXPECT_EQ(users.userLoginInfoArray().size(), 2u);
    auto formal = users.formalUsersArray();
    ASSERT_EQ(formal.size(), 1u);
    EXPECT_EQ(formal[0].password, "pw-1");
    users.bindPhoneWith("formal1");
    EXPECT_TRUE(users.currentUser().isBindPhone);
    // An empty name must delete nothing: of two accounts, one is left after both calls.
    users.deleteUserWith("");
    users.deleteUserWith("guest1");
    EXPECT_EQ(users.userLoginInfoArray().size(), 1u);
}

}  // namespace
}  // namespace zt
