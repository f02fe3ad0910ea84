#pragma once

#include "world/states/AbstractPlayerAIState.h"

namespace zt {

// Walks the player back to where the automatic fight began; gives up after 8 s.
class AutoFightReturnOriginPosState : public AbstractPlayerAIState {
public:
    static constexpr float GiveUpSeconds = 8.0f;
    // The origin counts as reached this near.
    static constexpr float ArriveDistance = 2.5f;

    AutoFightReturnOriginPosState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractPlayerAIState(owner, manager, StateConstants::TacticReturnOrigin, KindReturnOrigin) {}

    void Enter(float time) override;
    void OnFrame(float time, float deltaTime, float param) override;

    float giveUpTime = 0;
};

}  // namespace zt
