#pragma once

#include "world/states/AbstractPlayerActionState.h"

namespace zt {

// The action layer's home: idling and moving, with mounts, transformations
// and NPC rides. It replays whenever what it last showed for changed, and
// applies a riding change the board holds back until the player is free.
class PlayerFreeState : public AbstractPlayerActionState {
public:
    static constexpr int Id = StateConstants::Free;

    PlayerFreeState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractPlayerActionState(owner, manager, Id, ActionFree) {}
    bool Transitable(int /*toId*/) override { return true; }
    void Enter(float time) override;
    void OnFrame(float time, float deltaTime, float param) override;

private:
    void CheckFrame();

    int lastRideType = -1;
    int lastMovementStateId = StateConstants::NoState;
    int lastCommandType = -1;
    bool lastTransformation = false;
    float lastMovingSpeed = 0;
    bool npcRideOverride = false;
    int npcRideType = -1;
};

}  // namespace zt
