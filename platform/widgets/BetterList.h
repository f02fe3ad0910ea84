#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace zt {

// The kit's growable list: a backing array that callers may read directly
// (`buffer`, the first `size` entries in use). Its capacity follows one fixed
// rule, because trimming decisions compare capacities: the first growth
// makes room for InitialCapacity entries, every later one doubles it.
template <class T>
class BetterList {
public:
    static constexpr int InitialCapacity = 32;

    std::vector<T> buffer;
    int size = 0;

    int capacity() const { return static_cast<int>(buffer.size()); }
    T& operator[](int i) { return buffer[static_cast<size_t>(i)]; }
    const T& operator[](int i) const { return buffer[static_cast<size_t>(i)]; }

    void Add(const T& item) {
        if (size == capacity()) AllocateMore();
        buffer[static_cast<size_t>(size++)] = item;
    }
    void Insert(int index, const T& item) {
        if (index < 0 || index >= size) {
            Add(item);
            return;
        }
        if (size == capacity()) AllocateMore();
        for (int i = size; i > index; --i) buffer[static_cast<size_t>(i)] = buffer[static_cast<size_t>(i - 1)];
        buffer[static_cast<size_t>(index)] = item;
        ++size;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int IndexOf(const T& item) const {
        for (int i = 0; i < size; ++i)
            if (buffer[static_cast<size_t>(i)] == item) return i;
        return -1;
    }
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    void RemoveAt(int index) {
        if (index < 0 || index >= size) return;
        --size;
        for (int i = index; i < size; ++i) buffer[static_cast<size_t>(i)] = buffer[static_cast<size_t>(i + 1)];
        buffer[static_cast<size_t>(size)] = T{};
    }
    T Pop() {
        if (size == 0) return T{};
        T item = buffer[static_cast<size_t>(--size)];
        buffer[static_cast<size_t>(size)] = T{};
        return item;
    }
    // Keeps the capacity.
    void Clear() { size = 0; }
    // Drops the capacity too.
    void Release() {
        size = 0;
        buffer.clear();
        buffer.shrink_to_fit();
    }
    // Shrinks the backing array to the entries in use.
    void Trim() {
        buffer.resize(static_cast<size_t>(size));
        buffer.shrink_to_fit();
    }
    std::vector<T> ToArray() const { return std::vector<T>(buffer.begin(), buffer.begin() + size); }
    void Sort(const std::function<bool(const T&, const T&)>& less) {
        std::stable_sort(buffer.begin(), buffer.begin() + size, less);
    }

private:
    void AllocateMore() { buffer.resize(buffer.empty() ? InitialCapacity : buffer.size() * 2); }
};

}  // namespace zt
