/*
 * Sorts requested animation state types into live, movement and action requests, and holds the
 * user's target and automatic fight data. SetState looks a type up in the table loaded by
 * InitStateInfo, so nothing is routed before that table is there. The routed values are plain
 * fields that the states read in their own frames; no state changes here. The automatic fight
 * builds its skill list on start, pauses through temporary breaks, and asks GetSelectSkill for the
 * next cast.
 */
#include "world/states/BaseStateCommand.h"

#include <algorithm>

#include "combat/skills/SkillAbility.h"
#include "combat/skills/SkillCdExt.h"
#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "combat/skills/TransformBuffManager.h"
#include "config/ConfAnimationSpeed.h"
#include "config/PBFightSettingConfig.h"
#include "features/team/TeamFollowAbility.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Time.h"
#include "world/ai/AIController.h"
#include "world/ai/AIRandom.h"
#include "world/ai/AutoBattleDataManager.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

BaseStateCommand::BaseStateCommand(CharacterEntity* owner) : owner(owner) {}

void BaseStateCommand::SetState(int stateType, bool force, int allowMove, bool replay, float duration) {
    // At 256 kept requests the oldest 128 go in one erase, so the shift happens once per 128 calls
    // and not on every call.
    if (requests.size() >= KeptRequests) requests.erase(requests.begin(), requests.begin() + KeptRequests / 2);
    requests.push_back({stateType, force, allowMove, replay, duration});
    // Type -1 and types missing from the table are recorded above but otherwise have no effect.
    if (stateType == -1 || !IfHasState(stateType)) return;
    switch (GetStateLayer(stateType)) {
    case 2:
        // Asking again for the running action type does not restart it; only the replay flag marks
        // it to be played once more.
        if (stateType != currentStateType)
            SetActionState(stateType, allowMove, duration);
        else if (replay)
            replayStateType = stateType;
        break;
    case 1:
        // Other movement types follow the movement ability, not the board.
        if (stateType == 5 && force) forceStand = true;
        break;
    default:
        // A live request drops the waiting action, so it cannot start after the character dies or
        // is reborn.
        ClearActionStateData();
        // Only 24, 25 and 28 reach this branch: 24 gives 3 (rebirth), 25 gives 1 (die) and 28
        // gives 2 (dead).
        liveRequest = stateType == 24 ? 3 : stateType == 25 ? 1 : 2;
        break;
    }
}

void BaseStateCommand::SetActionState(int stateType, int allowMove, float duration) {
    pendingStateType = stateType;
    pendingAllowMove = allowMove;
    pendingDuration = duration;
    // Only base action 1 resolves the 4 that stands for the configured value. For type 30 with a
    // configured value of 1, pendingAllowMove becomes 1; for type 16, whose base action is 6, it
    // stays 4.
    if (GetActionState(stateType) != 1 || allowMove != 4) return;
    if (const ConfFSMStateInfo* info = GetStateInfo(stateType)) {
        const int configured = info->allowmovetype();
        // A table entry may itself hold 4, which would leave the value unresolved, so it becomes
        // 3, the unrestricted default.
        pendingAllowMove = configured == 4 ? 3 : configured;
    }
}

void BaseStateCommand::ClearActionStateData() {
    pendingStateType = -1;
    pendingAllowMove = 3;
    pendingDuration = 0;
}

// Indexes the table by state type. The map keeps pointers to the entries of info, so info must
// outlive its use here and its list must not change meanwhile.
void BaseStateCommand::InitStateInfo(const ConfFSMInfo* info) {
    if (!info) return;
    stateInfo = info;
    stateInfos.clear();
    // A later entry of the same type replaces the earlier one.
    for (const ConfFSMStateInfo& entry : info->statelist()) stateInfos[entry.statetype()] = &entry;
    stateInfoReloaded = true;
}

const ConfFSMStateInfo* BaseStateCommand::GetStateInfo(int stateType) const {
    if (stateType == -1) return nullptr;
    const auto found = stateInfos.find(stateType);
    return found == stateInfos.end() ? nullptr : found->second;
}

// Types that no range names, such as 21 or 105, fall through to the movement layer.
int BaseStateCommand::GetStateLayer(int stateType) {
    if (stateType >= 201 && stateType <= 212) return 1;
    if (stateType >= 0 && stateType <= 15) return 1;
    // Must be tested before the action ranges: 28 also lies within 26 to 104 and would otherwise
    // be served as an action.
    if (stateType == 24 || stateType == 25 || stateType == 28) return 0;
    if ((stateType >= 26 && stateType <= 104) || (stateType >= 110 && stateType <= 115) ||
        (stateType >= 16 && stateType <= 20) || stateType == 500)
        return 2;
    return 1;
}

