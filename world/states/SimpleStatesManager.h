#pragma once

#include "world/states/AbstractStateLayer.h"
#include "world/states/AliveState.h"
#include "world/states/BaseStatesManager.h"
#include "world/states/DeadState.h"
#include "world/states/DyingState.h"
#include "world/states/MoveState.h"
#include "world/states/RebirthState.h"
#include "world/states/StandState.h"

namespace zt {

// The live and moving states and their two layers, held in place by the
// machines that own them.
struct BaseStateSet {
    BaseStateSet(CharacterEntity* owner, AbstractStatesManager* manager)
        : alive(owner, manager),
          dead(owner, manager),
          dying(owner, manager),
          rebirth(owner, manager),
          stand(owner, manager),
          move(owner, manager),
          liveLayer(owner, manager),
          movementLayer(owner, manager) {}
    // Alive, dead, dying, rebirth, stand, move, then the two layers.
    void Register(AbstractStatesManager& manager);

    AliveState alive;
    DeadState dead;
    DyingState dying;
    RebirthState rebirth;
    StandState stand;
    MoveState move;
    BaseLiveLayer liveLayer;
    BaseMovementLayer movementLayer;
};

// The default state machine of a character (gifts, pickups, portals and
// whatever brings no machine of its own): living and moving only.
class SimpleStatesManager : public BaseStatesManager {
public:
    explicit SimpleStatesManager(CharacterEntity* owner) : BaseStatesManager(owner), states_(owner, this) {}
    void InitStates() override { states_.Register(*this); }

private:
    BaseStateSet states_;
};

}  // namespace zt
