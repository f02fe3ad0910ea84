#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "native/sdk/tracking/RvTrackEvent.h"
#include "platform/ios/SqliteDatabase.h"

namespace zt {

// The queue of tracking events waiting for a later accepted upload: the
// SQLite file "tessar_rvsdk_events.db" in Documents, one table, every value
// bound. Each piece of work opens a connection of its own.
class RvDatabaseManager {
public:
    static constexpr const char* FileName = "tessar_rvsdk_events.db";
    static constexpr const char* Table = "tb_tessar_rvsdk_events";

    static RvDatabaseManager& defaultManager();
    static std::filesystem::path DatabasePath();

    // Opens the file (made when missing) and gives it the table when it has
    // none, keeping the rows of a table that exists.
    bool initDatabase();
    // A newly opened connection, or nothing (logged) when opening failed.
    std::shared_ptr<iOS::SqliteDatabase> getDatabase();
    void initUserTB();
    void UpdateData();
    void closeDatabase();

    bool isInitDatabase = false;

    // Process state: the next opening starts afresh.
    void Reset() {
        std::lock_guard lock(mutex_);
        database_.reset();
        isInitDatabase = false;
    }

private:
    std::mutex mutex_;
    std::shared_ptr<iOS::SqliteDatabase> database_;
};

class RvBaseDB {
public:
    RvBaseDB() : eventsDB(RvDatabaseManager::defaultManager().getDatabase()) {}
    ~RvBaseDB() {
        if (eventsDB) eventsDB->close();
    }
    RvBaseDB(const RvBaseDB&) = delete;
    RvBaseDB& operator=(const RvBaseDB&) = delete;

    static std::string SQL_inTable(const std::string& sql, const std::string& table);

    std::shared_ptr<iOS::SqliteDatabase> eventsDB;
};

class RvEventsDBController : public RvBaseDB {
public:
    // 20 MiB of data held by the file.
    static constexpr std::uint64_t SizeLimitBytes = 20ull * 1048576ull;

    // False (logged) when a row with the record's id is there already.
    bool insertEventsWith(const RvTrackEvent& event);
    // Newest first.
    std::vector<RvTrackEvent> queryAllEvents();
    // The oldest row alone, as the drain needs it.
    std::optional<RvTrackEvent> oldestEvent();
    bool deleteEventWithId(const std::string& id);
    bool eventIsExist(const RvTrackEvent& event);
    // The pages in use, not the file's size: SQLite keeps freed pages in the file.
    bool databaseIsBeyondSize();
    std::uint64_t BytesInUse();
};

// Upkeep of the queue; every step runs on the tracking queue.
class RvLocalDataHandle {
public:
    // Over the limit: the 50 oldest rows go (all of them when fewer), passing
    // over the rows whose own first posts are out.
    void clearLocalDataWhileBeyondSize();
    // Rows more than 7 whole local calendar days old go.
    void clearLocalDataWhileOverdue();
    // Uploads the oldest row that is not out on its own first post; one drain
    // at a time, each row taken once.
    void uploadLocalData();

    // Queues a record. A record made in this run whose id is already queued
    // gets a new random tail; a record read back from the queue keeps its one
    // row. The id of the row written, or nothing when none was.
    static std::optional<std::string> Store(RvTrackEvent event);
    static void DrainFinished();
    // A new event's row while its own posts are out: the drain passes it over.
    static void PostStarted(const std::string& id);
    static void PostFinished(const std::string& id);
    // Whole days from one time to another in the device's calendar and time zone.
    static long WholeDaysBetween(double fromSeconds, double toSeconds);
};

}  // namespace zt
