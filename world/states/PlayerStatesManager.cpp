/*
 * Builds the state objects a player can be in, registers them with the base machine and answers
 * two questions about the action layer. The constructor only makes the objects, each with the
 * owner and this manager; InitStates has to run before the machine knows them. Both queries look
 * at the state the action layer holds at that moment and keep no record of their own.
 */
#include "world/states/PlayerStatesManager.h"

namespace zt {

PlayerStatesManager::PlayerStatesManager(CharacterEntity* owner, bool withTactics)
    : BaseStatesManager(owner),
      withTactics(withTactics),
      states_(owner, this),
      actionLayer_(owner, this),
      free_(owner, this),
      casting_(owner, this),
      fishing_(owner, this),
      picking_(owner, this),
      useItem_(owner, this),
      talking_(owner, this),
      story_(owner, this),
      transfer_(owner, this),
      hug_(owner, this),
      beHug_(owner, this),
      chuanGong_(owner, this) {
    // Without tactics the optional stays empty, and InitStates leaves those states and layers out.
    if (withTactics) tactics_.emplace(owner, this);
}

// States are registered ahead of the layer they run on; the shared set brings its own two layers.
void PlayerStatesManager::InitStates() {
    states_.Register(*this);
    for (IState* state : std::initializer_list<IState*>{&free_, &casting_, &fishing_, &picking_, &useItem_, &talking_,
                                                        &story_, &transfer_, &hug_, &beHug_, &chuanGong_})
        RegState(state);
    if (TacticStates* tactics = tactics_ ? &*tactics_ : nullptr) {
        for (IState* state : std::initializer_list<IState*>{
                 &tactics->autoMain, &tactics->autoReturn, &tactics->autoFighting, &tactics->autoMove,
                 &tactics->autoClose, &tactics->autoPatrol, &tactics->followIdle, &tactics->followNear,
                 &tactics->followFar, &tactics->followAutoFight})
            RegState(state);
    }
    RegStateLayer(&actionLayer_);
    if (tactics_) {
        RegStateLayer(&tactics_->tacticLayer);
        RegStateLayer(&tactics_->teamFollowLayer);
    }
}

int PlayerStatesManager::CurrentActionState() const {
    // The cast gives null for an empty layer as well as for a state that shows no type, so both
    // answer -1.
    const auto* state = dynamic_cast<const BaseAniSupportState*>(GetCurrentState(ActionLayer));
    return state ? state->get_CurActionStateId() : -1;
}

bool PlayerStatesManager::CheckActionPermission(int stateType) const {
    const IState* state = GetCurrentState(ActionLayer);
    if (!state) return true;
    // A state that is no BaseActionState has no permission rule and lets the type through.
    const auto* action = dynamic_cast<const BaseActionState*>(state);
    return !action || action->CheckStatePermission(stateType);
}

}  // namespace zt
