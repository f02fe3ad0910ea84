#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace zt {

// One cell a plan has touched; pooled by PathNodePool.
class PathNode {
public:
    static constexpr float kMax = std::numeric_limits<float>::max();

    float F = kMax;
    float G = kMax;
    float H = kMax;
    // 0 not yet reached, 1 open, 2 closed, 3 blocked.
    int State = 0;
    PathNode* Parent = nullptr;
    int Index = -1;
    // Direction 0..7 from the parent to this cell, -1 when there is none.
    int ParentDirection = 0;

    // The open list's bookkeeping: the node's slot in the heap and when it was
    // last opened or re-positioned (ties on F go to the latest).
    int heapIndex = -1;
    std::uint64_t order = 0;

    void Awake(int index, int state) {
        Index = index;
        State = state;
        F = G = H = kMax;
        Parent = nullptr;
    }
    int CompareTo(const PathNode& other) const { return F < other.F ? -1 : F > other.F ? 1 : 0; }
    std::string ToString() const { return "PathNode F=" + std::to_string(F); }
};

class SuccessCondition {
public:
    virtual ~SuccessCondition() = default;
    virtual bool Evaluate(const PathNode* node) const = 0;
};

class ReachedGoalNode_SuccessCondition : public SuccessCondition {
public:
    PathNode* goal = nullptr;

    void Awake(PathNode* goalNode) { goal = goalNode; }
    bool Evaluate(const PathNode* node) const override { return node && goal && node->Index == goal->Index; }
};

}  // namespace zt
