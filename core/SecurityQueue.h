#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>

namespace zt {

// A locked first-in first-out queue, the hand-over between the resource
// loader and its file-saving thread. Dequeue reports an empty queue by its
// result instead of a value.
template <class T>
class SecurityQueue {
public:
    SecurityQueue() = default;
    SecurityQueue(const SecurityQueue&) = delete;
    SecurityQueue& operator=(const SecurityQueue&) = delete;

    void Enqueue(T item) {
        std::lock_guard lock(syncRoot_);
        items_.push_back(std::move(item));
        count_.store(static_cast<int32_t>(items_.size()), std::memory_order_release);
    }

    // Takes the head into `item`; false, and `item` untouched, when empty.
    bool Dequeue(T& item) {
        std::lock_guard lock(syncRoot_);
        if (items_.empty()) return false;
        item = std::move(items_.front());
        items_.pop_front();
        count_.store(static_cast<int32_t>(items_.size()), std::memory_order_release);
        return true;
    }

    bool Contains(const T& item) const {
        std::lock_guard lock(syncRoot_);
        return std::find(items_.begin(), items_.end(), item) != items_.end();
    }

    void Clear() {
        std::lock_guard lock(syncRoot_);
        items_.clear();
        count_.store(0, std::memory_order_release);
    }

    // Read without the lock: a momentary count, for a polling consumer.
    int32_t Count() const { return count_.load(std::memory_order_acquire); }

private:
    mutable std::mutex syncRoot_;
    std::deque<T> items_;
    std::atomic<int32_t> count_{0};
};

}  // namespace zt
