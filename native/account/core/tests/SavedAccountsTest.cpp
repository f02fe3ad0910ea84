/*
 * Follows the saved accounts between three places: the service, the SQLite table and the lists
 * RvUserManager keeps in memory. The first use of the manager asks the service for the device's
 * accounts if the table is empty, so each test prepares its replies or rows before that call.
 * Settle then lets the requests and their answers finish. The table is read back over a separate
 * connection, which shows what was really written.
 */
#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "native/account/core/RvIADDDeviceIdentifier.h"
#include "native/account/core/RvUserManager.h"
#include "native/account/core/UserLoginInfoDB.h"
#include "native/account/requests/RvEncrypt.h"
#include "native/account/store/DBHelperController.h"
#include "testing/native/AccountFixture.h"

namespace zt {
namespace {

using iOS::Value;

// account -> {password, type, bindPhone ("NULL" when empty)} as the file holds them.
std::map<std::string, std::vector<std::string>> Rows() {
    std::map<std::string, std::vector<std::string>> rows;
    sqlite3* db = nullptr;
    // Read-only mode does not create a missing file; the open then fails and the result is an
    // empty map.
    if (sqlite3_open_v2(DBHelperController::DatabasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        // If the table does not exist the statement stays null: stepping it returns an error,
        // which ends the loop, and finalizing it does nothing.
        sqlite3_prepare_v2(db, "select account, password, type, bindPhone from tb_tessar_rvsdk_users", -1, &statement,
                           nullptr);
        // SQL NULL gets a text of its own, so that it differs from an empty string such as the
        // password of a restored account.
        auto text = [&](int column) {
            auto* value = sqlite3_column_text(statement, column);
            return value ? std::string(reinterpret_cast<const char*>(value)) : std::string("NULL");
        };
        while (sqlite3_step(statement) == SQLITE_ROW) rows[text(0)] = {text(1), text(2), text(3)};
        sqlite3_finalize(statement);
    }
    // SQLite may hand out a handle even when opening fails, so it is closed on both paths.
    sqlite3_close(db);
    return rows;
}

UserLoginInfoEntity Entity(const std::string& account, const std::string& password, const std::string& time) {
    UserLoginInfoEntity entity;
    entity.account = account;
    entity.password = password;
    entity.loginTime = time;
    entity.isFormalUser = true;
    return entity;
}

class SavedAccounts : public testing::AccountFixture {};

TEST_F(SavedAccounts, AnEmptyTableAtFirstStartIsFilledFromTheDevicesAccountsOnce) {
    // Scripted before the manager is first used, as that use sends the request. One account
    // carries numbers and the other strings, and both forms must be understood.
    fake.ScriptResultCode("getPassportByMac", 1,
                          Value{{"passport", Value::array({Value{{"passportName", "p1"}, {"state", 1}, {"type", 1}},
                                                           Value{{"passportName", "p2"}, {"state", "0"}, {"type", "0"}}})}});
    auto& users = RvUserManager::defaultManager();
    Settle();
    auto calls = fake.Calls("getPassportByMac");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].form["userMAC"], RvIADDDeviceIdentifier::getUniqueIdentifier());
    // Stored without a password and without the phone mark; the mark stays in memory.
    EXPECT_EQ(Rows(), (std::map<std::string, std::vector<std::string>>{{"p1", {"", "1", "NULL"}},
                                                                         {"p2", {"", "0", "NULL"}}}));
    ASSERT_EQ(users.userLoginInfoArray().size(), 2u);
    // Only two distinct accounts are required of this list, while accountArray below is checked in
    // the order of the reply.
    EXPECT_NE(users.userLoginInfoArray()[0].account, users.userLoginInfoArray()[1].account);
    ASSERT_TRUE(users.accountArray());
    ASSERT_EQ(users.accountArray()->size(), 2u);
    EXPECT_TRUE((*users.accountArray())[0].isBindPhone);
    EXPECT_TRUE((*users.accountArray())[0].isFormalUser);
    EXPECT_FALSE((*users.accountArray())[1].isFormalUser);
    // The table now has rows, so this second start finds them and the number of requests stays at
    // one.
    users.initAccountArray();
    Settle();
    EXPECT_EQ(fake.Calls("getPassportByMac").size(), 1u);
}

TEST_F(SavedAccounts, ARefusedRestoreLeavesTheListAndTheTableEmpty) {
    fake.ScriptResultCode("getPassportByMac", -1);
    // Looked at before the answer is handled and again after it: the list is empty both times.
    EXPECT_TRUE(RvUserManager::defaultManager().userLoginInfoArray().empty());
    Settle();
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(RvUserManager::defaultManager().userLoginInfoArray().empty());
}

TEST_F(SavedAccounts, PasswordResetsReachOnlyKnownAccountsAndKeepThePhoneMark) {
    // Written straight to the table before the manager exists, so it is not empty and no restore
    // is requested.
    UserLoginInfoDB().updateUserLoginInfoWithEntity(Entity("other", "old-o", "20200101000000001"));
    UserLoginInfoDB().updateUserBindPhoneInfoWithAccount("other");
    auto& users = RvUserManager::defaultManager();
    users.updateEntity(Entity("me", "old-m", "20200101000000002"));
    Settle();
    EXPECT_TRUE(fake.Calls("getPassportByMac").empty());

    // A reset for an unknown account must neither add a row nor touch the two present.
    auto before = Rows();
    users.resetPasswordWithAccount_password("nobody", "new-n");
    EXPECT_EQ(Rows(), before);
    users.resetPasswordWithAccount_password("other", "new-o");
    users.resetPasswordWithAccount_password("me", "new-m");
    auto rows = Rows();
    EXPECT_EQ(rows.size(), 2u);
    // The column holds the password encrypted, so it is decrypted before comparing.
    EXPECT_EQ(RvEncrypt::DESDecryptWithContent(rows["other"][0]), "new-o");
    EXPECT_EQ(rows["other"][2], "1");
    EXPECT_EQ(RvEncrypt::DESDecryptWithContent(rows["me"][0]), "new-m");
    // The account given to updateEntity is the current user, so its reset must reach the copy in
    // memory as well as the row.
    EXPECT_EQ(users.currentUser().password, "new-m");
    EXPECT_EQ(users.lastLoginUser()->account, "me");
    EXPECT_TRUE(users.userIsExist("other"));
}

}  // namespace
}  // namespace zt
