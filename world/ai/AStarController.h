#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Vector3.h"
#include "world/pathfinding/AStarPlannerEx.h"
#include "world/pathfinding/RuntimePathSmoother.h"

namespace zt {

class CharacterEntity;

// The arrival callback of a walk: true on arrival, false when no path exists.
using MoveArrived = std::function<void(bool arrived)>;

// Walks one character along a planned path: plans with AStarPlannerEx on the
// walkable grid, follows the smoothed path one MovingSpeed × dt step a frame
// and waits where a dynamic blocker covers the next step. Long walks and sky
// goals are ridden to; the mount is handled on arrival. Events 58 and 59 mark
// the start and the end of a walk. The AI controller is its only driver.
class AStarController {
public:
    static constexpr int StateIdle = 0, StateSearching = 1, StateMoving = 2, StatePaused = 3, StateArrived = 4;
    static constexpr int EventWalkStarted = 58;
    static constexpr int EventWalkEnded = 59;
    // A longer frame step is skipped, so the walker never jumps further at once.
    static constexpr float MaxFrameStep = 5.0f;
    static constexpr float LookAheadDistance = 10.0f;
    static constexpr float SmoothPathStep = 5.0f;
    // Found paths lose their collinear points first.
    static inline bool useSmoothPathEx = false;

    explicit AStarController(CharacterEntity* entity);

    int get_state() const { return state; }
    void set_position(const engine::Vector3& value) { position = value; }
    void set_offset(float value) { offset = value; }
    void set_layer(int value) { layer = value; }
    void set_ridingDistance(float value) { ridingDistance = value; }
    void set_mountPathHandle(int value) { mountPathHandle = value; }
    void set_arrivedCallback(MoveArrived callback) { arrivedCallback = std::move(callback); }
    float get_ridingDistance() const { return ridingDistance; }
    // Points every 5 units along what is left of the smoothed path, from its end towards the walker.
    std::vector<engine::Vector3> get_smoothPathPos();

    void ChangeEntity(CharacterEntity* value) { entity = value; }
    AStarPlannerEx* get_planner() const { return planner.get(); }
    void Start();
    void Update(float deltaTime);
    void Pause();
    void Resume();
    void Stop();

    bool IsArrivedRange() const;
    void SetArrived();
    void StopMove();
    void Reset();
    bool IsMount() const;
    void OnFindTheWayNotify(bool found, const std::vector<engine::Vector3>* path);

private:
    static float AutoMountDistance();
    bool MoveWalker();

    MoveArrived arrivedCallback;
    std::unique_ptr<RuntimePathSmoother> smoother;
    std::unique_ptr<AStarPlannerEx> planner;
    engine::Vector3 movePosition;
    engine::Vector3 moveDirection;
    int state = StateIdle;
    engine::Vector3 position;
    float offset = 0;
    int layer = 0;
    CharacterEntity* entity = nullptr;
    float ridingDistance = 0;
    int mountPathHandle = 0;
    SMoveResult moveResult;
    // The walker's path layer when the walk started: the other controller may
    // have set the process-wide one since.
    int walkPathLayer = 0;
};

}  // namespace zt
