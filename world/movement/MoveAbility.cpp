/*
 * Runs one current move per character and steps it each frame. A client, server or forced order
 * writes its data into MoveAbility's fields and then calls ExecuteMoveBase, which starts the
 * reusable move of that kind; the move reads those fields, so they must be set first. A finished
 * move sets move_end, and OnUpdatePositionByNormal then drops it or, after a forced move of
 * someone else's entity, replays the last server order. Height is handled apart from this by
 * CheckPositionChanged and OnUpateHeight, and a death flight replaces the normal step until
 * landing.
 */
#include "world/movement/MoveAbility.h"

#include <algorithm>
#include <cmath>

#include "core/MathGUtils.h"
#include "core/MathfUtils.h"
#include "features/pets/MountRideManager.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "world/entities/CharacterEntity.h"
#include "world/pathfinding/SimpleWorld.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

namespace {
// Beyond this distance a move no longer glides: a manual move hops to its target within one frame,
// and the server-driven ones are placed there directly.
constexpr float kSnapDistance = 4.0f;
constexpr float kHop = 2.0f;
constexpr float kArrive = 0.0001f;

engine::Vector3 AtHeight(const engine::Vector3& pos, float y) { return {pos.x, y, pos.z}; }

// Before a map's grid has loaded there is nothing to keep to.
bool GridBlocked(const engine::Vector3& position, int pathLayer) {
    if (!SingletonBase<SimpleWorld>::HasInstance()) return false;
    const SimpleWorld* world = SingletonBase<SimpleWorld>::GetInstance();
    return world->GetNumberOfSide_wide() > 0 && world->IsBlocked(pathLayer, position);
}
}  // namespace

// --- MoveBase ----------------------------------------------------------------

void MoveBase::End() {
    // Only marks the move as finished. The ability still points to it, since this runs inside the
    // move's own methods, and lets go of it afterwards.
    move_end = true;
    owner->OnStand();
}

void MoveBase::Abort() { End(); }

// --- MoveManual --------------------------------------------------------------

void MoveManual::OnUpdate(float, float deltaTime) {
    if (!owner->IsCanManualMove(false)) {
        End();
        return;
    }
    const engine::Vector3 want = owner->get_MoveAbility()->curClientWantPos;
    const engine::Vector3 pos = owner->get_position();
    // Both points are compared at the character's present height, because the wanted position
    // keeps the height from when it was ordered.
    const float d = engine::Vector3::Distance(AtHeight(want, pos.y), pos);
    if (d < kArrive) {
        End();
        return;
    }
    if (d > kSnapDistance) {
        LerpMove(d);
        return;
    }
    // At speed 5 a 0.02 s frame allows 0.1 units; with 2 units to go, that is a Lerp by 0.05. Once
    // the rest fits in one step the target itself is set, so the walk can't overshoot, and the
    // next update ends the move.
    const float step = owner->get_Attributes()->get_MovingSpeed() * deltaTime;
    if (d <= step)
        owner->SetPosition(want);
    else
        owner->SetPosition(engine::Vector3::Lerp(pos, want, step / d));
}

// Covers the whole distance in one call, with a move request after each hop so that no reported
// jump is longer than kHop. A distance of 5 leaves 3, then 1, and the third hop lands on the
// target itself.
void MoveManual::LerpMove(float distance) {
    const engine::Vector3 want = owner->get_MoveAbility()->curClientWantPos;
    engine::Vector3 direction = want - owner->get_position();
    direction.y = 0;
    direction = direction.normalized();
    float remaining = distance;
    while (remaining > 0.000001f) {
        if (remaining > kHop) {
            owner->SetPosition(owner->get_position() + direction * kHop);
            remaining -= kHop;
        } else {
            owner->SetPosition(want);
            remaining = 0;
        }
        owner->SendMoveRequest();
    }
}

// --- MoveElseEntity ----------------------------------------------------------

void MoveElseEntity::Move() {
    move_end = false;
    catchingUp = true;
    const MoveAbility* ability = owner->get_MoveAbility();
    direction = ability->curActualDir;
    speed = ability->curActualSpeed;
    targetPos = ability->curActualPos;
    // Placing the character on the server's point leaves no gap, so the catch-up phase is skipped.
    if (MathfUtils::GetDistanceEx(owner->get_position(), targetPos) > kSnapDistance) {
        owner->SetPosition(targetPos);
        catchingUp = false;
    }
}

