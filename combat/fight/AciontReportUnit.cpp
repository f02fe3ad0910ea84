/*
 * Parses a report in two passes. The first binds a pooled handler to each action and collects the
 * caster, the skill and an ordered list of targets; the second writes what depends on the whole
 * report into the handlers. Between them ComputeHitTimes fills a shared list of times that runs
 * parallel to the targets, so GetHitTime finds a time by the target's index. Both the times and
 * the target lists are kept between reports for reuse, and a target list stays out of reuse while
 * a handler still holds it.
 */
#include "combat/fight/AciontReportUnit.h"

#include <algorithm>
#include <string>

#include "combat/fight/ActionHandlerFactory.h"
#include "combat/fight/ActionHandlers.h"
#include "combat/fight/DAMAGE_Handler.h"
#include "combat/skills/SkillCommon.h"
#include "combat/skills/SkillManager.h"
#include "config/ConfFlyAnimationFxSet.h"
#include "config/ConfSkill.h"
#include "config/ConfSkillLogic.h"
#include "config/XmlSheetConfigManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"

namespace zt {

namespace {
// Storage kept from one report to the next. The times are overwritten by the next report with an
// applied skill, so they are to be read before that.
struct UnitState {
    std::vector<float> hitTimes;
    // Target lists handed to the reports' applies; one whose only holder is
    // this pool is free again, so a report allocates no list after warm-up.
    std::vector<std::shared_ptr<AciontReportUnit::TargetList>> targetLists;
};

// Made on first use and dropped by the static reset hook, which the static bool registers once.
// The next call makes a new one, so a reference obtained from hitTimes() must not be kept across a
// reset.
UnitState& State() {
    static std::unique_ptr<UnitState> state;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { state.reset(); });
        return true;
    }();
    (void)hooked;
    if (!state) state = std::make_unique<UnitState>();
    return *state;
}

EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
CharacterEntity* Character(std::int32_t id) { return Entities()->GetEntity<CharacterEntity>(id); }

bool Contains(const AciontReportUnit::TargetList& list, std::int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Falls back to the plain number for a value the enum does not know, so the warning still tells
// which action was skipped.
std::string ActionName(std::int32_t type) {
    return pb::EFightAction_IsValid(type) ? pb::EFightAction_Name(static_cast<pb::EFightAction>(type))
                                          : std::to_string(type);
}
}  // namespace

std::vector<float>& AciontReportUnit::hitTimes() { return State().hitTimes; }

// The loop looks at each list by reference; a copy would raise the count to 2 and no list would
// ever look free. The returned copy does raise it, which reserves the list for the caller.
std::shared_ptr<AciontReportUnit::TargetList> AciontReportUnit::FreeTargetList() {
    for (const std::shared_ptr<TargetList>& list : State().targetLists)
        if (list.use_count() == 1) {
            list->clear();
            return list;
        }
    State().targetLists.push_back(std::make_shared<TargetList>());
    return State().targetLists.back();
}

ActionHandlerBase* AciontReportUnit::GetFightAction(const pb::PBFightAction& action) {
    ActionHandlerBase* handler = ActionHandlerFactory::GetFightAction(action.action_type());
    if (handler) handler->BindAction(action);
    return handler;
}

