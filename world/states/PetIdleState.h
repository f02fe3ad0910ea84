#pragma once

#include "world/states/AbstractPetAIState.h"

namespace zt {

// The pet near its owner: it wanders to a random point around the owner
// every 2.5 to 8.5 s, follows once more than 6 away and joins a fight the
// owner is in.
class PetIdleState : public AbstractPetAIState {
public:
    PetIdleState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractPetAIState(owner, manager, StateConstants::TacticMain, KindMain) {}
    void Enter(float time) override;
    void OnFrame(float time, float deltaTime, float param) override;
    const engine::Vector3& get_WanderTarget() const { return wanderTarget; }

private:
    static float NextWanderDelay();

    engine::Vector3 wanderTarget;
    float nextWanderTime = 0;
};

}  // namespace zt
