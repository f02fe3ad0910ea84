#pragma once

#include "world/states/AbstractPlayerActionState.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

// A story action (and a mount show): the board's current type, once.
class PlayerStoryState : public PlayerPlayOnceState {
public:
    static constexpr int Id = StateConstants::Story;
    PlayerStoryState(CharacterEntity* owner, AbstractStatesManager* manager)
        : PlayerPlayOnceState(owner, manager, Id, BaseActionState::ActionStory, -1, true) {}

protected:
    int ShownType() const override { return command ? command->currentStateType : -1; }
};

}  // namespace zt
