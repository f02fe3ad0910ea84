#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace zt {

// A fixed set of objects handed out by index, oldest free index first; every
// object is made by the constructor, in one block (a planner's 20,000 search
// nodes are one allocation, not 20,000), and Get and Return move indices only.
// Clear is constant time (planners clear once per plan): after it the indices
// not yet handed out stand, in order, before the returned ones.
template <class T>
class IndexedPool {
public:
    struct Node {
        int index = -1;
        T* Item = nullptr;
    };

    // Throws std::out_of_range for a capacity of 0 or less.
    explicit IndexedPool(int capacity) : capacity_(capacity) {
        if (capacity <= 0) throw std::out_of_range("capacity: " + std::to_string(capacity) + " is not above 0");
        block_ = std::make_unique<T[]>(static_cast<size_t>(capacity));
        stamp_.assign(static_cast<size_t>(capacity), 0);
    }

    // The pool must not be empty: callers check AvailableCount.
    Node Get() {
        int index;
        if (fresh_ < capacity_) {
            index = fresh_++;
        } else {
            index = returned_.front();
            returned_.pop_front();
        }
        stamp_[static_cast<size_t>(index)] = generation_;
        return {index, At(index)};
    }
    // A bad index or a second return is ignored.
    void Return(int index) {
        if (index < 0 || index >= capacity_ || !IsActive(index)) return;
        stamp_[static_cast<size_t>(index)] = 0;
        returned_.push_back(index);
    }
    void Clear() {
        returned_.clear();
        fresh_ = 0;
        if (++generation_ == 0) {
            stamp_.assign(stamp_.size(), 0);
            generation_ = 1;
        }
    }
    void SetItemValue(int index, std::unique_ptr<T> item) {
        if (index < 0 || index >= capacity_ || !item) return;
        if (replaced_.empty()) replaced_.resize(static_cast<size_t>(capacity_));
        replaced_[static_cast<size_t>(index)] = std::move(item);
    }
    // Copies the active items in index order from `first` on; answers how many.
    int CopyTo(std::span<T*> destination, int first) const {
        int copied = 0;
        size_t at = first < 0 ? 0 : static_cast<size_t>(first);
        for (int i = 0; i < capacity_ && at < destination.size(); ++i) {
            if (!IsActive(i)) continue;
            destination[at++] = At(i);
            ++copied;
        }
        return copied;
    }

    // The items of active entries, the active entries, all entries; in index order.
    std::vector<T*> GetEnumerator() const {
        std::vector<T*> result;
        for (const Node& node : ActiveNodes()) result.push_back(node.Item);
        return result;
    }
    std::vector<Node> ActiveNodes() const {
        std::vector<Node> result;
        for (int i = 0; i < capacity_; ++i)
            if (IsActive(i)) result.push_back({i, At(i)});
        return result;
    }
    std::vector<Node> AllNodes() const {
        std::vector<Node> result;
        for (int i = 0; i < capacity_; ++i) result.push_back({i, At(i)});
        return result;
    }

    int AvailableCount() const { return (capacity_ - fresh_) + static_cast<int>(returned_.size()); }
    int ActiveCount() const { return capacity_ - AvailableCount(); }
    int Capacity() const { return capacity_; }
    T* At(int index) const {
        const auto at = static_cast<size_t>(index);
        if (!replaced_.empty() && replaced_[at]) return replaced_[at].get();
        return &block_[at];
    }
    bool IsActive(int index) const { return stamp_[static_cast<size_t>(index)] == generation_; }

private:
    int capacity_;
    std::unique_ptr<T[]> block_;
    // The objects set in place of the block's, by index; empty until one is.
    std::vector<std::unique_ptr<T>> replaced_;
    // Active exactly when the stamp equals the generation; Clear bumps it.
    std::vector<std::uint32_t> stamp_;
    std::uint32_t generation_ = 1;
    // Indices fresh_ .. capacity-1 are free and queued ahead of returned_.
    int fresh_ = 0;
    std::deque<int> returned_;
};

}  // namespace zt
