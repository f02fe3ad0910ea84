/*
 * Guards a vector with one mutex that each public method holds for its whole body. Elements are
 * returned by value, so no caller keeps a reference into storage that another thread may move.
 * Only single calls are atomic: an index checked against Count may be past the end when Item runs.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/runtime/Exceptions.h"

namespace zt {

// A locked growable array. An index at or past the end is quiet in the
// accessors (T{} or ignored); a negative index, and RemoveAt outside the
// list, fail as the wrapped list did.
template <class T>
class SecurityList {
public:
    SecurityList() = default;
    SecurityList(const SecurityList&) = delete;
    SecurityList& operator=(const SecurityList&) = delete;

    T Item(int32_t index) const {
        std::lock_guard lock(syncRoot_);
        // Without this test, -1 would pass the size check below and be cast to a huge index.
        if (index < 0) ThrowOutOfRange();
        if (index >= static_cast<int32_t>(items_.size())) return T{};
        return items_[static_cast<size_t>(index)];
    }
    void Item(int32_t index, T value) {
        std::lock_guard lock(syncRoot_);
        if (index < 0) ThrowOutOfRange();
        // The list never grows here: with three elements, writing index 3 is dropped.
        if (index >= static_cast<int32_t>(items_.size())) return;
        items_[static_cast<size_t>(index)] = std::move(value);
    }
    void Add(T item) {
        std::lock_guard lock(syncRoot_);
        items_.push_back(std::move(item));
    }
    void RemoveAt(int32_t index) {
        std::lock_guard lock(syncRoot_);
        if (index < 0 || index >= static_cast<int32_t>(items_.size())) ThrowOutOfRange();
        // Later elements move down by one: removing index 1 of {a, b, c} leaves c at index 1.
        items_.erase(items_.begin() + index);
    }
    void Clear() {
        std::lock_guard lock(syncRoot_);
        items_.clear();
    }
    int32_t Count() const {
        std::lock_guard lock(syncRoot_);
        return static_cast<int32_t>(items_.size());
    }
    bool Contains(const T& item) const {
        std::lock_guard lock(syncRoot_);
        return std::find(items_.begin(), items_.end(), item) != items_.end();
    }

private:
    [[noreturn]] static void ThrowOutOfRange() {
        throw runtime::ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    }

    mutable std::mutex syncRoot_;
    std::vector<T> items_;
};

}  // namespace zt
