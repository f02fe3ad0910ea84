#pragma once

#include "world/states/SimpleStatesManager.h"

namespace zt {

// The state machine of players: the live and moving states every machine
// has; the player's action states come with the player behaviour states.
class PlayerStatesManager : public BaseStatesManager {
public:
    static constexpr int ActionLayer = StateConstants::ActionLayer;

    PlayerStatesManager(CharacterEntity* owner, int extra)
        : BaseStatesManager(owner), extraValue(extra), states_(owner, this) {}
    void InitStates() override { states_.Register(*this); }

    // The configured type the action layer's state shows; -1 without a state.
    int CurrentActionState() const;
    // True when the action layer has no state, else whether its state lets
    // a request of that type interrupt it.
    bool CheckActionPermission(int stateType) const;

    int extraValue;

private:
    BaseStateSet states_;
};

}  // namespace zt
