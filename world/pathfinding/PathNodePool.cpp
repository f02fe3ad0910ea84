/*
 * Hands out a fixed set of search nodes by index, so that a planner need not allocate while it
 * searches. Get marks an index with the current generation, Return sets the mark to 0, and Clear
 * moves on to a new generation, which outdates the earlier marks at once. The listing methods walk
 * the indices in ascending order.
 */
#include "world/pathfinding/PathNodePool.h"

#include <stdexcept>
#include <string>

namespace zt {

PathNodePool::PathNodePool(int capacity) : capacity_(capacity) {
    if (capacity <= 0) throw std::out_of_range("capacity: " + std::to_string(capacity) + " is not above 0");
    nodes_.reserve(static_cast<size_t>(capacity));
    for (int i = 0; i < capacity; ++i) nodes_.push_back(std::make_unique<PathNode>());
    stamp_.assign(static_cast<size_t>(capacity), 0);
}

// Unused indices go first, then returned ones, oldest first: with capacity 3, after 0, 1, 2 and
// Return(1), Return(0), the next is 1. The node keeps its former contents until PathNode::Awake.
PathNodePool::Node PathNodePool::Get() {
    int index;
    if (fresh_ < capacity_) {
        index = fresh_++;
    } else {
        index = returned_.front();
        returned_.pop_front();
    }
    stamp_[static_cast<size_t>(index)] = generation_;
    return {index, nodes_[static_cast<size_t>(index)].get()};
}

void PathNodePool::Return(int index) {
    // Ignoring inactive indices keeps a second Return from queueing the same node twice.
    if (index < 0 || index >= capacity_ || !IsActive(index)) return;
    stamp_[static_cast<size_t>(index)] = 0;
    returned_.push_back(index);
}

void PathNodePool::Clear() {
    returned_.clear();
    fresh_ = 0;
    // When the counter wraps to 0, very old stamps could match again, so they are wiped; 0 stays
    // reserved for inactive.
    if (++generation_ == 0) {
        stamp_.assign(stamp_.size(), 0);
        generation_ = 1;
    }
}

void PathNodePool::SetItemValue(int index, std::unique_ptr<PathNode> node) {
    if (index < 0 || index >= capacity_ || !node) return;
    nodes_[static_cast<size_t>(index)] = std::move(node);
}

// A negative `first` counts as 0, and copying stops when the destination is full.
int PathNodePool::CopyTo(std::span<PathNode*> destination, int first) const {
    int copied = 0;
    size_t at = first < 0 ? 0 : static_cast<size_t>(first);
    for (int i = 0; i < capacity_ && at < destination.size(); ++i) {
        if (!IsActive(i)) continue;
        destination[at++] = nodes_[static_cast<size_t>(i)].get();
        ++copied;
    }
    return copied;
}

std::vector<PathNode*> PathNodePool::GetEnumerator() const {
    std::vector<PathNode*> result;
    for (int i = 0; i < capacity_; ++i)
        if (IsActive(i)) result.push_back(nodes_[static_cast<size_t>(i)].get());
    return result;
}

std::vector<PathNodePool::Node> PathNodePool::ActiveNodes() const {
    std::vector<Node> result;
    for (int i = 0; i < capacity_; ++i)
        if (IsActive(i)) result.push_back({i, nodes_[static_cast<size_t>(i)].get()});
    return result;
}

std::vector<PathNodePool::Node> PathNodePool::AllNodes() const {
    std::vector<Node> result;
    for (int i = 0; i < capacity_; ++i) result.push_back({i, nodes_[static_cast<size_t>(i)].get()});
    return result;
}

}  // namespace zt
