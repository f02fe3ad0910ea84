#pragma once

#include "world/states/AbstractNpcActionState.h"

namespace zt {

// An NPC holding someone: the standing or moving hug, replayed when the
// movement changes.
class NpcHugState : public AbstractNpcActionState {
public:
    static constexpr int Id = StateConstants::Hug;

    NpcHugState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractNpcActionState(owner, manager, Id, ActionHug) {}
    void Enter(float time) override;
    void OnFrame(float time, float deltaTime, float param) override;

private:
    int lastMovementStateId = StateConstants::NoState;
};

}  // namespace zt