void MoveElseEntity::CheckRiders() {
    // Reads the position back from the owner, so it has to run after SetPosition or the riders
    // would trail by a frame.
    if (owner->IsNpc())
        Singleton<MountRideManager>::GetInstance()->SetRiderPos(owner->get_entityId(), owner->get_position(),
                                                                owner->get_Rotation());
}

// While catching up, the character and targetPos both advance along the heading, and the character
// gets up to one extra step towards targetPos. With a step of 0.1 and a gap of 1 straight ahead,
// the character moves 0.2 and the target 0.1, so the gap shrinks by 0.1 a frame. Afterwards the
// character simply runs on and targetPos stays where it was.
void MoveElseEntity::OnUpdate(float, float deltaTime) {
    const engine::Vector3 pos = owner->get_position();
    const float step = speed * deltaTime;
    engine::Vector3 next = pos + direction * step;
    // Only other players keep to the grid; the server owns everyone else's positions.
    const bool gridChecked = owner->IsPlayer();
    const int pathLayer = owner->get_PathLayerType();
    if (catchingUp) {
        const engine::Vector3 advanced = targetPos + direction * step;
        // A blocked advance is not taken, so the target waits at its last accepted point.
        if (!gridChecked || !GridBlocked(advanced, pathLayer)) targetPos = advanced;
        // The character's own way is blocked, so it goes straight to the target; the gap below is
        // then zero and the catch-up ends.
        if (gridChecked && GridBlocked(next, pathLayer)) {
            next = targetPos;
            catchingUp = false;
        }
        const engine::Vector3 gap = targetPos - next;
        const float e = gap.magnitude();
        if (e < kArrive || e <= step) {
            owner->SetPosition(next);
            CheckRiders();
            catchingUp = false;
            return;
        }
        // The target is level with or behind the character. It gets this one last correction and
        // then runs freely, instead of being pulled backwards on later frames.
        if (engine::Vector3::Dot(direction, gap) <= 0) catchingUp = false;
        owner->SetPosition(next + gap * (step / e));
        CheckRiders();
        return;
    }
    if (gridChecked && GridBlocked(next, pathLayer)) {
        // targetPos stopped advancing with the catch-up. A step that stays short of it is still
        // taken; one that would reach or pass it puts the character on it instead.
        owner->SetPosition(engine::Vector3::Dot(direction, targetPos - next) > 0 ? next : targetPos);
        return;
    }
    owner->SetPosition(next);
    CheckRiders();
}

// --- MoveElseEntityThenStop --------------------------------------------------

void MoveElseEntityThenStop::Move() {
    move_end = false;
    const MoveAbility* ability = owner->get_MoveAbility();
    targetPos = ability->curActualPos;
    const engine::Vector3 pos = owner->get_position();
    const float d = MathfUtils::GetDistanceEx(pos, targetPos);
    // Too far to slide, or close enough not to need it: the move can therefore be over before Move
    // returns, which ServerMarkEntity3DData checks for.
    if (d > kSnapDistance || d < arriveDistance) {
        owner->SetPosition(targetPos);
        End();
        return;
    }
    direction = ability->curActualDir;
    // About 0.2 s to the target.
    speed = 5.0f * engine::Vector3::Distance(AtHeight(pos, targetPos.y), targetPos);
}

void MoveElseEntityThenStop::OnUpdate(float, float deltaTime) {
    if (move_end) return;
    const engine::Vector3 next = owner->get_position() + direction * (speed * deltaTime);
    // The heading comes from the server and need not point exactly at the target, so the slide
    // also ends as soon as the target is no longer ahead.
    if (MathfUtils::IsXZEqual(next, targetPos) || engine::Vector3::Dot(direction, targetPos - next) <= 0) {
        owner->SetPosition(targetPos);
        End();
        return;
    }
    owner->SetPosition(next);
}

// --- MovePassive -------------------------------------------------------------

MovePassive::~MovePassive() {
    // The tween's callbacks hold plain pointers to this move and its owner, so it must not outlive
    // the move.
    if (tween && tween->IsActive()) tween->Kill();
}

