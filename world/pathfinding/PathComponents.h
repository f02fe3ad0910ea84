#pragma once

#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "world/pathfinding/PathGrid.h"
#include "world/pathfinding/PathPlannerPool.h"
#include "world/pathfinding/PathRequest.h"

namespace zt {

// Callback shapes of the component layer.
using FindTheWay = std::function<void(bool success, const std::vector<engine::Vector3>* path)>;
using FindPathSuccessed = std::function<void(const std::vector<engine::Vector3>& path, const IPathTerrain* terrain)>;

// The terrain planners search, on a scene object.
class PathTerrainComponent : public engine::MonoBehaviour {
public:
    IPathTerrain* PathTerrain() const { return pathTerrain.get(); }

protected:
    std::unique_ptr<IPathTerrain> pathTerrain;
};

// A PathGrid laid from the object's position, with the terrain height table
// on the same object when there is one.
class PathGridComponent : public PathTerrainComponent {
public:
    void Awake() override;
    void OnDrawGizmos();
    zt::PathGrid* PathGrid() const { return dynamic_cast<zt::PathGrid*>(pathTerrain.get()); }

    int numberOfRows = 10;
    int numberOfColumns = 10;
    float cellSize = 1.0f;
    bool showGrid = false;
    engine::Color gridColor = engine::Color::white();
};

// Marks blocked cells of the path grid on the same object.
class ObstacleGridComponent : public engine::MonoBehaviour {
public:
    void Start() override;
    void Update() override {}
    void OnDrawGizmos();
    // Byte j + 2 of zero blocks cell j; every other cell is freed first. The
    // first two bytes are not cell data.
    void Rasterize(const std::vector<std::uint8_t>* data);
    void DynRasterize() {}

    engine::Color obstacleColor = engine::Color::red();
    bool showObstacles = false;

private:
    zt::PathGrid* grid() const;
    engine::Ref<PathGridComponent> gridComponent;
};

class PathAgentComponent;

// Plans paths for agents on one terrain: pooled planners and requests, a
// cycle budget a frame, and replanning of completed requests after their
// interval.
class PathManagerComponent : public engine::MonoBehaviour {
public:
    static PathManagerComponent* instance() { return instance_.get(); }

    void Awake() override;
    void Start() override;
    void OnInit();
    void Update() override;

    // Null (and a log line) when not started or a pool is empty, and null
    // for an agent that already has an active or completed request.
    PathRequest* RequestPathPlan(const PathPlanParams& params, IPathAgent* agent);
    void RemoveRequest(const IPathRequestQuery* request);
    // Every request the agent holds, planning or completed.
    void RemoveRequestsOf(const IPathAgent* agent);
    void OnRequestCompleted(IPathRequestQuery* request, bool succeeded);
    void OnRequestSucceeded(IPathRequestQuery* request);
    void OnRequestFailed(IPathRequestQuery* request);
    PathRequest* GetPathRequest(const IPathRequestQuery* request) const;
    IPathTerrain* PathTerrain() const;

    engine::Ref<PathTerrainComponent> pathTerrainComponent;
    int maxNodesPerPlanner = 5000;
    int maxPlanners = 1;
    int maxCyclesPerFrame = 500;
    int maxCyclesPerPlanner = 50;

    const std::list<PathRequest*>& ActiveRequests() const { return activeRequests; }
    const std::list<PathRequest*>& CompletedRequests() const { return completedRequests; }
    int FreeRequests() const { return static_cast<int>(requestPool.size()); }
    bool initialized() const { return initialized_; }

private:
    bool StartPlanners();
    void UpdateCompletedRequests();
    static void StartPlanner(PathRequest* request, const IPathTerrain* terrain);

    std::unique_ptr<PathPlannerPool> plannerPool;
    std::vector<std::unique_ptr<PathRequest>> requestStore;
    std::deque<PathRequest*> requestPool;
    std::list<PathRequest*> activeRequests;
    std::list<PathRequest*> completedRequests;
    std::vector<PathRequest*> finishedRequests;
    IPathTerrain* pathTerrain = nullptr;
    bool initialized_ = false;
    inline static engine::Ref<PathManagerComponent> instance_;
};

// An object's link to the path manager: at most one request in each of its
// two slots; asking again releases the old one first.
class PathAgentComponent : public engine::MonoBehaviour, public IPathAgent {
public:
    // The upward messages of a request's end.
    static constexpr const char* SucceededMessage = "OnPathRequestSucceeded";
    static constexpr const char* FailedMessage = "OnPathRequestFailed";

    void Awake() override;
    void OnDestroy() override;
    void OnDrawGizmos();
    bool RequestPath(const PathPlanParams& params);
    bool RequestPath2(const PathPlanParams& params);
    void CancelActiveRequest();
    bool HasActiveRequest() const { return activeRequest != nullptr; }
    engine::Vector3 GetPathAgentFootPos(const engine::Vector3& toward) const override;
    void OnPathAgentRequestSucceeded(IPathRequestQuery* request) override;
    void OnPathAgentRequestFailed() override;

    PathManagerComponent* PathManager() const { return pathManager.get(); }
    IPathRequestQuery* PathRequestQuery() const { return activeRequest; }
    IPathRequestQuery* PathRequestQuery2() const { return secondRequest; }
    bool ShowPath() const { return showPath; }
    void SetShowPath(bool show) { showPath = show; }

    engine::Ref<PathManagerComponent> pathManager;
    engine::Color pathColor = engine::Color::yellow();
    bool showPath = false;

private:
    bool Request(const PathPlanParams& params, IPathRequestQuery*& slot);

    IPathRequestQuery* activeRequest = nullptr;
    IPathRequestQuery* secondRequest = nullptr;
    bool initialized = false;
};

// Move orders for an object: a path to a position or a moving object, pulled
// tight through the cells' portals when it is long enough.
class NavigationAgentComponent : public engine::MonoBehaviour {
public:
    static constexpr const char* NavigationFailedMessage = "OnNavigationRequestFailed";
    static constexpr const char* SteeringSucceededMessage = "OnSteeringSucceeded";
    // Called with every path found; nothing sets it in the game.
    inline static FindPathSuccessed onFindPathSucceeded;

    void Awake() override;
    bool MoveToPosition(const engine::Vector3& target, float replanInterval);
    bool FindPathToPostion(const engine::Vector3& target, float replanInterval) { return MoveToPosition(target, replanInterval); }
    bool MoveToGameObject(engine::GameObject* target, float replanInterval);
    void CancelActiveRequest();
    void OnPathRequestSucceeded(IPathRequestQuery* request);
    void OnPathRequestFailed();
    void OnSteeringRequestSucceeded();
    IPathTerrain* PathTerrain() const;

    bool smoothPath = true;
    // The last path handed on (for tests and the debug views).
    const std::vector<engine::Vector3>& lastPath() const { return lastPath_; }

private:
    engine::Ref<PathAgentComponent> pathAgent;
    std::vector<engine::Vector3> lastPath_;
};

}  // namespace zt
