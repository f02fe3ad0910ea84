#pragma once

#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

namespace zt::T3 {

// A bounded ring of one producing and one consuming thread, without a lock.
// It holds at most capacity - 1 items: a full ring and an empty one must differ.
template <class T>
class SafeQueue {
public:
    explicit SafeQueue(int32_t capacity) : capacity_(capacity), items_(static_cast<size_t>(capacity)) {}

    // The item is moved in only when it was accepted.
    bool Push(T& item) {
        int32_t tail = tail_.load(std::memory_order_relaxed);
        int32_t head = head_.load(std::memory_order_acquire);
        if (head - tail == 1 || tail - head >= capacity_ - 1) return false;
        items_[static_cast<size_t>(tail)] = std::move(item);
        tail_.store(tail + 1 == capacity_ ? 0 : tail + 1, std::memory_order_release);
        return true;
    }
    bool Pop(T& item) {
        int32_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire)) return false;
        item = std::move(items_[static_cast<size_t>(head)]);
        items_[static_cast<size_t>(head)] = T{};
        head_.store(head + 1 == capacity_ ? 0 : head + 1, std::memory_order_release);
        return true;
    }
    bool PopAll(std::vector<T>& items) {
        items.clear();
        T item{};
        while (Pop(item)) items.push_back(std::move(item));
        return !items.empty();
    }
    int32_t Count() const {
        int32_t n = tail_.load(std::memory_order_acquire) - head_.load(std::memory_order_acquire);
        return ((n % capacity_) + capacity_) % capacity_;
    }
    bool HasIdle() const { return Count() < capacity_ - 1; }
    int32_t Capacity() const { return capacity_; }

private:
    const int32_t capacity_;
    std::vector<T> items_;
    std::atomic<int32_t> head_{0};
    std::atomic<int32_t> tail_{0};
};

}  // namespace zt::T3
