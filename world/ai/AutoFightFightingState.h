#pragma once

#include "world/states/AbstractPlayerAIState.h"

namespace zt {

// Casts the chosen skill, retrying every 0.2 s for at most 1 s, and waits
// while the cast walks into range; then back to the decision state.
class AutoFightFightingState : public AbstractPlayerAIState {
public:
    static constexpr float GiveUpSeconds = 1.0f;
    static constexpr float RetrySeconds = 0.2f;

    AutoFightFightingState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractPlayerAIState(owner, manager, StateConstants::TacticFighting, KindFighting) {}

    void Enter(float time) override;
    void Exit(float /*time*/) override { target.reset(); }
    void OnFrame(float time, float deltaTime, float param) override;

    // The skill wanted by the automatic use, if any, is the chosen one.
    bool CheckWantSkillID() const;
    void TryUseSkill();

    float nextTryTime = 0;
    float giveUpTime = 0;
    bool skillUsed = false;
    EntityRef target;
};

}  // namespace zt
