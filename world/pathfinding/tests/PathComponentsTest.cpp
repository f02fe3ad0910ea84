/*
 * Runs the path components together, frame by frame. An agent asks the manager for a path and gets
 * a request from a small pool; the manager plans it within a cycle budget, calls the agent back
 * and keeps a successful request as completed, to be planned again after its interval. A request
 * stays taken until its holder releases it, while a failed one goes back to the pool. Most tests
 * use one planner, so a request lost or released twice shows up at once. The cell index is column
 * + row * 10.
 */
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "world/pathfinding/PathComponents.h"

// The component layer on a 10 × 10 path grid: a manager with one planner,
// agents asking for paths, the budget, replanning, smoothing and obstacles.
namespace zt {
namespace {

using engine::Vector3;

// Records the navigation messages reaching a parent object.
class MessageLog : public engine::MonoBehaviour {
public:
    // The handler is registered on the parent object, so an entry shows that the message travelled
    // up from the walker below it.
    void Awake() override {
        RegisterMessage(NavigationAgentComponent::NavigationFailedMessage, [this](const runtime::Box&) { seen.push_back("failed"); });
    }
    std::vector<std::string> seen;
};

// An agent that, at the end of its first request, releases it and asks
// for a second goal from inside the manager's callback.
class AskingAgent : public IPathAgent {
public:
    AskingAgent(PathManagerComponent* manager, const Vector3& start, const Vector3& first, const Vector3& second)
        : manager(manager), start(start), second(second) {
        // Asks in the constructor body, after the initializer list has set the manager and start
        // that Params reads.
        held = manager->RequestPathPlan(Params(first), this);
    }
    // Ignores the position passed in, so both plans begin at the same point.
    Vector3 GetPathAgentFootPos(const Vector3&) const override { return start; }
    void OnPathAgentRequestSucceeded(IPathRequestQuery* request) override {
        // The goal tells the two requests apart, so a repeat of the first plan cannot pass for the
        // second.
        outcomes.push_back(request->GetGoalPos() == second ? "second planned" : "first planned");
        AskAgain();
    }
    void OnPathAgentRequestFailed() override {
        // Writes the same text whichever request failed; a failed second request therefore gives
        // "first failed" twice and does not match the expected list.
        outcomes.push_back("first failed");
        AskAgain();
    }
    void AskAgain() {
        // Goes on after the first outcome alone; without this check each callback would ask again
        // without end.
        if (outcomes.size() != 1) return;
        // The release has to come first: with one planner there is one request, and asking while
        // still holding it would be refused.
        manager->RemoveRequest(held);
        held = manager->RequestPathPlan(Params(second), this);
    }
    PathPlanParams Params(const Vector3& goal) const {
        // An interval of 100 seconds is far longer than the ten seconds a test waits, so no
        // replanning adds further outcomes.
        return PathPlanParams(std::make_shared<NavTargetPos>(manager->PathTerrain(), goal), start, 100.0f);
    }

    PathManagerComponent* manager;
    Vector3 start, second;
    PathRequest* held = nullptr;
    std::vector<std::string> outcomes;
};

class PathComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* terrain = engine::GameObject::Create("terrain");
        // Components on an inactive object do not wake. Both are added before either wakes, and
        // the frame step then lets them start before a test uses the grid.
        terrain->SetActive(false);
        gridComponent = terrain->AddComponent<PathGridComponent>();
        obstacles = terrain->AddComponent<ObstacleGridComponent>();
        terrain->SetActive(true);
        frames.Step(0.0f);
    }
    // A manager on the terrain with these limits, started.
    PathManagerComponent* Manager(int planners = 1, int cyclesPerPlanner = 50, int cyclesPerFrame = 500) {
        engine::GameObject* object = engine::GameObject::Create("paths");
        // Kept inactive so that the limits and the terrain are set before the manager wakes and
        // starts with them.
        object->SetActive(false);
        auto* manager = object->AddComponent<PathManagerComponent>();
        manager->maxPlanners = planners;
        manager->maxCyclesPerPlanner = cyclesPerPlanner;
        manager->maxCyclesPerFrame = cyclesPerFrame;
        manager->pathTerrainComponent = gridComponent;
        object->SetActive(true);
        frames.Step(0.0f);
        return manager;
    }
    // A walker at `at` below a parent that logs its messages.
    NavigationAgentComponent* Walker(PathManagerComponent* manager, const Vector3& at) {
        engine::GameObject* parent = engine::GameObject::Create("parent");
        // log and agent refer to the newest walker. A test with several walkers must save the
        // older agent first, and Done sees failures of the newest one.
        log = parent->AddComponent<MessageLog>();
        engine::GameObject* object = engine::GameObject::Create("walker");
        object->transform()->SetParent(parent->transform(), false);
        object->transform()->SetPosition(at);
        object->SetActive(false);
        agent = object->AddComponent<PathAgentComponent>();
        // Set while the object is inactive, so the agent has its manager when it wakes.
        agent->pathManager = manager;
        auto* navigation = object->AddComponent<NavigationAgentComponent>();
        object->SetActive(true);
        return navigation;
    }
    PathGrid* grid() { return gridComponent->PathGrid(); }
    // Waits up to 200 steps of 0.05 s, ten seconds, for either a path or a failure message. True
    // therefore means finished, not successful, and the caller has to check which it was.
    bool Done(NavigationAgentComponent* walker) {
        return frames.StepUntil([&] { return !walker->lastPath().empty() || !log->seen.empty(); }, 200, 0.05f);
    }

