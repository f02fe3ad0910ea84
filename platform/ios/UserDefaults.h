#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "platform/ios/JSONSerialization.h"

namespace zt::iOS {

// The application's defaults: one map of values kept in
// Library/Preferences/standard.json. Changes live in memory until
// `synchronize` writes the whole map atomically; a corrupt or oversized file
// is logged and read as empty.
class UserDefaults {
public:
    static constexpr std::size_t MaxFileBytes = 8u << 20;

    static UserDefaults& standard();

    void setObject(const std::string& key, Value value);
    void setString(const std::string& key, const std::string& value) { setObject(key, value); }
    void setBool(const std::string& key, bool value) { setObject(key, value); }
    void setInteger(const std::string& key, long long value) { setObject(key, value); }
    void setDouble(const std::string& key, double value) { setObject(key, value); }
    void removeObjectForKey(const std::string& key);

    std::optional<Value> objectForKey(const std::string& key) const;
    // Null for a missing key or a value of another kind (numbers read as their text).
    std::optional<std::string> stringForKey(const std::string& key) const;
    // Numbers and bools convert; texts read by their leading number ("YES"/"true" are true); else false/0.
    bool boolForKey(const std::string& key) const;
    long long integerForKey(const std::string& key) const;
    double doubleForKey(const std::string& key) const;

    bool synchronize();

    // Test side: forgets what is in memory, as a relaunch does; the next
    // access reads the file again.
    static void ReloadFromDisk();
    static std::filesystem::path FilePath();

private:
    template <class T>
    friend T& ProcessState();
    void Reset() { ReloadFromDisk(); }
    void LoadIfNeeded() const;

    mutable std::mutex mutex_;
    mutable bool loaded_ = false;
    mutable Value values_ = Value::object();
};

}  // namespace zt::iOS
