/*
 * Decides each frame what the automatic fight does next and passes the work to another state
 * through the shared command. The checks run in a fixed order: distance from the origin, target,
 * running cast show, then skill and tactics. The other states return here when they finish or give
 * up, so each decision starts from the current positions.
 */
#include "world/ai/AutoFightMainLogicState.h"

#include "combat/skills/SkillAbility.h"
#include "combat/skills/SkillCdExt.h"
#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "config/ConfScene.h"
#include "config/PBFightSettingConfig.h"
#include "core/MathfUtils.h"
#include "world/ai/AutoFightConst.h"
#include "world/entities/UserEntity.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

namespace {
// A chase during the cast show goes on until the target is this near.
constexpr float ChaseDistance = 2.0f;
}  // namespace

void AutoFightMainLogicState::OnFrame(float time, float deltaTime, float param) {
    AbstractPlayerAIState::OnFrame(time, deltaTime, param);
    UserEntity* user = get_User();
    if (!user || !command) return;
    // Comes before the target search, so a player too far out goes back even with an enemy beside
    // it. A whole-map search has no such limit.
    if (!command->searchWholeMap &&
        MathfUtils::GetDistanceEx(command->originPosition, user->get_position()) >= AutoFightConst::attackRange()) {
        ChangeState(StateConstants::TacticReturnOrigin);
        return;
    }
    target = RefOf(GetAttackTarget());
    if (target.expired()) {
        TryMoveAlongMapPoints();
        return;
    }
    // While the cast show runs no new skill is chosen. The frame ends here even when no chase is
    // started.
    if (user->get_Skill()->get_isCastingSkill() && user->get_SkillExt()->IsInClientShowCD()) {
        TryClose2TargetWithSkill();
        return;
    }
    command->selectSkill = command->GetSelectSkill();
    // Without a usable skill the state stays as it is and asks again on the next frame.
    if (!command->selectSkill) return;
    command->tacticsInfo = command->selectSkill->GetAutoFightTacticsInfo();
    ExecuteAutoFightTactics();
}

void AutoFightMainLogicState::ExecuteAutoFightTactics() {
    const ConfRuntime::PBAutoFightTacticsInfo* tactics = command->tacticsInfo;
    UserEntity* user = get_User();
    const CharacterEntity* fought = Resolve(target);
    // Only tactics of type 1 ask for an approach. With param1 at 8, a target 12 away is walked to
    // first, while one at exactly 8 is attacked at once.
    if (!tactics || tactics->type() != 1 || !fought || !user ||
        MathfUtils::GetDistanceEx(fought->get_position(), user->get_position()) <= tactics->param1()) {
        ChangeState(StateConstants::TacticFighting);
        return;
    }
    command->approachDistance = tactics->param1();
    ChangeState(StateConstants::TacticMove2Target);
}

void AutoFightMainLogicState::TryMoveAlongMapPoints() {
    if (command->IsFighting() || !command->wayPoints) return;
    // An index at the end means the patrol has passed its last point, and no new one starts. The
    // cast keeps the comparison signed; against the unsigned size, -1 would count as past the end.
    if (command->wayPointIndex >= static_cast<int>(command->wayPoints->size())) return;
    // Overwrites the old index, so a patrol broken off by a fight resumes at the point now
    // nearest, not at the one it was heading for.
    command->wayPointIndex = FindNearestWayPointIndex();
    if (command->wayPointIndex == -1) return;
    ChangeState(StateConstants::TacticAlongPathPoints);
}

int AutoFightMainLogicState::FindNearestWayPointIndex() const {
    const UserEntity* user = get_User();
    if (!command || !command->wayPoints || !user) return -1;
    int nearest = -1;
    float best = 0;
    for (std::size_t i = 0; i < command->wayPoints->size(); ++i) {
        const ConfPointInfo& point = (*command->wayPoints)[i];
        const float distance = MathfUtils::GetDistanceEx(engine::Vector3(point.x(), 0, point.z()), user->get_position());
        // The -1 test accepts the first point at whatever distance, so best needs no large
        // starting value.
        if (nearest == -1 || distance < best) {
            nearest = static_cast<int>(i);
            best = distance;
        }
    }
    return nearest;
}

void AutoFightMainLogicState::TryClose2TargetWithSkill() {
    UserEntity* user = get_User();
    const CharacterEntity* chased = Resolve(target);
    if (!chased || !user) return;
    if (user->get_SkillCd()->IsInYingZhiCD() || user->get_SkillExt()->IsInCommonCD()) return;
    const int shown = user->get_SkillExt()->GetShowSkillID();
    std::shared_ptr<SkillData> skill = command->selectSkill;
    // The command may already hold a different skill from the one being shown, and the chase must
    // follow the shown skill's tactics. The lookup is skipped when the ids agree.
    if (!skill || skill->GetServerSkillID() != shown)
        skill = Singleton<SkillDataManager>::GetInstance()->GetSkillDataByServerSkillID(user->get_entityId(), shown);
    if (!skill) return;
    const ConfRuntime::PBAutoFightTacticsInfo* tactics = skill->GetAutoFightTacticsInfo();
    // Uses the distance at which the chase state ends. Without this test a player 1.5 away would
    // enter that state only to leave it at once.
    if (!tactics || !tactics->ischase() ||
        MathfUtils::GetDistanceEx(chased->get_position(), user->get_position()) < ChaseDistance)
        return;
    command->approachDistance = ChaseDistance;
    ChangeState(StateConstants::TacticClose2Target);
}

}  // namespace zt
