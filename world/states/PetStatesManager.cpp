/*
 * Owns the pet's layers and states as plain members and registers their addresses with the base
 * machine, states before layers. After each base update a shared rule checks the action layer.
 */
#include "world/states/PetStatesManager.h"

#include <initializer_list>

#include "world/states/ActionStateRules.h"

namespace zt {

// C++ builds members in the order the class declares them, whatever this list says, so keep the
// two in step. Each gets a pointer to a manager still under construction.
PetStatesManager::PetStatesManager(CharacterEntity* owner)
    : BaseStatesManager(owner),
      liveLayer_(owner, this),
      movementLayer_(owner, this),
      actionLayer_(owner, this),
      tacticLayer_(owner, this),
      alive_(owner, this),
      stand_(owner, this),
      move_(owner, this),
      free_(owner, this),
      idle_(owner, this),
      rebirth_(owner, this),
      dead_(owner, this),
      casting_(owner, this),
      follow_(owner, this),
      fighting_(owner, this) {}

void PetStatesManager::InitStates() {
    for (IState* state : std::initializer_list<IState*>{&alive_, &rebirth_, &dead_, &stand_, &move_, &free_, &casting_,
                                                        &idle_, &follow_, &fighting_})
        RegState(state);
    for (IStateLayer* layer : std::initializer_list<IStateLayer*>{&liveLayer_, &movementLayer_, &actionLayer_, &tacticLayer_})
        RegStateLayer(layer);
}

void PetStatesManager::DoUpdate(float time) {
    BaseStatesManager::DoUpdate(time);
    ActionStateRules::KeepActionLayerServed(*this, *get_StatesCommand(), actionLayer_);
}

}  // namespace zt
