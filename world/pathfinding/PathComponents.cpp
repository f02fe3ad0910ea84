/*
 * Carries a move order from a game object to a planner and the finished path back.
 * NavigationAgentComponent builds the parameters, PathAgentComponent keeps the request in a slot,
 * and PathManagerComponent lends out a request object and a planner, then shares a cycle budget
 * among the planners each frame. A request goes from the pool to the active list, on success to
 * the completed list, and back to active when it is due to replan; it holds its planner until it
 * is released. Results return through agent callbacks and upward messages. The manager needs
 * Awake, then a successful Start, before it takes requests.
 */
#include "world/pathfinding/PathComponents.h"

#include <algorithm>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/DebugDraw.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "world/environment/HeightmapComponent_UnityTerrain.h"
#include "world/pathfinding/PathSmoother.h"

namespace zt {

// --- terrain and obstacles ---------------------------------------------------------------------

void PathGridComponent::Awake() {
    auto grid = std::make_unique<zt::PathGrid>();
    const IHeightmap* heights = GetComponent<HeightmapComponent_UnityTerrain>();
    // The transform's position is handed over once, here, as the grid's place in the world.
    grid->Awake(numberOfRows, numberOfColumns, false, heights, transform()->position(), cellSize);
    pathTerrain = std::move(grid);
}

// Works from the component's fields and the current transform, so it draws without a grid built by
// Awake.
void PathGridComponent::OnDrawGizmos() {
    const engine::Vector3 origin = transform()->position();
    if (showGrid) Grid::DebugDraw(origin, numberOfRows, numberOfColumns, cellSize, gridColor);
    engine::DebugDraw::DrawWireCube(origin, engine::Vector3(0.25f, 0.25f, 0.25f));
}

void ObstacleGridComponent::Start() { gridComponent = GetComponent<PathGridComponent>(); }

zt::PathGrid* ObstacleGridComponent::grid() const {
    const PathGridComponent* component = gridComponent.get();
    return component ? component->PathGrid() : nullptr;
}

// The byte at j + 2 describes cell j, and 0 makes the cell solid: in five bytes whose last three
// are 0, 7, 0, cells 0 and 2 become solid.
void ObstacleGridComponent::Rasterize(const std::vector<std::uint8_t>* data) {
    zt::PathGrid* target = grid();
    if (!target) return;
    // Opened first, so nothing stays solid from an earlier call, and null data leaves the whole
    // grid open.
    for (int i = 0; i < target->get_NumberOfCells(); ++i) target->SetSolidity(i, false);
    if (!data) {
        engine::Debug::Log("ObstacleGridComponent: no obstacle data to rasterize");
        return;
    }
    if (data->size() < 3) return;
    // Written as j + 2 < size rather than j < size - 2, which would wrap for an unsigned size
    // below 2.
    for (size_t j = 0; j + 2 < data->size(); ++j)
        if ((*data)[j + 2] == 0) target->SetSolidity(static_cast<int>(j), true);
}

void ObstacleGridComponent::OnDrawGizmos() {
    const zt::PathGrid* target = grid();
    if (!showObstacles || !target) return;
    engine::DebugDraw::SetGizmoColor(obstacleColor);
    const float size = target->get_CellSize();
    for (int i = 0; i < target->get_NumberOfCells(); ++i) {
        if (!target->IsBlocked(i)) continue;
        engine::Vector3 centre = target->GetCellCenter(i);
        // Lifts the box from the grid's floor to the terrain at that cell.
        centre.y = target->GetTerrainHeight(centre);
        engine::DebugDraw::DrawWireCube(centre, engine::Vector3(size, size * 0.1f, size));
    }
}

// --- the manager -------------------------------------------------------------------------------

void PathManagerComponent::Awake() {
    // Stays false until Start succeeds; until then requests, releases and updates only log an
    // error.
    initialized_ = false;
    if (maxNodesPerPlanner == 0) {
        engine::Debug::LogError("PathManagerComponent: the planners need a node capacity");
        return;
    }
    if (maxPlanners == 0) {
        engine::Debug::LogError("PathManagerComponent: at least one planner is needed");
        return;
    }
    // One planner per request object: an active or completed request keeps both, so maxPlanners
    // limits the two lists together.
    plannerPool = std::make_unique<PathPlannerPool>(maxPlanners);
    for (const auto& node : plannerPool->AllNodes()) node.Item->Awake(maxNodesPerPlanner);
    // requestStore owns the objects and the other lists hold plain pointers to them, so clearing
    // it means emptying all of those lists too.
    requestStore.clear();
    requestPool.clear();
    for (int i = 0; i < maxPlanners; ++i) {
        requestStore.push_back(std::make_unique<PathRequest>());
        requestPool.push_back(requestStore.back().get());
    }
    activeRequests.clear();
    completedRequests.clear();
    finishedRequests.clear();
    instance_ = this;
}

// Needs the terrain to exist already; PathGridComponent makes its own in Awake. The terrain is
// cached in pathTerrain for later plans.
bool PathManagerComponent::StartPlanners() {
    PathTerrainComponent* terrainComponent = pathTerrainComponent.get();
    if (!terrainComponent) {
        engine::Debug::LogError("PathManagerComponent: no terrain component to plan on");
        return false;
    }
    pathTerrain = terrainComponent->PathTerrain();
    if (!pathTerrain) {
        engine::Debug::LogError("PathManagerComponent: the terrain component holds no terrain");
        return false;
    }
    // The planners work on the IPlanningWorld side of the terrain; a terrain that lacks it makes
    // this answer false.
    auto* world = dynamic_cast<IPlanningWorld*>(pathTerrain);
    if (!plannerPool || !world) return false;
    for (const auto& node : plannerPool->AllNodes()) node.Item->Start(world);
    return true;
}

void PathManagerComponent::Start() {
    if (StartPlanners()) initialized_ = true;
}

// Points the planners at the terrain the component holds now and leaves initialized_ as it was.
void PathManagerComponent::OnInit() { StartPlanners(); }

IPathTerrain* PathManagerComponent::PathTerrain() const {
    PathTerrainComponent* terrainComponent = pathTerrainComponent.get();
    return terrainComponent ? terrainComponent->PathTerrain() : nullptr;
}

// Planners search over node indices, so both ends are converted by the terrain first.
void PathManagerComponent::StartPlanner(PathRequest* request, const IPathTerrain* terrain) {
    PathPlanner* planner = request->PathPlanner().Item;
    if (!planner) return;
    planner->StartANewPlan(terrain->GetPathNodeIndex(request->PlanParams().StartPos()),
                           terrain->GetPathNodeIndex(request->PlanParams().GoalPos()));
}

// Answers null when it cannot start a plan. All refusals come before anything is taken from either
// pool, so a refused call has nothing to give back.
PathRequest* PathManagerComponent::RequestPathPlan(const PathPlanParams& given, IPathAgent* agent) {
    if (!initialized_) {
        engine::Debug::LogError("PathManagerComponent: a path was asked for before the manager started");
        return nullptr;
    }
    if (requestPool.empty()) {
        engine::Debug::Log("PathManagerComponent: no free request; planners: " + std::to_string(maxPlanners));
        return nullptr;
    }
    if (plannerPool->AvailableCount() == 0) {
        engine::Debug::Log("PathManagerComponent: no free planner; planners: " + std::to_string(maxPlanners));
        return nullptr;
    }
    // Changed in a copy: the caller's parameters keep their start, while the plan begins at the
    // floor position the terrain finds valid.
    PathPlanParams params = given;
    params.UpdateStartAndGoalPos(pathTerrain->GetValidPathFloorPos(params.StartPos(), params.GoalPos()));
    // An agent may have one request at a time in the two lists, so the old one must be released
    // before asking again. Requests with a null agent compare equal too and exclude one another.
    auto sameAgent = [agent](const PathRequest* r) { return r->Agent() == agent; };
    if (std::any_of(activeRequests.begin(), activeRequests.end(), sameAgent) ||
        std::any_of(completedRequests.begin(), completedRequests.end(), sameAgent))
        return nullptr;
    const PathPlannerPool::Node planner = plannerPool->Get();
    PathRequest* request = requestPool.front();
    requestPool.pop_front();
    // Handed out again inside an agent's success or failure handler, the
    // object is a new request: the pass that finished the old one must not
    // drop it from the active list or release it.
    finishedRequests.erase(std::remove(finishedRequests.begin(), finishedRequests.end(), request),
                           finishedRequests.end());
    request->Set(params, planner, agent);
    // Put in front, so when the frame's cycles run short the newest requests are served first.
    activeRequests.push_front(request);
    StartPlanner(request, pathTerrain);
    return request;
}

// Restarts completed requests whose replan is due. Each keeps its planner, so a replan takes
// nothing from the pools and cannot fail for lack of one.
void PathManagerComponent::UpdateCompletedRequests() {
    finishedRequests.clear();
    const double elapsed = engine::Time::deltaTime();
    for (PathRequest* request : completedRequests) {
        request->Update(elapsed);
        if (!request->IsReadyToReplan()) continue;
        PathPlanParams params = request->PlanParams();
        IPathAgent* agent = request->Agent();
        // The agent has moved since the last plan, so the new one starts at its feet; without an
        // agent the old start is used again.
        const engine::Vector3 start = agent ? agent->GetPathAgentFootPos(params.GoalPos()) : params.StartPos();
        request->UpdateStartAndGoalPos(start);
        request->RestartReplanTimer();
        finishedRequests.push_back(request);
        activeRequests.push_front(request);
        StartPlanner(request, pathTerrain);
    }
    // Removed only after the loop, since erasing the current element would invalidate the iterator
    // walking the list.
    for (PathRequest* request : finishedRequests) completedRequests.remove(request);
}

void PathManagerComponent::Update() {
    if (!initialized_) {
        engine::Debug::LogError("PathManagerComponent: updated before it started");
        return;
    }
    const double elapsed = engine::Time::deltaTime();
    for (PathRequest* request : activeRequests) request->Update(elapsed);
    // Runs before the snapshot below, so a replan started here can receive cycles in this same
    // frame.
    UpdateCompletedRequests();

    // The replan pass left its restarted requests in this list; kept, they would be dropped from
    // the active list at the end of this method.
    finishedRequests.clear();
    // A snapshot: an agent's callback may ask again and so release requests.
    const std::vector<PathRequest*> planning(activeRequests.begin(), activeRequests.end());
    int cycles = 0;
    for (PathRequest* request : planning) {
        // Checked before each planner, so the total may overshoot: with a limit of 100 and
        // planners reporting 60 cycles each, the second still starts at 60 and the third waits at
        // 120.
        if (cycles >= maxCyclesPerFrame) break;
        // An earlier callback in this loop may have released this request, and its planner may
        // already serve another.
        if (std::find(activeRequests.begin(), activeRequests.end(), request) == activeRequests.end()) continue;
        PathPlanner* planner = request->PathPlanner().Item;
        if (!planner) continue;
        cycles += planner->Update(maxCyclesPerPlanner);
        if (planner->HasPlanFailed()) {
            // Recorded before the callback: if the agent asks again inside it and gets this same
            // object, RequestPathPlan can strike it from the list. Recorded afterwards, the new
            // request would be dropped.
            finishedRequests.push_back(request);
            OnRequestFailed(request);
        } else if (planner->HasPlanSucceeded()) {
            finishedRequests.push_back(request);
            OnRequestSucceeded(request);
        }
    }
    for (PathRequest* request : finishedRequests) {
        activeRequests.remove(request);
        // Failed requests give back their planner here; successful ones keep it in the completed
        // list until released or replanned.
        if (request->HasFailed()) RemoveRequest(request);
    }
}

void PathManagerComponent::OnRequestCompleted(IPathRequestQuery* request, bool succeeded) {
    if (succeeded)
        OnRequestSucceeded(request);
    else
        OnRequestFailed(request);
}

void PathManagerComponent::OnRequestSucceeded(IPathRequestQuery* query) {
    auto* request = dynamic_cast<PathRequest*>(query);
    if (!request) return;
    // Listed before the agent is told, so a release inside the callback finds it and takes it out;
    // the other order would list a request already back in the pool.
    completedRequests.push_front(request);
    if (IPathAgent* agent = request->Agent()) agent->OnPathAgentRequestSucceeded(request);
}

// Only tells the agent; Update's closing loop does the release, after the callback has returned.
void PathManagerComponent::OnRequestFailed(IPathRequestQuery* query) {
    auto* request = dynamic_cast<PathRequest*>(query);
    if (request && request->Agent()) request->Agent()->OnPathAgentRequestFailed();
}

// dynamic_cast answers null for a null query, which makes RemoveRequest with an empty slot a no-op
// on a started manager.
PathRequest* PathManagerComponent::GetPathRequest(const IPathRequestQuery* query) const {
    return const_cast<PathRequest*>(dynamic_cast<const PathRequest*>(query));
}

void PathManagerComponent::RemoveRequest(const IPathRequestQuery* query) {
    if (!initialized_) {
        engine::Debug::LogError("PathManagerComponent: a request was released before the manager started");
        return;
    }
    PathRequest* request = GetPathRequest(query);
    if (!request) return;
    // A request already back in the pool was released before: a callback may
    // ask again, and so release, while the manager finishes the request.
    if (std::find(requestPool.begin(), requestPool.end(), request) != requestPool.end()) return;
    completedRequests.remove(request);
    activeRequests.remove(request);
    plannerPool->Return(request->PathPlanner().index);
    // Goes to the back while RequestPathPlan takes from the front, so a released object is reused
    // after those already waiting.
    requestPool.push_back(request);
}

void PathManagerComponent::RemoveRequestsOf(const IPathAgent* agent) {
    // Gathered first because RemoveRequest edits both lists being walked. During a success
    // callback a request is in both and is gathered twice; the second removal finds it in the pool
    // and stops.
    std::vector<PathRequest*> held;
    for (const std::list<PathRequest*>* list : {&activeRequests, &completedRequests})
        for (PathRequest* request : *list)
            if (request->Agent() == agent) held.push_back(request);
    for (PathRequest* request : held) RemoveRequest(request);
}

// --- agents ------------------------------------------------------------------------------------

void PathAgentComponent::Awake() {
    initialized = true;
    activeRequest = secondRequest = nullptr;
}

// The manager would otherwise plan again for a freed agent. Its own lists are
// asked, not the slots: a failed request's slot may name one handed on since.
void PathAgentComponent::OnDestroy() {
    if (PathManagerComponent* manager = pathManager.get()) manager->RemoveRequestsOf(this);
    activeRequest = secondRequest = nullptr;
}

bool PathAgentComponent::Request(const PathPlanParams& params, IPathRequestQuery*& slot) {
    if (!initialized) return false;
    PathManagerComponent* manager = pathManager.get();
    if (!manager) return false;
    // Released first because the manager refuses a second request from the same agent, and because
    // the freed request and planner may be the only ones. If the new request is then refused, the
    // slot is null and the old path is gone too.
    manager->RemoveRequest(slot);
    slot = manager->RequestPathPlan(params, this);
    return slot != nullptr;
}

bool PathAgentComponent::RequestPath(const PathPlanParams& params) { return Request(params, activeRequest); }
bool PathAgentComponent::RequestPath2(const PathPlanParams& params) { return Request(params, secondRequest); }

// Releases the first slot only; secondRequest stays.
void PathAgentComponent::CancelActiveRequest() {
    if (!activeRequest) return;
    if (PathManagerComponent* manager = pathManager.get()) manager->RemoveRequest(activeRequest);
    activeRequest = nullptr;
}

// Answers the zero vector when there is no manager or terrain.
engine::Vector3 PathAgentComponent::GetPathAgentFootPos(const engine::Vector3& toward) const {
    const PathManagerComponent* manager = pathManager.get();
    const IPathTerrain* terrain = manager ? manager->PathTerrain() : nullptr;
    if (!terrain) return engine::Vector3::zero();
    return terrain->GetValidPathFloorPos(transform()->position(), toward);
}

void PathAgentComponent::OnPathAgentRequestSucceeded(IPathRequestQuery* request) {
    // Boxed as IPathRequestQuery*, the exact type NavigationAgentComponent asks for when it
    // unpacks the message.
    gameObject()->SendMessageUpwards(SucceededMessage, runtime::Box(request), engine::SendMessageOptions::DontRequireReceiver);
}

// The manager pools a failed request after this call; a slot still naming it
// would release it again once it is another agent's.
void PathAgentComponent::OnPathAgentRequestFailed() {
    activeRequest = nullptr;
    if (secondRequest && secondRequest->HasFailed()) secondRequest = nullptr;
    // Sent after the slots are cleared, so a handler that asks again at once keeps its new request
    // in the slot.
    gameObject()->SendMessageUpwards(FailedMessage, {}, engine::SendMessageOptions::DontRequireReceiver);
}

void PathAgentComponent::OnDrawGizmos() {
    if (!showPath || !initialized || !activeRequest || !activeRequest->HasSuccessfullyCompleted()) return;
    const PathManagerComponent* manager = pathManager.get();
    const auto path = activeRequest->GetSolutionPath(manager ? manager->PathTerrain() : nullptr);
    if (!path) return;
    engine::DebugDraw::SetGizmoColor(pathColor);
    // Starts at 1 to join each point to the one before it; a path of one point or none draws
    // nothing.
    for (size_t i = 1; i < path->size(); ++i) engine::DebugDraw::DrawGizmoLine((*path)[i - 1], (*path)[i]);
}

// --- move orders -------------------------------------------------------------------------------

void NavigationAgentComponent::Awake() {
    pathAgent = GetComponent<PathAgentComponent>();
    // Ties the path agent's two messages to this component; the results of its move orders arrive
    // through them, not as return values.
    RegisterMessage(PathAgentComponent::SucceededMessage, [this](const runtime::Box& argument) {
        if (IPathRequestQuery* const* request = argument.Get<IPathRequestQuery*>()) OnPathRequestSucceeded(*request);
    });
    RegisterMessage(PathAgentComponent::FailedMessage, [this](const runtime::Box&) { OnPathRequestFailed(); });
}

IPathTerrain* NavigationAgentComponent::PathTerrain() const {
    const PathAgentComponent* agent = pathAgent.get();
    const PathManagerComponent* manager = agent ? agent->PathManager() : nullptr;
    return manager ? manager->PathTerrain() : nullptr;
}

// True means only that the request was accepted; the path arrives later through
// OnPathRequestSucceeded.
bool NavigationAgentComponent::MoveToPosition(const engine::Vector3& target, float replanInterval) {
    PathAgentComponent* agent = pathAgent.get();
    if (!agent) return false;
    auto navTarget = std::make_shared<NavTargetPos>(PathTerrain(), target);
    return agent->RequestPath(PathPlanParams(navTarget, transform()->position(), replanInterval));
}

bool NavigationAgentComponent::MoveToGameObject(engine::GameObject* target, float replanInterval) {
    PathAgentComponent* agent = pathAgent.get();
    if (!agent) return false;
    auto navTarget = std::make_shared<NavTargetGameObject>(target, PathTerrain());
    return agent->RequestPath(PathPlanParams(navTarget, transform()->position(), replanInterval));
}

void NavigationAgentComponent::CancelActiveRequest() {
    if (PathAgentComponent* agent = pathAgent.get()) agent->CancelActiveRequest();
}

void NavigationAgentComponent::OnPathRequestSucceeded(IPathRequestQuery* request) {
    const IPathTerrain* terrain = PathTerrain();
    if (!request || !terrain) return;
    auto path = request->GetSolutionPath(terrain);
    if (!path) return;
    const engine::Vector3 start = request->GetStartPos(), goal = request->GetGoalPos();
    const float dx = start.x - goal.x, dz = start.z - goal.z;
    // Compares the squared ground distance, so 4 stands for 2 units: offsets (2, 0) give 4 and
    // stay unsmoothed, (2, 1) give 5 and are smoothed if the path has at least 4 points.
    if (smoothPath && dx * dx + dz * dz > 4.0f && path->size() >= 4) {
        std::optional<std::vector<engine::Vector3>> left, right;
        terrain->ComputePortalsForPathSmoothing(*path, left, right);
        // Without both portal sides the path is passed on unsmoothed.
        if (left && right) *path = PathSmoother::Smooth(*path, *left, *right, start, goal);
    }
    // Stored before the callback, so lastPath_ already holds the new path while it runs.
    lastPath_ = *path;
    if (onFindPathSucceeded) onFindPathSucceeded(lastPath_, terrain);
}

// Passes the path agent's failure on under the navigation message; lastPath_ keeps the last
// successful path.
void NavigationAgentComponent::OnPathRequestFailed() {
    gameObject()->SendMessageUpwards(NavigationFailedMessage, {}, engine::SendMessageOptions::DontRequireReceiver);
}

void NavigationAgentComponent::OnSteeringRequestSucceeded() {
    gameObject()->SendMessageUpwards(SteeringSucceededMessage, {}, engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace zt
