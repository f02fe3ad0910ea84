/*
 * Holds preferences in memory behind one mutex, filling the map from disk on first access and
 * writing it back on request. Public readers and writers take the lock and then call LoadIfNeeded;
 * the typed getters go through objectForKey and convert the copy it returns, so they take no lock
 * themselves.
 */
#include "platform/ios/UserDefaults.h"

#include <cstdlib>

#include "platform/engine/Debug.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/FileStore.h"
#include "platform/ios/ProcessState.h"

namespace zt::iOS {

UserDefaults& UserDefaults::standard() {
    return ProcessState<UserDefaults>();
}

std::filesystem::path UserDefaults::FilePath() {
    return FileManager::libraryDirectory() / "Preferences" / "standard.json";
}

void UserDefaults::ReloadFromDisk() {
    auto& defaults = standard();
    std::lock_guard lock(defaults.mutex_);
    defaults.loaded_ = false;
    defaults.values_ = Value::object();
}

// The caller must hold the mutex, which is not recursive. The flag is set before reading, so a
// missing or unreadable file is tried once and not at each access.
void UserDefaults::LoadIfNeeded() const {
    if (loaded_) return;
    loaded_ = true;
    values_ = Value::object();
    auto path = FilePath();
    if (!FileManager::fileExistsAtPath(path)) return;
    auto bytes = FileStore::Read(path, MaxFileBytes);
    auto parsed = bytes ? JSONSerialization::Parse(*bytes, MaxFileBytes) : std::nullopt;
    if (!parsed || !parsed->is_object()) {
        engine::Debug::LogError("user defaults at " + path.string() + " are unreadable; starting empty");
        return;
    }
    values_ = std::move(*parsed);
}

void UserDefaults::setObject(const std::string& key, Value value) {
    std::lock_guard lock(mutex_);
    LoadIfNeeded();
    // Storing null is the same as removing the key, so a later read finds nothing.
    if (value.is_null())
        values_.erase(key);
    else
        values_[key] = std::move(value);
}

void UserDefaults::removeObjectForKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    LoadIfNeeded();
    values_.erase(key);
}

std::optional<Value> UserDefaults::objectForKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    LoadIfNeeded();
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    // The value is copied while the lock is held, so callers never refer into the shared map.
    return *it;
}

std::optional<std::string> UserDefaults::stringForKey(const std::string& key) const {
    auto value = objectForKey(key);
    if (!value) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    if (value->is_number()) return value->dump();
    return std::nullopt;
}

namespace {
// Common conversion for the typed getters. Text such as "12abc" gives 12 and "no" gives 0, because
// strtod stops at the first character it cannot use.
double NumberOf(const std::optional<Value>& value) {
    if (!value) return 0.0;
    if (value->is_boolean()) return value->get<bool>() ? 1.0 : 0.0;
    if (value->is_number()) return value->get<double>();
    if (value->is_string()) {
        const std::string& text = value->get_ref<const std::string&>();
        if (text == "YES" || text == "yes" || text == "true") return 1.0;
        return std::strtod(text.c_str(), nullptr);
    }
    return 0.0;
}
}  // namespace

bool UserDefaults::boolForKey(const std::string& key) const { return NumberOf(objectForKey(key)) != 0.0; }

long long UserDefaults::integerForKey(const std::string& key) const {
    auto value = objectForKey(key);
    // Integers skip the route through double, which is exact only up to 2^53: 9007199254740993
    // would come back as 9007199254740992.
    if (value && value->is_number_integer()) return value->get<long long>();
    double number = NumberOf(value);
    // Only NaN differs from itself, and the text "nan" can produce it.
    if (!(number == number)) return 0;
    // Converting an out-of-range double to an integer is undefined, so large values are clamped
    // first: the text "1e19" gives the largest long long.
    if (number >= 9.2e18) return 9223372036854775807LL;
    if (number <= -9.2e18) return -9223372036854775807LL - 1;
    return static_cast<long long>(number);
}

double UserDefaults::doubleForKey(const std::string& key) const { return NumberOf(objectForKey(key)); }

bool UserDefaults::synchronize() {
    std::string bytes;
    {
        // The lock covers only the serialization, so other threads can use the defaults while the
        // file is written.
        std::lock_guard lock(mutex_);
        LoadIfNeeded();
        bytes = JSONSerialization::WritePretty(values_);
    }
    bool ok = FileStore::WriteAtomically(FilePath(), bytes);
    if (!ok) engine::Debug::LogError("user defaults could not be written to " + FilePath().string());
    return ok;
}

}  // namespace zt::iOS
