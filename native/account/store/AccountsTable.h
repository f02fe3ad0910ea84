#pragma once

#include <string>

namespace zt {

// The saved-accounts file and its one table: the stored format.
struct AccountsTable {
    static constexpr const char* FileName = "tessar_rvsdk_users.db";
    static constexpr const char* Name = "tb_tessar_rvsdk_users";
    // "%@" stands for the table name.
    static constexpr const char* CreateStatement =
        "CREATE TABLE %@(ID Integer PRIMARY KEY autoincrement, account varchar(64), password varchar(64), "
        "type varchar(64), bindPhone varchar(64), lastLoginTime varchar(64));";
    static constexpr const char* DropStatement = "drop TABLE %@";
};

}  // namespace zt
