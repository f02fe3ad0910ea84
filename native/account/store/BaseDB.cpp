/*
 * Gets a connection from DBHelperController for each table-access object, null when the file can't
 * be opened, and fills a table name into statements, at the first "%@" only.
 */
#include "native/account/store/BaseDB.h"

#include "native/account/store/DBHelperController.h"
#include "platform/engine/Debug.h"

namespace zt {

BaseDB::BaseDB(std::string name) : name_(std::move(name)) {
    if (!db_) db_ = DBHelperController::getInstance().getDatabase();
}

BaseDB::~BaseDB() {
    if (db_) db_->close();
    db_.reset();
    engine::Debug::Log(description() + " dealloc ");
}

std::string BaseDB::SQL_inTable(const std::string& statement, const std::string& table) {
    std::string result = statement;
    std::size_t at = result.find("%@");
    if (at != std::string::npos) result.replace(at, 2, table);
    return result;
}

}  // namespace zt
