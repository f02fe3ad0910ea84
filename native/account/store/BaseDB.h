#pragma once

#include <memory>
#include <string>

#include "platform/ios/SqliteDatabase.h"

namespace zt {

// The base of table-access classes: each object takes a fresh connection of
// its own when made and closes it when it ends.
class BaseDB {
public:
    // `name` is the access class's, for the line logged at its end.
    explicit BaseDB(std::string name = "BaseDB");
    virtual ~BaseDB();
    BaseDB(const BaseDB&) = delete;
    BaseDB& operator=(const BaseDB&) = delete;

    // The statement with the table name in place of "%@".
    static std::string SQL_inTable(const std::string& statement, const std::string& table);

    const std::shared_ptr<iOS::SqliteDatabase>& db() const { return db_; }
    void setDb(std::shared_ptr<iOS::SqliteDatabase> db) { db_ = std::move(db); }

    const std::string& description() const { return name_; }

protected:
    std::shared_ptr<iOS::SqliteDatabase> db_;

private:
    std::string name_;
};

}  // namespace zt
