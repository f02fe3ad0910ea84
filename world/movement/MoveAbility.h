#pragma once

#include <array>
#include <memory>

#include "platform/engine/Vector3.h"
#include "platform/tween/DOTween.h"

namespace zt {

class CharacterEntity;

// One kind of move; the ability keeps one of each kind and reuses it.
class MoveBase {
public:
    MoveBase(CharacterEntity* owner, int id) : id(id), owner(owner) {}
    virtual ~MoveBase() = default;

    virtual void OnUpdate(float /*time*/, float /*deltaTime*/) {}
    virtual void Move() { move_end = false; }
    virtual void Abort();

    int id;
    CharacterEntity* owner;
    bool move_end = false;

protected:
    void End();
};

// The player's own entities walking to a client target.
class MoveManual : public MoveBase {
public:
    using MoveBase::MoveBase;
    void OnUpdate(float time, float deltaTime) override;

private:
    void LerpMove(float distance);
};

// Another entity running along the server's heading, catching up with it.
class MoveElseEntity : public MoveBase {
public:
    using MoveBase::MoveBase;
    void Move() override;
    void OnUpdate(float time, float deltaTime) override;

    bool catchingUp = false;
    engine::Vector3 targetPos;
    float speed = 0;
    engine::Vector3 direction;

private:
    void CheckRiders();
};

// Another entity sliding to the server's position and stopping there.
class MoveElseEntityThenStop : public MoveBase {
public:
    using MoveBase::MoveBase;
    void Move() override;
    void OnUpdate(float time, float deltaTime) override;

    engine::Vector3 targetPos;
    engine::Vector3 direction{0, 0, 1};
    float speed = 0;
    float arriveDistance = 0.1f;
};

// A push or pull of a fight action, driven by a tween.
class MovePassive : public MoveBase {
public:
    using MoveBase::MoveBase;
    ~MovePassive() override;
    void Move() override;

    TweenerPtr tween;
    engine::Vector3 targetPos;
};

// The movement part of every character: turns client, server and forced
// orders into per-frame position steps and keeps the character on the ground.
class MoveAbility {
public:
    enum Kind { KindManual = 0, KindElseEntity = 1, KindElseEntityThenStop = 2, KindPassive = 3 };

    explicit MoveAbility(CharacterEntity* owner) : owner(owner) {}
    ~MoveAbility();
    MoveAbility(const MoveAbility&) = delete;
    MoveAbility& operator=(const MoveAbility&) = delete;

    bool ClientMarkEntity3DData(const engine::Vector3& pos, const engine::Vector3& dir, float speed);
    void ServerMarkEntity3DData(const engine::Vector3& pos, const engine::Vector3& dir, float speed);
    void ServerMarkEntity3DData(const engine::Vector3& pos, float angle, float speed);
    void ServerForceMove(const engine::Vector3& pos, float time);
    void StartDeadFlyAway(float horizontalSpeed, float verticalSpeed, const engine::Vector3& dir);
    void Stand();
    void OnUpdatePosition(float time, float deltaTime);
    bool CheckPositionChanged();
    void OnUpateHeight(float time, float deltaTime);
    void ExecuteMoveBase(int kind);
    void ResetMoveData();

    bool IsClientMoving() const { return currentMove && !currentMove->move_end; }
    bool IsServerMoving() const {
        return currentMove && !currentMove->move_end && (currentMove->id == KindElseEntity || currentMove->id == KindPassive);
    }
    bool IsPassiveMove() const { return currentMove && !currentMove->move_end && currentMove->id == KindPassive; }
    bool IsManualMoving() const;
    float MovingSpeed() const;
    MoveBase* get_currentMove() const { return currentMove; }

    // What every frame reads comes first, on as few cache lines as it fits.
    CharacterEntity* owner;
    int MovingState = 0;
    int updateMode = 1;
    float RotateAngleSpeed = 15.0f;
    float GroundAltitude = 0;
    int lastHighStatus = 0;
    int HighStatus = 0;
    engine::Vector3 lastCheckedPosition;
    engine::Vector3 curActualPos;
    engine::Vector3 curActualDir;
    float curActualSpeed = 0;

private:
    MoveBase* currentMove = nullptr;

public:
    engine::Vector3 flyVelocity;
    float flyApexTime = 0;
    float flyStartTime = 0;
    engine::Vector3 flyStartPosition;
    engine::Vector3 curClientWantPos;
    engine::Vector3 forceMovePos;
    float forceMoveTime = 0;
    int forceMoveEaseType = 0;

private:
    void OnUpdatePositionByDead(float time);
    void OnUpdatePositionByNormal(float time, float deltaTime);
    int MovingStateFor(float speed) const;

    std::array<std::unique_ptr<MoveBase>, 4> moveCache;
};

}  // namespace zt
