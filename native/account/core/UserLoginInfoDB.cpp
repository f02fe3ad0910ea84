/*
 * Runs the SQL on the saved accounts and turns rows into entities. Select serves the methods that
 * return entities; it decrypts the password that updateUserLoginInfoWithEntity encrypted. Without
 * an open connection the methods return an empty result, "0" or false, so a caller cannot tell a
 * missing database from a missing account. The bindPhone column is written only by
 * updateUserBindPhoneInfoWithAccount.
 */
#include "native/account/core/UserLoginInfoDB.h"

#include "native/account/requests/RvEncrypt.h"
#include "native/account/store/AccountsTable.h"
#include "platform/engine/Debug.h"

namespace zt {

namespace {

// SQL cannot bind a table name as a parameter, so the name is put into the statement text in place
// of %@.
std::string Table(const std::string& statement) { return BaseDB::SQL_inTable(statement, AccountsTable::Name); }

}  // namespace

// The condition is appended directly after the table name, so it must be empty or begin with a
// blank: " where type = '1'" gives "from %@ where type = '1' order by lastLoginTime desc". The
// params must match its question marks in number and order.
std::vector<UserLoginInfoEntity> UserLoginInfoDB::Select(const std::string& where,
                                                         const std::vector<iOS::SqlValue>& params, bool newestFirst) {
    std::vector<UserLoginInfoEntity> users;
    if (!db_) return users;
    std::string sql = "select account, password, type, bindPhone, lastLoginTime from %@" + where +
                      (newestFirst ? " order by lastLoginTime desc" : "");
    auto rows = db_->executeQuery(Table(sql), params);
    // A failed query is logged and then looks like an empty table to the caller.
    if (!rows) {
        engine::Debug::Log("Err " + std::to_string(db_->lastErrorCode()) + ": " + db_->lastErrorMessage());
        return users;
    }
    while (rows->next()) {
        UserLoginInfoEntity user;
        user.account = rows->stringForColumn("account");
        // A password that cannot be decrypted becomes "", and the account is still listed.
        user.password = RvEncrypt::DESDecryptWithContent(rows->stringForColumn("password")).value_or("");
        user.isFormalUser = rows->boolForColumn("type");
        user.isBindPhone = rows->boolForColumn("bindPhone");
        user.loginTime = rows->stringForColumn("lastLoginTime");
        users.push_back(std::move(user));
    }
    return users;
}

std::vector<UserLoginInfoEntity> UserLoginInfoDB::getAllUsers() { return Select("", {}, true); }

std::vector<UserLoginInfoEntity> UserLoginInfoDB::getAllFormalUsers() { return Select(" where type = '1'", {}, true); }

// Returns the last guest row the query yields, or a blank entity without one. Nothing is drawn at
// random, and no order is asked for.
UserLoginInfoEntity UserLoginInfoDB::getRandomUser() {
    auto users = Select(" where type = '0'", {}, false);
    return users.empty() ? UserLoginInfoEntity{} : users.back();
}

// Gives a blank entity when there is no such row, so callers have to test whether its account is
// empty.
UserLoginInfoEntity UserLoginInfoDB::getUserWith(const std::string& account) {
    auto users = Select(" where account = ?", {account}, false);
    UserLoginInfoEntity user = users.empty() ? UserLoginInfoEntity{} : users.front();
    engine::Debug::Log("result :: " + user.description());
    return user;
}

bool UserLoginInfoDB::userIsExist(const std::string& account) {
    if (!db_) return false;
    auto rows = db_->executeQuery(Table("select count(*) as count from %@ where account = ?"), {account});
    if (!rows) {
        engine::Debug::Log("Err " + std::to_string(db_->lastErrorCode()) + ": " + db_->lastErrorMessage());
        return false;
    }
    // A count without grouping yields one row even when nothing matches, so the number decides and
    // not the presence of a row.
    return rows->next() && rows->longLongIntForColumn("count") != 0;
}

// Updates the row if the account exists and inserts it otherwise. An update leaves bindPhone as it
// was; an insert does not name that column, so it takes the table's default.
bool UserLoginInfoDB::updateUserLoginInfoWithEntity(const UserLoginInfoEntity& entity) {
    if (!db_) return false;
    std::string password = RvEncrypt::DESEncryptWithContent(entity.password).value_or("");
    int type = entity.isFormalUser ? 1 : 0;
    if (userIsExist(entity.account))
        return db_->executeUpdate(Table("update %@ set password = ?, type = ?, lastLoginTime = ? where account = ?"),
                                  {password, type, entity.loginTime, entity.account});
    return db_->executeUpdate(Table("insert into %@ (account, password, type, lastLoginTime) values (?, ?, ?, ?)"),
                              {entity.account, password, type, entity.loginTime});
}

// Changes an existing row only; an account that is not saved gets no row from this.
bool UserLoginInfoDB::updateUserBindPhoneInfoWithAccount(const std::string& account) {
    if (!db_) return false;
    return db_->executeUpdate(Table("update %@ set bindPhone = 1 where account = ?"), {account});
}

// Deleting an account that has no row is no SQL error, so true does not prove that something was
// removed.
bool UserLoginInfoDB::deleteItemWithAccount(const std::string& account) {
    if (!db_) return false;
    bool ok = db_->executeUpdate(Table("delete from %@ where account = ?"), {account});
    if (!ok) engine::Debug::Log("Err " + std::to_string(db_->lastErrorCode()) + ": " + db_->lastErrorMessage());
    return ok;
}

std::string UserLoginInfoDB::resultMAXID() {
    if (!db_) return "";
    // max without grouping yields one row even for an empty table, and its value is then NULL.
    auto rows = db_->executeQuery(Table("select max(account) as maxAccount from %@"));
    return rows && rows->next() ? rows->stringForColumn("maxAccount") : "";
}

// The count is returned as text, and a failed query also gives "0".
std::string UserLoginInfoDB::UserCount() {
    if (!db_) return "0";
    auto rows = db_->executeQuery(Table("select count(*) as count from %@"));
    return rows && rows->next() ? rows->stringForColumn("count") : "0";
}

}  // namespace zt
