/*
 * Moves one entity to a goal: Start asks the planner for a path, OnFindTheWayNotify loads the
 * result into the smoother, and Update then takes a step per frame until the goal range or the
 * path's end is reached. Goal and offset must be set before Start, and again for the next walk,
 * because StopMove resets them. Update also drives the planner, so it has to be called while a
 * search is still open.
 */
#include "world/ai/AStarController.h"

#include <type_traits>

#include "config/ConfClientSetting.h"
#include "core/ClientEventManager.h"
#include "core/SingletonBase.h"
#include "core/services/ClientSettings.h"
#include "features/cutscene/CinemaManager.h"
#include "features/pets/MountManager.h"
#include "platform/engine/Debug.h"
#include "world/entities/CharacterEntity.h"
#include "world/pathfinding/DynamicEntityBlockMgr.h"
#include "world/pathfinding/SimpleWorld.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

using engine::Vector3;

namespace {

void RaiseNow(int eventId) { MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(eventId, true, 0.0f); }

// Distance on the ground plane; height is left out. Points 3 apart in x and 4 in z are 5 apart,
// whatever their y.
float Flat(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Sets the process-wide path layer for one stretch of grid tests and puts it back.
class PathLayerScope {
public:
    explicit PathLayerScope(int layer) : saved(SimpleWorld::pathLayer) { SimpleWorld::pathLayer = layer; }
    ~PathLayerScope() { SimpleWorld::pathLayer = saved; }
    PathLayerScope(const PathLayerScope&) = delete;
    PathLayerScope& operator=(const PathLayerScope&) = delete;

private:
    int saved;
};

// A step the walker refuses leaves the smoother where it was; a walker whose
// MoveToPosition answers nothing takes every step.
template <class Walker>
bool MoveStep(Walker& walker, const Vector3& to, const Vector3& direction, float speed) {
    // Only the branch that fits the walker's return type is compiled, so a void MoveToPosition
    // never meets the return statement that needs a bool.
    if constexpr (std::is_same_v<decltype(walker.MoveToPosition(to, direction, speed)), bool>) {
        return walker.MoveToPosition(to, direction, speed);
    } else {
        walker.MoveToPosition(to, direction, speed);
        return true;
    }
}

}  // namespace

AStarController::AStarController(CharacterEntity* entity)
    : smoother(std::make_unique<RuntimePathSmoother>()),
      planner(std::make_unique<AStarPlannerEx>()),
      entity(entity),
      ridingDistance(AutoMountDistance()) {}

float AStarController::AutoMountDistance() {
    // Without the mount setting the distance is 0, and then any goal passes the distance test in
    // IsMount.
    const ConfMountSetting* setting = services::ClientSettings().get_mount_setting();
    return setting ? setting->automountdis() : 0.0f;
}

std::vector<Vector3> AStarController::get_smoothPathPos() {
    if (!smoother) return {};
    return smoother->GetPath(true, SmoothPathStep);
}

bool AStarController::IsArrivedRange() const {
    if (!entity) return false;
    return Flat(entity->get_position(), position) <= offset;
}

void AStarController::Start() {
    if (!entity) {
        engine::Debug::LogError("AStarController: a walk was started without a walker");
        return;
    }
    state = StateSearching;
    // A walker already in range arrives without a plan: the arrival callback runs inside this
    // call, and no start event is raised.
    if (IsArrivedRange()) {
        SetArrived();
        return;
    }
    walkPathLayer = entity->get_PathLayerType();
    // Callers without a layer of their own still read the walker's.
    SimpleWorld::pathLayer = walkPathLayer;
    Vector3 from = entity->get_position();
    planner->StartANewPlan([this](bool found, const std::vector<Vector3>* path) { OnFindTheWayNotify(found, path); },
                           false, from, position, walkPathLayer);
}

void AStarController::OnFindTheWayNotify(bool found, const std::vector<Vector3>* path) {
    if (found && path) {
        std::optional<std::vector<Vector3>> thinned;
        if (useSmoothPathEx) thinned = SimpleWorld::GetSmoothPathEx(*path);
        const std::vector<Vector3>& walk = thinned ? *thinned : *path;
        Vector3 from = entity ? entity->get_position() : Vector3();
        from.y = 0;
        smoother->Init(walk, from, LookAheadDistance);
        state = StateMoving;
        RaiseNow(EventWalkStarted);
        if (entity && IsMount() && !entity->get_Mount()->get_riding()) MountManager::SendMountRideRequest(true);
        return;
    }
    if (arrivedCallback) arrivedCallback(false);
    // The callback may have stopped the walk itself; the state test then keeps StopMove from
    // running a second time.
    if (state == StateSearching || state == StateMoving || state == StatePaused) {
        state = StateArrived;
        StopMove();
    }
}

bool AStarController::IsMount() const {
    if (!Singleton<ZtSceneManager>::GetInstance()->get_canMount()) return false;
    if (!entity || !entity->get_Mount()->CanMount()) return false;
    // A goal on a layer other than 0 is ridden to at any distance. Otherwise the goal is taken at
    // the walker's own height: from (0, 10, 0) to (21, 0, 28) counts as 35 and just meets a riding
    // distance of 35.
    if (layer != 0) return true;
    const Vector3 here = entity->get_position();
    return Vector3::Distance(here, Vector3(position.x, here.y, position.z)) >= ridingDistance;
}

void AStarController::Update(float deltaTime) {
    // A cutscene leaves the walk paused, and its end alone does not lift that: it takes a call to
    // Resume.
    if (SingleBase<CinemaManager>::HasInstance() && SingleBase<CinemaManager>::GetInstance()->IsPlaying()) {
        state = StatePaused;
        return;
    }
    if (state == StatePaused) return;
    if (IsArrivedRange()) {
        SetArrived();
        return;
    }
    planner->AsynUpdateFindingWay();
    // The plan may have ended the walk from inside its callback.
    if (!entity || state == StateIdle) return;
    if (!entity->IsCanManualMove(false)) return;
    {
        // The shortcut tests run on the walker's layer too, not on the one set last.
        const PathLayerScope scope(walkPathLayer);
        smoother->Update();
    }
    const float speed = entity->get_MoveAbility()->MovingSpeed();
    const float step = speed * deltaTime;
    const bool hasMove = smoother->TryMove(movePosition, moveDirection, moveResult, step);
    // A long frame moves nobody: at speed 8 a frame of 0.7 s gives a step of 5.6, above
    // MaxFrameStep, and is dropped.
    if (step > MaxFrameStep || !hasMove) return;
    // No give-up timer: the walker waits until the blocker has gone.
    if (Singleton<DynamicEntityBlockMgr>::GetInstance()->IsBlock(movePosition)) return;
    // The smoother's progress is committed only after the walker has moved, so a blocked or
    // refused step is tried again from the same place.
    if (MoveWalker()) smoother->MoveSuccess(moveResult);
    if (smoother->IsFinished()) SetArrived();
}

bool AStarController::MoveWalker() {
    return MoveStep(*entity, movePosition, moveDirection, entity->get_MoveAbility()->MovingSpeed());
}

void AStarController::Pause() {
    if (state == StateMoving) state = StatePaused;
}

void AStarController::Resume() {
    if (state == StatePaused) state = StateMoving;
}

void AStarController::Stop() {
    // The arrival callback is not told about a walk ended here.
    if (state == StateSearching || state == StateMoving || state == StatePaused) {
        state = StateArrived;
        StopMove();
    }
}

void AStarController::SetArrived() {
    if (state == StateArrived) return;
    state = StateArrived;
    // Runs before StopMove because Reset clears mountPathHandle.
    MountManager::OnHandleAIArrivedLogic(entity, layer, mountPathHandle);
    StopMove();
    if (arrivedCallback) {
        // The callback may start the next walk, which replaces this one.
        MoveArrived callback = arrivedCallback;
        callback(true);
    }
}

void AStarController::StopMove() {
    RaiseNow(EventWalkEnded);
    if (entity) entity->get_MoveAbility()->Stand();
    Reset();
}

void AStarController::Reset() {
    // layer and arrivedCallback outlive the walk, so the next one must set its own. The riding
    // distance returns to the configured value, so one walk's setting does not leak into the next.
    state = StateIdle;
    if (smoother) smoother->Clear();
    movePosition = Vector3();
    moveDirection = Vector3();
    position = Vector3();
    offset = 0;
    ridingDistance = AutoMountDistance();
    mountPathHandle = 0;
}

}  // namespace zt
