#pragma once

#include <memory>

#include "world/states/BaseAIState.h"

namespace zt {

class EntityBase;
class UserEntity;
// As the entity manager hands it out: empty once the manager let the entity go.
using EntityRef = std::weak_ptr<EntityBase>;

// Base of the player's automatic-fight states. A frame runs only while the
// automatic fight is on and allowed now; each frame starts with automatic
// medicine, the origin renewal after a temporary break and the next
// decision time, then the concrete state's tactic.
class AbstractPlayerAIState : public BaseAIState {
public:
    // Decisions are at least this far apart.
    static constexpr float DecisionInterval = 0.05f;
    // Automatic medicine is tried at most this often.
    static constexpr float MedicineInterval = 0.3f;
    static constexpr int MedicineUsedEvent = 7004;

    using BaseAIState::BaseAIState;

    UserEntity* get_User() const;

    void PrepareFrame(float time, float deltaTime, float param) override;
    void OnFrame(float time, float deltaTime, float param) override;

    // The gate of every automatic-fight frame.
    bool ExecuteAutoFight();
    void AutoUseMedicine();
    // The kept target while it is attackable and nearer than the change
    // radius, else the nearest attackable one; written to the board's TargetId.
    CharacterEntity* GetAttackTarget();

protected:
    // Targets are kept across frames as handles: an entity leaving view is freed.
    static EntityRef RefOf(const CharacterEntity* entity);
    static CharacterEntity* Resolve(const EntityRef& ref);
    // The board's current target.
    CharacterEntity* CommandTarget() const;
};

}  // namespace zt
