#pragma once

#include "world/states/AbstractPlayerAIState.h"

namespace zt {

// The automatic fight's decision state: keeps the player on its leash,
// picks the target and the skill and hands over to the state that closes
// in, casts, or patrols the map's way points when nothing is in sight.
class AutoFightMainLogicState : public AbstractPlayerAIState {
public:
    AutoFightMainLogicState(CharacterEntity* owner, AbstractStatesManager* manager)
        : AbstractPlayerAIState(owner, manager, StateConstants::TacticMain, KindMain) {}

    void OnFrame(float time, float deltaTime, float param) override;
    void Exit(float /*time*/) override { target.reset(); }

    void TryMoveAlongMapPoints();
    void TryClose2TargetWithSkill();
    void ExecuteAutoFightTactics();
    // The way point nearest the player, the first of equally near ones; -1 without any.
    int FindNearestWayPointIndex() const;

    EntityRef target;
};

}  // namespace zt
