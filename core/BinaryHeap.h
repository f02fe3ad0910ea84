#pragma once

#include <algorithm>
#include <concepts>
#include <string>
#include <vector>

#include "core/CompareTo.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/Exceptions.h"

namespace zt {

// A binary min-heap over an array of fixed capacity (the path planner's open
// list). Among equal items the one added earlier stays nearer the root.
template <class T>
class BinaryHeap {
public:
    BinaryHeap() : data_(4), capacity_(4) {}

    int Count() const { return count_; }
    int Capacity() const { return capacity_; }
    // Never below Count; a change moves the items into a new array.
    void SetCapacity(int value) {
        const int capacity = std::max(value, count_);
        if (capacity == capacity_) return;
        std::vector<T> resized(static_cast<size_t>(capacity));
        std::copy_n(data_.begin(), count_, resized.begin());
        data_ = std::move(resized);
        capacity_ = capacity;
    }
    bool IsReadOnly() const { return false; }

    // The heap never grows by itself: a full heap refuses the item, says so
    // in the log and answers false, so the caller sees the loss.
    bool Add(const T& item) {
        if (count_ >= capacity_) {
            engine::Debug::LogWarning("BinaryHeap is full (capacity " + std::to_string(capacity_) +
                                      "): an item was not added");
            return false;
        }
        sorted_ = false;
        int p = count_;
        while (Parent(p) >= 0 && Less(item, data_[static_cast<size_t>(Parent(p))])) {
            data_[static_cast<size_t>(p)] = data_[static_cast<size_t>(Parent(p))];
            p = Parent(p);
        }
        data_[static_cast<size_t>(p)] = item;
        ++count_;
        return true;
    }

    // The smallest item; the empty value when the heap is empty.
    T Remove() {
        if (count_ == 0) return T{};
        T root = data_[0];
        --count_;
        T moving = data_[static_cast<size_t>(count_)];
        data_[static_cast<size_t>(count_)] = T{};
        if (count_ > 0) SiftDown(moving);
        return root;
    }

    T Peek() const {
        if (data_.empty()) throw runtime::IndexOutOfRangeException();
        return data_[0];
    }

    void Clear() {
        count_ = 0;
        data_ = std::vector<T>(static_cast<size_t>(capacity_));
    }

    // True when an item of the same key (comparing equal) is held.
    bool Contains(const T& item) {
        EnsureSort();
        return Find(item) >= 0;
    }

    // Removes this very item. Several items may share a key; the search
    // looks through all of them for the one given, so an equal-keyed
    // neighbour is never taken in its place.
    bool Remove(const T& item) {
        EnsureSort();
        const int found = FindSame(item);
        if (found < 0) return false;
        for (int i = found; i < count_ - 1; ++i) data_[static_cast<size_t>(i)] = data_[static_cast<size_t>(i + 1)];
        data_[static_cast<size_t>(count_ - 1)] = T{};
        --count_;
        return true;
    }

    // The index argument is not used: items go to the start of `array`.
    void CopyTo(std::vector<T>& array, int index) {
        (void)index;
        EnsureSort();
        if (static_cast<int>(array.size()) < count_)
            throw runtime::ArgumentException("Destination array was not long enough.");
        std::copy_n(data_.begin(), count_, array.begin());
    }

    BinaryHeap Copy() const {
        BinaryHeap copy;
        copy.data_.assign(data_.begin(), data_.begin() + count_);
        copy.capacity_ = count_;
        copy.count_ = count_;
        copy.sorted_ = sorted_;
        return copy;
    }

    // Sorted order; Count is read at each step.
    class Iterator {
    public:
        Iterator(BinaryHeap* heap, int index) : heap_(heap), index_(index) {}
        T& operator*() const { return heap_->data_[static_cast<size_t>(index_)]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator!=(const Iterator&) const { return index_ < heap_->count_; }

    private:
        BinaryHeap* heap_;
        int index_;
    };
    Iterator begin() {
        EnsureSort();
        return Iterator(this, 0);
    }
    Iterator end() { return Iterator(this, 0); }

    static int Parent(int i) { return (i - 1) >> 1; }
    static int Child1(int i) { return 2 * i + 1; }
    static int Child2(int i) { return 2 * i + 2; }

private:
    static int Compare(const T& a, const T& b) { return detail::CompareElements(a, b); }
    // Compare(a, b) < 0 in one test: the sift loops run it once or twice per level.
    static bool Less(const T& a, const T& b) { return detail::ElementLess(a, b); }
    static bool Greater(const T& a, const T& b) { return detail::ElementGreater(a, b); }

    // The hole goes down to a leaf along the smaller children (one test per
    // level), then the item climbs back while its parent is not smaller than
    // it. The path only grows downwards, so the item ends where stopping at
    // the first child no smaller than it would put it: above its equals.
    void SiftDown(const T& item) {
        sorted_ = false;
        T* d = data_.data();
        const int count = count_;
        int p = 0;
        int c1 = 1;
        while (c1 + 1 < count) {
            const int n = Less(d[c1], d[c1 + 1]) ? c1 : c1 + 1;
            d[p] = std::move(d[n]);
            p = n;
            c1 = 2 * p + 1;
        }
        if (c1 < count) {
            d[p] = std::move(d[c1]);
            p = c1;
        }
        while (p > 0) {
            const int q = Parent(p);
            if (Greater(item, d[q])) break;
            d[p] = std::move(d[q]);
            p = q;
        }
        d[p] = item;
    }

    void EnsureSort() {
        if (sorted_) return;
        std::stable_sort(data_.begin(), data_.begin() + count_,
                         [](const T& a, const T& b) { return Compare(a, b) < 0; });
        sorted_ = true;
    }

    // Binary search over the sorted items: a slot comparing equal, or -1.
    int Find(const T& item) const {
        int low = 0, high = count_ - 1;
        while (low <= high) {
            const int middle = low + (high - low) / 2;
            const int c = Compare(item, data_[static_cast<size_t>(middle)]);
            if (c == 0) return middle;
            if (c < 0) high = middle - 1;
            else low = middle + 1;
        }
        return -1;
    }

    // The slot of `item` itself among the run of equal keys around a match;
    // without an equality test any equal-keyed slot has to do.
    int FindSame(const T& item) const {
        const int hit = Find(item);
        if (hit < 0) return -1;
        if constexpr (std::equality_comparable<T>) {
            for (int i = hit; i >= 0 && Compare(item, data_[static_cast<size_t>(i)]) == 0; --i)
                if (data_[static_cast<size_t>(i)] == item) return i;
            for (int i = hit + 1; i < count_ && Compare(item, data_[static_cast<size_t>(i)]) == 0; ++i)
                if (data_[static_cast<size_t>(i)] == item) return i;
            return -1;
        } else {
            return hit;
        }
    }

    std::vector<T> data_;
    int count_ = 0;
    int capacity_ = 4;
    bool sorted_ = false;
};

}  // namespace zt