    testing::FrameStepper frames;
    PathGridComponent* gridComponent = nullptr;
    ObstacleGridComponent* obstacles = nullptr;
    PathAgentComponent* agent = nullptr;
    MessageLog* log = nullptr;
};

TEST_F(PathComponentsTest, AWalkerGetsAPathPulledTightAndTheOnlyPlannerIsBusyUntilItIsReleased) {
    PathManagerComponent* manager = Manager();
    NavigationAgentComponent* walker = Walker(manager, Vector3(0.5f, 0, 0.5f));
    // A wall at column 4 from row 0 to row 7: the path goes round it.
    for (int row = 0; row < 8; ++row) grid()->SetSolidity(4 + row * 10, true);
    ASSERT_TRUE(walker->MoveToPosition(Vector3(8.5f, 0, 0.5f), 100.0f));
    EXPECT_EQ(manager->ActiveRequests().size(), 1u);
    ASSERT_TRUE(Done(walker));
    const std::vector<Vector3>& path = walker->lastPath();
    EXPECT_EQ(path.front(), Vector3(0.5f, 0, 0.5f));
    EXPECT_EQ(path.back(), Vector3(8.5f, 0, 0.5f));
    // Going up to row 8 and back down takes at least 16 steps, so an untouched cell path would
    // have 17 points or more.
    EXPECT_LT(path.size(), 8u) << "pulled tight through the portals";
    EXPECT_TRUE(manager->ActiveRequests().empty());
    EXPECT_EQ(manager->CompletedRequests().size(), 1u);

    // The only request is held by the walker: another agent is refused.
    testing::LogRecorder lines;
    NavigationAgentComponent* other = Walker(manager, Vector3(1.5f, 0, 1.5f));
    EXPECT_FALSE(other->MoveToPosition(Vector3(2.5f, 0, 2.5f), 1.0f));
    EXPECT_EQ(lines.Count(engine::LogType::Log, "no free request"), 1);
    // A finished path does not free the request; the holder has to let it go before the other
    // walker can be served.
    walker->CancelActiveRequest();
    EXPECT_EQ(manager->FreeRequests(), 1);
    EXPECT_TRUE(other->MoveToPosition(Vector3(2.5f, 0, 2.5f), 1.0f));
}

TEST_F(PathComponentsTest, ACompletedRequestIsPlannedAgainFromTheWalkersPositionAfterItsInterval) {
    PathManagerComponent* manager = Manager();
    NavigationAgentComponent* walker = Walker(manager, Vector3(0.5f, 0, 0.5f));
    ASSERT_TRUE(walker->MoveToPosition(Vector3(0.5f, 0, 8.5f), 0.5f));
    ASSERT_TRUE(Done(walker));
    const PathRequest* request = manager->CompletedRequests().front();
    // Moved after the first plan, so a second plan that reused the old start would be noticed.
    walker->transform()->SetPosition(Vector3(3.5f, 0, 0.5f));
    // The waits add up to 0.25 + 0.3 = 0.55 s, which passes the 0.5 s interval on the second step
    // and not on the first.
    frames.Step(0.25f);
    EXPECT_EQ(manager->CompletedRequests().size(), 1u) << "not ready before its interval";
    frames.Step(0.3f);
    ASSERT_EQ(manager->CompletedRequests().size(), 1u) << "planned again at once and completed";
    // The same request object is used again, so replanning takes nothing more from the pool.
    EXPECT_EQ(manager->CompletedRequests().front(), request);
    EXPECT_EQ(request->GetStartPos(), Vector3(3.5f, 0, 0.5f));
    EXPECT_EQ(walker->lastPath().front(), Vector3(3.5f, 0, 0.5f));
}

