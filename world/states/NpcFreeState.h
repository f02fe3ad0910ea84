#pragma once

#include "world/states/AbstractNpcActionState.h"

namespace zt {

// An NPC idling or moving: replays its type when the movement state, the
// board's current type or the moving speed changed.
class NpcFreeState : public AbstractNpcActionState {
public:
    static constexpr int Id = StateConstants::Free;

    NpcFreeState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractNpcActionState(owner, manager, Id, ActionFree) {}
    bool Transitable(int /*toId*/) override { return true; }
    void Enter(float time) override;
    void OnFrame(float time, float deltaTime, float param) override;

private:
    void CheckFrame();

    int lastMovementStateId = StateConstants::NoState;
    int lastCommandType = -1;
    float lastMovingSpeed = 0;
};

}  // namespace zt
