#pragma once

#include "world/states/AbstractAliveState.h"

namespace zt {

// Dying: the die animation for at most ten seconds, then dead; a monster's
// die effect runs between 0.3 and 1.4 seconds after death.
class DyingState : public AbstractAliveState {
public:
    static constexpr float MaxSeconds = 10.0f;
    static constexpr float DieEffectFrom = 0.3f;
    static constexpr float DieEffectTo = 1.4f;

    DyingState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractAliveState(owner, manager, StateConstants::Dying) {}
    void Enter(float time) override;
    void OnFrame(float time, float deltaTime, float param) override;

private:
    float elapsed_ = 0;
    bool dieEffectStarted_ = false;
};

}  // namespace zt