TEST_F(PathComponentsTest, ADestroyedWalkersRequestGoesBackToThePoolAndIsNotPlannedAgain) {
    PathManagerComponent* manager = Manager();
    NavigationAgentComponent* walker = Walker(manager, Vector3(0.5f, 0, 0.5f));
    ASSERT_TRUE(walker->MoveToPosition(Vector3(0.5f, 0, 8.5f), 0.5f));
    ASSERT_TRUE(Done(walker));
    ASSERT_EQ(manager->CompletedRequests().size(), 1u);
    engine::Object::Destroy(walker->gameObject());
    // Destruction takes effect while the frame runs, so the pool is checked after this step.
    frames.Step(0.0f);
    EXPECT_TRUE(manager->CompletedRequests().empty());
    EXPECT_EQ(manager->FreeRequests(), 1);
    // Two steps make 0.6 s, longer than the 0.5 s interval, so a request left behind would have
    // come due.
    frames.Step(0.3f);
    frames.Step(0.3f);
    EXPECT_TRUE(manager->ActiveRequests().empty()) << "nothing planned past the replan interval";
    NavigationAgentComponent* next = Walker(manager, Vector3(1.5f, 0, 1.5f));
    EXPECT_TRUE(next->MoveToPosition(Vector3(2.5f, 0, 2.5f), 1.0f)) << "the only request is free for the next walker";
}

TEST_F(PathComponentsTest, ShortOrFewPointPathsAreNotSmoothed) {
    struct Case {
        Vector3 start, goal;
        size_t points;
    };
    // The first two paths keep one point for each of cells 0, 1 and 2. The second has a squared
    // distance of 2.6 * 2.6 = 6.76, above 4, so its few points are what stop the smoothing. The
    // third crosses six cells and shrinks to its two ends.
    const Case cases[] = {
        {{0.5f, 0, 0.5f}, {2.5f, 0, 0.5f}, 3},  // squared distance exactly 4
        {{0.3f, 0, 0.5f}, {2.9f, 0, 0.5f}, 3},  // farther, but three points
        {{0.5f, 0, 0.5f}, {5.5f, 0, 0.5f}, 2},  // straight and long: pulled to its ends
    };
    PathManagerComponent* manager = Manager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal.ToString());
        NavigationAgentComponent* walker = Walker(manager, c.start);
        ASSERT_TRUE(walker->MoveToPosition(c.goal, 100.0f));
        ASSERT_TRUE(Done(walker));
        EXPECT_EQ(walker->lastPath().size(), c.points);
        // Hands the single request back, or the next case's walker would be refused.
        walker->CancelActiveRequest();
    }
}

TEST_F(PathComponentsTest, AFailedPlanReleasesItsRequestAndTellsTheWalkersParents) {
    // Ten cycles per planner and per frame stretch the search over more than one frame, so the
    // request can be seen while it is still active.
    PathManagerComponent* manager = Manager(1, 10, 10);
    NavigationAgentComponent* walker = Walker(manager, Vector3(0.5f, 0, 0.5f));
    // The goal cell 99 walled in.
    grid()->SetSolidity(89, true);
    // Cells 89 and 98 are the straight neighbours of corner cell 99. Diagonal cell 88 stays open,
    // so the expected failure also relies on the planner not cutting corners.
    grid()->SetSolidity(98, true);
    ASSERT_TRUE(walker->MoveToPosition(Vector3(9.5f, 0, 9.5f), 1.0f));
    frames.Step(0.05f);
    EXPECT_FALSE(manager->ActiveRequests().empty()) << "ten cycles a frame: still planning";
    ASSERT_TRUE(Done(walker));
    EXPECT_EQ(log->seen, std::vector<std::string>{"failed"});
    EXPECT_FALSE(agent->HasActiveRequest());
    // The walker does not cancel anything here: failing alone puts the request back.
    EXPECT_EQ(manager->FreeRequests(), 1);
    EXPECT_TRUE(manager->ActiveRequests().empty());
}

TEST_F(PathComponentsTest, AFailedSecondRequestLeavesNoSlotThatReleasesTheRequestHandedOnSince) {
    PathManagerComponent* manager = Manager(1);
    grid()->SetSolidity(89, true);
    grid()->SetSolidity(98, true);  // cell 99 walled in
    NavigationAgentComponent* first = Walker(manager, Vector3(0.5f, 0, 0.5f));
    // Saved now, because the next Walker call overwrites agent.
    PathAgentComponent* firstAgent = agent;
    auto params = [&](const Vector3& goal) {
        return PathPlanParams(std::make_shared<NavTargetPos>(manager->PathTerrain(), goal), Vector3(0.5f, 0, 0.5f), 100.0f);
    };
    ASSERT_TRUE(firstAgent->RequestPath2(params(Vector3(9.5f, 0, 9.5f))));
    ASSERT_TRUE(Done(first));
    ASSERT_EQ(manager->FreeRequests(), 1);
    // A slot still pointing at the request would be dangerous later, since the pool hands the same
    // object to the next walker.
    EXPECT_EQ(firstAgent->PathRequestQuery2(), nullptr) << "the failed request is back in the pool";

    // The only request goes to the next walker; the first asks again meanwhile.
    NavigationAgentComponent* next = Walker(manager, Vector3(1.5f, 0, 1.5f));
    ASSERT_TRUE(next->MoveToPosition(Vector3(1.5f, 0, 6.5f), 100.0f));
    // Asking again first clears the agent's old request. With a stale slot that would release the
    // one the next walker now holds, and its path would not arrive.
    EXPECT_FALSE(firstAgent->RequestPath2(params(Vector3(5.5f, 0, 0.5f)))) << "the only request is the next walker's";
    ASSERT_TRUE(Done(next));
    EXPECT_EQ(next->lastPath().back(), Vector3(1.5f, 0, 6.5f));
    EXPECT_TRUE(first->lastPath().empty());
}

