#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/runtime/Exceptions.h"

namespace zt {

// The first-in first-out queue shared by the network's processing thread and
// the main thread. Every operation holds the queue's own lock for its whole
// duration; nothing waits for an element: a consumer polls, and taking from
// an empty queue hands back T{} at once.
template <class T>
class ThreadSafeQueue {
public:
    ThreadSafeQueue() = default;
    ThreadSafeQueue(const ThreadSafeQueue&) = delete;
    ThreadSafeQueue& operator=(const ThreadSafeQueue&) = delete;

    int32_t Count() const {
        std::lock_guard lock(syncRoot_);
        return static_cast<int32_t>(queue_.size());
    }

    // The head without removing it; an empty queue is an error, as it was for
    // the wrapped queue (callers look at Count first).
    T Peek() const {
        std::lock_guard lock(syncRoot_);
        if (queue_.empty()) throw runtime::InvalidOperationException("Queue empty.");
        return queue_.front();
    }

    void Enqueue(T item) {
        std::lock_guard lock(syncRoot_);
        queue_.push_back(std::move(item));
    }

    // The head, or T{} when the queue is empty.
    T Dequeue() {
        std::lock_guard lock(syncRoot_);
        if (queue_.empty()) return T{};
        T item = std::move(queue_.front());
        queue_.pop_front();
        return item;
    }

    void Clear() {
        std::lock_guard lock(syncRoot_);
        queue_.clear();
    }

    // Moves every queued element, head first, to the back of `into` under one
    // lock, so a consumer can take a whole batch per turn.
    void TakeAll(std::deque<T>& into) {
        std::lock_guard lock(syncRoot_);
        if (into.empty()) {
            into.swap(queue_);
            return;
        }
        for (T& item : queue_) into.push_back(std::move(item));
        queue_.clear();
    }

    // Appends every element of `items`, in order, under one lock, so a
    // producer hands over a whole batch per turn; empties `items`.
    void EnqueueAll(std::deque<T>& items) {
        if (items.empty()) return;
        std::lock_guard lock(syncRoot_);
        if (queue_.empty()) {
            queue_.swap(items);
            return;
        }
        for (T& item : items) queue_.push_back(std::move(item));
        items.clear();
    }

    // A copy of the queued elements, head first; the only safe way to look at
    // all of them while other threads use the queue.
    std::vector<T> CopyToArray() const {
        std::lock_guard lock(syncRoot_);
        return std::vector<T>(queue_.begin(), queue_.end());
    }

    static std::unique_ptr<ThreadSafeQueue> InitFromArray(std::span<const T> items) {
        auto result = std::make_unique<ThreadSafeQueue>();
        result->queue_.assign(items.begin(), items.end());
        return result;
    }
    // No sequence at all gives an empty queue.
    static std::unique_ptr<ThreadSafeQueue> InitFromArray(const std::vector<T>* items) {
        if (items == nullptr) return std::make_unique<ThreadSafeQueue>();
        return InitFromArray(std::span<const T>(items->data(), items->size()));
    }

private:
    mutable std::mutex syncRoot_;
    std::deque<T> queue_;
};

}  // namespace zt
