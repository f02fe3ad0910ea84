#pragma once

#include <optional>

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
    // The automatic fight's and the team follow's states and layers, made
    // for the player's own entity only: the others never register them.
    struct TacticStates {
        TacticStates(CharacterEntity* owner, AbstractStatesManager* manager)
            : autoMain(owner, manager),
              autoReturn(owner, manager),
              autoFighting(owner, manager),
              autoMove(owner, manager),
              autoClose(owner, manager),
              autoPatrol(owner, manager),
              followIdle(owner, manager),
              followNear(owner, manager),
              followFar(owner, manager),
              followAutoFight(owner, manager),
              tacticLayer(owner, manager),
              teamFollowLayer(owner, manager) {}
        AutoFightMainLogicState autoMain;
        AutoFightReturnOriginPosState autoReturn;
        AutoFightFightingState autoFighting;
        AutoFightMove2TargetState autoMove;
        AutoFightClose2TargetState autoClose;
        AutoFightMoveAlongPathPointsState autoPatrol;
        TeamFollowIdleState followIdle;
        TeamFollowNearDisMoveState followNear;
        TeamFollowFarDisMoveState followFar;
        TeamFollowAutoFightState followAutoFight;
        BaseTacticLayer tacticLayer;
        BaseTeamFollowLayer teamFollowLayer;
    };
    std::optional<TacticStates> tactics_;
};

}  // namespace zt
