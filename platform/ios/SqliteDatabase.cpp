/*
 * Runs SQL on one SQLite connection and copies all result rows into memory before returning.
 * executeUpdate and executeQuery follow the same path: Prepare takes a statement from the cache or
 * compiles one and binds the parameters, the caller steps it to the end, and Release caches or
 * finalizes it. Both record their outcome through Fail, which stores SQLITE_OK after a success.
 * The database must be open before either is called, or they fail with SQLITE_MISUSE.
 */
#include "platform/ios/SqliteDatabase.h"

#include <cctype>
#include <cstdlib>

#include <fmt/format.h>
#include <sqlite3.h>

namespace zt::iOS {

// Null gives an empty string, and a blob gives its bytes unchanged.
std::string SqlValue::text() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const { return fmt::format("{}", v); }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const Blob& v) const { return v.bytes; }
    };
    return std::visit(Visitor{}, value_);
}

// A real is cut toward zero, so 2.9 gives 2. Text is read up to the first character that is not
// part of a number: "12abc" gives 12 and "abc" gives 0.
std::int64_t SqlValue::integer() const {
    if (auto* v = std::get_if<std::int64_t>(&value_)) return *v;
    if (auto* v = std::get_if<double>(&value_)) return static_cast<std::int64_t>(*v);
    if (isNull()) return 0;
    return std::strtoll(text().c_str(), nullptr, 10);
}

double SqlValue::real() const {
    if (auto* v = std::get_if<double>(&value_)) return *v;
    if (auto* v = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*v);
    if (isNull()) return 0.0;
    return std::strtod(text().c_str(), nullptr);
}

// After the last row this returns false without moving, so the columns still read that row.
bool ResultSet::next() {
    if (next_ >= rows_.size()) return false;
    ++next_;
    return true;
}

// Case is ignored for ASCII letters. When two columns share a name, the first one wins.
int ResultSet::columnIndexForName(const std::string& name) const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (sqlite3_stricmp(columns_[i].c_str(), name.c_str()) == 0) return static_cast<int>(i);
    return -1;
}

// The reference points into rows_ or at a shared null, so it must not outlive the result set.
// Before the first next() every column reads as null.
const SqlValue& ResultSet::objectForColumn(const std::string& name) const {
    static const SqlValue null;
    int index = columnIndexForName(name);
    if (index < 0 || next_ == 0 || next_ > rows_.size()) return null;
    return rows_[next_ - 1][static_cast<std::size_t>(index)];
}

SqliteDatabase::SqliteDatabase(std::filesystem::path path) : path_(std::move(path)) {}

SqliteDatabase::~SqliteDatabase() { close(); }

