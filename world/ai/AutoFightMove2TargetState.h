#pragma once

#include "world/states/AbstractPlayerAIState.h"

namespace zt {

// Walks to the target until it is nearer than the skill's approach
// distance, choosing the target again every 0.5 s; gives up after 4 s.
class AutoFightMove2TargetState : public AbstractPlayerAIState {
public:
    static constexpr float GiveUpSeconds = 4.0f;
    static constexpr float ReselectSeconds = 0.5f;

    AutoFightMove2TargetState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractPlayerAIState(owner, manager, StateConstants::TacticMove2Target, KindMove2Target) {}

    void Enter(float time) override;
    void Exit(float /*time*/) override { target.reset(); }
    void OnFrame(float time, float deltaTime, float param) override;
    void ReSelectTarget();

    float giveUpTime = 0;
    float reselectTime = 0;
    EntityRef target;
};

}  // namespace zt
