#pragma once

#include "world/ai/AutoFightClose2TargetState.h"
#include "world/ai/AutoFightFightingState.h"
#include "world/ai/AutoFightMainLogicState.h"
#include "world/ai/AutoFightMove2TargetState.h"
#include "world/ai/AutoFightMoveAlongPathPointsState.h"
#include "world/ai/AutoFightReturnOriginPosState.h"
#include "world/states/AbstractStateLayer.h"
#include "world/states/PlayerBeHugState.h"
#include "world/states/PlayerCastingSkillState.h"
#include "world/states/PlayerChuanGongState.h"
#include "world/states/PlayerFishingState.h"
#include "world/states/PlayerFreeState.h"
#include "world/states/PlayerHugState.h"
#include "world/states/PlayerPickingState.h"
#include "world/states/PlayerStoryState.h"
#include "world/states/PlayerTalkingState.h"
#include "world/states/PlayerTransferState.h"
#include "world/states/PlayerUseItemState.h"
#include "world/states/SimpleStatesManager.h"
#include "world/states/TeamFollowAutoFightState.h"
#include "world/states/TeamFollowFarDisMoveState.h"
#include "world/states/TeamFollowIdleState.h"
#include "world/states/TeamFollowNearDisMoveState.h"

namespace zt {

// The state machine of players: the live, movement and action layers and,
// for the player's own entity (with tactics), the tactic and team-follow
// layers (the automatic fight's states and the team follow's). A riding
// change the board holds is applied by the free state.
class PlayerStatesManager : public BaseStatesManager {
public:
    static constexpr int ActionLayer = StateConstants::ActionLayer;

    PlayerStatesManager(CharacterEntity* owner, bool withTactics);
    void InitStates() override;
    // The layers only: the free state applies a pending ride itself.
    void DoUpdate(float time) override { AbstractStatesManager::DoUpdate(time); }

    // The configured type the action layer's state shows; -1 without a state.
    int CurrentActionState() const;
    // True when the action layer has no state, else whether its state lets
    // a request of that type interrupt it.
    bool CheckActionPermission(int stateType) const;
    bool get_WithTactics() const { return withTactics; }

private:
    bool withTactics;
    // The states that are current most of the time lie together: every
    // frame reads them (and no layer).
    BaseStateSet states_;
    BaseActionLayer actionLayer_;
    PlayerFreeState free_;
    PlayerCastingSkillState casting_;
    PlayerFishingState fishing_;
    PlayerPickingState picking_;
    PlayerUseItemState useItem_;
    PlayerTalkingState talking_;
    PlayerStoryState story_;
    PlayerTransferState transfer_;
    PlayerHugState hug_;
    PlayerBeHugState beHug_;
    PlayerChuanGongState chuanGong_;
    AutoFightMainLogicState autoMain_;
    AutoFightReturnOriginPosState autoReturn_;
    AutoFightFightingState autoFighting_;
    AutoFightMove2TargetState autoMove_;
    AutoFightClose2TargetState autoClose_;
    AutoFightMoveAlongPathPointsState autoPatrol_;
    TeamFollowIdleState followIdle_;
    TeamFollowNearDisMoveState followNear_;
    TeamFollowFarDisMoveState followFar_;
    TeamFollowAutoFightState followAutoFight_;
    BaseTacticLayer tacticLayer_;
    BaseTeamFollowLayer teamFollowLayer_;
};

}  // namespace zt
