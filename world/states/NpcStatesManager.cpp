#include "world/states/NpcStatesManager.h"

namespace zt {

NpcStatesManager::NpcStatesManager(CharacterEntity* owner)
    : BaseStatesManager(owner),
      states_(owner, this),
      free_(owner, this),
      casting_(owner, this),
      story_(owner, this),
      hug_(owner, this),
      beHug_(owner, this),
      actionLayer_(owner, this) {}

void NpcStatesManager::InitStates() {
    states_.Register(*this);
    for (IState* state : std::initializer_list<IState*>{&free_, &casting_, &story_, &hug_, &beHug_}) RegState(state);
    RegStateLayer(&actionLayer_);
}

void NpcStatesManager::DoUpdate(float time) {
    BaseStatesManager::DoUpdate(time);
    const IState* action = GetCurrentState(StateConstants::ActionLayer);
    if (!action || action->get_Active()) return;
    // The layer still names the state it left, so a change to free would
    // be a no-op: take the initial state back as Reset does.
    get_StatesCommand()->requestedAction = BaseActionState::ActionFree;
    actionLayer_.Reset();
}

}  // namespace zt
