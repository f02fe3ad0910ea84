/*
 * Checks the planner's paths, costs, failures and callbacks on small drawn grids, then compares it
 * with a slow reference planner on seeded maps. The grid lives in the SimpleWorld singleton, so a
 * test loads its own map before it plans. Most tests go through Plan, which starts a plan, updates
 * it until the callback recorded by Record fires and returns the Outcome. SolutionCells then gives
 * the cells the planner chose, while ChainFault judges the points handed to the callback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "testing/BlockMapGenerator.h"
#include "world/pathfinding/AStarPlannerEx.h"
#include "world/pathfinding/SimpleWorld.h"
#include "world/pathfinding/tests/PathGridFixture.h"

namespace zt {
namespace {

using engine::Vector3;
using testing::BlockMapGenerator;
using testing::LoadRows;

// Counts the calls as well as keeping the last result, so that a callback that fires twice or not
// at all shows up.
struct Outcome {
    int calls = 0;
    bool success = false;
    std::vector<Vector3> path;
};

// The callback holds a reference, so the outcome must outlive the plan that reports to it. The
// path is copied, and a null path is stored as an empty one.
FindTheWayNotify Record(Outcome& outcome) {
    return [&outcome](bool success, const std::vector<Vector3>* path) {
        ++outcome.calls;
        outcome.success = success;
        outcome.path = path ? *path : std::vector<Vector3>{};
    };
}

// Cell indices in the order of the solution, start first. An index is column + row * width, so on
// a grid three wide cell 4 is column 1, row 1.
std::vector<int> SolutionCells(const AStarPlannerEx& planner) {
    std::vector<int> cells;
    for (const PathNode* node : planner.Solution()) cells.push_back(node->Index);
    return cells;
}

// Cells are one unit wide, so the middle of column 3 lies at x 3.5.
Vector3 Centre(int column, int row) { return {column + 0.5f, 0, row + 0.5f}; }

// Plans to the end on a fresh planner; answers the callback's outcome.
Outcome Plan(AStarPlannerEx& planner, bool exactGoal, Vector3 begin, Vector3 end, int maxUpdates = 100) {
    Outcome outcome;
    planner.StartANewPlan(Record(outcome), exactGoal, begin, end);
    // Stops at the first callback. A plan that is still silent after maxUpdates comes back with
    // calls at 0 and success false, so a hanging plan fails the test instead of blocking it.
    for (int i = 0; i < maxUpdates && outcome.calls == 0; ++i) planner.AsynUpdateFindingWay();
    return outcome;
}

TEST(AStarPlannerExPlans, ExactCellListsOnHandDrawnGrids) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool exactGoal;
        Vector3 begin, end;
        std::vector<int> cells;
    };
    // Without exactGoal a plan may end in a cell beside the goal: from cell 0 to cell 4 it stops
    // at cell 3, straight below the start. The route around the wall has a mirror image through
    // 11, 12 and 13 with the same length and turns, so the case also fixes which of two equal
    // routes wins.
    const std::vector<Case> cases{
        {"same cell", {"...", "...", "..."}, false, {1.2f, 0, 1.3f}, {1.7f, 0, 1.6f}, {4}},
        {"east neighbour", {"...", "...", "..."}, false, Centre(0, 1), Centre(1, 1), {3, 4}},
        {"diagonal goal ends beside it", {"...", "...", "..."}, false, Centre(0, 0), Centre(1, 1), {0, 3}},
        {"diagonal goal reached exactly", {"...", "...", "..."}, true, Centre(0, 0), Centre(1, 1), {0, 4}},
        // Corners may be cut: the only way is between two blocked side cells.
        {"diagonal between blocked sides", {".#.", "#..", "..."}, true, Centre(0, 0), Centre(1, 1), {0, 4}},
        {"around a wall", {".....", ".###.", "....."}, true, Centre(0, 1), Centre(4, 1), {5, 1, 2, 3, 9}},
    };
    for (const auto& c : cases) {
        LoadRows(c.rows);
        AStarPlannerEx planner;
        const Outcome outcome = Plan(planner, c.exactGoal, c.begin, c.end);
        EXPECT_EQ(outcome.calls, 1) << c.name;
        EXPECT_TRUE(outcome.success) << c.name;
        EXPECT_EQ(SolutionCells(planner), c.cells) << c.name;
        // The callback's path holds the centres of the solution cells and then the requested end.
        // In the "same cell" case that is the centre of cell 4 followed by (1.7, 1.6), two points
        // for one cell.
        ASSERT_EQ(outcome.path.size(), c.cells.size() + 1) << c.name;
        EXPECT_EQ(outcome.path.back(), c.end) << c.name;
        EXPECT_EQ(outcome.path.front(), SimpleWorld::GetInstance()->GetPosByIndex(c.cells.front())) << c.name;
    }
}

TEST(AStarPlannerExPlans, TurnsCostHalfAUnitAndTheStartHasNoDirection) {
    LoadRows({".....", ".....", "....."});
    AStarPlannerEx planner;
    Plan(planner, true, Centre(0, 0), Centre(3, 0));
    ASSERT_EQ(SolutionCells(planner), (std::vector<int>{0, 1, 2, 3}));
    // The first step turns away from "no direction"; the rest go straight.
    EXPECT_FLOAT_EQ(planner.Solution().back()->G, 3.5f);
    Plan(planner, true, Centre(0, 0), Centre(3, 1));
    const float once = planner.Solution().back()->G;
    // Two straight steps, one diagonal and two turns of 0.5: the first step, and the bend into or
    // out of the diagonal. A diagonal in the middle would bend twice and cost another 0.5.
    EXPECT_FLOAT_EQ(once, 2.0f + std::sqrt(2.0f) + 1.0f);
    // The same query again plans alike whatever came before.
    Plan(planner, true, Centre(0, 0), Centre(3, 0));
    EXPECT_FLOAT_EQ(planner.Solution().back()->G, 3.5f);
}

TEST(AStarPlannerExPlans, BlockedEndsMoveUpToFourUnits) {
    struct Case {
        std::vector<std::string> rows;
        bool succeeds;
    };
    // The end lies in the wall; the free point toward the begin is 3 or 5 away.
    const std::vector<Case> cases{{{"........###"}, true}, {{"......#####"}, false}};
    // The end is at x 10.5. In the first grid the nearest free centre toward the begin is 7.5, 3
    // units away and within the limit of four; in the second it is 5.5, 5 units away and too far.
    for (const auto& c : cases) {
        LoadRows(c.rows);
        AStarPlannerEx planner;
        Outcome outcome;
        planner.StartANewPlan(Record(outcome), false, Centre(0, 0), Centre(10, 0));
        // Starting a plan does not call back, even when it cannot succeed; the answer comes with
        // an update.
        EXPECT_EQ(outcome.calls, 0);
        planner.AsynUpdateFindingWay();
        ASSERT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.success, c.succeeds);
        if (!c.succeeds) {
            EXPECT_TRUE(outcome.path.empty());
            continue;
        }
        // The last leg ends at the free point, not inside the wall.
        EXPECT_FALSE(SimpleWorld::GetInstance()->IsBlocked(outcome.path.back()));
        EXPECT_FLOAT_EQ(outcome.path.back().x, 7.5f);
    }
    // A blocked begin five units from its free point fails on the next update.
    LoadRows({"#####......"});
    AStarPlannerEx planner;
    Outcome outcome;
    planner.StartANewPlan(Record(outcome), false, Centre(0, 0), Centre(10, 0));
    // The failure is known at once but reported by the next update, so a caller isn't called back
    // from inside its own StartANewPlan.
    EXPECT_TRUE(planner.HasPlanFailed());
    EXPECT_EQ(outcome.calls, 0);
    planner.AsynUpdateFindingWay();
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.success);
    // A further update must not repeat the report.
    planner.AsynUpdateFindingWay();
    EXPECT_EQ(outcome.calls, 1);
}

TEST(AStarPlannerExPlans, LongPlanReportsOnTheThirdUpdateExactlyOnce) {
    // A corridor one cell wide: one expansion per cycle, 1,200 cycles to the cell before the goal.
    const int length = 1203;
    std::string wall(length, '#'), corridor(length, '.');
    LoadRows({wall, corridor, wall});
    AStarPlannerEx planner;
    Outcome outcome;
    // The goal is cell 1201. Expanding cell 1199 finds its side cell 1200 one unit from the goal,
    // which ends the plan after the 1,200 expansions of cells 0 to 1199.
    planner.StartANewPlan(Record(outcome), false, Centre(0, 1), Centre(1201, 1));
    std::vector<int> callsAfter;
    for (int i = 0; i < 4; ++i) {
        planner.AsynUpdateFindingWay();
        callsAfter.push_back(outcome.calls);
    }
    // The work is spread over updates: two of them are not enough, the third reports and the
    // fourth stays silent.
    EXPECT_EQ(callsAfter, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(planner.Expansions(), 1200);
    // A plan that has reported no longer counts as running.
    EXPECT_FALSE(planner.IsFindWay());
}

// Both searches fail alike for the caller, so the node count is what tells the two causes apart.
TEST(AStarPlannerExPlans, FailsOnTheNodeBudgetAndOnASealedGoal) {
    // 40,000 cells and a goal that cannot be reached: the budget runs out first.
    auto big = BlockMapGenerator::Open(200, 200);
    BlockMapGenerator::SealCell(big, 150, 150);
    SimpleWorld::GetInstance()->LoadBlockDate(big.File());
    AStarPlannerEx planner;
    Outcome outcome = Plan(planner, true, Centre(10, 10), Centre(150, 150));
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.success);
    // Equality shows that the search stops as the count reaches the limit and does not overshoot
    // it.
    EXPECT_EQ(planner.NodeCount(), AStarPlannerEx::kMaxNodes);
    // A small map runs out of open nodes instead.
    auto small = BlockMapGenerator::Open(20, 20);
    BlockMapGenerator::SealCell(small, 15, 15);
    SimpleWorld::GetInstance()->LoadBlockDate(small.File());
    outcome = Plan(planner, true, Centre(1, 1), Centre(15, 15));
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.success);
    // The small map has 400 cells, so its search ends with nodes to spare.
    EXPECT_LT(planner.NodeCount(), AStarPlannerEx::kMaxNodes);
}

TEST(AStarPlannerExPlans, ACallbackMayStartTheNextPlan) {
    LoadRows({"....."});
    AStarPlannerEx planner;
    int calls = 0;
    planner.StartANewPlan(
        [&](bool, const std::vector<Vector3>*) {
            ++calls;
            // Starts the way back while the first plan's callback is still running. The planner
            // must have finished with the old plan by then, or clearing its state afterwards would
            // wipe out the new one.
            planner.StartANewPlan([&](bool, const std::vector<Vector3>*) { ++calls; }, false, Centre(4, 0), Centre(0, 0));
        },
        false, Centre(0, 0), Centre(4, 0));
    planner.AsynUpdateFindingWay();
    EXPECT_EQ(calls, 1);
    // The second plan is running but has not been advanced, as calls is still 1; the next update
    // completes it.
    EXPECT_TRUE(planner.IsFindWay());
    planner.AsynUpdateFindingWay();
    EXPECT_EQ(calls, 2);
}

// "(x, z) (x, z) ...", so a wrong path reads as one.
std::string Points(const std::vector<Vector3>& path) {
    std::ostringstream text;
    // The stream position is 0 before the first point, so that point gets no leading space.
    for (const Vector3& point : path) text << (text.tellp() > 0 ? " (" : "(") << point.x << ", " << point.z << ")";
    return text.str();
}

// What a sound path is: every point but the last is a cell centre, each cell
// beside the one before it and none twice. Empty when it holds.
std::string ChainFault(const std::vector<Vector3>& path) {
    // Returns a description of the first fault found, so a failed comparison with the empty string
    // prints the reason.
    if (path.size() < 2) return "fewer than two points";
    const SimpleWorld* world = SimpleWorld::GetInstance();
    std::vector<int> cells;
    // The last point is left out because it is the requested position, which may lie in a cell
    // that is already on the path or in a wall.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const int cell = world->GetIndexByPos(path[i]);
        if (std::find(cells.begin(), cells.end(), cell) != cells.end())
            return "cell " + std::to_string(cell) + " twice";
        if (!cells.empty()) {
            const int rows = std::abs(world->GetRow(cell) - world->GetRow(cells.back()));
            const int columns = std::abs(world->GetColumn(cell) - world->GetColumn(cells.back()));
            // The larger of the two differences is 1 for the eight cells around a cell. Two
            // columns and one row apart gives 2 and is reported as a jump.
            if (std::max(rows, columns) != 1)
                return "a jump from cell " + std::to_string(cells.back()) + " to " + std::to_string(cell);
        }
        cells.push_back(cell);
    }
    return {};
}

TEST(AStarPlannerExBlockedGoals, AFreeSideOfTheGoalReachedFirstKeepsItsOwnParent) {
    // Both ends blocked: the plan starts in the end's cell and aims at the
    // walker's. Its free side (1, 1) is passed before (2, 1) finds it beside.
    LoadRows({"####", "#...", "....", "...."});
    AStarPlannerEx planner;
    const Outcome outcome = Plan(planner, false, {1.25f, 0, 0}, {0, 0, 0});
    ASSERT_EQ(outcome.calls, 1);
    ASSERT_TRUE(outcome.success);
    // Cell (2, 1) was itself reached from (1, 1). Were (1, 1) given (2, 1) as its parent, the two
    // would point at each other and the way back to the start would be lost. The points run from
    // the end's cell to the walker's exact position.
    EXPECT_EQ(Points(outcome.path), "(0.5, 0.5) (1.5, 1.5) (1.25, 0)");
    EXPECT_EQ(ChainFault(outcome.path), "");
}

TEST(AStarPlannerExBlockedGoals, PathsEndInAFreeCellBesideTheGoalAsAChain) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<std::pair<int, int>> dynamic;  // (column, row) cells blocked by entities
        Vector3 begin, end;
        std::vector<Vector3> path;
    };
    // Where both ends are blocked, the expected points run from the end back to the begin: "walker
    // in a wall" starts in (3, 1), passes the free cell (2, 0) and finishes at the walker in (2,
    // 1). With a free begin, as in the control, they run from begin to end.
    const std::vector<Case> cases{
        {"free side reached first", {"#....", "##..#", "....."}, {}, Centre(0, 0), Centre(0, 1),
         {Centre(0, 1), Centre(1, 0), Centre(0, 0)}},
        {"walker in a wall", {"......", "..##..", "......"}, {}, Centre(2, 1), Centre(3, 1),
         {Centre(3, 1), Centre(2, 0), Centre(2, 1)}},
        {"walker on a dynamic blocker", std::vector<std::string>(8, "........"),
         {{3, 3}, {4, 3}, {4, 2}, {4, 4}}, Centre(3, 3), Centre(4, 3),
         {Centre(4, 3), Centre(3, 4), Centre(3, 3)}},
        // The control: a free goal ends at the goal, from a cell beside it.
        {"free goal", {".....", ".#...", "....."}, {}, Centre(0, 1), Centre(3, 1),
         {Centre(0, 1), Centre(1, 2), Centre(2, 2), Centre(3, 2), Centre(3, 1)}},
    };
    for (const auto& c : cases) {
        SimpleWorld* world = LoadRows(c.rows);
        const auto mark = [&](bool on) {
            for (const auto& [column, row] : c.dynamic)
                world->SetDynSolidity(column + row * world->GetNumberOfSide_wide(), on);
        };
        mark(true);
        AStarPlannerEx planner;
        const Outcome outcome = Plan(planner, false, c.begin, c.end);
        // Taken off before the assertions, because a failing ASSERT leaves the function and would
        // skip the clean-up on the shared world.
        mark(false);
        EXPECT_EQ(outcome.calls, 1) << c.name;
        ASSERT_TRUE(outcome.success) << c.name;
        EXPECT_EQ(Points(outcome.path), Points(c.path)) << c.name;
        EXPECT_EQ(ChainFault(outcome.path), "") << c.name;
    }
}

TEST(AStarPlannerExBlockedGoals, ParentsThatNeverReachTheStartAreNoSolutionAndFailThePlan) {
    LoadRows({"....", "....", "...."});
    AStarPlannerEx planner;
    // On this grid, four wide, 11 is the goal in the last corner and 10 the cell to its left. No
    // update runs, so the parents set below are the ones ConstructSolution follows.
    planner.StartANewPlanIndex(0, 11);
    // The goal and a cell beside it linked to each other, as a loop would be.
    PathNode* goal = planner.GetNode(11);
    PathNode* beside = planner.GetNode(10);
    goal->Parent = beside;
    beside->Parent = goal;
    planner.ConstructSolution();
    EXPECT_TRUE(planner.Solution().empty());
    EXPECT_FALSE(planner.GetRoughPath().has_value());

    // In a running plan the goal reached over such a loop fails the plan,
    // and its callback says so: a corridor, so the goal is taken next once open.
    LoadRows({"......"});
    AStarPlannerEx plan;
    // One cycle per update lets the loop below stop between the moment the goal is opened and the
    // moment it is taken.
    plan.cyclesPerUpdate = 1;
    Outcome outcome;
    plan.StartANewPlan(Record(outcome), true, Centre(0, 0), Centre(5, 0));
    PathNode* end = plan.GetNode(5);
    // Opening cell 5 takes the expansion of cells 0 to 4, so ten updates leave room; the ASSERT
    // after the loop catches a goal that was not opened.
    for (int i = 0; i < 10 && end->State != 1; ++i) plan.AsynUpdateFindingWay();
    ASSERT_EQ(end->State, 1);
    ASSERT_EQ(outcome.calls, 0);
    ASSERT_EQ(end->Parent, plan.GetNode(4));
    // Cells 4 and 5 are now each other's parent, so the way back from the goal no longer reaches
    // cell 0.
    end->Parent->Parent = end;
    plan.AsynUpdateFindingWay();
    EXPECT_TRUE(plan.HasPlanFailed());
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.success);
    EXPECT_TRUE(outcome.path.empty());
}

// The plain reference: the same rules with a linear scan of the open list.
struct ReferencePlanner {
    struct Node {
        // States are 0 untouched, 1 open, 2 closed and 3 blocked. Direction -1 equals no real
        // direction, so the first step from the start pays for a turn.
        float f = 0, g = 0;
        int state = 0, parent = -1, direction = -1;
        std::uint64_t order = 0;
    };

    // Returns the cells from start to the cell reached, or nullopt when the open list runs empty
    // or a limit is hit.
    std::optional<std::vector<int>> Plan(int start, int goal, bool exactGoal) {
        const SimpleWorld* world = SimpleWorld::GetInstance();
        std::unordered_map<int, Node> nodes;
        std::vector<int> open;
        std::uint64_t clock = 0;
        // Creates a node on first sight and sets its state from the world once. References into an
        // unordered_map survive later insertions, which lets callers hold one node while fetching
        // others.
        auto get = [&](int index) -> Node& {
            auto [it, fresh] = nodes.try_emplace(index);
            if (fresh) it->second.state = world->IsBlocked(index) ? 3 : 0;
            return it->second;
        };
        get(goal);
        // The goal's node was made first and counts toward the node limit. Setting the start to
        // open below also overrides a blocked state, so a plan can leave a blocked cell, while a
        // blocked goal is not opened.
        Node& first = get(start);
        first.g = 0;
        first.f = world->GetHCost(start, goal);
        first.state = 1;
        first.order = ++clock;
        open.push_back(start);
        while (!open.empty()) {
            size_t best = 0;
            for (size_t i = 1; i < open.size(); ++i) {
                const Node& a = nodes[open[i]];
                const Node& b = nodes[open[best]];
                // Lowest f wins, and among equals the node opened or improved last. Another tie
                // rule would return different paths of the same cost.
                if (a.f < b.f || (a.f == b.f && a.order > b.order)) best = i;
            }
            const int current = open[best];
            open.erase(open.begin() + static_cast<long>(best));
            nodes[current].state = 2;
            int reached = -1;
            if (current == goal) reached = goal;
            else if (!exactGoal) {
                // The even directions are tried in this order and the first match wins. A distance
                // below 1.1 accepts a straight neighbour of the goal at 1 and refuses a diagonal
                // one at about 1.41.
                for (int d : {0, 2, 4, 6}) {
                    const int side = world->GetNeighbor(current, d);
                    if (side != -1 && !world->IsBlocked(side) && world->GetDistance(side, goal) < 1.1f) {
                        // A closed side cell keeps its own way from the start.
                        if (get(side).state != 2) get(side).parent = current;
                        reached = side;
                        break;
                    }
                }
            }
            if (reached != -1) {
                std::vector<int> path;
                for (int at = reached; at != start; at = nodes[at].parent) {
                    // A loop is no path; the bound keeps a fault from hanging the test.
                    if (at == -1 || path.size() > nodes.size()) return std::vector<int>{};
                    path.insert(path.begin(), at);
                }
                path.insert(path.begin(), start);
                return path;
            }
            if (current != start && static_cast<int>(open.size()) >= AStarPlannerEx::kMaxNodes) return std::nullopt;
            for (int d = 0; d < 8; ++d) {
                const int index = world->GetNeighbor(current, d);
                if (index == -1) continue;
                Node& n = get(index);
                // Checked after get, which may just have added a node, so the search gives up on
                // the node that reaches the limit.
                if (static_cast<int>(nodes.size()) >= AStarPlannerEx::kMaxNodes) return std::nullopt;
                const Node& c = nodes[current];
                // A straight step that keeps its direction adds 1; the same step after a change of
                // direction adds 1.5.
                const float g = c.g + world->GetGCost(current, index) + (d != c.direction ? 0.5f : 0.0f);
                // Blocked and closed nodes fall through, so a closed node is not reopened by a
                // cheaper way. An improved open node also gets a new order and counts as the
                // newest.
                if (n.state == 0 || (n.state == 1 && g < n.g)) {
                    if (n.state == 0) open.push_back(index);
                    n.state = 1;
                    n.g = g;
                    n.f = g + world->GetHCost(index, goal);
                    n.parent = current;
                    n.direction = d;
                    n.order = ++clock;
                }
            }
        }
        return std::nullopt;
    }
};

TEST(AStarPlannerExEquivalence, SamePathsAsAPlainReferenceOnSeededMaps) {
    struct MapCase {
        const char* name;
        BlockMapGenerator::Map map;
        int queries;
        int maxSpan;
    };
    auto airRooms = BlockMapGenerator::Rooms(256, 256, 20, 4, 7);
    BlockMapGenerator::AddAirWalls(airRooms);
    std::vector<MapCase> maps;
    maps.push_back({"random 64", BlockMapGenerator::Random(64, 64, 0.25, 11), 60, 64});
    maps.push_back({"rooms 256 with air walls", airRooms, 25, 60});
    maps.push_back({"maze 256", BlockMapGenerator::Maze(256, 256, 3, 5), 25, 40});
    maps.push_back({"traps 256", BlockMapGenerator::Traps(256, 256, 3), 25, 60});
    for (const auto& m : maps) {
        SimpleWorld* world = SimpleWorld::GetInstance();
        world->LoadBlockDate(m.map.File());
        // A fixed seed per map repeats the same queries on each run, so a query number in a
        // failure message can be found again.
        std::mt19937 random(42);
        std::uniform_int_distribution<int> anyCell(0, world->GetCellCount() - 1);
        std::uniform_int_distribution<int> offset(-m.maxSpan, m.maxSpan);
        AStarPlannerEx planner;
        ReferencePlanner reference;
        int found = 0;
        for (int q = 0; q < m.queries; ++q) {
            int start = anyCell(random);
            while (world->IsBlocked(start)) start = anyCell(random);
            // The offset keeps the goal near the start, and clamping keeps it on the map: column 5
            // with offset -20 becomes column 0.
            const int column = std::clamp(world->GetColumn(start) + offset(random), 0, world->GetNumberOfSide_wide() - 1);
            const int row = std::clamp(world->GetRow(start) + offset(random), 0, world->GetNumberOfSide_hight() - 1);
            const int goal = column + row * world->GetNumberOfSide_wide();
            // A blocked goal uses up the query without a comparison, whereas a blocked start is
            // drawn again.
            if (world->IsBlocked(goal)) continue;
            const bool exactGoal = q % 2 == 1;
            const auto expected = reference.Plan(start, goal, exactGoal);
            Outcome outcome = Plan(planner, exactGoal, world->GetPosByIndex(start), world->GetPosByIndex(goal));
            ASSERT_EQ(outcome.success, expected.has_value()) << m.name << " query " << q;
            if (!expected) continue;
            ++found;
            EXPECT_EQ(SolutionCells(planner), *expected) << m.name << " query " << q;
        }
        // Queries without a path compare no cells, so at least one path must be found for the map
        // to prove something.
        EXPECT_GT(found, 0) << m.name;
    }
}

TEST(AStarPlannerExEquivalence, BothEndsBlockedOnSeededGridsGiveChainsLikeTheReference) {
    // Small grids with both ends in blocked cells: the plan's goal is then
    // blocked too, which is where a side cell passed earlier gets found again.
    std::mt19937 random(5);
    // Staying 0.05 clear of the cell borders keeps a drawn point inside the cell it was drawn for.
    std::uniform_real_distribution<float> within(0.05f, 0.95f);
    int plans = 0;
    for (int map = 0; map < 2000; ++map) {
        SimpleWorld* world = SimpleWorld::GetInstance();
        // The map's seed comes from the same generator as the points, so the whole run of 2,000
        // maps repeats.
        world->LoadBlockDate(BlockMapGenerator::Random(8, 8, 0.3, random()).File());
        std::vector<int> blocked;
        for (int cell = 0; cell < world->GetCellCount(); ++cell)
            if (world->IsBlocked(cell)) blocked.push_back(cell);
        if (blocked.size() < 2) continue;
        std::uniform_int_distribution<size_t> anyBlocked(0, blocked.size() - 1);
        const int walker = blocked[anyBlocked(random)], target = blocked[anyBlocked(random)];
        if (walker == target) continue;
        auto inside = [&](int cell) {
            return Vector3(static_cast<float>(world->GetColumn(cell)) + within(random), 0,
                           static_cast<float>(world->GetRow(cell)) + within(random));
        };
        const Vector3 begin = inside(walker), end = inside(target);
        // Pairs four units or more apart are passed over.
        if ((begin - end).magnitude() >= 4.0f) continue;
        AStarPlannerEx planner;
        const Outcome outcome = Plan(planner, false, begin, end);
        ASSERT_EQ(outcome.calls, 1) << "map " << map;
        if (outcome.success) {
            ++plans;
            EXPECT_EQ(ChainFault(outcome.path), "") << "map " << map << ": " << Points(outcome.path);
        }
        // The same cells by index, against the plain reference.
        AStarPlannerEx byIndex;
        // Start and goal are swapped, the target's cell first, as a plan with both ends blocked
        // runs from the end toward the walker.
        byIndex.StartANewPlanIndex(target, walker);
        // One call has to complete the plan, because nothing advances it again before the result
        // is read.
        byIndex.Update(AStarPlannerEx::kMaxNodes);
        const auto expected = ReferencePlanner{}.Plan(target, walker, false);
        ASSERT_EQ(byIndex.HasPlanSucceeded(), expected.has_value()) << "map " << map;
        if (expected) {
            EXPECT_EQ(SolutionCells(byIndex), *expected) << "map " << map;
        }
    }
    // Many maps are skipped or give no path; this bound makes sure that enough of them reached the
    // chain check.
    EXPECT_GT(plans, 500);
}

}  // namespace
}  // namespace zt