bool SqliteDatabase::open() {
    if (db_) return true;
    // FULLMUTEX makes SQLite serialise calls on the connection; it does not cover cache_ or the
    // last error fields.
    int code = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                               nullptr);
    // SQLite usually hands back a handle even when opening fails. Its message is read first, and
    // then the handle must still be closed.
    if (code != SQLITE_OK) {
        Fail(code, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    // A statement that meets another connection's lock retries for up to 2000 ms before it fails
    // with SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 2000);
    return true;
}

void SqliteDatabase::close() {
    // Statements go first, since sqlite3_close refuses to close a connection that still has
    // unfinalized ones.
    for (auto& [sql, statement] : cache_) sqlite3_finalize(statement);
    cache_.clear();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void SqliteDatabase::Fail(int code, std::string message) {
    lastErrorCode_ = code;
    lastErrorMessage_ = std::move(message);
}

// Returns a bound statement that the caller must pass to Release, or null with the last error set.
sqlite3_stmt* SqliteDatabase::Prepare(const std::string& sql, const std::vector<SqlValue>& params) {
    if (!db_) {
        Fail(SQLITE_MISUSE, "database is not open");
        return nullptr;
    }
    sqlite3_stmt* statement = nullptr;
    if (auto cached = cache_.find(sql); cached != cache_.end()) {
        statement = cached->second;
        // Taking the entry out makes this call the sole owner, so finalizing the statement on a
        // later error leaves no dangling pointer in the cache.
        cache_.erase(cached);
        sqlite3_reset(statement);
        // A reset alone keeps the old bindings.
        sqlite3_clear_bindings(statement);
    } else {
        const char* tail = nullptr;
        int code = sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement, &tail);
        if (code != SQLITE_OK) {
            Fail(code, sqlite3_errmsg(db_));
            return nullptr;
        }
        // Only spaces and semicolons may follow the first statement. "SELECT 1; " passes, while
        // "SELECT 1; SELECT 2" is refused, and so is a comment after the semicolon.
        for (; tail && *tail; ++tail) {
            if (!std::isspace(static_cast<unsigned char>(*tail)) && *tail != ';') {
                sqlite3_finalize(statement);
                Fail(SQLITE_MISUSE, "one statement at a time");
                return nullptr;
            }
        }
        // SQLite compiles blank or comment-only text without an error but gives no statement.
        if (!statement) {
            Fail(SQLITE_MISUSE, "empty statement");
            return nullptr;
        }
    }
    // SQLite would treat an unbound parameter as NULL without an error, so a wrong count is caught
    // here.
    if (sqlite3_bind_parameter_count(statement) != static_cast<int>(params.size())) {
        Fail(SQLITE_RANGE, fmt::format("statement takes {} parameters, {} given", sqlite3_bind_parameter_count(statement),
                                       params.size()));
        sqlite3_finalize(statement);
        return nullptr;
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
        // SQLite numbers parameters from 1.
        int index = static_cast<int>(i) + 1;
        struct Binder {
            sqlite3_stmt* s;
            int i;
            int operator()(std::monostate) const { return sqlite3_bind_null(s, i); }
            int operator()(std::int64_t v) const { return sqlite3_bind_int64(s, i, v); }
            int operator()(double v) const { return sqlite3_bind_double(s, i, v); }
            int operator()(const std::string& v) const {
                // SQLITE_TRANSIENT makes SQLite copy the bytes, which a cached statement needs
                // because it can outlive the caller's parameters. An empty string has a non-null
                // data pointer and binds as empty text, not NULL.
                return sqlite3_bind_text64(s, i, v.data(), v.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            }
            int operator()(const SqlValue::Blob& v) const {
                return sqlite3_bind_blob64(s, i, v.bytes.data(), v.bytes.size(), SQLITE_TRANSIENT);
            }
        };
        int code = std::visit(Binder{statement, index}, params[i].variant());
        if (code != SQLITE_OK) {
            Fail(code, sqlite3_errmsg(db_));
            sqlite3_finalize(statement);
            return nullptr;
        }
    }
    return statement;
}

// Keeps at most one idle statement per SQL text. Callers record the error first, because work on
// the connection here can change its message.
void SqliteDatabase::Release(const std::string& sql, sqlite3_stmt* statement) {
    if (cacheStatements_ && !cache_.count(sql)) {
        // The reset ends the statement's run, so an idle cached statement does not hold a read
        // lock.
        sqlite3_reset(statement);
        cache_[sql] = statement;
    } else {
        sqlite3_finalize(statement);
    }
}

bool SqliteDatabase::executeUpdate(const std::string& sql, const std::vector<SqlValue>& params) {
    sqlite3_stmt* statement = Prepare(sql, params);
    if (!statement) return false;
    int code;
    // Rows are discarded, but stepping goes on to the end so that a statement that returns rows
    // also completes.
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    bool ok = code == SQLITE_DONE;
    if (ok)
        Fail(SQLITE_OK, {});
    else
        Fail(code, sqlite3_errmsg(db_));
    Release(sql, statement);
    return ok;
}

// The result holds no statement, so it stays readable after the database is closed. An error
// partway discards the rows already read.
std::optional<ResultSet> SqliteDatabase::executeQuery(const std::string& sql, const std::vector<SqlValue>& params) {
    sqlite3_stmt* statement = Prepare(sql, params);
    if (!statement) return std::nullopt;
    ResultSet result;
    int columns = sqlite3_column_count(statement);
    for (int c = 0; c < columns; ++c) result.columns_.emplace_back(sqlite3_column_name(statement, c));
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        std::vector<SqlValue> row;
        row.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(statement, c)) {
            case SQLITE_INTEGER:
                row.emplace_back(static_cast<long long>(sqlite3_column_int64(statement, c)));
                break;
            case SQLITE_FLOAT:
                row.emplace_back(sqlite3_column_double(statement, c));
                break;
            case SQLITE_TEXT:
                // The byte count is passed so that text with embedded zero bytes is kept whole.
                row.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                                             static_cast<std::size_t>(sqlite3_column_bytes(statement, c))));
                break;
            case SQLITE_BLOB: {
                auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, c));
                // SQLite returns a null pointer for a zero-length blob, so an empty string stands
                // in for it.
                row.emplace_back(SqlValue::Blob{
                    std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, c)))});
                break;
            }
            default:
                row.emplace_back();
            }
        }
        result.rows_.push_back(std::move(row));
    }
    if (code != SQLITE_DONE) {
        Fail(code, sqlite3_errmsg(db_));
        Release(sql, statement);
        return std::nullopt;
    }
    Fail(SQLITE_OK, {});
    Release(sql, statement);
    return result;
}

// The name is matched without regard to ASCII case, and views do not count. False can also mean
// that the query failed; lastErrorCode tells the two apart.
bool SqliteDatabase::tableExists(const std::string& table) {
    auto rows = executeQuery("SELECT name FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?)", {table});
    return rows && rows->next();
}

long long SqliteDatabase::lastInsertRowId() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

int SqliteDatabase::changes() const { return db_ ? sqlite3_changes(db_) : 0; }

// Turning caching off frees the idle statements at once. Turning it on takes effect from the next
// Release.
void SqliteDatabase::setShouldCacheStatements(bool cache) {
    cacheStatements_ = cache;
    if (!cache) {
        for (auto& [sql, statement] : cache_) sqlite3_finalize(statement);
        cache_.clear();
    }
}

}  // namespace zt::iOS
