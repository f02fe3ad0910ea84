/*
 * Decides how a follower far from its captain catches up. Each frame refreshes the follow
 * position, and a time limit and a running travel bar then hold back the decision itself: go near,
 * travel on, wait, or give up the follow.
 */
#include "world/states/TeamFollowFarDisMoveState.h"

#include "core/MathfUtils.h"
#include "features/team/TeamFollowAbility.h"
#include "net/MsgCodeManager.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "world/ai/AIController.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"
#include "world/states/TeamFollowConst.h"

namespace zt {

namespace {
// The progress bar that AI travel and the return home start.
constexpr int TravelProgress = 2;
}  // namespace

void TeamFollowFarDisMoveState::Enter(float time) {
    // Due at once, so the first frame need not wait a second.
    nextDecisionTime = time;
    lastSameScene = false;
}

bool TeamFollowFarDisMoveState::IsCDOK(float time) {
    if (lastSameScene && !PosData().sameSceneAndLine) {
        // Clearing the flag lets the early pass happen once. After a decision at 10.0 the next is
        // due at 11.0, but a captain leaving the scene at 10.3 is answered at 10.3.
        lastSameScene = false;
        return true;
    }
    return time >= nextDecisionTime;
}

void TeamFollowFarDisMoveState::OnFrame(float time, float /*deltaTime*/, float /*param*/) {
    TeamFollowAbility* follow = get_Follow();
    UserEntity* user = get_User();
    follow->InitTeamFollowPosData();
    const TeamFollowPosData& data = PosData();
    if (data.sceneId == 0 || !IsCDOK(time)) return;
    CommonProgressManager* progress = Singleton<CommonProgressManager>::GetInstance();
    if (progress->curProgressType == TravelProgress) {
        // The bar is dropped once both share a scene and line. Returning before the time limit is
        // renewed lets a following frame decide without another second's wait.
        if (data.sameSceneAndLine) progress->StopProgress();
        return;
    }
    nextDecisionTime = time + TeamFollowConst::FarDecisionInterval;
    lastSameScene = data.sameSceneAndLine;
    if (data.sameSceneAndLine) {
        const float d = MathfUtils::GetDistanceEx(data.position, user->get_position());
        if (PreMemberDistance(d) < TeamFollowConst::FarToNear)
            SwitchTo(KindNearDisMove);
        else
            follow->GoToFollowPos();
        return;
    }
    // Without a camp the target scene cannot be entered, so the follow ends with a message instead
    // of retrying every second.
    if (user->get_CampID() == 0 && ZtSceneManager::IsNeedCamp(data.sceneId)) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(NeedCampCode);
        follow->StopFollow();
        return;
    }
    if (!Singleton<ZtSceneManager>::GetInstance()->IsTeamFollowTransform() ||
        !ZtSceneManager::IsSceneCanFollowTransform(data.sceneId))
        return;
    // Ends the current walk before the travel starts.
    if (user->get_MoveAbility()->IsClientMoving()) {
        user->get_AIController()->Stop();
        user->get_MoveAbility()->Stand();
    }
    follow->GoToFollowPos();
}

}  // namespace zt