// Independent of GetStateLayer: 114 and 115 belong to the action layer there, yet share base
// action 0 with the types 0 to 6. Types without a line of their own, such as 30, give 1.
int BaseStateCommand::GetActionState(int stateType) {
    if ((stateType >= 0 && stateType <= 6) || stateType == 114 || stateType == 115) return 0;
    if (stateType == 7 || stateType == 8) return 4;
    if (stateType == 9) return 3;
    if (stateType == 10) return 2;
    if (stateType >= 16 && stateType <= 20) return 6;
    if (stateType == 110) return 8;
    if (stateType == 112) return 9;
    if (stateType == 113) return 11;
    if (stateType == 500) return 7;
    return 1;
}

bool BaseStateCommand::CurrentAllowMove(int moveKind) const {
    if (!owner || !owner->IsUser()) return true;
    // Dead blocks every kind of movement, whatever the current action allows; dying (1) does not
    // block here.
    if (liveRequest == 2) return false;
    switch (currentAllowMove) {
    case 0: return false;
    // Values 1 and 2 let only move kind 1 through; 3 and an unresolved 4 let every kind through.
    case 1:
    case 2: return moveKind == 1;
    default: return true;
    }
}

// Clears the fight, target and ride data but leaves live and action requests, the mounting flag
// and the automatic fight alone. TargetId is written directly, so the owner is not notified as it
// would be by ResetTargetId.
void BaseStateCommand::Reset() {
    ++resets;
    requestedAction = 0;
    FightStatus = 0;
    killerId = 0;
    pendingRide = 0;
    TargetId = 0;
}

void BaseStateCommand::set_TargetId(int id) {
    if (id == TargetId) return;
    // Stored before the owner is told, so that a handler reading the board sees the new id.
    TargetId = id;
    if (owner) owner->TargetChangedNotify();
}

void BaseStateCommand::ResetTargetId() {
    TargetId = 0;
    if (owner) owner->TargetChangedNotify();
}

void BaseStateCommand::InitWayPointsInfo() {
    wayPointIndex = -1;
    const std::vector<ConfPointInfo>* points = Singleton<ZtSceneManager>::GetInstance()->get_waypoints();
    // An empty list counts as none, so a non-null wayPoints has at least one point. The list is
    // borrowed from the scene manager and is fetched again on a scene change.
    wayPoints = points && !points->empty() ? points : nullptr;
}

// --- the automatic fight -----------------------------------------------------------

namespace {
ZtSceneManager* Scene() { return Singleton<ZtSceneManager>::GetInstance(); }
void ShowCode(int code) { SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code); }
}  // namespace

void BaseStateCommand::StartAutoFight() {
    autoFighting = true;
    tacticCount = 0;
    originPosition = owner ? owner->get_position() : engine::Vector3();
    InitSkillList();
    FlushTargetTactics();
    if (Scene()->IsNeedSaveAutoFightFlag()) savedAutoFight = true;
}

void BaseStateCommand::StopAutoFight() {
    autoFighting = false;
    // The saved flag changes only in scenes that ask for it, so stopping elsewhere keeps the
    // earlier choice for InitAutoFightStatus to restore.
    if (Scene()->IsNeedSaveAutoFightFlag()) savedAutoFight = false;
}

void BaseStateCommand::InitSkillList() {
    skillList.clear();
    normalSkill.reset();
    if (!owner) return;
    auto* skills = Singleton<SkillDataManager>::GetInstance();
    AutoBattleDataManager* choices = Singleton<AutoBattleDataManager>::GetInstance();
    const int id = owner->get_entityId();
    for (const std::shared_ptr<SkillData>& skill : skills->GetSkillByType(id, 0))
        if (skill && skill->IsLearn() && choices->GetSelect(skill->GetServerSkillID())) skillList.push_back(skill);
    // A stable sort keeps skills of equal cast rank in the order the skill data manager gave them.
    std::stable_sort(skillList.begin(), skillList.end(),
                     [](const auto& a, const auto& b) { return a->GetCastRank() < b->GetCastRank(); });
    normalSkill = skills->GetNormalSkill(id);
}

void BaseStateCommand::FlushTargetTactics() {
    const int type = Scene()->get_scene_type();
    searchWholeMap = type != 1 && type != 2;
}

void BaseStateCommand::InitAutoFightStatus() {
    auto* user = dynamic_cast<UserEntity*>(owner);
    if (!user) return;
    // Comes before the start or stop below, because for a user whose autoFighting is already off
    // the call is only counted and no break begins.
    TemporaryBreakAutoFight(true, false);
    if (Scene()->IsNeedSaveAutoFightFlag() && savedAutoFight)
        user->StartAutoFight();
    else
        user->StopAutoFight();
}

