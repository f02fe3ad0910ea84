/*
 * Tracks whether the owner follows the captain and turns the captain's whereabouts into a walking
 * order for the AI controller. InitTeamFollowPosData writes the shared posData record and
 * GoToFollowPos reads it, so the first has to run before the second.
 */
#include "features/team/TeamFollowAbility.h"

#include "combat/effects/SkillExpressManager.h"
#include "features/team/TeamManager.h"
#include "platform/engine/Time.h"
#include "protocol/PBPositionExtension.h"
#include "world/ai/AIController.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/UserEntity.h"
#include "world/scene/SwitchLineMgr.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

void TeamFollowAbility::UpdateFollowPosition(const pb::PBPositionData* position) {
    // The position is copied, so the caller's message need not outlive the call. Clearing it
    // suspends following but leaves followFlag set.
    if (position)
        followPosition = *position;
    else
        followPosition.reset();
}

void TeamFollowAbility::StartFollow() {
    if (get_followMode()) return;
    followFlag = true;
    if (!owner) return;
    // Ends the running skill and auto fight, which would otherwise compete with the walking.
    Singleton<SkillExpressManager>::GetInstance()->StopSkill(owner->get_entityId());
    owner->StopAutoFight();
}

void TeamFollowAbility::StopFollow() {
    // The flag goes even while no captain position is known, or the next
    // position would resume a following the player stopped.
    const bool wasFollowing = get_followMode();
    followFlag = false;
    if (wasFollowing && owner) owner->StopFollowOperate();
}

// Called at time 10.0, this makes IsTimeValid false until 10.5. Another call restarts the pause
// instead of adding to it.
void TeamFollowAbility::TemporaryInterrupt() { interruptUntil = engine::Time::time() + InterruptSeconds; }

void TeamFollowAbility::InitTeamFollowPosData() {
    const TeamManager* team = Singleton<TeamManager>::GetInstance();
    const ZtSceneManager* scene = Singleton<ZtSceneManager>::GetInstance();
    const PlayerEntity* captain = team->GetCaptainPlayerEntity();
    const pb::PBPositionData* captainPosition = team->GetCaptainPosition();
    TeamFollowPosData& data = posData;
    if (captain) {
        // A captain in view must be in the current scene, so his live position is used over the
        // reported one.
        data.sceneId = scene->get_scene_id();
        data.position = captain->get_position();
        data.layer = captain->get_MoveAbility()->HighStatus;
        data.sameSceneAndLine = true;
        data.captainVisible = true;
    } else {
        const pb::PBPositionData* followed = followPosition ? &*followPosition : nullptr;
        data.sceneId = followed ? followed->scene_id() : 0;
        data.position = followed && followed->has_position() ? PBPositionExtension::ToVector3(followed->position())
                                                             : engine::Vector3();
        data.layer = UserEntity::ConvertServerLayer(followed ? followed->layer() : 0);
        data.sameSceneAndLine = data.sceneId == scene->get_scene_id();
        data.captainVisible = false;
    }
    data.lineId = captainPosition ? captainPosition->line_id() : 0;
    if (data.lineId >= 1 && data.lineId != Singleton<SwitchLineMgr>::GetInstance()->get_CurLine())
        data.sameSceneAndLine = false;
}

void TeamFollowAbility::GoToFollowPos() {
    if (!owner) return;
    if (owner->get_IsAutoFight()) owner->StopAutoFight();
    const TeamFollowPosData& data = posData;
    owner->get_AIController()->DoFollow(data.sceneId, data.layer, false, data.lineId, data.position, FollowDistance);
}

}  // namespace zt
