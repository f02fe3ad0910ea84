#pragma once

#include "world/states/AbstractPlayerActionState.h"

namespace zt {

// Showing a mount; no machine registers it (the story state serves mount shows).
class PlayerMountShowState : public PlayerPlayOnceState {
public:
    static constexpr int Id = StateConstants::MountShow;
    PlayerMountShowState(CharacterEntity* owner, AbstractStatesManager* manager)
        : PlayerPlayOnceState(owner, manager, Id, BaseActionState::ActionMountShow, 16, true) {}
};

}  // namespace zt
