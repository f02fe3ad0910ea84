#pragma once

#include "world/states/AbstractPetActionState.h"

namespace zt {

// The user pet idling or moving: replays its idle or movement type when
// the movement state or the board's current type changed, after applying a
// riding change the board holds.
class PetFreeState : public AbstractPetActionState {
public:
    static constexpr int Id = StateConstants::Free;

    PetFreeState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractPetActionState(owner, manager, Id, ActionFree) {}
    bool Transitable(int /*toId*/) override { return true; }
    void OnFrame(float time, float deltaTime, float param) override;

private:
    int lastMovementStateId = StateConstants::NoState;
    int lastCommandType = -1;
};

}  // namespace zt
