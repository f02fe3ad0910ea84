#pragma once

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace zt {

// A locked hash map. Absent and duplicate keys are quiet: the getter gives
// TValue{}, the setter only replaces, Add keeps the first value.
template <class TKey, class TValue>
class SecurityDictionary {
public:
    SecurityDictionary() = default;
    SecurityDictionary(const SecurityDictionary&) = delete;
    SecurityDictionary& operator=(const SecurityDictionary&) = delete;

    TValue Item(const TKey& key) const {
        std::lock_guard lock(syncRoot_);
        auto it = items_.find(key);
        return it == items_.end() ? TValue{} : it->second;
    }
    // Replaces the value of a present key; an absent key is not added.
    void Item(const TKey& key, TValue value) {
        std::lock_guard lock(syncRoot_);
        auto it = items_.find(key);
        if (it != items_.end()) it->second = std::move(value);
    }
    bool ContainsKey(const TKey& key) const {
        std::lock_guard lock(syncRoot_);
        return items_.find(key) != items_.end();
    }
    void Add(const TKey& key, TValue value) {
        std::lock_guard lock(syncRoot_);
        items_.try_emplace(key, std::move(value));
    }
    void Remove(const TKey& key) {
        std::lock_guard lock(syncRoot_);
        items_.erase(key);
    }
    void Clear() {
        std::lock_guard lock(syncRoot_);
        items_.clear();
    }
    // Copies taken under the lock: handing out the live map would let a
    // reader walk it while another thread changes it.
    std::vector<TKey> Keys() const {
        std::lock_guard lock(syncRoot_);
        std::vector<TKey> keys;
        keys.reserve(items_.size());
        for (const auto& entry : items_) keys.push_back(entry.first);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::lock_guard lock(syncRoot_);
        std::vector<TValue> values;
        values.reserve(items_.size());
        for (const auto& entry : items_) values.push_back(entry.second);
        return values;
    }
    int32_t Count() const {
        std::lock_guard lock(syncRoot_);
        return static_cast<int32_t>(items_.size());
    }

private:
    mutable std::mutex syncRoot_;
    std::unordered_map<TKey, TValue> items_;
};

}  // namespace zt
