#pragma once

#include "world/states/AbstractPetAliveState.h"
#include "world/states/AbstractStateLayer.h"
#include "world/states/BaseStatesManager.h"
#include "world/states/MoveState.h"
#include "world/states/PetCastingSkillState.h"
#include "world/states/PetFightingState.h"
#include "world/states/PetFollowState.h"
#include "world/states/PetFreeState.h"
#include "world/states/PetIdleState.h"
#include "world/states/StandState.h"

namespace zt {

// The state machine of the user pet: live (alive, dead, rebirth, no dying),
// movement, action (free and casting) and tactic (idle, follow, fight)
// layers.
class PetStatesManager : public BaseStatesManager {
public:
    explicit PetStatesManager(CharacterEntity* owner);
    void InitStates() override;
    // A request no pet state serves (an item use, a talk ...) would leave
    // the action layer without a state and the pet frozen: it is dropped
    // and the pet stays free.
    void DoUpdate(float time) override;

private:
    // The states that are current most of the time lie together: every
    // frame reads them (and no layer).
    BaseLiveLayer liveLayer_;
    BaseMovementLayer movementLayer_;
    BaseActionLayer actionLayer_;
    BaseTacticLayer tacticLayer_;
    PetAliveState alive_;
    StandState stand_;
    MoveState move_;
    PetFreeState free_;
    PetIdleState idle_;
    PetRebirthState rebirth_;
    Pet_DeadState dead_;
    PetCastingSkillState casting_;
    PetFollowState follow_;
    PetFightingState fighting_;
};

}  // namespace zt
