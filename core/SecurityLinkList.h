#pragma once

#include <algorithm>
#include <cstdint>
#include <list>
#include <mutex>

#include "platform/runtime/Exceptions.h"

namespace zt {

// A locked doubly linked list; the download pool adds at the head and takes
// the oldest from the tail. First, Last, RemoveFirst and RemoveLast on an
// empty list fail as the wrapped list did (callers check Count first).
template <class T>
class SecurityLinkList {
public:
    SecurityLinkList() = default;
    SecurityLinkList(const SecurityLinkList&) = delete;
    SecurityLinkList& operator=(const SecurityLinkList&) = delete;

    void AddFirst(T item) {
        std::lock_guard lock(syncRoot_);
        items_.push_front(std::move(item));
    }
    void AddLast(T item) {
        std::lock_guard lock(syncRoot_);
        items_.push_back(std::move(item));
    }
    void RemoveFirst() {
        std::lock_guard lock(syncRoot_);
        ThrowIfEmpty();
        items_.pop_front();
    }
    void RemoveLast() {
        std::lock_guard lock(syncRoot_);
        ThrowIfEmpty();
        items_.pop_back();
    }
    // Removes the first equal element, if any.
    void Remove(const T& item) {
        std::lock_guard lock(syncRoot_);
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it != items_.end()) items_.erase(it);
    }
    bool Constains(const T& item) const {
        std::lock_guard lock(syncRoot_);
        return std::find(items_.begin(), items_.end(), item) != items_.end();
    }
    T First() const {
        std::lock_guard lock(syncRoot_);
        ThrowIfEmpty();
        return items_.front();
    }
    T Last() const {
        std::lock_guard lock(syncRoot_);
        ThrowIfEmpty();
        return items_.back();
    }
    int32_t Count() const {
        std::lock_guard lock(syncRoot_);
        return static_cast<int32_t>(items_.size());
    }

private:
    void ThrowIfEmpty() const {
        if (items_.empty()) throw runtime::InvalidOperationException("The LinkedList is empty.");
    }

    mutable std::mutex syncRoot_;
    std::list<T> items_;
};

}  // namespace zt