TEST_F(PathComponentsTest, ARequestAskedAgainInsideItsEndHandlerIsPlannedOnTheOnlyPlanner) {
    struct Case {
        const char* what;
        Vector3 first;
        const char* firstOutcome;
    } cases[] = {
        {"success handler", Vector3(5.5f, 0, 0.5f), "first planned"},
        {"failure handler", Vector3(9.5f, 0, 9.5f), "first failed"},  // cell 99 walled in
    };
    grid()->SetSolidity(89, true);
    grid()->SetSolidity(98, true);
    // Each case builds its own manager, so the second does not depend on what the first left in
    // its pool.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PathManagerComponent* manager = Manager(1);
        AskingAgent asking(manager, Vector3(0.5f, 0, 0.5f), c.first, Vector3(0.5f, 0, 5.5f));
        ASSERT_NE(asking.held, nullptr);
        const bool planned = frames.StepUntil([&] { return asking.outcomes.size() >= 2; }, 200, 0.05f);
        // An expectation and not an assertion, so that the second case still runs if the first one
        // fails.
        EXPECT_TRUE(planned) << "the second request was never planned";
        if (!planned) continue;
        EXPECT_EQ(asking.outcomes, (std::vector<std::string>{c.firstOutcome, "second planned"}));
        // The list must hold exactly the request from the second call, so the one released inside
        // the callback has left no entry behind.
        EXPECT_EQ(manager->CompletedRequests(), std::list<PathRequest*>{asking.held});
        // The agent is a local that ends with this pass, while its manager stays in the scene, so
        // the request is released while the agent still exists.
        manager->RemoveRequest(asking.held);
        EXPECT_EQ(manager->FreeRequests(), 1);
    }
}

TEST_F(PathComponentsTest, RasterizingFreesEveryCellThenBlocksTheZeroBytesAfterTheFirstTwo) {
    grid()->SetSolidity(50, true);
    // Without data the grid is still cleared, which is why the cell blocked just before is free
    // again.
    obstacles->Rasterize(nullptr);
    EXPECT_FALSE(grid()->IsBlocked(50));
    // The first two bytes are skipped, so the third belongs to cell 0, and its zero blocks that
    // cell. Cells past the end of the data stay free.
    const std::vector<std::uint8_t> three = {0, 0, 0};
    obstacles->Rasterize(&three);
    EXPECT_TRUE(grid()->IsBlocked(0));
    for (int i = 1; i < grid()->get_NumberOfCells(); ++i) {
        if (grid()->IsBlocked(i)) ADD_FAILURE() << i;
    }
    // Nothing is left after the two skipped bytes, so this run just clears, and cell 0, blocked a
    // moment ago, becomes free.
    const std::vector<std::uint8_t> two = {0, 0};
    obstacles->Rasterize(&two);
    EXPECT_FALSE(grid()->IsBlocked(0));
}

TEST_F(PathComponentsTest, AManagerWithoutPlannersOrTerrainRefusesWithAnError) {
    // Created before the managers, because their errors are logged while they start.
    testing::LogRecorder lines;
    PathManagerComponent* none = Manager(0);
    EXPECT_EQ(lines.Errors("at least one planner"), 1);
    EXPECT_FALSE(none->initialized());

    engine::GameObject* object = engine::GameObject::Create("paths");
    // Added to an active object with no terrain set; the frame step then makes the manager try to
    // start.
    auto* unplaced = object->AddComponent<PathManagerComponent>();
    frames.Step(0.0f);
    EXPECT_EQ(lines.Errors("no terrain component"), 1);
    // A manager that did not start answers with null and its own error, so a caller has to check
    // the result before using it.
    EXPECT_EQ(unplaced->RequestPathPlan(PathPlanParams(), nullptr), nullptr);
    EXPECT_EQ(lines.Errors("before the manager started"), 1);
}

}  // namespace
}  // namespace zt
