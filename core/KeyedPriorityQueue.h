/*
 * Holds keyed values by priority in one vector, where slot i has its parent at i / 2 and its
 * children at 2i and 2i + 1. Enqueue moves a new entry up, Dequeue lets the last entry sink from
 * the top, and Remove does whichever of the two the moved entry needs. Each raises headChanged
 * only after the heap is in order again, so a handler sees the finished state. Keys are not
 * checked for duplicates.
 */
#pragma once

#include <functional>
#include <vector>

#include "platform/runtime/Delegate.h"

namespace zt {

template <class K, class V, class P>
struct HeapNode {
    K Key{};
    V Value{};
    P Priority{};
};

// An empty queue appears as a default V on either side, so a handler cannot tell it from a stored
// default value.
template <class T>
struct KeyedPriorityQueueHeadChangedEventArgs {
    T NewFirstElement{};
    T OldFirstElement{};
};

// A binary min-heap (1-based, slot 0 unused) with removal by key. A node
// moves above another of equal priority. No lock of its own.
template <class K, class V, class P>
class KeyedPriorityQueue {
public:
    using Node = HeapNode<K, V, P>;
    using HeadChangedArgs = KeyedPriorityQueueHeadChangedEventArgs<V>;

    KeyedPriorityQueue() : heap_(1) {}
    virtual ~KeyedPriorityQueue() = default;

    runtime::Event<void(KeyedPriorityQueue*, const HeadChangedArgs&)> headChanged;

    int Count() const { return count_; }

    void Enqueue(const K& key, const V& value, const P& priority) {
        const V oldHead = count_ > 0 ? heap_[1].Value : V{};
        ++count_;
        // Removals leave the vector's length alone, so it grows only when no earlier slot is free.
        if (count_ == static_cast<int>(heap_.size())) heap_.push_back(Node{});
        int i = count_;
        // Parents shift down into the gap and the entry is written once at the end. Equal priority
        // also climbs: after A, then B of the same priority, B is the head.
        while (i > 1 && IsHigher(priority, heap_[static_cast<size_t>(i / 2)].Priority)) {
            heap_[static_cast<size_t>(i)] = heap_[static_cast<size_t>(i / 2)];
            i /= 2;
        }
        heap_[static_cast<size_t>(i)] = Node{key, value, priority};
        const V newHead = heap_[1].Value;
        if (!(newHead == oldHead)) RaiseHeadChangedEvent(oldHead, newHead);
    }

    V Dequeue() {
        if (count_ == 0) return V{};
        const V removed = DequeueImpl();
        RaiseHeadChangedEvent(removed, count_ > 0 ? heap_[1].Value : V{});
        return removed;
    }

    V Peek() const { return count_ > 0 ? heap_[1].Value : V{}; }

    V Remove(const K& key) {
        if (count_ == 0) return V{};
        const V oldHead = heap_[1].Value;
        // A linear scan in heap order; with duplicate keys only the first one found goes.
        for (int i = 1; i <= count_; ++i) {
            if (!(heap_[static_cast<size_t>(i)].Key == key)) continue;
            const V removed = heap_[static_cast<size_t>(i)].Value;
            Swap(i, count_);
            heap_[static_cast<size_t>(count_)] = Node{};
            --count_;
            // False when the removed entry was in the last slot, which leaves nothing to reorder.
            if (i <= count_) {
                int k = i;
                // The moved entry may come from another branch, so it can belong above its new
                // parent as well as below.
                if (k > 1 && IsHigher(heap_[static_cast<size_t>(k)].Priority, heap_[static_cast<size_t>(k / 2)].Priority)) {
                    while (k > 1 &&
                           IsHigher(heap_[static_cast<size_t>(k)].Priority, heap_[static_cast<size_t>(k / 2)].Priority)) {
                        Swap(k, k / 2);
                        k /= 2;
                    }
                } else {
                    Heapify(k);
                }
            }
            const V newHead = count_ > 0 ? heap_[1].Value : V{};
            if (!(newHead == oldHead)) RaiseHeadChangedEvent(oldHead, newHead);
            return removed;
        }
        return V{};
    }

protected:
    // p1 at or above p2.
    virtual bool IsHigher(const P& p1, const P& p2) const { return !(p2 < p1); }

    // Expects both subtrees of i to be in order already.
    void Heapify(int i) {
        int best = i;
        const int left = 2 * i, right = 2 * i + 1;
        if (left <= count_ && IsHigher(heap_[static_cast<size_t>(left)].Priority, heap_[static_cast<size_t>(i)].Priority))
            best = left;
        if (right <= count_ &&
            IsHigher(heap_[static_cast<size_t>(right)].Priority, heap_[static_cast<size_t>(best)].Priority))
            best = right;
        if (best != i) {
            Swap(i, best);
            Heapify(best);
        }
    }

    void Swap(int i, int j) { std::swap(heap_[static_cast<size_t>(i)], heap_[static_cast<size_t>(j)]); }

    // The caller makes sure count_ is at least 1.
    V DequeueImpl() {
        const V taken = heap_[1].Value;
        heap_[1] = heap_[static_cast<size_t>(count_)];
        // Clearing the slot drops the copies it held, since the vector does not shrink.
        heap_[static_cast<size_t>(count_)] = Node{};
        --count_;
        Heapify(1);
        return taken;
    }

    void RaiseHeadChangedEvent(const V& oldHead, const V& newHead) {
        if (oldHead == newHead || headChanged.IsEmpty()) return;
        headChanged.Invoke(this, HeadChangedArgs{newHead, oldHead});
    }

private:
    std::vector<Node> heap_;
    int count_ = 0;
};

}  // namespace zt
