#pragma once

#include <vector>

#include "world/states/SimpleStatesManager.h"

namespace zt {

// The state machine of players (least form): the live and moving states
// every machine has; the player's action states come with the behaviour
// states. Until then it answers the two questions players ask of their
// action layer from what was set on it, and keeps the actions asked about,
// in order.
class PlayerStatesManager : public BaseStatesManager {
public:
    static constexpr int ActionLayer = 2;

    PlayerStatesManager(CharacterEntity* owner, int extra)
        : BaseStatesManager(owner), extraValue(extra), states_(owner, this) {}
    void InitStates() override { states_.Register(*this); }

    // The current state of a layer; -1 when the layer has none.
    int GetCurrentStateId(int layer) const { return layer == ActionLayer ? actionStateId : -1; }
    // Whether the action layer's current state permits the action; true
    // without a state there.
    bool CheckStatePermission(int action);

    int extraValue;
    int actionStateId = -1;
    std::vector<int> refusedActions;
    std::vector<int> askedActions;

private:
    BaseStateSet states_;
};

}  // namespace zt
