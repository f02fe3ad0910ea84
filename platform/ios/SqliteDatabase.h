/*
 * Declares a small SQLite layer in which parameters go in as SqlValue and rows come back as a
 * ResultSet. A SqliteDatabase owns one connection and has to be opened before it runs statements.
 * Each query returns its own copy of the rows, which the caller walks with next() before reading
 * columns by name.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Declared here so that users of this header do not need sqlite3.h.
struct sqlite3;
struct sqlite3_stmt;

namespace zt::iOS {

// One bound parameter or column value: null, integer, real, text or blob.
class SqlValue {
public:
    // A type of its own, so that the variant can tell bytes from text although both are held in a
    // std::string.
    struct Blob {
        std::string bytes;
    };

    SqlValue() = default;
    // The constructors are implicit so that a parameter list can be written as {1, "a", nullptr}.
    SqlValue(std::nullptr_t) {}
    SqlValue(int value) : value_(static_cast<std::int64_t>(value)) {}
    SqlValue(long value) : value_(static_cast<std::int64_t>(value)) {}
    SqlValue(long long value) : value_(static_cast<std::int64_t>(value)) {}
    SqlValue(bool value) : value_(static_cast<std::int64_t>(value ? 1 : 0)) {}
    SqlValue(double value) : value_(value) {}
    // Without this overload a string literal would convert to bool. A null pointer variable
    // becomes empty text; the literal nullptr gives SQL null.
    SqlValue(const char* value) : value_(std::string(value ? value : "")) {}
    SqlValue(std::string value) : value_(std::move(value)) {}
    SqlValue(Blob value) : value_(std::move(value)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    // Conversions as SQLite makes them (text of a number, number of a text).
    std::string text() const;
    std::int64_t integer() const;
    double real() const;
    const auto& variant() const { return value_; }

private:
    // The first alternative is the default, so a default-built value is null.
    std::variant<std::monostate, std::int64_t, double, std::string, Blob> value_;
};

// The rows of one query, read in order with next().
class ResultSet {
public:
    bool next();
    int columnCount() const { return static_cast<int>(columns_.size()); }
    int columnIndexForName(const std::string& name) const;
    // A missing column reads as null.
    const SqlValue& objectForColumn(const std::string& name) const;
    std::string stringForColumn(const std::string& name) const { return objectForColumn(name).text(); }
    long long longLongIntForColumn(const std::string& name) const { return objectForColumn(name).integer(); }
    // Keeps the low bits of a larger value: 4294967297 reads as 1.
    int intForColumn(const std::string& name) const { return static_cast<int>(objectForColumn(name).integer()); }
    double doubleForColumn(const std::string& name) const { return objectForColumn(name).real(); }
    bool boolForColumn(const std::string& name) const { return objectForColumn(name).integer() != 0; }
    // Also true for a missing column and before the first next().
    bool columnIsNull(const std::string& name) const { return objectForColumn(name).isNull(); }

private:
    friend class SqliteDatabase;
    std::vector<std::string> columns_;
    // Each row has one value per entry in columns_, in the same order.
    std::vector<std::vector<SqlValue>> rows_;
    // The number of rows stepped onto; the current row is next_ - 1.
    std::size_t next_ = 0;
};

// A database file over libsqlite3. Values only ever reach a statement as
// bound parameters ('?'); a text with more than one statement is refused.
class SqliteDatabase {
public:
    explicit SqliteDatabase(std::filesystem::path path);
    ~SqliteDatabase();
    // Copying is barred because the destructor closes db_, and two owners would close it twice.
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    const std::filesystem::path& databasePath() const { return path_; }
    bool open();
    void close();
    bool isOpen() const { return db_ != nullptr; }

    bool executeUpdate(const std::string& sql, const std::vector<SqlValue>& params = {});
    // Null on error (see lastErrorCode / lastErrorMessage).
    std::optional<ResultSet> executeQuery(const std::string& sql, const std::vector<SqlValue>& params = {});
    bool tableExists(const std::string& table);

    // SQLite does not nest BEGIN, so a second call inside an open transaction returns false.
    bool beginTransaction() { return executeUpdate("BEGIN"); }
    bool commit() { return executeUpdate("COMMIT"); }
    bool rollback() { return executeUpdate("ROLLBACK"); }

    // Zero after a successful executeUpdate or executeQuery.
    int lastErrorCode() const { return lastErrorCode_; }
    const std::string& lastErrorMessage() const { return lastErrorMessage_; }
    long long lastInsertRowId() const;
    int changes() const;
    void setShouldCacheStatements(bool cache);

private:
    sqlite3_stmt* Prepare(const std::string& sql, const std::vector<SqlValue>& params);
    void Release(const std::string& sql, sqlite3_stmt* statement);
    void Fail(int code, std::string message);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    bool cacheStatements_ = false;
    // Idle statements by exact SQL text; one in use is taken out until Release.
    std::map<std::string, sqlite3_stmt*> cache_;
    int lastErrorCode_ = 0;
    std::string lastErrorMessage_;
};

}  // namespace zt::iOS