void MovePassive::Move() {
    move_end = false;
    const MoveAbility* ability = owner->get_MoveAbility();
    targetPos = ability->forceMovePos;
    if (ability->forceMoveTime <= 0) {
        owner->SetPosition(targetPos);
        End();
        return;
    }
    // This object is reused for each forced move. A tween still running would go on setting
    // positions, and its completion would end the new move early.
    if (tween && tween->IsActive()) tween->Kill();
    const engine::Vector3 start = owner->get_position();
    // Shared by the getter and the setter, which outlive this call. The end points are captured by
    // value, so a later order can't bend a running tween.
    auto progress = std::make_shared<float>(0.0f);
    CharacterEntity* mover = owner;
    const engine::Vector3 target = targetPos;
    tween = DOTween::To([progress] { return *progress; },
                        [progress, mover, start, target](float t) {
                            *progress = t;
                            // The end is the target itself, not start plus the whole way.
                            mover->SetPosition(t >= 1.0f ? target : start + (target - start) * t);
                        },
                        1.0f, ability->forceMoveTime);
    tween->SetEase(ability->forceMoveEaseType);
    tween->OnComplete([this] { End(); });
}

// --- MoveAbility -------------------------------------------------------------

MoveAbility::~MoveAbility() = default;

bool MoveAbility::IsManualMoving() const { return owner->IsMyEntity(); }

float MoveAbility::MovingSpeed() const {
    if (IsManualMoving()) return owner->get_Attributes()->get_MovingSpeed();
    return curActualSpeed;
}

int MoveAbility::MovingStateFor(float speed) const {
    if (speed <= 0) return 0;
    // The limit is in thousandths of the speed unit: with a limit of 3000, a speed of 2.5 gives 1
    // and a speed of 3 gives 2.
    return speed * 1000.0f < owner->GetSpeedLimit() ? 1 : 2;
}

void MoveAbility::ExecuteMoveBase(int kind) {
    if (kind < 0 || kind >= 4) {
        currentMove = nullptr;
        return;
    }
    // Each move is created on first use and then kept with its old state, so every Move override
    // has to reset move_end. currentMove only points into this cache.
    auto& slot = moveCache[static_cast<size_t>(kind)];
    if (!slot) {
        switch (kind) {
            case KindManual: slot = std::make_unique<MoveManual>(owner, kind); break;
            case KindElseEntity: slot = std::make_unique<MoveElseEntity>(owner, kind); break;
            case KindElseEntityThenStop: slot = std::make_unique<MoveElseEntityThenStop>(owner, kind); break;
            default: slot = std::make_unique<MovePassive>(owner, kind); break;
        }
    }
    currentMove = slot.get();
    currentMove->Move();
}

bool MoveAbility::ClientMarkEntity3DData(const engine::Vector3& pos, const engine::Vector3& dir, float speed) {
    // A forced move takes precedence: the order is refused before anything is stored, and the
    // caller learns it from the result.
    if (currentMove && currentMove->id == KindPassive) return false;
    curClientWantPos = AtHeight(pos, owner->get_position().y);
    owner->set_Forward(dir);
    // The passed speed only selects the state; MoveManual steps by the speed in the owner's
    // attributes.
    MovingState = MovingStateFor(speed);
    ExecuteMoveBase(KindManual);
    return true;
}

void MoveAbility::ServerMarkEntity3DData(const engine::Vector3& pos, const engine::Vector3& dir, float speed) {
    // Stored before the early returns, so an order that arrives during a forced move is kept for
    // the replay in OnUpdatePositionByNormal.
    curActualPos = AtHeight(pos, owner->get_position().y);
    curActualDir = dir;
    curActualSpeed = speed;
    if (owner->get_IsControlled()) return;
    if (IsPassiveMove()) return;  // applied when the forced move ends
    owner->set_Forward(dir);
    if (speed > 0) {
        MovingState = MovingStateFor(speed);
        ExecuteMoveBase(KindElseEntity);
        return;
    }
    ExecuteMoveBase(KindElseEntityThenStop);
    if (currentMove && currentMove->move_end) currentMove = nullptr;
}

void MoveAbility::ServerMarkEntity3DData(const engine::Vector3& pos, float angle, float speed) {
    // The angle is in radians, from +x towards +z: 0 faces (1, 0, 0) and a quarter turn faces (0,
    // 0, 1).
    ServerMarkEntity3DData(pos, engine::Vector3(std::cos(angle), 0, std::sin(angle)), speed);
}

