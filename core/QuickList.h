#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/runtime/Exceptions.h"

namespace zt {

// A growable array that exposes its buffer and is cheap to clear and reuse:
// Clear keeps the buffer and its old contents. The indexer is checked only
// against the buffer's length, not against Count.
template <class T>
class QuickList {
public:
    QuickList() : buffer_(8), hasBuffer_(true) {}
    explicit QuickList(int capacity) : buffer_(static_cast<size_t>(CheckedIndex(capacity))), hasBuffer_(true) {}

    int Count() const { return size_; }
    // The buffer's length (0 without a buffer).
    int Capacity() const { return hasBuffer_ ? static_cast<int>(buffer_.size()) : 0; }

    T& operator[](int index) { return buffer_[Slot(index)]; }
    const T& operator[](int index) const { return buffer_[Slot(index)]; }

    void Add(const T& item) {
        if (!hasBuffer_ || size_ == static_cast<int>(buffer_.size())) AllocateMore();
        buffer_[static_cast<size_t>(size_)] = item;
        ++size_;
    }

    // An index at or past the end appends (no gap is left).
    void Insert(int index, const T& item) {
        CheckedIndex(index);
        if (!hasBuffer_ || size_ == static_cast<int>(buffer_.size())) AllocateMore();
        if (index < size_) {
            for (int i = size_; i > index; --i) buffer_[static_cast<size_t>(i)] = buffer_[static_cast<size_t>(i - 1)];
            buffer_[static_cast<size_t>(index)] = item;
            ++size_;
        } else {
            buffer_[static_cast<size_t>(size_)] = item;
            ++size_;
        }
    }

    bool Remove(const T& item) {
        if (!hasBuffer_) return false;
        for (int i = 0; i < size_; ++i) {
            if (buffer_[static_cast<size_t>(i)] == item) {
                RemoveSlot(i);
                return true;
            }
        }
        return false;
    }

    // Ignored past Count; a negative index is an index error.
    void RemoveAt(int index) {
        if (!hasBuffer_ || index >= size_) return;
        CheckedIndex(index);
        RemoveSlot(index);
    }

    void AllocateMore() {
        const size_t newLength = hasBuffer_ ? std::max<size_t>(buffer_.size() * 2, 32) : 32;
        std::vector<T> grown(newLength);
        if (hasBuffer_ && size_ > 0) std::copy_n(buffer_.begin(), size_, grown.begin());
        buffer_ = std::move(grown);
        hasBuffer_ = true;
    }

    void Trim() {
        if (size_ <= 0) {
            Drop();
        } else if (size_ < static_cast<int>(buffer_.size())) {
            std::vector<T> trimmed(buffer_.begin(), buffer_.begin() + size_);
            buffer_ = std::move(trimmed);
        }
    }

    void Clear() { size_ = 0; }

    void Release() {
        size_ = 0;
        Drop();
    }

    // Trims, then hands out the buffer itself; null when there is none.
    std::vector<T>* ToArray() {
        Trim();
        return hasBuffer_ ? &buffer_ : nullptr;
    }

    // Walks the buffer while the index is below the list's current Count.
    class Iterator {
    public:
        Iterator(QuickList* list, int index) : list_(list), index_(index) {}
        T& operator*() const { return list_->buffer_[static_cast<size_t>(index_)]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator!=(const Iterator&) const { return list_->hasBuffer_ && index_ < list_->size_; }

    private:
        QuickList* list_;
        int index_;
    };
    Iterator begin() { return Iterator(this, 0); }
    Iterator end() { return Iterator(this, 0); }

private:
    static int CheckedIndex(int index) {
        if (index < 0) throw runtime::IndexOutOfRangeException();
        return index;
    }
    size_t Slot(int index) const {
        if (!hasBuffer_ || index < 0 || index >= static_cast<int>(buffer_.size()))
            throw runtime::IndexOutOfRangeException();
        return static_cast<size_t>(index);
    }
    void RemoveSlot(int index) {
        --size_;
        for (int i = index; i < size_; ++i) buffer_[static_cast<size_t>(i)] = buffer_[static_cast<size_t>(i + 1)];
        buffer_[static_cast<size_t>(size_)] = T{};
    }
    void Drop() {
        buffer_ = std::vector<T>();
        hasBuffer_ = false;
    }

    std::vector<T> buffer_;
    int size_ = 0;
    bool hasBuffer_ = false;
};

}  // namespace zt
