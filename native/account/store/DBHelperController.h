#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

#include "platform/ios/SqliteDatabase.h"

namespace zt {

// The single holder of the saved-accounts database: each getDatabase opens
// a new connection to Documents/tessar_rvsdk_users.db and keeps it as the
// current one. The table is made when the file was absent, and also when a
// file exists without it (a first run cut short), never dropping a table
// that exists there.
class DBHelperController {
public:
    static DBHelperController& getInstance();

    bool initDatabase();
    // Drops and re-creates the table on the current connection.
    void initUserTB();
    std::shared_ptr<iOS::SqliteDatabase> getDatabase();
    void UpdateData();
    void closeDatabase();

    bool isInitDatabase() const { return isInitDatabase_; }
    std::shared_ptr<iOS::SqliteDatabase> db() const { return db_; }
    static std::filesystem::path DatabasePath();

    DBHelperController() = default;
    ~DBHelperController() { closeDatabase(); }
    DBHelperController(const DBHelperController&) = delete;
    DBHelperController& operator=(const DBHelperController&) = delete;
    void Reset();

private:
    std::mutex mutex_;
    std::shared_ptr<iOS::SqliteDatabase> db_;
    bool isInitDatabase_ = false;
};

}  // namespace zt