void MoveAbility::ServerForceMove(const engine::Vector3& pos, float time) {
    const engine::Vector3 target = AtHeight(pos, owner->get_position().y);
    // The server and client targets move along with the forced one, so that a replayed order
    // doesn't pull the character back to where it was before the push.
    curActualPos = forceMovePos = curClientWantPos = target;
    forceMoveTime = time;
    forceMoveEaseType = 1;
    ExecuteMoveBase(KindPassive);
}

void MoveAbility::StartDeadFlyAway(float horizontalSpeed, float verticalSpeed, const engine::Vector3& dir) {
    updateMode = 2;
    flyVelocity = engine::Vector3(dir.x * horizontalSpeed, verticalSpeed, dir.z * horizontalSpeed);
    flyStartTime = engine::Time::time();
    // The flight height is v * t - 9.8 * t * t, which peaks at v / 19.6: a vertical speed of 9.8
    // peaks after 0.5 s.
    flyApexTime = verticalSpeed / 19.6f;
    flyStartPosition = owner->get_position();
}

void MoveAbility::Stand() {
    currentMove = nullptr;
    curActualPos = owner->get_position();
    curActualDir = owner->get_Forward();
    curClientWantPos = curActualPos;
    MovingState = 0;
    // Without force the request changes nothing; the Move state leaves by itself once no move runs.
    if (BaseStateCommand* command = owner->get_StatesCommand()) command->SetState(5, false, 4, false, 0);
    owner->OnStand();
}

void MoveAbility::ResetMoveData() {
    curActualSpeed = 0;
    currentMove = nullptr;
}

void MoveAbility::OnUpdatePosition(float time, float deltaTime) {
    if (updateMode == 2)
        OnUpdatePositionByDead(time);
    else if (updateMode == 1)
        OnUpdatePositionByNormal(time, deltaTime);
}

void MoveAbility::OnUpdatePositionByNormal(float time, float deltaTime) {
    if (!currentMove) return;
    currentMove->OnUpdate(time, deltaTime);
    // The update calls into the owner, which may have cleared the current move meanwhile, so the
    // pointer is tested again.
    if (!currentMove || !currentMove->move_end) return;
    // The last server order is applied now: with a speed above zero the entity runs on, otherwise
    // it slides to the stored position and stops. The player's own entity just drops the move.
    if (currentMove->id == KindPassive && !owner->IsMyEntity())
        ServerMarkEntity3DData(curActualPos, curActualDir, curActualSpeed);
    else
        currentMove = nullptr;
}

void MoveAbility::OnUpdatePositionByDead(float time) {
    const float t = time - flyStartTime;
    const engine::Vector3 q = flyStartPosition + flyVelocity * t;
    float y = flyStartPosition.y + flyVelocity.y * t - 9.8f * t * t;
    // A flight starting on the ground is at ground height from its first frame, so landing counts
    // only after the peak. With a vertical speed of 9.8 from height 0 it lands after 1 s, and
    // normal updates resume.
    if (t > flyApexTime && y <= GroundAltitude) {
        y = GroundAltitude;
        updateMode = 1;
    }
    owner->SetPosition(engine::Vector3(q.x, y, q.z));
}

bool MoveAbility::CheckPositionChanged() {
    if (owner->IsRidingNpc()) return false;
    const engine::Vector3 pos = owner->get_position();
    // The ground height is looked up again only after a change; HighStatus is compared too, so
    // that a change of it alone also refreshes the height.
    if (MathGUtils::Vector3Equal(pos, lastCheckedPosition) && HighStatus == lastHighStatus) return false;
    GroundAltitude = owner->GetPositionHeight(pos);
    lastCheckedPosition = pos;
    lastHighStatus = HighStatus;
    return true;
}

void MoveAbility::OnUpateHeight(float, float deltaTime) {
    if (updateMode == 2 || owner->get_IsControlled() || owner->IsMountRiding()) return;
    const float y = owner->get_position().y;
    if (std::fabs(y - GroundAltitude) < 0.0001f) return;
    float height = GroundAltitude;
    // Only the player's own entities ease towards the ground; others, and gaps up to 0.02, are set
    // to it at once. The Lerp weight is the share of the gap that remains: 0.4 for a 0.04 s frame,
    // and at most 0.7, so even very short frames close 30 percent.
    if (IsManualMoving() && std::fabs(GroundAltitude - y) > 0.02f)
        height = engine::Mathf::Lerp(GroundAltitude, y, std::min(0.7f, 1.0f - 15.0f * deltaTime));
    owner->SetPositiony(height);
    owner->ActionMoveTo();
}

}  // namespace zt
