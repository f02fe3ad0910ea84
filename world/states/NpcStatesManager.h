#pragma once

#include "world/states/SimpleStatesManager.h"

namespace zt {

// The state machine of NPCs, monsters and pets. Its NPC states come with the
// behaviour states; so far it has the live and moving ones, and its command
// keeps the description the sheet row names.
class NpcStatesManager : public BaseStatesManager {
public:
    explicit NpcStatesManager(CharacterEntity* owner) : BaseStatesManager(owner), states_(owner, this) {}
    void InitStates() override { states_.Register(*this); }

private:
    BaseStateSet states_;
};

}  // namespace zt
