#pragma once

#include "world/states/AbstractPlayerActionState.h"

namespace zt {

// Holding another player: the standing or moving hug, replayed when the
// movement changes.
class PlayerHugState : public AbstractPlayerActionState {
public:
    static constexpr int Id = StateConstants::Hug;

    PlayerHugState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractPlayerActionState(owner, manager, Id, ActionHug) {}
    void Enter(float time) override;
    void OnFrame(float time, float deltaTime, float param) override;

private:
    int lastMovementStateId = StateConstants::NoState;
};

}  // namespace zt
