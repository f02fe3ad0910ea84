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
      chuanGong_(owner, this),
      autoMain_(owner, this),
      autoReturn_(owner, this),
      autoFighting_(owner, this),
      autoMove_(owner, this),
      autoClose_(owner, this),
      autoPatrol_(owner, this),
      followIdle_(owner, this),
      followNear_(owner, this),
      followFar_(owner, this),
      followAutoFight_(owner, this),
      tacticLayer_(owner, this),
      teamFollowLayer_(owner, this) {}

void PlayerStatesManager::InitStates() {
    states_.Register(*this);
    for (IState* state : std::initializer_list<IState*>{&free_, &casting_, &fishing_, &picking_, &useItem_, &talking_,
                                                        &story_, &transfer_, &hug_, &beHug_, &chuanGong_})
        RegState(state);
    if (withTactics) {
        for (IState* state : std::initializer_list<IState*>{&autoMain_, &autoReturn_, &autoFighting_, &autoMove_,
                                                            &autoClose_, &autoPatrol_, &followIdle_, &followNear_,
                                                            &followFar_, &followAutoFight_})
            RegState(state);
    }
    RegStateLayer(&actionLayer_);
    if (withTactics) {
        RegStateLayer(&tacticLayer_);
        RegStateLayer(&teamFollowLayer_);
    }
}

int PlayerStatesManager::CurrentActionState() const {
    const auto* state = dynamic_cast<const BaseAniSupportState*>(GetCurrentState(ActionLayer));
    return state ? state->get_CurActionStateId() : -1;
}

bool PlayerStatesManager::CheckActionPermission(int stateType) const {
    const IState* state = GetCurrentState(ActionLayer);
    if (!state) return true;
    const auto* action = dynamic_cast<const BaseActionState*>(state);
    return !action || action->CheckStatePermission(stateType);
}

}  // namespace zt
