#pragma once

#include <utility>
#include <vector>

#include "core/CompareTo.h"
#include "platform/runtime/Exceptions.h"

namespace zt {

// A max-heap of fixed capacity kept as an implicit tree in positions
// 1..count of an array.
template <class T>
class MaxHeap {
public:
    explicit MaxHeap(int capacity) : items_(static_cast<size_t>(capacity < 0 ? 0 : capacity) + 1) {}

    bool IsEmpty() const { return count_ == 0; }
    int Size() const { return count_; }

    // Refused with an index error when full; the heap stays as it was.
    void Inser(const T& item) {
        if (count_ + 1 >= static_cast<int>(items_.size()))
            throw runtime::IndexOutOfRangeException("Index was outside the bounds of the array.");
        ++count_;
        items_[static_cast<size_t>(count_)] = item;
        Swim(count_);
    }

    // The empty value when the heap is empty.
    T GetMax() const { return items_.size() > 1 ? items_[1] : T{}; }

    // The empty value, with nothing changed, when the heap is empty.
    T DelMax() {
        if (count_ == 0) return T{};
        T max = items_[1];
        Exchange(1, count_);
        --count_;
        items_[static_cast<size_t>(count_ + 1)] = T{};
        Sink(1);
        return max;
    }

    bool Less(int i, int j) const {
        return detail::CompareElements(items_[static_cast<size_t>(i)], items_[static_cast<size_t>(j)]) < 0;
    }
    void Exchange(int i, int j) { std::swap(items_[static_cast<size_t>(i)], items_[static_cast<size_t>(j)]); }

    void Swim(int k) {
        while (k > 1 && Less(k / 2, k)) {
            Exchange(k / 2, k);
            k /= 2;
        }
    }

    void Sink(int k) {
        while (2 * k <= count_) {
            int j = 2 * k;
            if (j < count_ && Less(j, j + 1)) ++j;
            if (!Less(k, j)) break;
            Exchange(k, j);
            k = j;
        }
    }

private:
    std::vector<T> items_;
    int count_ = 0;
};

}  // namespace zt
