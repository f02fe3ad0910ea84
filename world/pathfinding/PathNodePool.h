#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "world/pathfinding/PathNode.h"

namespace zt {

// A fixed set of search nodes handed out by index, oldest free index first.
// Every node is made by the constructor; Get and Return move indices only.
// A planner clears the pool once per plan, so Clear is constant time: after
// it the indices not yet handed out stand, in order, before the returned ones.
class PathNodePool {
public:
    struct Node {
        int index = -1;
        PathNode* Item = nullptr;
    };

    // Throws std::out_of_range for a capacity of 0 or less.
    explicit PathNodePool(int capacity);

    Node Get();
    void Return(int index);
    void Clear();
    void SetItemValue(int index, std::unique_ptr<PathNode> node);
    int CopyTo(std::span<PathNode*> destination, int first) const;

    // The nodes of active entries, all active entries, all entries; in index order.
    std::vector<PathNode*> GetEnumerator() const;
    std::vector<Node> ActiveNodes() const;
    std::vector<Node> AllNodes() const;

    int AvailableCount() const { return (capacity_ - fresh_) + static_cast<int>(returned_.size()); }
    int ActiveCount() const { return capacity_ - AvailableCount(); }
    int Capacity() const { return capacity_; }
    bool IsActive(int index) const { return stamp_[static_cast<size_t>(index)] == generation_; }

private:
    int capacity_;
    std::vector<std::unique_ptr<PathNode>> nodes_;
    // Active exactly when the stamp equals the generation; Clear bumps it.
    std::vector<std::uint32_t> stamp_;
    std::uint32_t generation_ = 1;
    // Indices fresh_ .. capacity-1 are free and queued ahead of returned_.
    int fresh_ = 0;
    std::deque<int> returned_;
};

}  // namespace zt
