/*
 * Checks how path requests work with pooled planners, using a one-row terrain in place of a real
 * grid. A planner is taken from the pool, prepared with Awake and Start, and tied to a request
 * through Set; the request then reads the planner's outcome and turns the cells found into points.
 * Replan timing, moving targets and priority order are checked on the request side.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "world/pathfinding/PathPlannerPool.h"
#include "world/pathfinding/PathRequest.h"

namespace zt {
namespace {

using engine::Vector3;

// A row of cells along x at height 1; '#' cells are blocked.
class RowTerrain : public IPlanningWorld, public IPathTerrain {
public:
    explicit RowTerrain(std::string cells) : cells(std::move(cells)) {}

    int GetNeighbors(int index, std::vector<int>& neighbours) const override {
        // There are two slots even at the ends of the row, where the missing side is -1. Blocked
        // cells are still listed; IsNodeBlocked is what rules them out.
        neighbours = {index > 0 ? index - 1 : -1, index + 1 < GetNumNodes() ? index + 1 : -1};
        return 2;
    }
    int GetNumNodes() const override { return static_cast<int>(cells.size()); }
    float GetGCost(int from, int to) const override { return static_cast<float>(std::abs(to - from)); }
    // Twice the step count overrates the distance, which cannot change the result here because a
    // row offers a single route.
    float GetHCost(int from, int to) const override { return 2.0f * GetGCost(from, to); }
    bool IsNodeBlocked(int index) const override {
        // The range test comes first, so a bad index counts as blocked and never reaches the
        // string.
        return index < 0 || index >= GetNumNodes() || cells[static_cast<size_t>(index)] == '#';
    }
    int GetPathNodeIndex(const Vector3& p) const override { return static_cast<int>(p.x); }
    Vector3 GetPathNodePos(int index) const override { return {index + 0.5f, 1.0f, 0.5f}; }
    void ComputePortalsForPathSmoothing(std::span<const Vector3>, std::optional<std::vector<Vector3>>&,
                                        std::optional<std::vector<Vector3>>&) const override {}
    float GetTerrainHeight(const Vector3&) const override { return 1.0f; }
    Vector3 GetValidPathFloorPos(const Vector3& p, const Vector3&) const override {
        // Height and z are fixed, and x stays a quarter cell inside the row's ends.
        return {std::clamp(p.x, 0.25f, GetNumNodes() - 0.25f), 1.0f, 0.5f};
    }

private:
    std::string cells;
};

TEST(PathPlannerPool, HandsOutIndicesAndIgnoresBadReturns) {
    PathPlannerPool pool(1);
    EXPECT_EQ(pool.Get().index, 0);
    pool.Return(0);
    pool.Return(0);
    pool.Return(1);
    // Neither the repeated return nor the index past the end may raise the count, or one planner
    // could be handed out twice.
    EXPECT_EQ(pool.AvailableCount(), 1);
    EXPECT_EQ(pool.Get().index, 0);
    EXPECT_EQ(pool.ActiveNodes().size(), 1u);
    EXPECT_THROW(PathPlannerPool(0), std::out_of_range);
}

TEST(PathRequest, SolutionRunsFromTheExactStartToTheExactGoal) {
    RowTerrain terrain(".....#.");
    PathPlannerPool pool(2);
    PathPlannerPool::Node planner = pool.Get();
    planner.Item->Awake(100);
    planner.Item->Start(&terrain);
    EXPECT_EQ(planner.Item->PathTerrain(), &terrain);

    const auto target = std::make_shared<NavTargetPos>(&terrain, Vector3(4.2f, 0, 0.7f));
    PathPlanParams params(target, {0.3f, 1.0f, 0.4f}, 2.5f);
    PathRequest request;
    request.Set(params, planner, nullptr);
    // There is no solution before a plan has run.
    EXPECT_FALSE(request.GetSolutionPath(&terrain));
    planner.Item->StartANewPlan(0, 4);
    planner.Item->Update(100);
    ASSERT_TRUE(request.HasSuccessfullyCompleted());
    const auto points = request.GetSolutionPath(&terrain);
    ASSERT_TRUE(points);
    // Cells 0 to 4 give five points. The first is the exact start, the middle ones are cell
    // centres, and the last keeps the target's x of 4.2 but takes height 1 and z 0.5 from the
    // terrain.
    ASSERT_EQ(points->size(), 5u);
    EXPECT_EQ(points->front(), params.StartPos());
    EXPECT_EQ(points->back(), Vector3(4.2f, 1.0f, 0.5f));
    EXPECT_EQ((*points)[2], Vector3(2.5f, 1.0f, 0.5f));

    // Past the blocked cell there is no way.
    planner.Item->StartANewPlan(0, 6);
    planner.Item->Update(100);
    // Set is not called again: the request follows the same planner into its new plan.
    EXPECT_TRUE(request.HasFailed());
    EXPECT_FALSE(request.GetSolutionPath(&terrain));

    std::vector<bool> ready;
    for (int i = 0; i < 3; ++i) {
        request.Update(1.0);
        ready.push_back(request.IsReadyToReplan());
    }
    // The interval is 2.5, so the sums 1 and 2 fall short and 3 passes it.
    EXPECT_EQ(ready, (std::vector<bool>{false, false, true}));
    request.RestartReplanTimer();
    EXPECT_FALSE(request.IsReadyToReplan());
}

TEST(PathRequest, AGameObjectTargetIsFollowedAndPrioritiesOrder) {
    engine::GameObject* object = engine::GameObject::Create("target");
    object->transform()->SetPosition({3.0f, 0, 0});
    PathPlanParams params(std::make_shared<NavTargetGameObject>(object, nullptr), Vector3::zero(), 0.0f);
    EXPECT_EQ(params.GoalPos(), Vector3(3.0f, 0, 0));
    object->transform()->SetPosition({5.0f, 0, 0});
    params.UpdateStartAndGoalPos({1.0f, 0, 0});
    // The new goal is read from the object during UpdateStartAndGoalPos.
    EXPECT_EQ(params.GoalPos(), Vector3(5.0f, 0, 0));
    EXPECT_EQ(params.StartPos(), Vector3(1.0f, 0, 0));

    PathRequest high, low;
    high.Priority = 2;
    // The higher priority compares as smaller, so it sorts to the front.
    EXPECT_EQ(high.CompareTo(low), -1);
    EXPECT_EQ(low.CompareTo(high), 1);
    EXPECT_EQ(low.CompareTo(low), 0);
}

}  // namespace
}  // namespace zt
