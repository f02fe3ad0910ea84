#pragma once

#include "world/states/AbstractPlayerActionState.h"

namespace zt {

// Using an item: its type, once.
class PlayerUseItemState : public PlayerPlayOnceState {
public:
    static constexpr int Id = StateConstants::UseItem;
    PlayerUseItemState(CharacterEntity* owner, AbstractStatesManager* manager)
        : PlayerPlayOnceState(owner, manager, Id, BaseActionState::ActionUseItem, 10, true) {}
};

}  // namespace zt