void BaseStateCommand::OnSceneChanged() {
    // Scene type and patrol points are refreshed first, so a fight restarted by
    // InitAutoFightStatus already works with the new scene's data.
    FlushTargetTactics();
    InitWayPointsInfo();
    InitAutoFightStatus();
    if (!owner || !owner->IsUser()) return;
    const TeamFollowAbility* follow = owner->get_teamFollowAbility();
    if (follow && follow->get_followMode() && owner->get_MoveAbility()->IsClientMoving())
        if (const auto& ai = owner->get_AIController()) ai->Stop();
}

void BaseStateCommand::TemporaryBreakAutoFight(bool resetOrigin, bool showTip) {
    ++temporaryBreaks;
    if (!owner) return;
    // Other entities (the user's pet) break whether or not the user fights automatically.
    if (owner->IsUser() && !autoFighting) return;
    resetOriginAfterBreak = resetOrigin;
    // Moved on every accepted call, before the inBreak test: a break begun at 10.0 ends at 11.5,
    // and a second call at 11.0 extends it to 12.5 without stopping the AI or showing the tip
    // again.
    breakEndTime = engine::Time::time() + TemporaryBreakSeconds;
    if (inBreak) return;
    // The first call of a break decides about both tips, while resetOrigin follows the latest
    // call.
    breakTip = showTip;
    inBreak = true;
    const auto& ai = owner->get_AIController();
    if (owner->IsUser()) {
        if (ai) ai->Stop();
        owner->get_SkillExt()->Stop();
    } else if (ai) {
        ai->Stop();
    }
    if (breakTip) ShowCode(BreakTipCode);
}

// There is no timer: the first query at or after breakEndTime closes the break and shows the
// resume tip, so the fight has to keep asking.
bool BaseStateCommand::IsTemporaryBreakAutoFight() {
    if (engine::Time::time() < breakEndTime) return true;
    if (inBreak) {
        if (breakTip) ShowCode(ResumeTipCode);
        inBreak = false;
        breakTip = false;
    }
    return false;
}

void BaseStateCommand::DoAfterTemporayBreakAutoFight() {
    // The flag makes this a one-time step, so calling it every frame does not drag the origin
    // along with the entity.
    if (!resetOriginAfterBreak) return;
    originPosition = owner ? owner->get_position() : engine::Vector3();
    resetOriginAfterBreak = false;
}

// Picks in three steps: the skill the player wants, then the highest cast rank among the usable
// candidates, then the normal attack.
std::shared_ptr<SkillData> BaseStateCommand::GetSelectSkill() {
    if (!owner) return nullptr;
    SkillCdExt* cooldowns = owner->get_SkillCd();
    if (SkillAutoUseAbility* autoUse = owner->get_SkillAutoUse()) {
        if (std::shared_ptr<SkillData> wanted = autoUse->GetWantUseSkillData()) {
            if (!cooldowns->IsInCD(wanted->GetCDId())) return wanted;
            // A wanted skill still cooling down is dropped rather than waited for, and the choice
            // goes on below.
            autoUse->ClearWantSkill(wanted->GetServerSkillID());
        }
    }
    const std::vector<std::shared_ptr<SkillData>>* candidates = &skillList;
    std::shared_ptr<SkillData> fallback = normalSkill;
    TransformBuffManager* transform = TransformBuffManager::get_instance();
    if (owner->IsUser() && transform->IsHasTransformBuffSkill()) {
        candidates = &transform->GetSkillList();
        // While transformed, the user has only the transform skills; without a normal attack to
        // fall back on, the result can be null.
        fallback.reset();
    }
    if (candidates->empty()) return fallback;
    const float hp = owner->get_Attributes()->GetCurrentHpPercent();
    std::shared_ptr<SkillData> chosen;
    for (const std::shared_ptr<SkillData>& skill : *candidates) {
        if (!skill || cooldowns->IsInCD(skill->GetCDId())) continue;
        const ConfRuntime::PBAutoFightTacticsInfo* tactics = skill->GetAutoFightTacticsInfo();
        // Tactics type 2 holds a skill back until health has dropped far enough: with param1 at
        // 30, a reading of 31 skips it and 30 lets it through.
        if (tactics && tactics->type() == 2 && hp > tactics->param1()) continue;
        // The whole list is scanned, so the highest rank wins regardless of sort order. A later
        // skill of equal rank replaces the chosen one on a draw of at most 0.5; of three equals,
        // the first must survive two draws and the last needs to win one.
        if (!chosen || skill->GetCastRank() > chosen->GetCastRank())
            chosen = skill;
        else if (skill->GetCastRank() == chosen->GetCastRank() && AIRandom::Value() <= 0.5f)
            chosen = skill;
    }
    return chosen ? chosen : fallback;
}

}  // namespace zt
