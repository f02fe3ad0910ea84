/*
 * Owns the NPC's states, registers them with the base machine, and after each base update lets a
 * shared rule check the action layer.
 */
#include "world/states/NpcStatesManager.h"

#include "world/states/ActionStateRules.h"

namespace zt {

// Members receive this manager while it is still being built, so their constructors should only
// store the pointer.
NpcStatesManager::NpcStatesManager(CharacterEntity* owner)
    : BaseStatesManager(owner),
      states_(owner, this),
      actionLayer_(owner, this),
      free_(owner, this),
      casting_(owner, this),
      story_(owner, this),
      hug_(owner, this),
      beHug_(owner, this) {}

void NpcStatesManager::InitStates() {
    states_.Register(*this);
    for (IState* state : std::initializer_list<IState*>{&free_, &casting_, &story_, &hug_, &beHug_}) RegState(state);
    RegStateLayer(&actionLayer_);
}

void NpcStatesManager::DoUpdate(float time) {
    BaseStatesManager::DoUpdate(time);
    ActionStateRules::KeepActionLayerServed(*this, *get_StatesCommand(), actionLayer_);
}

}  // namespace zt
