#include "native/sdk/tracking/RvEventsDB.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <random>
#include <set>

#include "platform/engine/Debug.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/ProcessState.h"

namespace zt {

namespace {

const std::string TableName = RvDatabaseManager::Table;

std::string Sql(const std::string& sql) { return RvBaseDB::SQL_inTable(sql, TableName); }

iOS::SqlValue Bound(const std::optional<std::string>& text) {
    return text ? iOS::SqlValue(*text) : iOS::SqlValue(nullptr);
}

void LogError(const iOS::SqliteDatabase& db) {
    engine::Debug::Log("Err " + std::to_string(db.lastErrorCode()) + ": " + db.lastErrorMessage());
}

// Whether a drain is on its way, and the rows whose own first posts are out;
// only the tracking queue reads or writes it.
struct DrainState {
    bool draining = false;
    std::set<std::string> posting;
};

// Local calendar day number and seconds into that day.
void LocalDay(double seconds, long long* day, long* secondOfDay) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    // Days from the civil date (proleptic Gregorian).
    int y = local.tm_year + 1900;
    unsigned m = static_cast<unsigned>(local.tm_mon + 1), d = static_cast<unsigned>(local.tm_mday);
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    *day = era * 146097 + static_cast<long long>(doe) - 719468;
    *secondOfDay = local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec;
}

}  // namespace

RvDatabaseManager& RvDatabaseManager::defaultManager() { return iOS::ProcessState<RvDatabaseManager>(); }

std::filesystem::path RvDatabaseManager::DatabasePath() { return iOS::FileManager::documentsDirectory() / FileName; }

bool RvDatabaseManager::initDatabase() {
    auto path = DatabasePath();
    isInitDatabase = !iOS::FileManager::fileExistsAtPath(path);
    iOS::FileManager::createDirectoryAtPath(path.parent_path(), true);
    database_ = std::make_shared<iOS::SqliteDatabase>(path);
    if (!database_->open()) {
        engine::Debug::Log("failed to open database.");
        database_.reset();
        return false;
    }
    database_->setShouldCacheStatements(true);
    // An empty or interrupted file has no table yet; a table that exists keeps its rows.
    if (isInitDatabase || !database_->tableExists(TableName)) initUserTB();
    return true;
}

std::shared_ptr<iOS::SqliteDatabase> RvDatabaseManager::getDatabase() {
    std::lock_guard lock(mutex_);
    if (!initDatabase()) return nullptr;
    return database_;
}

void RvDatabaseManager::initUserTB() {
    if (database_)
        database_->executeUpdate(
            Sql("CREATE TABLE %@(id varchar(64) PRIMARY KEY, logdata varchar(64), logtime varchar(64), "
                "logtype varchar(64));"));
}

void RvDatabaseManager::UpdateData() {
    std::lock_guard lock(mutex_);
    if (database_) database_->open();
}

void RvDatabaseManager::closeDatabase() {
    std::lock_guard lock(mutex_);
    if (database_) database_->close();
}

std::string RvBaseDB::SQL_inTable(const std::string& sql, const std::string& table) {
    std::string text = sql;
    if (auto at = text.find("%@"); at != std::string::npos) text.replace(at, 2, table);
    return text;
}

bool RvEventsDBController::insertEventsWith(const RvTrackEvent& event) {
    if (!eventsDB) return false;
    if (eventIsExist(event)) {
        engine::Debug::Log("There has been stored this event");
        return false;
    }
    return eventsDB->executeUpdate(Sql("insert into %@ (id, logdata, logtime, logtype) values (?, ?, ?, ?)"),
                                   {Bound(event.eventId), Bound(event.eventValue), Bound(event.eventTime),
                                    Bound(event.eventType)});
}

namespace {
std::vector<RvTrackEvent> Events(iOS::SqliteDatabase* db, const std::string& sql) {
    std::vector<RvTrackEvent> events;
    if (!db) return events;
    auto rows = db->executeQuery(Sql(sql));
    if (!rows) return events;
    while (rows->next()) {
        RvTrackEvent event;
        auto text = [&](const char* column) -> std::optional<std::string> {
            if (rows->columnIsNull(column)) return std::nullopt;
            return rows->stringForColumn(column);
        };
        event.eventId = text("id");
        event.eventValue = text("logdata");
        event.eventTime = text("logtime");
        event.eventType = text("logtype");
        event.fromQueue = true;
        events.push_back(std::move(event));
    }
    return events;
}
}  // namespace

std::vector<RvTrackEvent> RvEventsDBController::queryAllEvents() {
    return Events(eventsDB.get(), "select id, logdata, logtime, logtype from %@ order by logtime desc");
}

