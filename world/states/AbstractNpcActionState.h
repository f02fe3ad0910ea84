#pragma once

#include "world/states/AbstractStatesManager.h"
#include "world/states/BaseActionState.h"

namespace zt {

class NPCEntity;

// Base of the NPCs' action states: each may only be left for the free state.
class AbstractNpcActionState : public BaseActionState {
public:
    AbstractNpcActionState(CharacterEntity* owner, AbstractStatesManager* manager, int stateId, int baseAction);
    bool Transitable(int toId) override { return toId == StateConstants::Free; }

protected:
    int MovementStateId() const { return manager->GetCurrentStateId(StateConstants::MovementLayer); }

    // The owner when it is an NPC, else none.
    NPCEntity* Npc;
};

}  // namespace zt
