#pragma once

#include <algorithm>
#include <climits>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/engine/Object.h"

namespace zt {

namespace detail {

template <class T>
struct IsEngineRef : std::false_type {};
template <class T>
struct IsEngineRef<engine::Ref<T>> : std::true_type {};

// The engine object behind a value, or null when the value is not one.
template <class TValue>
engine::Object* AsEngineObject(const TValue& value) {
    if constexpr (std::is_pointer_v<TValue> &&
                  std::is_base_of_v<engine::Object, std::remove_cv_t<std::remove_pointer_t<TValue>>>) {
        return const_cast<engine::Object*>(static_cast<const engine::Object*>(value));
    } else if constexpr (IsEngineRef<TValue>::value) {
        return value.get();
    } else {
        return nullptr;
    }
}

}  // namespace detail

// Values grouped and counted per key ("type"), handed back last in, first
// out. With a maximum per key it is a bounded cache of engine objects: an
// object offered to a full key with destroy-when-full is destroyed instead.
// TValue is a nullable handle (pointer, shared pointer or engine reference).
template <class TKey, class TValue>
class CommonCounter {
public:
    using List = std::vector<TValue>;

    CommonCounter() = default;

    void SetMaxCount(int value) { maxCount_ = value; }

    int AddValue(const TKey& key, const TValue& value, bool destroyWhenFull, bool unique) {
        if (value == nullptr) return 0;
        List& list = *GetList(key, true);
        if (unique && std::find(list.begin(), list.end(), value) != list.end()) return Count(list);
        if (destroyWhenFull && Count(list) >= maxCount_) {
            if (engine::Object* object = detail::AsEngineObject(value)) {
                engine::Object::Destroy(object);
                return Count(list);
            }
        }
        list.push_back(value);
        return Count(list);
    }

    // Null when the key is absent and `create` is false.
    List* GetList(const TKey& key, bool create) {
        auto found = valuesByType_.find(key);
        if (found != valuesByType_.end()) return &found->second;
        if (!create) return nullptr;
        return &valuesByType_[key];
    }

    std::vector<TKey> GetAllTypes() const {
        std::vector<TKey> keys;
        keys.reserve(valuesByType_.size());
        for (const auto& entry : valuesByType_) keys.push_back(entry.first);
        return keys;
    }

    int GetTotalCount() const {
        int total = 0;
        for (const auto& entry : valuesByType_) total += Count(entry.second);
        return total;
    }

    int GetTypeCount(const TKey& key) const {
        auto found = valuesByType_.find(key);
        return found == valuesByType_.end() ? 0 : Count(found->second);
    }

    // Absent keys count 0; a key listed twice counts twice.
    int GetTypeCount(const std::vector<TKey>* keys) const {
        if (keys == nullptr) return 0;
        int total = 0;
        for (const TKey& key : *keys) total += GetTypeCount(key);
        return total;
    }
    int GetTypeCount(const std::vector<TKey>& keys) const { return GetTypeCount(&keys); }

    TValue PopupValue(const TKey& key) {
        auto found = valuesByType_.find(key);
        if (found == valuesByType_.end() || found->second.empty()) return TValue{};
        TValue value = found->second.back();
        found->second.pop_back();
        if (found->second.empty()) RemoveType(key);
        return value;
    }

    int RemoveValue(const TKey& key, const TValue& value) {
        if (value == nullptr) return 0;
        auto found = valuesByType_.find(key);
        if (found == valuesByType_.end()) return 0;
        List& list = found->second;
        if (auto it = std::find(list.begin(), list.end(), value); it != list.end()) list.erase(it);
        if (!list.empty()) return Count(list);
        RemoveType(key);
        return 0;
    }

    void RemoveType(const TKey& key) { valuesByType_.erase(key); }

private:
    static int Count(const List& list) { return static_cast<int>(list.size()); }

    std::unordered_map<TKey, List> valuesByType_;
    int maxCount_ = INT_MAX;
};

}  // namespace zt