// Two passes are needed because a DAMAGE action may stand before the APPLY_SKILL or the other
// targets that decide its time. For a begin action aimed at 9 and damage to 7 and 9, the list
// becomes 9, 7.
void AciontReportUnit::ParseReport(const pb::PBFightReport& report, std::vector<ActionHandlerBase*>& output) {
    const std::shared_ptr<TargetList> shared = FreeTargetList();
    TargetList& targets = *shared;
    std::int32_t casterId = 0;
    std::int32_t skillId = 0;
    bool hasApply = false;
    // The output may already hold handlers from earlier reports; the second pass starts here so
    // that they keep their times and skill.
    const std::size_t firstNew = output.size();

    for (const pb::PBFightAction& action : report.action_list()) {
        ActionHandlerBase* handler = GetFightAction(action);
        if (!handler) {
            engine::Debug::LogWarning("fight report: no handler for action " + ActionName(action.action_type()));
            continue;
        }
        switch (handler->actionType()) {
            case pb::CAST_SKILL_BEGIN: {
                auto* begin = static_cast<CAST_SKILL_BEGIN_Handler*>(handler);
                CharacterEntity* caster = Character(begin->srcId);
                // Runs in the first pass so that the caster's cast data is in place when
                // ComputeHitTimes reads it. A cast already shown ahead for this skill is left as
                // it is.
                if (caster && !caster->IsPreShowSkill(begin->skillId)) caster->SetCastSkillInfo(begin->skillId);
                // The aimed target goes to the front, which makes it the main target and gives it
                // the earliest default time. No target, the caster itself and a target already
                // listed are left out, the last keeping its place.
                if (begin->targetId != 0 && begin->targetId != begin->srcId && !Contains(targets, begin->targetId))
                    targets.insert(targets.begin(), begin->targetId);
                break;
            }
            case pb::DAMAGE: {
                auto* damage = static_cast<DAMAGE_Handler*>(handler);
                // A target is listed once, so several hits on it in one report share one landing
                // time.
                if (!Contains(targets, damage->targetId)) targets.push_back(damage->targetId);
                break;
            }
            case pb::APPLY_SKILL:
                casterId = handler->srcId;
                skillId = static_cast<Apply_Skill_Handler*>(handler)->skillId;
                hasApply = true;
                break;
            // Supplies the skill id for the damage but leaves hasApply unset, so those hits get no
            // computed time and keep the one they were bound with.
            case pb::BUFF_DOT_SKILL:
                casterId = handler->srcId;
                skillId = static_cast<BUFF_DOT_SKILL_Handler*>(handler)->skillId;
                break;
            default: break;
        }
        output.push_back(handler);
    }

    if (hasApply) ComputeHitTimes(casterId, skillId, targets);

    EntityManager* entities = Entities();
    for (std::size_t i = firstNew; i < output.size(); ++i) {
        ActionHandlerBase* handler = output[i];
        switch (handler->actionType()) {
            case pb::DAMAGE: {
                auto* damage = static_cast<DAMAGE_Handler*>(handler);
                damage->SetSkillID(skillId);
                const bool fromMine = entities->IsUserOrUserPet(damage->srcId);
                if (hasApply) {
                    damage->hitTime = GetHitTime(damage->targetId, targets);
                    CharacterEntity* target = Character(damage->targetId);
                    // The handler keeps its time and skill even when the target is gone; the
                    // continue also skips the attacker's head info below.
                    if (!target) continue;
                    target->SetDeathTime(damage->hitTime);
                    if (fromMine) target->ShowMonsterHeadInfo();
                } else if (fromMine) {
                    if (CharacterEntity* target = Character(damage->targetId)) target->ShowMonsterHeadInfo();
                }
                if (entities->IsUserOrUserPet(damage->targetId))
                    if (CharacterEntity* attacker = Character(damage->srcId)) attacker->ShowMonsterHeadInfo();
                break;
            }
            case pb::CAST_SKILL_BEGIN:
                // Without an aimed target this is the first one damaged in the report.
                if (!targets.empty()) static_cast<CAST_SKILL_BEGIN_Handler*>(handler)->SetMainTargetID(targets[0]);
                break;
            case pb::APPLY_SKILL: static_cast<Apply_Skill_Handler*>(handler)->SetTargetList(shared); break;
            default: break;
        }
    }
}

void AciontReportUnit::ComputeHitTimes(std::int32_t casterId, std::int32_t skillLogicId, const TargetList& targets) {
    std::vector<float>& times = hitTimes();
    times.clear();
    if (targets.empty()) return;
    const float now = engine::Time::time();
    float base = now;
    CharacterEntity* caster = Character(casterId);
    // The cast times belong to the caster's current skill, so they count only if that is the skill
    // of the report. Otherwise the base stays at now and no flight is added.
    const ConfSkillLogic* logic = caster && caster->get_curCastSkillLogicID() == skillLogicId
                                      ? SkillManager::GetSkillLogic(skillLogicId)
                                      : nullptr;
    if (logic) {
        // A report that arrives after the cast has ended must not put its hits in the past, hence
        // the later of the two.
        base = std::max(now, caster->get_curCastStartTime() + caster->get_curSkillCastTime());
        auto* sheets = XmlSheetConfigManager::GetInstance();
        const ConfSkillExpress* express =
            sheets->GetEntitySheetById<ConfSkillExpress>(logic->skill_show_id(), "ConfSkillExpress", true);
        const ConfFlyAnimationFxSet* fly =
            express && express->fly_animationfx() != 0
                ? sheets->GetEntitySheetById<ConfFlyAnimationFxSet>(express->fly_animationfx(), "ConfFlyAnimationFxSet",
                                                                    true)
                : nullptr;
        if (fly) {
            // Speeds of 0.1 or less, an unset 0 included, are replaced by 15.
            const float speed = fly->speed() > 0.1f ? fly->speed() : 15.0f;
            // Type 2 passes from target to target, so flights add up: from a base of 10.3, flights
            // of 0.2 and 0.1 land at 10.5 and 10.6. Other types fly to each target straight from
            // the caster.
            if (fly->flytype() == 2) {
                std::int32_t from = casterId;
                for (std::int32_t target : targets) {
                    base += SkillCommon::ComputeFlyTime(from, target, speed);
                    times.push_back(base);
                    from = target;
                }
            } else {
                for (std::int32_t target : targets)
                    times.push_back(base + SkillCommon::ComputeFlyTime(casterId, target, speed));
            }
            return;
        }
    }
    GetDefaultHitTimes(targets, base);
}

// Appends without clearing, so the list has to be empty beforehand. Three targets from 10.0 get
// 10.0, 10.005 and 10.01.
void AciontReportUnit::GetDefaultHitTimes(const TargetList& targets, float baseTime) {
    std::vector<float>& times = hitTimes();
    for (std::size_t i = 0; i < targets.size(); ++i) times.push_back(baseTime + static_cast<float>(i) * hitInterval);
}

// Target and time are matched by position, so lists of different length give 0, as does an unknown
// target. A time of 0 makes the hit due at once.
float AciontReportUnit::GetHitTime(std::int32_t targetId, const TargetList& targets) {
    const std::vector<float>& times = hitTimes();
    if (times.size() != targets.size()) return 0;
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (targets[i] == targetId) return times[i];
    return 0;
}

}  // namespace zt
