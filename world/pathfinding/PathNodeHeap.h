#pragma once

#include <vector>

#include "world/pathfinding/PathNode.h"

namespace zt {

// The planners' open list: a binary min-heap of nodes that know their slot, so
// a node whose cost fell is re-positioned in place (a true decrease-key).
// Order: smaller F first; on equal F the node opened or re-positioned last.
// Golden paths depend on that tie rule, so it is part of the planners' contract.
class PathNodeHeap {
public:
    explicit PathNodeHeap(int capacity) { Reserve(capacity); }
    void Reserve(int capacity) { items_.reserve(static_cast<size_t>(capacity)); }

    int Count() const { return static_cast<int>(items_.size()); }
    void Clear() {
        for (PathNode* node : items_) node->heapIndex = -1;
        items_.clear();
    }
    void Add(PathNode* node) {
        node->order = ++clock_;
        node->heapIndex = Count();
        items_.push_back(node);
        SiftUp(node->heapIndex);
    }
    PathNode* Remove() {
        if (items_.empty()) return nullptr;
        PathNode* root = items_.front();
        root->heapIndex = -1;
        PathNode* last = items_.back();
        items_.pop_back();
        if (!items_.empty()) {
            items_[0] = last;
            last->heapIndex = 0;
            SiftDown(0);
        }
        return root;
    }
    // The node's F changed: take that very node out and put it back where its key says.
    void Reposition(PathNode* node) {
        node->order = ++clock_;
        SiftUp(node->heapIndex);
        SiftDown(node->heapIndex);
    }
    static bool Before(const PathNode* a, const PathNode* b) {
        return a->F < b->F || (a->F == b->F && a->order > b->order);
    }

private:
    void Place(int slot, PathNode* node) {
        items_[static_cast<size_t>(slot)] = node;
        node->heapIndex = slot;
    }
    void SiftUp(int slot) {
        PathNode* node = items_[static_cast<size_t>(slot)];
        while (slot > 0) {
            const int parent = (slot - 1) / 2;
            if (!Before(node, items_[static_cast<size_t>(parent)])) break;
            Place(slot, items_[static_cast<size_t>(parent)]);
            slot = parent;
        }
        Place(slot, node);
    }
    void SiftDown(int slot) {
        const int count = Count();
        PathNode* node = items_[static_cast<size_t>(slot)];
        for (;;) {
            int child = slot * 2 + 1;
            if (child >= count) break;
            if (child + 1 < count && Before(items_[static_cast<size_t>(child + 1)], items_[static_cast<size_t>(child)]))
                ++child;
            if (!Before(items_[static_cast<size_t>(child)], node)) break;
            Place(slot, items_[static_cast<size_t>(child)]);
            slot = child;
        }
        Place(slot, node);
    }

    std::vector<PathNode*> items_;
    std::uint64_t clock_ = 0;
};

}  // namespace zt
