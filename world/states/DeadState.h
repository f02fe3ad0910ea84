#pragma once

#include "world/states/AbstractAliveState.h"

namespace zt {

// Dead: the corpse pose until a rebirth; it leaves only for rebirth.
class DeadState : public AbstractAliveState {
public:
    DeadState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractAliveState(owner, manager, StateConstants::Dead) {}
    bool Transitable(int toId) override { return toId == StateConstants::Rebirth; }
    void Enter(float /*time*/) override { HideMount(); }
    void OnFrame(float time, float deltaTime, float param) override;
};

}  // namespace zt
