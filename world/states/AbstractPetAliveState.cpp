#include "world/states/AbstractPetAliveState.h"

#include "world/entities/PetEntity.h"
#include "world/states/BaseStateCommand.h"
#include "world/states/BaseStatesManager.h"
#include "world/states/PetAIConst.h"

namespace zt {

AbstractPetAliveState::AbstractPetAliveState(CharacterEntity* owner, AbstractStatesManager* manager, int stateId)
    : AbstractState(owner, manager, StateConstants::LiveLayer, stateId),
      Pet(owner ? owner->AsPet() : nullptr),
      command(BaseStatesManager::CommandOf(manager)) {}

void PetAliveState::OnFrame(float /*time*/, float /*deltaTime*/, float /*param*/) {
    if (!command) return;
    // Without a dying phase a die request is a dead one; left standing, it
    // (or a rebirth asked while alive) would hold the tactic layer, which
    // skips its frames while any live request runs, for good.
    if (command->liveRequest == 1) command->liveRequest = 2;
    if (command->liveRequest == 2)
        ChangeState(StateConstants::Dead);
    else
        command->liveRequest = 0;
}

void Pet_DeadState::OnFrame(float /*time*/, float /*deltaTime*/, float /*param*/) {
    if (!command || command->liveRequest == 2) return;
    command->liveRequest = 3;
    ChangeState(StateConstants::Rebirth);
}

void PetRebirthState::PrepareEnter(float time) {
    AbstractPetAliveState::PrepareEnter(time);
    rebirthEnd = time + PetAIConst::RebirthTime;
}

void PetRebirthState::Enter(float /*time*/) {
    if (Pet)
        if (CharacterEntity* petOwner = Pet->get_PetOwner()) Pet->SetPosition(petOwner->get_position());
    // Not forced: the board drops it, as the original asked.
    if (command) command->SetState(5, false, 4, false, 0);
}

void PetRebirthState::OnFrame(float time, float /*deltaTime*/, float /*param*/) {
    if (!command) return;
    if (command->liveRequest == 3 && time <= rebirthEnd) return;
    command->liveRequest = 0;
    ChangeState(StateConstants::Alive);
}

}  // namespace zt
