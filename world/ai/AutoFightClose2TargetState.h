#pragma once

#include "world/states/AbstractPlayerAIState.h"

namespace zt {

// Chases the target while a chasing skill's cast show runs, until the
// target is near; gives up after 4 s.
class AutoFightClose2TargetState : public AbstractPlayerAIState {
public:
    static constexpr float GiveUpSeconds = 4.0f;

    AutoFightClose2TargetState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractPlayerAIState(owner, manager, StateConstants::TacticClose2Target, KindClose2Target) {}

    void Enter(float time) override;
    void Exit(float /*time*/) override { target.reset(); }
    void OnFrame(float time, float deltaTime, float param) override;

    float giveUpTime = 0;
    EntityRef target;
};

}  // namespace zt
