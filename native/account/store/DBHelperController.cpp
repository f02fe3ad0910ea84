/*
 * Prepares and opens the saved-accounts file. Each getDatabase call runs initDatabase, which
 * copies the packaged file if none is there, opens a new connection and sees to the table.
 * isInitDatabase_ speaks of the latest call only: true when that call found no file.
 */
#include "native/account/store/DBHelperController.h"

#include "native/account/store/AccountsTable.h"
#include "native/account/store/BaseDB.h"
#include "platform/engine/Debug.h"
#include "platform/ios/Bundle.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/ProcessState.h"

namespace zt {

DBHelperController& DBHelperController::getInstance() { return iOS::ProcessState<DBHelperController>(); }

void DBHelperController::Reset() {
    std::lock_guard lock(mutex_);
    if (db_) db_->close();
    db_.reset();
    isInitDatabase_ = false;
}

std::filesystem::path DBHelperController::DatabasePath() {
    return iOS::FileManager::documentsDirectory() / AccountsTable::FileName;
}

bool DBHelperController::initDatabase() {
    auto path = DatabasePath();
    isInitDatabase_ = false;
    if (!iOS::FileManager::fileExistsAtPath(path)) {
        auto packaged = iOS::Bundle::mainBundle().bundlePath() / AccountsTable::FileName;
        iOS::FileManager::createDirectoryAtPath(path.parent_path(), true);
        if (!iOS::FileManager::copyItemAtPath(packaged, path))
            engine::Debug::Log("error:no packaged " + std::string(AccountsTable::FileName) + " to copy");
        // Set whether or not the copy worked, so the table is dropped and made afresh and rows of
        // a packaged file don't survive.
        isInitDatabase_ = true;
    }
    // The earlier connection is let go of but not closed here, since a BaseDB object may still be
    // using it.
    db_ = std::make_shared<iOS::SqliteDatabase>(path);
    if (!db_->open()) {
        engine::Debug::Log("failed to open database.");
        return false;
    }
    db_->setShouldCacheStatements(true);
    if (isInitDatabase_) {
        initUserTB();
    } else if (!db_->tableExists(AccountsTable::Name)) {
        // A file without the table would otherwise disable saved accounts for good.
        db_->executeUpdate(BaseDB::SQL_inTable(AccountsTable::CreateStatement, AccountsTable::Name));
    }
    return true;
}

void DBHelperController::initUserTB() {
    if (!db_) return;
    // There may be no table to drop; the result isn't looked at and the create follows in either
    // case.
    db_->executeUpdate(BaseDB::SQL_inTable(AccountsTable::DropStatement, AccountsTable::Name));
    db_->executeUpdate(BaseDB::SQL_inTable(AccountsTable::CreateStatement, AccountsTable::Name));
}

std::shared_ptr<iOS::SqliteDatabase> DBHelperController::getDatabase() {
    if (initDatabase()) return db_;
    return nullptr;
}

void DBHelperController::UpdateData() {
    if (db_) db_->open();
}

void DBHelperController::closeDatabase() {
    if (db_) db_->close();
}

}  // namespace zt
