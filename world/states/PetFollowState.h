#pragma once

#include "world/states/AbstractPetAIState.h"

namespace zt {

// The pet running after its owner: placed beside the owner beyond 8, into
// the owner's fight within 4, standing idle again within 1.5.
class PetFollowState : public AbstractPetAIState {
public:
    PetFollowState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractPetAIState(owner, manager, StateConstants::TacticFollow, KindFollow) {}
    void OnFrame(float time, float deltaTime, float param) override;
};

}  // namespace zt
