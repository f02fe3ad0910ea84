#pragma once

#include "platform/engine/Vector3.h"
#include "world/states/AbstractPlayerAIState.h"

namespace zt {

// Patrols the map's way points from the nearest one on, looking for a
// target every 0.5 s; gives up after 20 s.
class AutoFightMoveAlongPathPointsState : public AbstractPlayerAIState {
public:
    static constexpr float GiveUpSeconds = 20.0f;
    static constexpr float SearchSeconds = 0.5f;
    // A way point counts as reached this near.
    static constexpr float ArriveDistance = 1.5f;

    AutoFightMoveAlongPathPointsState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractPlayerAIState(owner, manager, StateConstants::TacticAlongPathPoints, KindAlongPathPoints) {}

    void Enter(float time) override;
    void OnFrame(float time, float deltaTime, float param) override;

    void GoToMapPoint();
    void GoToNextMapPoint();
    void GetTargetPosition();

    float giveUpTime = 0;
    engine::Vector3 point;
    bool hasPoint = false;
    float searchTime = 0;
};

}  // namespace zt