std::optional<RvTrackEvent> RvEventsDBController::oldestEvent() {
    auto events = Events(eventsDB.get(), "select id, logdata, logtime, logtype from %@ order by logtime asc limit 1");
    if (events.empty()) return std::nullopt;
    return events.front();
}

bool RvEventsDBController::deleteEventWithId(const std::string& id) {
    if (!eventsDB) return false;
    if (!eventsDB->executeUpdate(Sql("delete from %@ where id = ?"), {id})) {
        LogError(*eventsDB);
        return false;
    }
    return true;
}

bool RvEventsDBController::eventIsExist(const RvTrackEvent& event) {
    if (!eventsDB) return false;
    auto rows = eventsDB->executeQuery(Sql("select count(*) as count from %@ where id = ?"), {Bound(event.eventId)});
    if (!rows) {
        LogError(*eventsDB);
        return false;
    }
    return rows->next() && rows->longLongIntForColumn("count") != 0;
}

std::uint64_t RvEventsDBController::BytesInUse() {
    if (!eventsDB) return 0;
    auto pragma = [&](const char* name) -> std::uint64_t {
        auto rows = eventsDB->executeQuery(std::string("pragma ") + name);
        return rows && rows->next() ? static_cast<std::uint64_t>(rows->objectForColumn(name).integer()) : 0;
    };
    std::uint64_t pages = pragma("page_count"), freePages = pragma("freelist_count");
    return (pages > freePages ? pages - freePages : 0) * pragma("page_size");
}

bool RvEventsDBController::databaseIsBeyondSize() {
    if (!iOS::FileManager::fileExistsAtPath(RvDatabaseManager::DatabasePath())) return false;
    return BytesInUse() >= SizeLimitBytes;
}

void RvLocalDataHandle::clearLocalDataWhileBeyondSize() {
    RvEventsDBController db;
    if (!db.databaseIsBeyondSize()) return;
    const auto& posting = iOS::ProcessState<DrainState>().posting;
    auto events = db.queryAllEvents();
    std::size_t removed = 0;
    for (auto it = events.rbegin(); it != events.rend() && removed < 50; ++it) {
        if (posting.contains(it->eventId.value_or(""))) continue;
        db.deleteEventWithId(it->eventId.value_or(""));
        ++removed;
    }
}

long RvLocalDataHandle::WholeDaysBetween(double fromSeconds, double toSeconds) {
    long long fromDay = 0, toDay = 0;
    long fromSecond = 0, toSecond = 0;
    LocalDay(fromSeconds, &fromDay, &fromSecond);
    LocalDay(toSeconds, &toDay, &toSecond);
    long long days = toDay - fromDay;
    if (days > 0 && toSecond < fromSecond) --days;
    if (days < 0 && toSecond > fromSecond) ++days;
    return static_cast<long>(days);
}

void RvLocalDataHandle::clearLocalDataWhileOverdue() {
    RvEventsDBController db;
    const double now = iOS::WallClock::now();
    for (const auto& event : db.queryAllEvents()) {
        // A time that is not a number counts as 1970.
        double seconds = std::strtod(event.eventTime.value_or("").c_str(), nullptr) / 1000.0;
        if (WholeDaysBetween(seconds, now) > 7) db.deleteEventWithId(event.eventId.value_or(""));
    }
}

void RvLocalDataHandle::uploadLocalData() {
    auto& state = iOS::ProcessState<DrainState>();
    if (state.draining) return;
    auto events = RvEventsDBController().queryAllEvents();
    // Oldest first, passing over the rows whose own posts are still out.
    auto oldest = std::find_if(events.rbegin(), events.rend(),
                               [&](const RvTrackEvent& event) { return !state.posting.contains(event.eventId.value_or("")); });
    if (oldest == events.rend()) return;
    state.draining = true;
    const std::string type = oldest->eventType.value_or("");
    RvGameStatisticsNetwork::requestForUploadEvent_toPassport_success_failure(std::move(*oldest), type);
}

void RvLocalDataHandle::DrainFinished() { iOS::ProcessState<DrainState>().draining = false; }

void RvLocalDataHandle::PostStarted(const std::string& id) { iOS::ProcessState<DrainState>().posting.insert(id); }

void RvLocalDataHandle::PostFinished(const std::string& id) { iOS::ProcessState<DrainState>().posting.erase(id); }

std::optional<std::string> RvLocalDataHandle::Store(RvTrackEvent event) {
    RvEventsDBController db;
    if (!event.fromQueue && event.eventId) {
        static thread_local std::mt19937 random{std::random_device{}()};
        for (int attempt = 0; attempt < 100 && db.eventIsExist(event); ++attempt)
            *event.eventId = event.eventId->substr(0, 17) + std::to_string(static_cast<int>(random() % 8999u) + 1000);
    }
    if (!db.insertEventsWith(event)) return std::nullopt;
    return event.eventId;
}

}  // namespace zt
